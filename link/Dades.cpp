#include "link/Dades.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/Answers.h"
#include "link/CFormat.h"
#include "link/Clock.h"
#include "link/Models.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

Dades::Dades(PortSerie &port, RunSettings &settings) : m_port(port), m_settings(settings)
{
    m_port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
}

QString Dades::WorkDir(int kind) const
{
    return WorkFiles::dir(m_settings.BaseDirectory, kind);
}

QString Dades::WorkFileName(int number, int kind)
{
    return WorkFiles::fileName(number, kind);
}

QString Dades::FreeWorkFile(int kind) const
{
    return WorkFiles::freeFile(m_settings.BaseDirectory, kind);
}

bool Dades::FileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool Dades::DeleteFile(const QString &path)
{
    QFile::remove(path);
    return true;
}

bool Dades::CopyTextFile(const QString &source, const QString &target)
{
    return copyTextFile(source, target);
}

QString Dades::SetExtension(const QString &path, int mode)
{
    if (mode != 0 && mode != 1)
        return path;
    return path.left(std::max<qsizetype>(0, path.size() - 3))
            + QLatin1String(mode == 0 ? "hex" : "kv6");
}

QString Dades::HexText(int value)
{
    return value < 256 ? QString::asprintf("%.2X", value) : QString::asprintf("%.4X", value);
}

QString Dades::HexWord(unsigned value, bool keepOrder)
{
    if (!keepOrder)
        value = ((value & 0xFF) << 8) | ((value >> 8) & 0xFF);
    return QString::asprintf("%.4X", value);
}

int Dades::HexByte(char high, char low)
{
    return Answer::hexDigit(high) * 16 + Answer::hexDigit(low);
}

double Dades::HexField(const QByteArray &text, int type, int byteOrder)
{
    int bytes = 0;
    if (type == 10 || type == 11)
        bytes = 2;
    else if (type == 12 || type == 13)
        bytes = 4;
    else
        return -1;
    if (byteOrder != 0 && byteOrder != 1)
        return 0;

    const Answer answer(text);
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const uint32_t byte = static_cast<uint32_t>(answer.hexPair(2 * i));
        if (byteOrder == 0)
            value = (value << 8) | byte;
        else
            value |= byte << (8 * i);
    }
    switch (type) {
    case 10:
        return static_cast<int16_t>(value);
    case 11:
        return static_cast<uint16_t>(value);
    case 12:
        return static_cast<int32_t>(value);
    default:
        return value;
    }
}

QString Dades::CarrierCentre(const QString &frequency, const QString &bandwidth, bool direction)
{
    const double f = frequency.toDouble();
    const double b = bandwidth.toDouble();
    const double result = direction ? ChannelFrequency::carrierOfCentre(f, b)
                                    : ChannelFrequency::centreOfCarrier(f, b);
    return QString::fromLatin1(cFormat("%.2f", static_cast<double>(static_cast<float>(result))));
}

QString Dades::ShortPath(const QString &path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const auto isSeparator = [](QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); };
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isSeparator(path[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return path;
    return path.left(first + 1) + QStringLiteral("...") + path.mid(last);
}

QString Dades::WindowCaption(const QString &path, int kind) const
{
    QString caption;
    if (kind == 0) {
        // The model's name and "Datalogger" make a title, the same in every language.
        if (Models::isKnown(m_settings.ModelCode))
            caption = Models::captionName(m_settings.ModelCode) + QStringLiteral(" Datalogger: ")
                    + ShortPath(path, 30);
    } else if (kind == 2) {
        //: The caption of a plan's window and transfer: %1 is the file, shortened.
        caption
            = QCoreApplication::translate("Dades", "Channel Plan : %1").arg(ShortPath(path, 30));
    }
    return caption.left(199);
}

int Dades::CountPlans()
{
    if (m_port.OpenActive() != 0)
        return ResultCode::NotFreePort;
    QByteArray answer;
    int result = ResultCode::CommunicationError;
    if (m_port.TransactRetry("*?GC00", &answer, 2) >= 0) {
        const char digit = Answer(answer).at(4);
        result = Answer::hexDigit(digit);
    }
    m_port.Close();
    return result;
}

namespace {

// A plan name from the instrument becomes a file name in the temp folder: it must stay there.
bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

} // namespace

int Dades::PlanFileName(int index, QString &fileName)
{
    if (m_port.OpenActive() != 0)
        return ResultCode::NotFreePort;
    QByteArray answer;
    int result = ResultCode::CommunicationError;
    if (m_port.TransactRetry("*?GC030" + QByteArray::number(index), &answer, 2) >= 0) {
        // The name ends at the blank pair; a name shorter than five characters comes padded with
        // zero bytes before it, and those end it too.
        QByteArray text = Answers::planHeader(answer).name;
        const qsizetype blank = text.indexOf(' ');
        if (blank >= 0)
            text.truncate(blank);
        QString name;
        for (const char c : std::as_const(text))
            name += QChar(c >= 'A' && c <= 'Z' ? c + 32 : static_cast<unsigned char>(c));
        // The link works: a name that cannot be a file is the meter's plan's fault, not the line's.
        if (isSafeFileName(name)) {
            fileName = name + QStringLiteral(".ch6");
            result = 1;
        } else {
            result = ResultCode::IncorrectPlanName;
        }
    }
    m_port.Close();
    return result;
}
