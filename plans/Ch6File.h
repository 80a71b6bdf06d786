#pragma once

#include "plans/ChannelPlan.h"

#include <QByteArrayList>
#include <QString>

// The channel plan file (.ch6).
namespace Ch6File {

// Fills the plan from the file. True when as many channel lines as the header announces were
// read; false when the file could not be opened (the plan is left as it was), had no header
// (the caller's count stays), ended first, ran past its line limit or carried a count that is
// not a decimal number (then 0 channels).
bool load(const QString &path, ChannelPlan &plan);
// The same for a file's content already in memory.
bool loadText(const QByteArray &text, ChannelPlan &plan);

// Writes the plan; with the smaller family the receiver settings are written as the instrument
// expects them whatever the channels hold. The old file stays untouched unless the new one was
// written whole; false when it was not written.
bool save(const QString &path, const ChannelPlan &plan, bool smallerFamily);
// What save writes, with "\n" line ends (written as CR LF).
QByteArray saveText(const ChannelPlan &plan, bool smallerFamily);

// The pieces of the file, for a plan written as it comes in from the meter: the banner and
// "CHANNEL PLAN(1)"; the header line "CHANNEL6(C21,PAL,FM,5.50,45,1)" without its line feed;
// the lines that open the channels; a channel line of the position and the eleven fields.
QByteArray fileHead();
QByteArray headerLine(const QByteArray &name, const QByteArray &audioMode,
                      const QByteArray &audioFrequency, int channelCount);
inline constexpr char kChannelsStart[] = "ORDER(1)\n[CHANNELS_OFFSET]\n";
// A saved line ends in ",PAL/BG"; a received one ends with its last field.
enum LineEnd { Saved, Received };
QByteArray channelLine(int position, const QByteArrayList &fields, LineEnd end);

// True when one of the file's first 201 lines begins with "[CHANNELS_".
bool isChannelPlanFile(const QString &path);
bool isChannelPlanText(const QByteArray &text);

} // namespace Ch6File
