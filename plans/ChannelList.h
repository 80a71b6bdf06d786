#pragma once

#include "plans/ChannelPlan.h"

#include <QList>
#include <QString>

// A plan's channels as a channel list: a CSV file with one channel a row, as providers publish
// them and spreadsheets write them. Columns: name, frequency (MHz), analogue or digital, then
// optionally bandwidth, symbol rate, modulation, annex, offset, status and attenuator. Comma or
// semicolon separated (then a decimal comma is read too), with or without a header line, UTF-8
// with or without a byte order mark.
namespace ChannelList {

// A row that fails the editor's field rules.
struct Problem
{
    int line = 0; // in the file, from 1
    int code = 0; // the field's result code; 0 for a row without its three first columns
    QString text; // the field as the row gave it
};

struct Import
{
    QList<Channel> channels; // the rows that pass, in file order
    QList<Problem> problems;
    int rows = 0; // channel rows read, good and bad
};

Import read(const QByteArray &text);
// False when the file cannot be read.
bool readFile(const QString &path, Import &result);

// The list of the channels, header line first, "\n" line ends (written as CR LF); read gives
// them back unchanged.
QByteArray write(const QList<Channel> &channels);
// False when the file was not written whole (an old one is then left as it was).
bool save(const QString &path, const QList<Channel> &channels);

// Texts the window and the command line both show.
// "line 7, "900": Error : Incorrect Frequency (-34)"
QString problemText(const Problem &problem);
// A list of more rows than a plan holds: what was seen and what to do.
QString tooManyText(int rows);
// The bad rows, at most `shown` of them with a count of the others, and the question whether to
// import the good ones.
QString questionText(const Import &import, int shown);

} // namespace ChannelList
