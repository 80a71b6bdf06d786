#include "link/AnswerForm.h"

#include "link/Answer.h"

namespace {

// The meter's records as hex pairs after the three characters of the prefix.
constexpr int hexLine(int bytes)
{
    return 3 + 2 * bytes;
}
constexpr int kPlanCountLength = 5;
constexpr int kPlanHeaderLength = hexLine(20);
constexpr int kChannelLength = hexLine(14);
constexpr int kLoggerHeaderLength = 81;
constexpr int kLoggerRecordLength = 22;

bool parseHex(const QByteArray &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 16);
    return ok && !text.isEmpty();
}

} // namespace

AnswerForm AnswerForm::of(const QByteArray &query)
{
    AnswerForm form;
    QByteArray text = query;
    while (text.endsWith('\r'))
        text.chop(1);
    form.prefix = '*' + text.mid(2, 2);
    if (text == "*?GC00") {
        form.length = kPlanCountLength;
    } else if (text.startsWith("*?GC030")) {
        form.length = kPlanHeaderLength;
    } else if (text.startsWith("*?GC02") && text.size() == 10) {
        form.length = kChannelLength;
    } else if (text.startsWith("*?GL") && text.size() == 8 && text.endsWith("00")) {
        form.length = kLoggerHeaderLength;
    } else if (text.startsWith("*?GL") && text.size() == 10 && text.mid(6, 2) == "06") {
        form.length = kLoggerRecordLength;
        parseHex(text.mid(8, 2), &form.record);
    } else if (text.startsWith("*?I2A8") && text.size() == 13) {
        // Device, four digits of address, three of length: that many bytes as hex pairs.
        int bytes = 0;
        if (parseHex(text.mid(10, 3), &bytes))
            form.length = hexLine(bytes);
    }
    return form;
}

bool AnswerForm::fits(const QByteArray &line) const
{
    if (!line.startsWith(prefix) || (length >= 0 && line.size() != length))
        return false;
    if (record < 0)
        return true;
    // A meter that leaves the number at zero tells nothing; any other number must be this one's.
    const int carried = Answer(line).hexPair(kRecordAt);
    return carried == 0 || carried == record;
}
