// The decoders of the meter's datalogger answers: the first byte picks the decoder and the setup
// (model, units, logger type), the rest is the answer as it would come off the line. Whatever
// the meter sends, the rows of the .log file keep their fixed layout and no field carries a
// control character that would break a line.
#include "link/Answer.h"
#include "loggers/LoggerDecoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace LoggerDecoding;

namespace {

// A decoded text goes into a line of a file: no line ends, no zero bytes.
void checkText(const QByteArray &text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            std::abort();
    }
}

// Every row of a type is as long as its widths and commas, and ends its line once.
void checkRow(int type, const QByteArray &row)
{
    static const int lengths[] = {
        6 + 7 + 9 + 9 + 6 + 5 + 5 + 5 + 13 + 11 + 9 + 1,
        6 + 7 + 9 + 9 + 6 + 10 + 5 + 10 + 5 + 5 + 5 + 13 + 5 + 12 + 1,
        6 + 7 + 9 + 9 + 6 + 5 + 5 + 5 + 13 + 11 + 9 + 1,
        6 + 7 + 9 + 9 + 6 + 10 + 5 + 10 + 5 + 5 + 5 + 13 + 5 + 12 + 1,
        6 + 7 + 9 + 9 + 6 + 10 + 5 + 10 + 5 + 5 + 5 + 13 + 5 + 7 + 13 + 1,
    };
    if (row.size() != lengths[type] || row.count('\n') != 1 || !row.endsWith('\n'))
        std::abort();
    checkText(row.chopped(1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const QByteArray answer = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                                      static_cast<qsizetype>(size - 1));
    const int model = 40 + selector % 6;
    const int units = (selector >> 3) % 4;

    QByteArray text;
    for (int kind = 0; kind <= 7; ++kind) {
        headerField(answer, kind, text, units);
        checkText(text);
    }
    const int type = loggerType(answer, model);
    if (type < 0 || type > 4)
        std::abort();
    const PlanHeader plan = planHeader(answer);
    if (plan.name.size() > 4 || plan.channelCount < 0 || plan.channelCount > 255)
        std::abort();
    checkText(plan.name);

    // The same bytes as a record and as its channel: the decoders only ever see one answer each.
    const Record measured = record(answer);
    const ChannelFields channel = channelFields(answer, measured.digital);
    LoggerSetup setup;
    setup.type = type;
    setup.unitsIndex = units;
    setup.rawThreshold = Answer(answer).word(75);
    setup.largerFamily = model % 2 == 0;
    const Measures values = measures(measured, channel.bandwidthCorrection, setup);
    for (int t = 0; t <= 4; ++t)
        checkRow(t, rowLine(t, 1 + selector, channel, values));
    return 0;
}
