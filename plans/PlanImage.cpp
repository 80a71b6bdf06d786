/*
 * Turns a combined plan text file into the meter's channel-plan image, and that image into "*FL:"
 * Intel-HEX flash commands. ImageEncoder reads the text line by line. A "CHANNEL PLAN(n)" line
 * writes the 16-byte image header, each "CHANNEL6" line writes a 20-byte plan record, and each
 * line of a channels section writes a 14-byte channel record. A field it cannot encode, or an
 * image above 64 KiB, leaves the image empty. buildImageFile stores the image as upper-case hex in
 * send.pro in the temp folder; writeFlashCommandFile must run after it, reading that file back and
 * writing the commands over the combined file's path with a new extension.
 */
#include "plans/PlanImage.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "plans/ChannelPlan.h"
#include "plans/FieldCheck.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <optional>

namespace {

constexpr int kLineBuffer = 80;
// The command records address the image with 16 bits.
constexpr qsizetype kMaxImageSize = 0x10000;
constexpr char kSendFile[] = "send.pro";

// A decimal text as an integer number of 10^-decimals units, rounded to the nearest. Taken from
// the digits themselves: a float product would lose a step ("2.3" × 10 gives 22.999...).
std::optional<long long> scaledDecimal(const QByteArray &text, int decimals)
{
    // Examples with two decimals: "5.5" is padded to 550, and "5.505" keeps 50 and rounds up on
    // its third digit to 551. With one decimal, "-1.25" gives -13: halves round away from zero,
    // and only the first dropped digit decides.
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    long long whole = 0;
    int wholeDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++wholeDigits) {
        // Nine whole digits at most keep whole × 10^decimals well inside a long long for the few
        // decimals the encoder asks for.
        if (wholeDigits >= 9)
            return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    long long fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fractionDigits) {
            if (fractionDigits < decimals)
                fraction = fraction * 10 + (text[i] - '0');
            else if (fractionDigits == decimals)
                roundUp = text[i] >= '5';
        }
    }
    // Trailing text, a lone sign or a lone point is refused: "5.5 ", "-" and "." all give nullopt.
    if (i != text.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    for (int d = std::min(fractionDigits, decimals); d < decimals; ++d)
        fraction *= 10;
    long long scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const long long magnitude = whole * scale + fraction + (roundUp ? 1 : 0);
    return negative ? -magnitude : magnitude;
}

