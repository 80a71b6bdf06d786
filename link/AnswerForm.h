#pragma once

#include <QByteArray>

// What the answer to a query looks like: every kind of answer has its own prefix and length, and
// a logger record carries its own number. A line that does not fit its query answers another one
// (a late answer, or one the meter sent twice) and must not be taken for this one.
struct AnswerForm
{
    QByteArray prefix; // "*" and the two characters after "*?"
    int length = -1; // the whole line without its CR; -1: any
    int record = -1; // the record number the answer carries as the hex pair at kRecordAt; -1: none
    static constexpr int kRecordAt = 19;

    // The form of the answer to `query` ("*?..." with or without a CR of its own).
    static AnswerForm of(const QByteArray &query);
    bool fits(const QByteArray &line) const;
};
