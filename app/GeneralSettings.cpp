#include "app/GeneralSettings.h"

#include "app/SettingsFile.h"
#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "link/WorkFiles.h"

#include <QDir>
#include <QFileInfo>

GeneralSettings::GeneralSettings(RunSettings &settings, Interaction &interaction)
    : m_settings(settings)
    , m_interaction(interaction)
    , m_port(settings.ActivePort)
    , m_stored(storedLanguageChoice())
    , m_language(m_stored)
{
    for (int g = 0; g < kGroups; ++g) {
        m_copies[g] = setting(Group(g));
        m_edits[g] = m_copies[g];
    }
}

QString GeneralSettings::normalizedDirectory(const QString &text, const QString &baseDirectory)
{
    if (text.isEmpty())
        return {};
    const QFileInfo info(QDir(baseDirectory).filePath(QDir::fromNativeSeparators(text)));
    if (!info.isDir())
        return {};
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    return QDir::toNativeSeparators(path);
}

QString &GeneralSettings::setting(Group group)
{
    switch (group) {
    case ChannelPlanFiles:
        return m_settings.ChannelDirectory;
    case FirmwareFiles:
        return m_settings.VersionDirectory;
    case TemporaryFiles:
        break;
    }
    return m_settings.TempDirectory;
}

bool GeneralSettings::validate(Group group)
{
    const QString path = normalizedDirectory(m_edits[group], m_settings.BaseDirectory);
    if (path.isEmpty())
        return false;
    // Clearing a group deletes its working copies: a temporary folder that is the library or the
    // firmware folder would cost their files.
    if (group == TemporaryFiles
        && (WorkFiles::sameFolder(path, m_copies[ChannelPlanFiles])
            || WorkFiles::sameFolder(path, m_copies[FirmwareFiles])))
        return false;
    m_copies[group] = path;
    return true;
}

void GeneralSettings::revert(Group group)
{
    m_copies[group] = setting(group);
    m_edits[group] = m_copies[group];
}

bool GeneralSettings::createTypedFolder(Group group)
{
    const QString &text = m_edits[group];
    if (text.trimmed().isEmpty())
        return false;
    const QString path = QDir::cleanPath(
        QDir(m_settings.BaseDirectory).filePath(QDir::fromNativeSeparators(text)));
    if (QFileInfo::exists(path))
        return false; // a file, or a folder refused for another reason
    const auto answer = m_interaction.ask(
        tr("General Settings"),
        tr("The folder %1 does not exist. Create it?").arg(QDir::toNativeSeparators(path)),
        Interaction::Buttons::YesNo);
    return answer == Interaction::Answer::Yes && QDir().mkpath(path);
}

void GeneralSettings::change(Group group)
{
    if (!validate(group)) {
        setting(group) = m_settings.BaseDirectory;
        revert(group);
    }
    const QString chosen = m_interaction.chooseFolder(tr("Selection Folder"), m_edits[group]);
    if (chosen.isEmpty())
        return;
    m_edits[group] = chosen;
    if (!validate(group))
        revert(group);
}

bool GeneralSettings::accept()
{
    // Only a change is kept, so the per-user file appears once someone chooses.
    if (m_language != m_stored && storeLanguageChoice(m_language))
        m_stored = m_language;
    const QString file
        = QDir(m_settings.BaseDirectory).filePath(QLatin1String(SettingsFile::kFileName));
    for (int g = 0; g < kGroups; ++g) {
        if (!validate(Group(g)) && !(createTypedFolder(Group(g)) && validate(Group(g))))
            revert(Group(g));
    }
    const SettingsFile::Values values {m_port, m_copies[ChannelPlanFiles], m_copies[FirmwareFiles],
                                       m_copies[TemporaryFiles]};
    if (!SettingsFile::write(file, values))
        return false;
    m_settings.ActivePort = m_port;
    m_settings.ChannelDirectory = m_copies[ChannelPlanFiles];
    m_settings.VersionDirectory = m_copies[FirmwareFiles];
    m_settings.TempDirectory = m_copies[TemporaryFiles];
    return true;
}
