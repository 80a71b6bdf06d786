#include "link/Answers.h"

#include "link/Answer.h"
#include "link/CFormat.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace Answers {

namespace {

int nameDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The value of the hex digits a pair begins with.
int leadingValue(char high, char low)
{
    const int first = nameDigit(high);
    if (first < 0)
        return 0;
    const int second = nameDigit(low);
    return second < 0 ? first : first * 16 + second;
}

} // namespace

QByteArray text(const QByteArray &answer, int from, int maxBytes)
{
    const Answer read(answer);
    const int pairs = maxBytes >= 0 ? maxBytes : std::max(0, (read.size() - from) / 2);
    QByteArray bytes;
    for (int i = 0; i < pairs; ++i) {
        const int at = from + 2 * i;
        const char byte = static_cast<char>(leadingValue(read.at(at), read.at(at + 1)));
        if (byte == 0)
            break;
        bytes += byte;
    }
    return bytes;
}

QByteArray printable(QByteArray text)
{
    for (char &c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return text;
}

PlanHeader planHeader(const QByteArray &text)
{
    const Answer answer(text);
    PlanHeader header;
    header.name = Answers::text(text, 3);
    header.channelCount = answer.hexPair(23);
    header.audioWord = answer.word(27);
    header.am = answer.decimalPair(31) == 2;
    return header;
}

ChannelRecord channelRecord(const QByteArray &text)
{
    const Answer answer(text);
    ChannelRecord record;
    record.name = Answers::text(text, 3, 4);
    record.carrierWord = answer.word(11);
    record.on = answer.at(16) == '1';
    record.digital = answer.at(18) == '1';
    record.bandwidthTenths = answer.hexPair(19);
    const int settings = answer.hexPair(23);
    record.annex = (settings >> 6) & 3;
    record.modulation = (settings >> 3) & 7;
    record.attenuator = settings & 7;
    const int symbolWord = answer.word(27);
    // The offset's sign is the top bit of the symbol rate's word.
    record.offsetHundredths = answer.hexPair(25) - (symbolWord & 0x8000 ? 256 : 0);
    record.symbolRate = symbolWord & 0x3FFF;
    return record;
}

double ChannelRecord::bandwidth() const
{
    return bandwidthTenths / 10 + (bandwidthTenths % 10) * 0.1;
}

namespace {

// The characters of hex pairs at the given positions.
QByteArray pairChars(const Answer &answer, std::initializer_list<int> positions)
{
    QByteArray chars;
    for (int p : positions)
        chars += static_cast<char>(answer.hexPair(p));
    return chars;
}

} // namespace

LoggerHeader loggerHeader(const QByteArray &text)
{
    const Answer answer(text);
    LoggerHeader h;
    h.audioWord = answer.word(3);
    h.present = static_cast<int8_t>(answer.hexPair(9));
    h.audioCarrier = answer.decimalPair(11);
    h.units = answer.decimalPair(13);
    h.hours = pairChars(answer, {15, 17});
    h.minutes = pairChars(answer, {25, 27});
    h.seconds = pairChars(answer, {35, 37});
    h.day = pairChars(answer, {45, 47});
    h.month = pairChars(answer, {55, 57});
    h.year = pairChars(answer, {65, 67, 69, 71});
    h.threshold = answer.word(75);
    h.type = answer.at(80);
    return h;
}

LoggerRecord loggerRecord(const QByteArray &text)
{
    const Answer answer(text);
    LoggerRecord r;
    r.a = answer.word(3);
    r.b = answer.word(7);
    r.c = answer.word(11);
    r.valid = answer.at(16) == '1';
    r.measured = answer.at(17) == '0';
    r.digital = (static_cast<unsigned char>(answer.at(18)) & 1) != 0;
    r.flag = answer.at(21);
    return r;
}

} // namespace Answers

namespace ChannelFrequency {

QString otherFrequency(const QString &frequency, const QString &bandwidth, bool direction)
{
    const double f = frequency.toDouble();
    const double b = bandwidth.toDouble();
    const double result = direction ? ChannelFrequency::carrierOfCentre(f, b)
                                    : ChannelFrequency::centreOfCarrier(f, b);
    return QString::fromLatin1(cFormat("%.2f", static_cast<double>(static_cast<float>(result))));
}

} // namespace ChannelFrequency
