#include "link/WorkFiles.h"

#include "link/Models.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

QString resolvedPath(const QString &path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool samePath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

namespace WorkFiles {

bool sameFolder(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return samePath(resolvedPath(a), resolvedPath(b));
}

bool isInFolder(const QString &filePath, const QString &folder)
{
    if (filePath.isEmpty() || folder.isEmpty())
        return false;
    const QFileInfo file(resolvedPath(filePath));
    return samePath(resolvedPath(file.absolutePath()), resolvedPath(folder));
}

QString dir(const QString &baseDirectory, int kind)
{
    QString base = baseDirectory;
    if (base.isEmpty())
        base = QDir::currentPath();
    switch (kind) {
    case ChannelDir:
    case TempDir:
    case VersionDir:
        return QDir::toNativeSeparators(kindFolder(base, kind, false) + QLatin1Char('/'));
    case BaseDir: {
        QString path = QDir(base).path();
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        return QDir::toNativeSeparators(path);
    }
    default:
        return base;
    }
}

QString kindFolder(const QString &parent, int kind, bool capitalised)
{
    const char *name = kind == ChannelDir ? "Channel"
        : kind == TempDir                 ? "Temp"
        : kind == VersionDir              ? "Version"
                                          : nullptr;
    if (!name)
        return {};
    const QDir folder(parent);
    const QString upper = folder.filePath(QLatin1String(name));
    const QString lower = folder.filePath(QString::fromLatin1(name).toLower());
    const QString &preferred = capitalised ? upper : lower;
    const QString &other = capitalised ? lower : upper;
    const auto holdsFiles = [](const QString &path) {
        return !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    // Which spellings stand in the folder, by their exact names: a case-insensitive system
    // would find either name in the one folder there is, and this is to be that one.
    const QStringList present = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    const auto there = [&](const QString &path) {
        return present.contains(QFileInfo(path).fileName(), Qt::CaseSensitive);
    };
    const bool preferredThere = there(preferred);
    const bool otherThere = there(other);
    if (otherThere && (!preferredThere || (holdsFiles(other) && !holdsFiles(preferred))))
        return other;
    if (preferredThere && otherThere && holdsFiles(upper) && holdsFiles(lower))
        return upper;
    return preferred;
}

QString gatherKindFolder(const QString &parent, int kind)
{
    const QString kept = kindFolder(parent, kind, true);
    if (kept.isEmpty())
        return kept;
    const QString name = QFileInfo(kept).fileName();
    const QString otherName = name == name.toLower() ? name.left(1).toUpper() + name.mid(1)
                                                     : name.toLower();
    const QDir folder(parent);
    // By exact names: on a case-insensitive system the two are the one folder there is.
    if (!folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
             .contains(otherName, Qt::CaseSensitive))
        return kept;
    QDir other(folder.filePath(otherName));
    QDir to(kept);
    if (!to.exists())
        return kept;
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString &entry : other.entryList(all)) {
        if (!QFileInfo::exists(to.filePath(entry)))
            other.rename(entry, to.filePath(entry));
    }
    if (other.isEmpty(all))
        folder.rmdir(otherName);
    return kept;
}

QString loaderPath(const QString &baseDirectory, int modelCode)
{
    const char *name = Models::isLt(modelCode) ? "loaderF.hex" : "loadtwl.hex";
    return dir(baseDirectory, BaseDir) + QLatin1String(name);
}

QString fileName(int number, int kind)
{
    static constexpr const char *formats[][2] = {
        {"temp", ".log"}, {"prtemp", ".log"}, {"print", ".txt"},
        {"file", ".tmp"}, {"updt", ".log"},   {"chnl", ".log"},
    };
    if (kind < 0 || kind > 5)
        return {};
    return QString::asprintf("%s%.2d%s", formats[kind][0], number, formats[kind][1]);
}

QString freeFile(const QString &baseDirectory, int kind)
{
    const QString folder = dir(baseDirectory, TempDir);
    QDir().mkpath(folder);
    for (int n = 0;; ++n) {
        const QString path = folder + fileName(n, kind);
        if (!QFileInfo::exists(path))
            return path;
    }
}

namespace {

// Whether a path reported for a trashed file lies in a trash: ".../Trash/files/x",
// ".../.Trash-1000/files/x" or ".../.Trash/1000/files/x" on freedesktop systems.
bool isTrashPath(const QString &trashed)
{
    const QFileInfo info(trashed);
    if (trashed.isEmpty() || info.isRelative())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QDir folder = info.absoluteDir();
    if (folder.dirName() != QLatin1String("files") || !folder.cdUp())
        return false;
    const QString trash = folder.dirName();
    if (trash == QLatin1String("Trash") || trash.startsWith(QLatin1String(".Trash-")))
        return true;
    return folder.cdUp() && folder.dirName() == QLatin1String(".Trash");
#else
    return true;
#endif
}

} // namespace

bool moveToTrash(const QString &path)
{
    // The stray place is relative to the working directory; what is made there is taken away
    // again, and only that.
    const QDir here = QDir::current();
    const bool hadFiles = here.exists(QStringLiteral("files"));
    const bool hadInfo = here.exists(QStringLiteral("info"));
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (isTrashPath(trashed))
        return true;
    const QFileInfo stray(trashed);
    QFile::rename(stray.absoluteFilePath(), path);
    if (stray.isRelative()) {
        QFile::remove(here.filePath(QStringLiteral("info/%1.trashinfo").arg(stray.fileName())));
        if (!hadFiles)
            here.rmdir(QStringLiteral("files"));
        if (!hadInfo)
            here.rmdir(QStringLiteral("info"));
    }
    return false;
}

QString setExtension(const QString &path, int mode)
{
    if (mode != 0 && mode != 1)
        return path;
    return path.left(std::max<qsizetype>(0, path.size() - 3))
        + QLatin1String(mode == 0 ? "hex" : "kv6");
}

QString shortPath(const QString &path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const auto isSeparator = [](QChar c) {
        return c == QLatin1Char('\\') || c == QLatin1Char('/');
    };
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

} // namespace WorkFiles
