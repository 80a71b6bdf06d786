#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace Answers {
struct ChannelRecord;
}

class JobContext;

// A plan header as the meter reports it, in the text of a plan file.
struct ReceivedPlanHeader
{
    QByteArray name; // up to 8 characters
    QByteArray audioMode; // "FM" or "AM"
    QByteArray audioFrequency; // MHz, "%.2f"
    int channelCount = 0;
};

// The meter's answers to the plan header and channel queries ("*GC" and the record's bytes as
// hex pairs), decoded into the fields of a plan file. A plan sent and received back reads as it
// was sent, in these forms: frequencies, offset and audio frequency with two decimals, the
// bandwidth with one (8.0 for anything above 9.9), F.Dig worked out again from F.Anlg and the
// bandwidth, F.Anlg on the meter's 62.5 kHz steps, a channel name of four characters (blanks
// after a shorter one), a plan name of at most five, the audio mode "FM" unless it was "AM", no
// "PAL/BG" field.
namespace PlanAnswer {

ReceivedPlanHeader header(const QByteArray &answer);
// "CHANNEL6(C21,PAL,FM,5.50,45,1)"
QByteArray headerLine(const ReceivedPlanHeader &header);
// The eleven fields of a channel line, without the position, as the received plan file writes
// them. The smaller family's receiver settings are its fixed ones.
QByteArrayList formatForPlanFile(const Answers::ChannelRecord &record, bool smallerFamily);
// The same of a channel answer, comma-separated.
QByteArray channelFields(const QByteArray &answer, bool smallerFamily);

} // namespace PlanAnswer

// 43, a job of the transfer window (app/JobTable.cpp maps the codes): one of the meter's plans
// (parameter: its index) into a plan file (path).
int receivePlanJob(JobContext &context);
