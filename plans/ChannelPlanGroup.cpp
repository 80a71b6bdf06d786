#include "plans/ChannelPlanGroup.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "plans/ChannelPlan.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kLineBuffer = 80;
constexpr int kMaxGroupFileLines = 50;
// Only the top of a plan file holds its header.
constexpr int kHeaderSearchLines = 20;
// As the plan loader: a channel line holds its position and at least nine fields.
constexpr int kMinChannelCommas = 9;

// The fields of a plan header "CHANNEL6(name,PAL,mode,audio,count,index)" before its closing
// parenthesis (or its end when it has none); fewer than six means it is no header we can use.
QByteArrayList headerFields(const QByteArray &piece)
{
    QByteArray text = withoutLineFeed(piece);
    const qsizetype close = text.indexOf(')');
    if (close >= 0)
        text.truncate(close);
    return text.split(',');
}

// One plan's part of the combined file.
struct PlanPart
{
    QByteArrayList headers; // header lines among the first lines, as read
    QByteArray body; // its ORDER line and its channel lines
    int copied = 0; // channel lines in the body
};

int readPlanPart(const QString &path, int index, PlanPart &part)
{
    TextReader in(path);
    if (!in.isOpen())
        return ResultCode::FileNotUsable;
    QByteArray piece;
    for (int lines = 0; lines < kHeaderSearchLines && in.readPiece(kLineBuffer, piece); ++lines) {
        if (!piece.startsWith("CHANNEL6"))
            continue;
        if (headerFields(piece).size() < 6)
            return ResultCode::IncorrectFileFormat;
        part.headers.append(piece);
    }

    TextReader again(path);
    int count = -1;
    bool orderWritten = false;
    bool inChannels = false;
    while (again.readPiece(kLineBuffer, piece)) {
        if (!inChannels) {
            if (piece.startsWith("ORDER")) {
                part.body += "ORDER(" + QByteArray::number(index) + ")\n";
                orderWritten = true;
            } else if (piece.startsWith("CHANNEL6")) {
                const QByteArrayList fields = headerFields(piece);
                count = fields.size() >= 6 ? channelCountOf(fields.at(4)) : -1;
            } else if (piece.startsWith("[CHANNELS_")) {
                inChannels = true;
                // The image starts a plan's channels at its ORDER line; a plan without one would
                // lose them there.
                if (!orderWritten)
                    part.body += "ORDER(" + QByteArray::number(index) + ")\n";
            }
            continue;
        }
        if (part.copied >= count || part.copied >= kMaxPlanChannels)
            break;
        // A line the plan loader would skip is no channel of the plan; sent, it would shift
        // every channel after it.
        if (piece.count(',') < kMinChannelCommas)
            continue;
        part.body += piece;
        if (!piece.endsWith('\n'))
            part.body += '\n';
        ++part.copied;
    }
    if (part.headers.isEmpty() || count < 0 || !inChannels)
        return ResultCode::IncorrectFileFormat;
    return 1;
}

// The header with its last field set to the plan's index and its count to the channel lines
// that really follow, so the meter finds each plan's channels where its header says.
QByteArray rewrittenHeader(const QByteArray &header, int index, int copied)
{
    QByteArrayList fields = headerFields(header);
    if (channelCountOf(fields.at(4)) != copied)
        fields[4] = QByteArray::number(copied);
    fields.last() = QByteArray::number(index);
    return fields.join(',') + ")\n";
}

} // namespace

bool isLibraryPath(const QString &path, const RunSettings &settings)
{
    return WorkFiles::isInFolder(path, settings.ChannelDirectory);
}