// Names travel as ASCII bytes; anything else cannot be shown by the meter.
bool isPrintableAscii(const QByteArray &text)
{
    for (char c : text) {
        // A plain char may be signed or unsigned; either way, bytes from 0x80 up fail one of the
        // two tests.
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}

QByteArray upperHexByte(unsigned byte)
{
    // Two upper-case digits for the low byte: 10 gives "0A".
    return QByteArray::number(byte & 0xFF, 16).toUpper().rightJustified(2, '0');
}

int indexOf(std::initializer_list<const char *> names, const QByteArray &text)
{
    int index = 0;
    for (const char *name : names) {
        if (text == name)
            return index;
        ++index;
    }
    return 0; // a text that matches none contributes nothing
}

void appendWord(QByteArray &image, unsigned value)
{
    // Low byte first: 550 is written as 0x26, then 0x02.
    image.append(static_cast<char>(value & 0xFF));
    image.append(static_cast<char>((value >> 8) & 0xFF));
}

// The picture carrier as the meter counts it: 62.5 kHz steps with 38.875 MHz added, each step
// in single precision and truncated, as the meter's own firmware does.
unsigned frequencyWord(const QByteArray &text)
{
    const float f = text.toFloat();
    const float kilohertz = f * 1000.0f;
    const float shifted = kilohertz + 38875.0f;
    // 0.016 is 1/62.5. Text that toFloat cannot parse counts as 0, and appendWord keeps only the
    // low 16 bits of the result.
    const float steps = shifted * 0.016f;
    return static_cast<unsigned>(steps);
}

class ImageEncoder
{
public:
    explicit ImageEncoder(QByteArray &image)
        : m_image(image)
    { }

    int line(const QByteArray &piece)
    {
        const QByteArray text = withoutLineFeed(piece);
        // The two header kinds are recognised before anything else, inside a channels section too.
        if (text.startsWith("CHANNEL PLAN"))
            return imageHeader(text);
        if (text.startsWith("CHANNEL6"))
            return planHeader(text);
        if (text.startsWith("#===================")) {
            m_inChannels = false;
        } else if (text.startsWith("[CHANNELS_")) {
            m_inChannels = true;
        } else if (m_inChannels && !text.isEmpty()) {
            return channel(text);
        } else if (text.startsWith("ORDER(0)")) {
            // These six bytes and the 16-byte header make up the 22 that imageHeader adds to its
            // plan records.
            m_image.append("\x01\x00\x01\x01\xFF\xFF", 6);
            m_inChannels = true;
        } else if (text.startsWith("ORDER")) {
            m_inChannels = true;
        }
        // A line that is none of these leaves the image unchanged.
        return 1;
    }

private:
    int imageHeader(const QByteArray &text)
    {
        const qsizetype open = text.indexOf('(');
        const qsizetype close = text.indexOf(')', open + 1);
        const auto plans = scaledDecimal(text.mid(open + 1, close - open - 1), 0);
        // The plan count goes into one byte, hence the range 0 to 255; a missing bracket is
        // refused here too.
        if (open < 0 || close < 0 || !plans || *plans < 0 || *plans > 0xFF)
            return ResultCode::IncorrectFileFormat;
        // Example: "CHANNEL PLAN(3)" puts the first channels at (3+1)×20+2 = 82, past the 16-byte
        // header, three 20-byte plan records and the 6 bytes of ORDER(0).
        m_offset = static_cast<int>((*plans + 1) * 20 + 2);
        m_count = 0;
        m_inChannels = false;
        m_image.append("CANALITZACI", 11);
        m_image.append("\x00\x00\x00", 3);
        m_image.append(static_cast<char>(*plans));
        m_image.append('\0');
        return 1;
    }

    int planHeader(const QByteArray &text)
    {
        const QByteArrayList fields = text.split(',');
        if (fields.size() < 5)
            return ResultCode::IncorrectFileFormat;
        const qsizetype open = fields.at(0).indexOf('(');
        // Example: "CHANNEL6(C21,PAL,FM,5.50,45,1)" gives the name "C21", padded with zero bytes
        // to five, audio 550, 45 channels and mode byte 1; a mode that is neither AM nor FM gives
        // 0.
        const QByteArray name = open < 0 ? QByteArray() : fields.at(0).mid(open + 1).left(5);
        const auto count = scaledDecimal(fields.at(4), 0);
        const auto audio = scaledDecimal(fields.at(3), 2);
        // m_count still holds the previous plan's channels, which come first. With the first plan
        // at 82 and 45 channels, the second plan starts at 82 + 14×45 = 712; the offset is one
        // 16-bit word, hence the limit.
        m_offset += 14 * m_count;
        if (!isPrintableAscii(name) || !count || *count < 0 || *count > 0xFF || !audio || *audio < 0
            || *audio > 0xFFFF || m_offset > 0xFFFF)
            return ResultCode::IncorrectFileFormat;
        m_count = static_cast<int>(*count);

        m_image.append(name.leftJustified(5, '\0'));
        m_image.append("\x00\x20\x20", 3);
        appendWord(m_image, static_cast<unsigned>(m_offset));
        m_image.append(static_cast<char>(m_count));
        m_image.append('\x10');
        appendWord(m_image, static_cast<unsigned>(*audio));
        const QByteArray &mode = fields.at(2);
        m_image.append(static_cast<char>(mode == "AM" ? 2 : mode == "FM" ? 1 : 0));
        m_image.append("\x00\x50\x04\xFF\xFF", 5);
        return 1;
    }

    // position, name, F.Anlg, F.Dig, Offset, BW, Status, Mode, S.R., Annex, Mod, Att., ...
    int channel(const QByteArray &text)
    {
        const QByteArrayList f = text.split(',');
        if (f.size() < 9)
            return ResultCode::IncorrectFileFormat;
        const auto fits = [&](int index, int column) {
            return checkField(QString::fromLatin1(f.at(index)), column) == 0;
        };
        const QByteArray name = f.at(1).left(4);
        const auto bandwidth = scaledDecimal(f.at(5), 1);
        const auto offset = scaledDecimal(f.at(4), 2);
        const auto symbolRate = scaledDecimal(f.at(8), 2);
        const bool on = f.at(6) == "ON";
        const bool digital = f.at(7) == "DIGITAL";
        // The column checks are left to checkField. The symbol rate must also be whole, since only
        // rate/100 is stored: "6875" passes, while "6875.5" (687550) is refused.
        if (!isPrintableAscii(name) || !fits(2, ColFAnlg) || !fits(4, ColOffset) || !fits(5, ColBW)
            || !fits(8, ColSR) || (!on && f.at(6) != "OFF") || (!digital && f.at(7) != "ANALOG")
            || *symbolRate % 100 != 0)
            return ResultCode::IncorrectFileFormat;

        m_image.append(name.leftJustified(4, ' '));
        appendWord(m_image, frequencyWord(f.at(2)));
        m_image.append(static_cast<char>(on ? 1 : 0));
        m_image.append(static_cast<char>(digital ? 1 : 0));
        // Bandwidth in tenths, one byte: "8.0" is 80.
        m_image.append(static_cast<char>(*bandwidth));
        m_image.append('\xFF');
        // Fields from the tenth on may be missing: value() then gives empty text, which encodes as
        // code 0.
        const int annex = indexOf({"DVB", "B", "C"}, f.value(9));
        const int modulation
            = indexOf({"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"}, f.value(10));
        const int attenuator = indexOf(
            {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"}, f.value(11));
        // Example: B, QAM256 and "20 dB" pack as 1<<6 | 4<<3 | 3 = 0x63.
        m_image.append(static_cast<char>(annex << 6 | modulation << 3 | attenuator));
        const bool negative = *offset < 0;
        // The offset's low byte is stored in two's complement, and its sign goes into bit 15 of
        // the rate word: -1.25 is -125, stored as 131 (0x83) with 0x8000 set.
        m_image.append(static_cast<char>(negative ? 256 + *offset : *offset));
        // The rate keeps 14 bits, 0 to 16383, below the sign bit.
        const unsigned rate = static_cast<unsigned>(*symbolRate / 100) & 0x3FFF;
        appendWord(m_image, rate | (negative ? 0x8000 : 0));
        return 1;
    }

    QByteArray &m_image;
    int m_offset = 0; // where the next plan's channels start
    int m_count = 0; // channels of the last plan header
    bool m_inChannels = false;
};

int encodeFrom(TextReader &in, QByteArray &image)
{
    ImageEncoder encoder(image);
    QByteArray piece;
    while (in.readPiece(kLineBuffer, piece)) {
        // The check follows every line, so the image is emptied as soon as one line fails or the
        // image grows past 65,536 bytes.
        if (encoder.line(piece) < 0 || image.size() > kMaxImageSize) {
            image.clear();
            return ResultCode::IncorrectFileFormat;
        }
    }
    return 1;
}

} // namespace

namespace PlanImage {

int encode(const QString &combinedPlanFile, QByteArray &image)
{
    // Emptied first, so a file that cannot be opened also leaves no image.
    image.clear();
    TextReader in(combinedPlanFile);
    if (!in.isOpen())
        return ResultCode::FileNotUsable;
    return encodeFrom(in, image);
}

int encodeText(const QByteArray &combinedPlanText, QByteArray &image)
{
    image.clear();
    TextReader in = TextReader::ofText(combinedPlanText);
    return encodeFrom(in, image);
}

QByteArray flashCommands(const QByteArray &hexText)
{
    // Only even-length upper-case hex of at most 65,536 bytes is accepted; lower-case digits are
    // refused, which the upper-case text written by buildImageFile satisfies.
    if (hexText.size() % 2 != 0 || hexText.size() > 2 * kMaxImageSize)
        return {};
    for (char c : hexText) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return {};
    }
    // The Intel-HEX record: the checksum makes the bytes after the colon sum to zero.
    const auto record = [](const QByteArray &hexPairs) {
        unsigned sum = 0;
        for (qsizetype i = 0; i + 1 < hexPairs.size(); i += 2)
            sum += static_cast<unsigned>(Answer(hexPairs).hexPair(static_cast<int>(i)));
        // Example: "00000001" sums to 1, so the checksum is 0xFF and the line reads
        // "*FL:00000001FF".
        return "*FL:" + hexPairs + upperHexByte((0x100 - (sum & 0xFF)) & 0xFF);
    };
    // A type 02 record goes first, then data records of up to 16 bytes each, then the type 01
    // end-of-file record.
    QByteArray out = record("020000028000");
    unsigned address = 0;
    for (qsizetype pos = 0; pos < hexText.size(); pos += 32, address += 16) {
        const QByteArray chunk = hexText.mid(pos, 32);
        // Count, 16-bit address and type 00: the second record's head is "10001000". The 64 KiB
        // limit keeps the last address, 0xFFF0, within 16 bits.
        const QByteArray head = upperHexByte(static_cast<unsigned>(chunk.size() / 2))
            + upperHexByte(address >> 8) + upperHexByte(address & 0xFF) + "00";
        out += '\n' + record(head + chunk);
    }
    out += '\n' + record("00000001") + '\n';
    return out;
}

int buildImageFile(const RunSettings &settings, const QString &combinedPlanFile)
{
    QByteArray image;
    const int result = encode(combinedPlanFile, image);
    // A failed encoding returns before the temp folder or any file is touched.
    if (result < 0)
        return result;
    const QString folder = WorkFiles::dir(settings.BaseDirectory, WorkFiles::TempDir);
    QDir().mkpath(folder);
    // Working files, made afresh for every transmission; a failed write is reported, so nothing
    // half-written goes on.
    TextWriter out(QDir(folder).filePath(QLatin1String(kSendFile)), TextWriter::Truncate);
    // Upper-case hex, the only form flashCommands accepts.
    out.write(image.toHex().toUpper());
    return out.commit() ? 1 : ResultCode::FileNotUsable;
}

int writeFlashCommandFile(const RunSettings &settings, const QString &combinedPlanFile)
{
    const QString folder = WorkFiles::dir(settings.BaseDirectory, WorkFiles::TempDir);
    // Reads the send.pro that buildImageFile wrote, so that call must come first; here the
    // combined file only names the output.
    QFile in(QDir(folder).filePath(QLatin1String(kSendFile)));
    if (!in.open(QIODevice::ReadOnly))
        return ResultCode::FileNotUsable;
    const QByteArray commands = flashCommands(in.readAll());
    // Text that is not even-length upper-case hex, or is too long, ends here before the command
    // file is opened.
    if (commands.isEmpty())
        return ResultCode::IncorrectFileFormat;
    TextWriter out(WorkFiles::setExtension(combinedPlanFile, 0), TextWriter::Truncate);
    out.write(commands);
    return out.commit() ? 1 : ResultCode::FileNotUsable;
}

} // namespace PlanImage
