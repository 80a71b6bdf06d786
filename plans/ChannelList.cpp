#include "plans/ChannelList.h"

#include "base/MessageText.h"
#include "base/ResultCode.h"
#include "link/Answers.h"
#include "link/TextFile.h"
#include "plans/FieldCheck.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The texts of the channel list, in the one context "ChannelList".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ChannelList)
};

} // namespace

namespace ChannelList {

namespace {

const QString kDigital = QStringLiteral("DIGITAL");
const QString kAnalog = QStringLiteral("ANALOG");

// One row's fields: quotes around a field are taken off, and "" inside quotes is one quote.
QStringList splitRow(const QString &row, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < row.size() && row[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

bool hasDigit(const QString &text)
{
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// The word a list uses for the mode, as the plan writes it; empty when it is neither.
QString modeOf(const QString &text)
{
    const QString word = text.toUpper();
    if (word == kDigital || word == QLatin1String("D"))
        return kDigital;
    if (word == kAnalog || word == QLatin1String("ANALOGUE") || word == QLatin1String("A"))
        return kAnalog;
    return {};
}

// "64QAM", "QAM-64", "qam 64" and "64" as the editor's "QAM64".
QString modulationOf(const QString &text)
{
    QString word = text.toUpper();
    word.remove(QLatin1Char(' '));
    word.remove(QLatin1Char('-'));
    word.remove(QLatin1String("QAM"));
    return QStringLiteral("QAM") + word;
}

// "10", "10dB" and "10 dB" as "10 dB"; "auto" as "AUTO".
QString attenuatorOf(const QString &text)
{
    QString word = text.toUpper();
    word.remove(QLatin1Char(' '));
    if (word == QLatin1String("AUTO"))
        return word;
    if (word.endsWith(QLatin1String("DB")))
        word.chop(2);
    return word + QStringLiteral(" dB");
}

struct RowResult
{
    Channel channel;
    int code = 0;
    QString text;
};

// One channel row; `fields` are the row's columns, blanks around the values already gone.
RowResult readRow(const QStringList &fields, const QString &name)
{
    RowResult result;
    Channel &channel = result.channel;
    const auto refuse = [&result](int code, const QString &text) {
        result.code = code;
        result.text = text;
        return result;
    };
    const auto optional = [&fields](int index, const QString &fallback) {
        const QString value = fields.value(index);
        return value.isEmpty() ? fallback : value;
    };

    if (checkField(name, ColName) != 0)
        return refuse(ResultCode::IncorrectChannelName, name);
    channel.field(ColName) = name;

    const QString mode = modeOf(fields.value(2));
    if (mode.isEmpty())
        return refuse(ResultCode::IncorrectDigitalOption, fields.value(2));
    channel.field(ColMode) = mode;

    const QString bandwidth = optional(3, QStringLiteral("8.0"));
    if (checkField(bandwidth, ColBW) != 0)
        return refuse(ResultCode::IncorrectBandwidth, bandwidth);
    channel.field(ColBW) = formatField(bandwidth, ColBW);

    // The list gives the frequency the meter keeps for the mode; the other one follows from it
    // as the editor couples them, and must be one the meter can hold too.
    const bool digital = mode == kDigital;
    const QString frequency = fields.value(1);
    const int given = digital ? ColFDig : ColFAnlg;
    const int coupled = digital ? ColFAnlg : ColFDig;
    if (checkField(frequency, given) != 0)
        return refuse(ResultCode::IncorrectFrequency, frequency);
    channel.field(given) = formatField(frequency, given);
    channel.field(coupled)
        = ChannelFrequency::otherFrequency(channel.field(given), channel.field(ColBW), digital);
    if (checkField(channel.field(coupled), coupled) != 0)
        return refuse(ResultCode::IncorrectFrequency, frequency);

    QString annex = optional(6, QStringLiteral("DVB")).toUpper();
    if (annex == QLatin1String("A"))
        annex = QStringLiteral("DVB");
    if (annex != QLatin1String("DVB") && annex != QLatin1String("B") && annex != QLatin1String("C"))
        return refuse(ResultCode::IncorrectAnnex, fields.value(6));
    channel.field(ColAnnex) = annex;

    // Annex B implies its own symbol rate, as the editor's menu sets it.
    const QString symbolRate = optional(
        4, annex == QLatin1String("B") ? QStringLiteral("5057") : QStringLiteral("6875"));
    if (checkField(symbolRate, ColSR) != 0)
        return refuse(ResultCode::IncorrectSymbolRate, symbolRate);
    channel.field(ColSR) = formatField(symbolRate, ColSR);

    static const QStringList modulations
        = {QStringLiteral("QAM16"), QStringLiteral("QAM32"), QStringLiteral("QAM64"),
           QStringLiteral("QAM128"), QStringLiteral("QAM256")};
    const QString modulation = modulationOf(optional(5, QStringLiteral("QAM64")));
    const bool annexBModulation
        = modulation == QLatin1String("QAM64") || modulation == QLatin1String("QAM256");
    if (!modulations.contains(modulation) || (annex == QLatin1String("B") && !annexBModulation))
        return refuse(ResultCode::IncorrectModulation, fields.value(5));
    channel.field(ColMod) = modulation;

    const QString offset = optional(7, QStringLiteral("0.0"));
    if (checkField(offset, ColOffset) != 0)
        return refuse(ResultCode::IncorrectOffset, offset);
    channel.field(ColOffset) = formatField(offset, ColOffset);

    const QString status = optional(8, QStringLiteral("ON")).toUpper();
    if (status != QLatin1String("ON") && status != QLatin1String("OFF"))
        return refuse(ResultCode::IncorrectActivatedOption, fields.value(8));
    channel.field(ColStatus) = status;

    static const QStringList attenuators
        = {QStringLiteral("AUTO"),  QStringLiteral("0 dB"),  QStringLiteral("10 dB"),
           QStringLiteral("20 dB"), QStringLiteral("30 dB"), QStringLiteral("40 dB"),
           QStringLiteral("50 dB"), QStringLiteral("60 dB")};
    const QString attenuator = attenuatorOf(optional(9, QStringLiteral("AUTO")));
    if (!attenuators.contains(attenuator))
        return refuse(ResultCode::IncorrectAttenuator, fields.value(9));
    channel.field(ColAtt) = attenuator;
    return result;
}

} // namespace

Import read(const QByteArray &text)
{
    Import result;
    QString content = QString::fromUtf8(text);
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QStringList lines = content.split(QLatin1Char('\n'));

    QChar separator;
    bool first = true;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (separator.isNull())
            separator = line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
        QStringList fields = splitRow(line, separator);
        // The name is kept as written, a blank being a character the meter shows; the other
        // columns are values, so blanks around them do not count.
        const QString name = fields.value(0);
        for (QString &field : fields) {
            field = field.trimmed();
            // A list written with semicolons may use the decimal comma.
            if (separator == QLatin1Char(';') && hasDigit(field))
                field.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        // A first line without a frequency names the columns.
        const bool header = first && !hasDigit(fields.value(1));
        first = false;
        if (header)
            continue;
        ++result.rows;
        const int lineNumber = static_cast<int>(index) + 1;
        if (fields.size() < 3) {
            result.problems.append({lineNumber, 0, line.trimmed()});
            continue;
        }
        const RowResult row = readRow(fields, name);
        if (row.code != 0)
            result.problems.append({lineNumber, row.code, row.text});
        else
            result.channels.append(row.channel);
    }
    return result;
}

bool readFile(const QString &path, Import &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    result = read(file.readAll());
    return true;
}

QByteArray write(const QList<Channel> &channels)
{
    QByteArray text
        = "name,frequency,mode,bandwidth,symbol rate,modulation,annex,offset,status,attenuator\n";
    for (const Channel &channel : channels) {
        const bool analog = channel.field(ColMode) == kAnalog;
        const QStringList fields
            = {channel.field(ColName),   channel.field(analog ? ColFAnlg : ColFDig),
               channel.field(ColMode),   channel.field(ColBW),
               channel.field(ColSR),     channel.field(ColMod),
               channel.field(ColAnnex),  channel.field(ColOffset),
               channel.field(ColStatus), channel.field(ColAtt)};
        text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return text;
}

bool save(const QString &path, const QList<Channel> &channels)
{
    TextWriter writer(path, TextWriter::Atomic);
    if (!writer.isOpen())
        return false;
    writer.write(write(channels));
    return writer.commit();
}

QString problemText(const Problem &problem)
{
    const QString reason = problem.code != 0
        ? composedMessage(problem.code)
        //: A row of a channel list that lacks columns.
        : Texts::tr("a row needs a name, a frequency and analogue or digital");
    //: %1 is a line number of the file, %2 what it holds, %3 why it cannot be imported.
    return Texts::tr("line %1, \"%2\": %3").arg(problem.line).arg(problem.text, reason);
}

QString tooManyText(int rows)
{
    //: %1 is the number of channels in the file; a plan has at most 140.
    return Texts::tr(
               "The channel list holds %1 channels, and a channel plan at most 140: nothing was "
               "imported. Split the list into parts of 140 channels at most.")
               .arg(rows)
        + QLatin1Char('\n') + composedMessage(ResultCode::UnableToInsertChannel);
}

QString questionText(const Import &import, int shown)
{
    QStringList lines;
    //: %1 is how many rows of the file cannot be imported; the list of them follows.
    lines << Texts::tr("Rows that cannot be imported: %1").arg(import.problems.size());
    for (qsizetype i = 0; i < import.problems.size() && i < shown; ++i)
        lines << problemText(import.problems[i]);
    if (import.problems.size() > shown)
        //: After the first bad rows: how many more there are.
        lines << Texts::tr("(%1 more)").arg(import.problems.size() - shown);
    //: %1 is how many channels of the list passed the checks.
    lines << Texts::tr("Import the valid channels (%1)?").arg(import.channels.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace ChannelList
