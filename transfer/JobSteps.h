#pragma once

#include "transfer/JobPlan.h"

#include <QByteArray>
#include <QString>
#include <vector>

class JobContext;
namespace Commands {
struct StateMark;
}
class TextReader;
struct RunSettings;

// The steps several jobs share. Each works on the job state of the context: the streamer stops
// once the status is non-zero and sets it on failure.

// Waits the seconds out (times the context's wait scale), keeping the window alive.
void WaitSeconds(JobContext &context, double seconds);
// A fixed wait the user sees: its words as the step, and the bar moving through it. The bar's
// range and position are as they were afterwards.
void WaitThrough(JobContext &context, double seconds, const QString &words);

// Up to five attempts of one command, pumping after each failed one: 0, or -96.
int QueryWithRetry(JobContext &context, const QByteArray &command, QByteArray *answer);

// The file's size over the divisor, plus one: the progress maximum while it is streamed (44 for
// loader and firmware files, 47 for the channel-plan command file).
int EstimateLines(const QString &path, int divisor);

// What a streamed file holds, which sets the prefix of every line and the code of a missing file.
enum StreamMode {
    LoaderStream = 0, // "*HX" records; -13
    FirmwareStream = 1, // "*FL" records; -15
    CommandStream = 2, // lines sent as they stand; -14
};
// The firmware record that opens segment 0x9000. With "Delete Channels Plan" clear the lines
// before it, which are the channel-plan sector's, are not sent.
inline constexpr char kProgramSegmentRecord[] = ":0200000290006C";

// Which lines of a file the streamer sends, asked line by line in file order: every line, but
// of a firmware file with "Delete Channels Plan" clear only those from kProgramSegmentRecord on.
class StreamedLines
{
public:
    explicit StreamedLines(bool everyLine)
        : m_sending(everyLine)
    { }
    bool sends(const QByteArray &line)
    {
        m_sending = m_sending || line == kProgramSegmentRecord;
        return m_sending;
    }

private:
    bool m_sending;
};

// Reads the next line of a streamed file as the streamer sends it: without its last character
// (the line feed, unless the file ends without one). A line whose line feed is not within its
// first 80 characters is no record the instrument takes: the streamer stops there.
enum class StreamLine { Line, End, TooLong };
StreamLine readStreamLine(TextReader &file, QByteArray &line);

// Sends the file line by line: 0 when it went through (or ended at a line too long to be a
// record), -96 when a line was refused, -98 after a Cancel, the codes above for a missing file.
int StreamFile(JobContext &context, const QString &path, int mode);

// Erases the flash sectors of a kind with the long erase time-out: 5 the channel-plan sector,
// 8 the program sectors (and the channel-plan sector first when "Delete Channels Plan" is
// ticked). The last command's result (>= 0), -96 when a sector failed five times, -1 for another
// kind.
int EraseSectors(JobContext &context, int kind);

// Where the instrument's loader is read from: "loaderF.hex" for the LT models, else
// "loadtwl.hex", in the start-up directory.
QString loaderPath(const RunSettings &settings);

// Who runs the loader stage: an upgrade waits before streaming and longer after starting it.
enum class LoaderUse { Transfer, Upgrade };
// Appends the loader stage's phases (its waits and its stream) to a job's plan.
void planLoaderStage(JobContext &context, LoaderUse use, std::vector<PlannedPhase> &phases);
// Streams the loader with "*HX" and starts it with "*RU": the result of "*RU", or the
// streamer's failure.
int loaderStage(JobContext &context, LoaderUse use);

// The meter leaves its main program for its boot state with the mark set, so that a transfer
// broken from here on is known as one when the meter is found in its loader later: the unlock
// (two attempts), the mark, "*BO", then 2 s. The first failed command's result, else >= 0.
int LeaveMainProgram(JobContext &context, const Commands::StateMark &mark);
// Whether a meter found in its loader was left there by a transfer of ours: 0 when the mark is
// set; -96 when it cannot be read (which proves nothing, so nothing may be written); otherwise the
// meter is restarted with "*BO" and `notSet` returned.
int CheckStateMark(JobContext &context, const Commands::StateMark &mark, int notSet);
