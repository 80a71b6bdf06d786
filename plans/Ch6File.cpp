#include "plans/Ch6File.h"

#include "link/TextFile.h"

#include <QByteArrayList>

namespace {

// Lines as the 80-byte line buffer delivers them; a longer line is several pieces.
constexpr int kLineBuffer = 80;
constexpr int kMaxLines = 201;
// A channel line carries the position and at least nine fields.
constexpr int kMinChannelCommas = 9;

// The plan header "CHANNEL6(name,PAL,mode,audio,count,index)": false when the count is unusable.
bool readPlanHeader(const QByteArray &line, ChannelPlan &plan)
{
    QByteArrayList fields;
    QByteArray field;
    for (char c : line.mid(9)) {
        if (c == ',' || c == ')') {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    fields.append(field);

    plan.name = QString::fromLatin1(fields.value(0));
    const QByteArray mode = fields.value(2);
    if (mode == "FM" || mode == "AM")
        plan.audioMode = QString::fromLatin1(mode);
    if (fields.size() > 3)
        plan.audioFrequency = QString::fromLatin1(fields.at(3));
    const int count = channelCountOf(fields.value(4));
    plan.channelCount = std::max(count, 0);
    plan.channels = QList<Channel>(plan.channelCount);
    return count >= 0;
}

// The fields after the position go into the channel in record order; what follows the
// eleventh field (the constant "PAL/BG" and anything else) is not the channel's.
void readChannelLine(const QByteArray &line, Channel &channel)
{
    const QByteArrayList parts = withoutLineFeed(line).split(',');
    for (int i = 1; i < parts.size() && i <= kChannelFields; ++i)
        channel.field(i) = QString::fromLatin1(parts.at(i));
}

QByteArrayList savedFields(const Channel &channel, bool smallerFamily)
{
    // The smaller family's meters have no receiver settings; they get what they expect.
    static const char *const smallerFamilyFields[] = {"6875", "DVB", "QAM64", "AUTO"};
    QByteArrayList fields;
    for (int column = ColName; column <= ColAtt; ++column) {
        if (smallerFamily && column >= ColSR)
            fields += smallerFamilyFields[column - ColSR];
        else
            fields += channel.field(column).toLatin1();
    }
    return fields;
}

} // namespace

namespace Ch6File {

namespace {

bool loadFrom(TextReader &in, ChannelPlan &plan)
{
    // Without a header the count the caller set stays; its rows start empty like any other.
    plan.channelCount = std::max(plan.channelCount, 0);
    plan.channels = QList<Channel>(plan.channelCount);

    bool countRead = false;
    bool inChannels = false;
    int accepted = 0;
    int lines = 0;
    QByteArray piece;
    while (in.readPiece(kLineBuffer, piece)) {
        ++lines;
        if (!inChannels) {
            if (piece.startsWith("CHANNEL6")) {
                countRead = readPlanHeader(piece, plan);
            } else if (piece.startsWith("[CHANNELS_")) {
                inChannels = true;
                if (countRead && accepted == plan.channelCount)
                    return true; // a plan of no channels is complete at once
            }
        } else if (piece.count(',') >= kMinChannelCommas) {
            if (accepted < plan.channels.size())
                readChannelLine(piece, plan.channels[accepted]);
            ++accepted;
            if (countRead && accepted == plan.channelCount)
                return true;
        }
        if (lines >= kMaxLines)
            return false;
    }
    return false;
}

bool isChannelPlan(TextReader &in)
{
    QByteArray piece;
    for (int lines = 0; lines < kMaxLines && in.readPiece(kLineBuffer, piece); ++lines) {
        if (piece.startsWith("[CHANNELS_"))
            return true;
    }
    return false;
}

} // namespace

bool load(const QString &path, ChannelPlan &plan)
{
    TextReader in(path);
    if (!in.isOpen())
        return false;
    return loadFrom(in, plan);
}

bool loadText(const QByteArray &text, ChannelPlan &plan)
{
    TextReader in = TextReader::ofText(text);
    return loadFrom(in, plan);
}

bool save(const QString &path, const ChannelPlan &plan, bool smallerFamily)
{
    TextWriter out(path, TextWriter::Atomic);
    if (!out.isOpen())
        return false;
    out.write(saveText(plan, smallerFamily));
    return out.commit();
}

QByteArray saveText(const ChannelPlan &plan, bool smallerFamily)
{
    QByteArray out = fileHead();
    out += headerLine(plan.name.toLatin1(), plan.audioMode.toLatin1(),
                      plan.audioFrequency.toLatin1(), plan.channelCount)
        + '\n';
    out += kChannelsStart;
    // One line per row the plan announces; a row no channel fills is written empty.
    const Channel empty;
    for (int i = 0; i < plan.channelCount; ++i)
        out += channelLine(
            i + 1,
            savedFields(i < plan.channels.size() ? plan.channels.at(i) : empty, smallerFamily),
            Saved);
    return out;
}

QByteArray fileHead()
{
    return fileBanner() + "CHANNEL PLAN(1)\n";
}

QByteArray headerLine(const QByteArray &name, const QByteArray &audioMode,
                      const QByteArray &audioFrequency, int channelCount)
{
    return "CHANNEL6(" + name + ",PAL," + audioMode + ',' + audioFrequency + ','
        + QByteArray::number(channelCount) + ",1)";
}

QByteArray channelLine(int position, const QByteArrayList &fields, LineEnd end)
{
    return QByteArray::number(position) + ',' + fields.join(',') + (end == Saved ? ",PAL/BG" : "")
        + '\n';
}

bool isChannelPlanFile(const QString &path)
{
    TextReader in(path);
    return isChannelPlan(in);
}

bool isChannelPlanText(const QByteArray &text)
{
    TextReader in = TextReader::ofText(text);
    return isChannelPlan(in);
}

} // namespace Ch6File
