#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class TextReader;
struct RunSettings;

inline constexpr int kMaxGroupPlans = 10;

// Whether `path` names a file in the library folder (ChannelDirectory), folders resolved as
// WorkFiles::isInFolder resolves them. The working folder may be set to the library's (or a way
// round to it): a working copy there is a library plan, never to be replaced or deleted.
bool isLibraryPath(const QString &path, const RunSettings &settings);

// The plans gathered to travel to the instrument together: an ordered list of file names, each
// with its working copy of that name in TempDirectory. The group is always read from the working
// copies, never from the library, so editing a plan in the group leaves the library alone.
class ChannelPlanGroup
{
public:
    // The folders are taken from the settings at every call, so a change in General Settings
    // applies at once.
    explicit ChannelPlanGroup(const RunSettings &settings)
        : m_settings(settings)
    { }

    const QStringList &names() const { return m_names; }
    int size() const { return static_cast<int>(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    bool contains(const QString &name) const { return m_names.contains(name); }

    QString workingCopyPath(const QString &name) const;
    QString libraryPath(const QString &name) const;
    // The "*.ch6" files of the library, by name.
    QStringList libraryNames() const;

    // Copies the library plan `libraryName` to the working copy `name` (the library's own name
    // when empty) and appends `name`. False when the copy could not be made; the name is
    // appended all the same, as the group list shows it.
    bool addLibraryPlan(const QString &libraryName, const QString &name = {});
    // Appends a plan whose working copy is already in place (a plan received from the meter).
    void appendWorkingCopy(const QString &name)
    {
        m_names.append(name);
        m_received.insert(name);
    }
    // The received plans whose working copy the library does not hold as it stands: closing the
    // group would lose them.
    QStringList receivedNotInLibrary() const;
    // Copies a plan's working copy into the library, under its own name or, when the library
    // has another plan of that name, the first free "name-2.ch6", "name-3.ch6"... The library
    // name it took; empty when the copy failed.
    QString keepInLibrary(const QString &name);
    // Deletes the working copy and drops the name; false for an index out of range.
    bool removePlan(int index);
    // Deletes every working copy and empties the group.
    void clear();
    // Moves the plan to the end of the group under the file name of `newPath`; its working copy
    // is copied there in the working folder and the old one deleted. False, with nothing changed,
    // for an index out of range, a name another plan of the group already has, or a failed copy.
    bool renamePlan(int index, const QString &newPath);

    // The group file (.tx6): 1, or -16 empty group, -17 more than ten plans, -18 not written.
    int writeGroupFile(const QString &path) const;
    // Replaces the group from a group file, taking only names the library holds (matched without
    // regard to case, kept as the file writes them). Its "[FILES]" line empties the group and
    // `groupName`. 1 when read, with `groupName` set to the file's name; 0 when it cannot be
    // opened (nothing changes); -65 when it is too long (the plans read so far stay, unnamed). A
    // file that ends without its end mark counts as read.
    int readGroupFile(const QString &path, const QStringList &libraryNames, QString &groupName);
    // The same for a group file's content already in memory: 1 or -65.
    int readGroupText(const QByteArray &text, const QStringList &libraryNames);

    // Joins the working copies into the combined plan file the image is made from: 1, or -16
    // empty group, -17 more than ten plans, -65 file not written or a working copy missing,
    // -153 a working copy that is no channel plan.
    int buildCombinedFile(const QString &path) const;
    // The combined file's content, in memory: 1 or the codes above (-65 only for a missing copy).
    int buildCombinedText(QByteArray &text) const;
    // Where the transmission builds it: "temp.hex" in TempDirectory.
    QString combinedFilePath() const;

private:
    // Deletes the working copy, but never a file of the library.
    void removeWorkingCopy(const QString &name) const;
    int readGroup(TextReader &in, const QStringList &libraryNames, QString &groupName);

    const RunSettings &m_settings;
    QStringList m_names;
    QSet<QString> m_received; // names appended as received from the meter
};
