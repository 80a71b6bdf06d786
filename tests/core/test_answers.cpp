// The meter's channel and plan answers, each read once: the same bytes as the received plan file
// and the .log file write them, and the names and frequencies the other readers take from them.

#include "link/Identification.h"
#include "loggers/LoggerDecoding.h"
#include "plans/ReceivePlanJob.h"

#include <gtest/gtest.h>

namespace {

// The .log file's fields of a channel, as one line to compare.
QByteArray logFields(const QByteArray &answer, bool digital)
{
    const LoggerDecoding::ChannelFields f = LoggerDecoding::channelFields(answer, digital);
    return QByteArrayList {
        f.channel,    f.frequency, f.bandwidth,  f.offset,
        f.modulation, f.annex,     f.symbolRate, QByteArray::number(f.bandwidthCorrection)}
        .join(',');
}

TEST(ChannelAnswer, OneRecordInThePlanFileAndTheLogFile)
{
    struct Case
    {
        const char *name;
        QByteArray record; // after "*GC"
        QByteArray planFields;
        QByteArray logFields; // read as a digital channel
    };
    const Case cases[] = {
        {"CH21", "43483231E21F010150FF1083DB9A",
         "CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO",
         "CH21,474.00,8.00,-1.25,QAM64,DVB,6875,15"},
        // The plan file takes a width past 9.9 MHz as 8.0, to stay a plan the meter takes back;
        // the .log file tells what the meter holds.
        {"12.0 MHz", "43483231E21F010178FF1083DB9A",
         "CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO",
         "CH21,476.00,12.00,-1.25,QAM64,DVB,6875,17"},
        // The plan file keeps its single precision.
        {"a carrier of 5.125 MHz", "41202020C002000046FF00000000",
         "A   ,5.13,7.38,0.00,7.0,OFF,ANALOG,0,DVB,QAM16,AUTO",
         "A   ,7.38,7.00,0.00,QAM16,DVB,0,15"},
        // Both files work the centre out in one order: C's rounding of 7.625 gives 7.62.
        {"a centre of 7.625 MHz", "41202020C402000046FF00000000",
         "A   ,5.38,7.62,0.00,7.0,OFF,ANALOG,0,DVB,QAM16,AUTO",
         "A   ,7.62,7.00,0.00,QAM16,DVB,0,15"},
        // Each file its own text for a code it has none for.
        {"unknown annex and modulation", "42202020E21F010150FFE8000000",
         "B   ,471.25,474.00,0.00,8.0,ON,DIGITAL,0,DVB,QAM16,AUTO", "B   ,474.00,8.00,0.00,,,0,15"},
        // Names read either case; no file gets a control character.
        {"lower-case digits and a line feed in the name", "4a0A4243E21F010150FF1083DB9A",
         "J BC,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO",
         "J BC,474.00,8.00,-1.25,QAM64,DVB,6875,15"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray answer = "*GC" + c.record;
        EXPECT_EQ(PlanAnswer::channelFields(answer, false), c.planFields);
        EXPECT_EQ(logFields(answer, true), c.logFields);
    }
}

TEST(PlanAnswer, OneNameForEveryReader)
{
    struct Case
    {
        const char *name;
        QByteArray answer;
        QByteArray planLine; // the received plan file's header line
        QByteArray loggerPlan; // the logger's plan name
        QByteArray modelName; // the same pairs read as a model name
    };
    const Case cases[] = {
        {"TV 1", "*GC54562031000000000000000000", "CHANNEL6(TV,PAL,FM,0.00,0,1)", "TV1", "TV 1"},
        {"lower-case digits", "*GC4b4c00", "CHANNEL6(KL,PAL,FM,0.00,0,1)", "KL", "KL"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanAnswer::headerLine(PlanAnswer::header(c.answer)), c.planLine);
        EXPECT_EQ(LoggerDecoding::planHeader(c.answer).name, c.loggerPlan);
        EXPECT_EQ(Identification::decodeModelName(c.answer).toLatin1(), c.modelName);
    }
}

} // namespace