QStringList ChannelPlanGroup::libraryNames() const
{
    return QDir(m_settings.ChannelDirectory)
        .entryList({QStringLiteral("*.ch6")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString ChannelPlanGroup::workingCopyPath(const QString &name) const
{
    return QDir::toNativeSeparators(QDir(m_settings.TempDirectory).filePath(name));
}

QString ChannelPlanGroup::libraryPath(const QString &name) const
{
    return QDir::toNativeSeparators(QDir(m_settings.ChannelDirectory).filePath(name));
}

QString ChannelPlanGroup::combinedFilePath() const
{
    return workingCopyPath(QStringLiteral("temp.hex"));
}

bool ChannelPlanGroup::addLibraryPlan(const QString &libraryName, const QString &name)
{
    const QString entry = name.isEmpty() ? libraryName : name;
    QDir().mkpath(m_settings.TempDirectory);
    const bool copied = copyTextFile(libraryPath(libraryName), workingCopyPath(entry));
    m_names.append(entry);
    return copied;
}

void ChannelPlanGroup::removeWorkingCopy(const QString &name) const
{
    const QString path = workingCopyPath(name);
    if (!isLibraryPath(path, m_settings))
        QFile::remove(path);
}

bool ChannelPlanGroup::removePlan(int index)
{
    if (index < 0 || index >= m_names.size())
        return false;
    removeWorkingCopy(m_names.at(index));
    m_received.remove(m_names.at(index));
    m_names.removeAt(index);
    return true;
}

QStringList ChannelPlanGroup::receivedNotInLibrary() const
{
    QStringList unkept;
    for (const QString &name : m_names) {
        if (!m_received.contains(name))
            continue;
        QFile copy(workingCopyPath(name));
        QFile library(libraryPath(name));
        if (!copy.open(QIODevice::ReadOnly))
            continue;
        if (!library.open(QIODevice::ReadOnly) || library.readAll() != copy.readAll())
            unkept << name;
    }
    return unkept;
}

QString ChannelPlanGroup::keepInLibrary(const QString &name)
{
    const QFileInfo info(name);
    QString target = name;
    for (int n = 2; QFileInfo::exists(libraryPath(target)); ++n)
        target = info.completeBaseName() + QStringLiteral("-%1.").arg(n) + info.suffix();
    QDir().mkpath(m_settings.ChannelDirectory);
    if (!copyTextFile(workingCopyPath(name), libraryPath(target)))
        return {};
    m_received.remove(name);
    return target;
}

void ChannelPlanGroup::clear()
{
    for (const QString &name : std::as_const(m_names))
        removeWorkingCopy(name);
    m_names.clear();
    m_received.clear();
}

bool ChannelPlanGroup::renamePlan(int index, const QString &newPath)
{
    if (index < 0 || index >= m_names.size())
        return false;
    const QString oldName = m_names.at(index);
    const QString newName = QFileInfo(QDir::fromNativeSeparators(newPath)).fileName();
    if (newName.isEmpty())
        return false;
    if (newName != oldName) {
        // Another plan's working copy would be overwritten and then shared by two entries.
        if (m_names.contains(newName))
            return false;
        if (!copyTextFile(workingCopyPath(oldName), workingCopyPath(newName)))
            return false;
        removeWorkingCopy(oldName);
    }
    if (m_received.remove(oldName))
        m_received.insert(newName);
    m_names.removeAt(index);
    m_names.append(newName);
    return true;
}

int ChannelPlanGroup::writeGroupFile(const QString &path) const
{
    if (m_names.isEmpty())
        return ResultCode::NoChannelPlan;
    if (m_names.size() > kMaxGroupPlans)
        return ResultCode::TooManyPlans;
    TextWriter out(path, TextWriter::Atomic);
    if (!out.isOpen())
        return ResultCode::FileNotWritten;
    out.write(fileBanner());
    out.write("[CHANNEL PLANS]\n[FILES]\n");
    for (const QString &name : m_names)
        out.write(toFileText(name) + '\n');
    out.write("[END]");
    return out.commit() ? 1 : ResultCode::FileNotWritten;
}

int ChannelPlanGroup::readGroupFile(const QString &path, const QStringList &libraryNames,
                                    QString &groupName)
{
    TextReader in(path);
    if (!in.isOpen())
        return 0;
    const int result = readGroup(in, libraryNames, groupName);
    if (result == 1)
        groupName = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return result;
}

int ChannelPlanGroup::readGroupText(const QByteArray &text, const QStringList &libraryNames)
{
    TextReader in = TextReader::ofText(text);
    QString groupName;
    return readGroup(in, libraryNames, groupName);
}

int ChannelPlanGroup::readGroup(TextReader &in, const QStringList &libraryNames,
                                QString &groupName)
{
    bool inFiles = false;
    int lines = 0;
    QByteArray piece;
    while (in.readPiece(kLineBuffer, piece)) {
        if (++lines > kMaxGroupFileLines)
            return ResultCode::FileNotUsable;
        if (piece.startsWith("[END]"))
            break;
        if (piece.startsWith("[FILES]")) {
            clear();
            // The old name no longer says what the group holds, whatever comes of the rest.
            groupName.clear();
            inFiles = true;
            continue;
        }
        if (!inFiles)
            continue;
        // Only the line feed goes: a last name without one keeps all its letters.
        const QString name = fromFileText(withoutLineFeed(piece));
        if (name.isEmpty())
            continue;
        for (const QString &libraryName : libraryNames) {
            if (libraryName.compare(name, Qt::CaseInsensitive) == 0) {
                addLibraryPlan(libraryName, name);
                break;
            }
        }
    }
    return 1;
}

int ChannelPlanGroup::buildCombinedFile(const QString &path) const
{
    QByteArray text;
    const int result = buildCombinedText(text);
    if (result < 0)
        return result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A working file made afresh for every transmission: a failed write is reported and never
    // sent, so it needs no safe-save (whose flush to disk would cost more than the whole job).
    TextWriter out(path, TextWriter::Truncate);
    if (!out.isOpen())
        return ResultCode::FileNotUsable;
    out.write(text);
    return out.commit() ? 1 : ResultCode::FileNotUsable;
}

int ChannelPlanGroup::buildCombinedText(QByteArray &out) const
{
    out.clear();
    if (m_names.isEmpty())
        return ResultCode::NoChannelPlan;
    if (m_names.size() > kMaxGroupPlans)
        return ResultCode::TooManyPlans;

    QList<PlanPart> parts(m_names.size());
    for (int i = 0; i < m_names.size(); ++i) {
        const int result = readPlanPart(workingCopyPath(m_names.at(i)), i, parts[i]);
        if (result < 0)
            return result;
    }

    const QByteArray rule = QByteArray(kBannerRule) + '\n';
    out += fileBanner();
    out += "CHANNEL PLAN(" + QByteArray::number(m_names.size()) + ")\n";
    for (int i = 0; i < parts.size(); ++i) {
        for (const QByteArray &header : std::as_const(parts[i].headers))
            out += rewrittenHeader(header, i, parts[i].copied);
    }
    out += rule;
    for (const PlanPart &part : std::as_const(parts)) {
        out += part.body;
        out += rule;
    }
    return 1;
}
