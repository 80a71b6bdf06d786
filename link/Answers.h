#pragma once

#include <QByteArray>
#include <QString>

// The meter's answers read into their raw fields, each kind of answer in one place. What a
// file makes of the fields (its precision, its texts for unknown codes) stays with the file:
// the received plan and the .log file format them each in their own way.
namespace Answers {

// The bytes of a text carried as hex pairs from `from` on, up to the first zero byte and at
// most `maxBytes` of them (-1: every whole pair of the answer). A pair is read as the model
// name has always been read: digits of either case, and a pair that is not two digits gives the
// value of its leading digit ("4x" gives 4), or 0.
QByteArray text(const QByteArray &answer, int from, int maxBytes = -1);
// The text with every control character as a blank: a name must not break a file's lines.
QByteArray printable(QByteArray text);

// The answer to "*?GC030n": a plan's header.
struct PlanHeader
{
    QByteArray name; // as the meter holds it, up to a zero byte; blanks included
    int channelCount = 0;
    int audioWord = 0; // the audio frequency in 10 kHz steps
    bool am = false; // the audio mode; FM otherwise
};
PlanHeader planHeader(const QByteArray &answer);

// The answer to "*?GC02ppcc": one channel of a plan.
struct ChannelRecord
{
    QByteArray name; // up to four characters, up to a zero byte
    int carrierWord = 0; // the picture carrier in 62.5 kHz steps above -38.875 MHz
    bool on = false;
    bool digital = false;
    int bandwidthTenths = 0; // the channel's width in 0.1 MHz
    int annex = 0; // 0..3: DVB, B, C, none
    int modulation = 0; // 0..7: QAM16 .. QAM256, then none
    int attenuator = 0; // 0..7: automatic, then 0 to 60 dB
    int offsetHundredths = 0; // signed, 0.01 MHz
    int symbolRate = 0; // kBd

    // The bandwidth in MHz.
    double bandwidth() const;
};
ChannelRecord channelRecord(const QByteArray &answer);

// The answer to "*?GLss00": a logger's header. Texts are the characters as sent.
struct LoggerHeader
{
    int audioWord = 0; // the audio frequency in 62.5 kHz steps
    int present = 0; // a signed byte: 0 for an empty slot
    int audioCarrier = 0; // 1 FM, 2 AM
    int units = 0; // 0 dBuV, 1 dBmV, 2 dBm
    QByteArray hours, minutes, seconds; // two characters each
    QByteArray day, month, year; // two, two and four characters
    int threshold = 0; // in dBuV; 20 means none
    char type = '\0'; // the logger type's character
};
LoggerHeader loggerHeader(const QByteArray &answer);

// The answer to "*?GLss06rr": one record of a logger.
struct LoggerRecord
{
    int a = 0; // level or channel power, 0.1 dB
    int b = 0;
    int c = 0;
    bool valid = false;
    bool measured = false;
    bool digital = false;
    char flag = '\0'; // the character sent before C/N and MER
};
LoggerRecord loggerRecord(const QByteArray &answer);

} // namespace Answers

// The two frequencies of a channel, in MHz: the digital centre lies half the bandwidth above
// the channel's lower edge, the analogue picture carrier 1.25 MHz above that edge. Computed in
// the precision the caller's file keeps (the received plan works in single precision), so that
// its texts come out as they always have.
namespace ChannelFrequency {

// The picture carrier of a record's frequency word.
template<typename Real> Real pictureCarrier(int carrierWord)
{
    return (static_cast<Real>(carrierWord) * Real(62.5) - Real(38875)) * Real(0.001);
}
template<typename Real> Real centreOfCarrier(Real pictureCarrier, Real bandwidth)
{
    return pictureCarrier + bandwidth * Real(0.5) - Real(1.25);
}
template<typename Real> Real carrierOfCentre(Real centre, Real bandwidth)
{
    return centre - bandwidth * Real(0.5) + Real(1.25);
}
// The other frequency of a plan's channel as its cell shows it, "0.00": direction true gives the
// picture carrier from the centre, false the centre from the picture carrier.
QString otherFrequency(const QString &frequency, const QString &bandwidth, bool direction);

} // namespace ChannelFrequency
