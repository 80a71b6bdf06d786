#pragma once

#include "app/Language.h"

#include <QCoreApplication>
#include <QString>
#include <array>

class Interaction;
struct RunSettings;

// What the General Settings dialog does, without the dialog: one edit text and one working copy
// per folder group. A folder text is taken only when it names an existing directory, and then in
// its full, normalised form.
class GeneralSettings
{
    Q_DECLARE_TR_FUNCTIONS(GeneralSettings)

public:
    enum Group { ChannelPlanFiles = 0, FirmwareFiles = 1, TemporaryFiles = 2 };
    static constexpr int kGroups = 3;

    GeneralSettings(RunSettings &settings, Interaction &interaction);

    QString editText(Group group) const { return m_edits[group]; }
    void setEditText(Group group, const QString &text) { m_edits[group] = text; }
    QString workingCopy(Group group) const { return m_copies[group]; }
    QString portText() const { return m_port; }
    // The COM number OK writes and puts into effect, as decimal text.
    void setPortText(const QString &port) { m_port = port; }
    Interaction &interaction() { return m_interaction; }
    // The user's Language choice; OK keeps a changed one for the next start.
    LanguageChoice language() const { return m_language; }
    void setLanguage(LanguageChoice choice) { m_language = choice; }

    // "Change": a group whose edit names no directory falls back to the start-up directory at
    // once, then the folder chooser opens at the edit's folder.
    void change(Group group);
    // "OK": keeps a changed Language choice, writes "st.stg" and, once it is written, puts the
    // port and the three folders into effect. A typed
    // folder that does not exist is offered to be created; Yes creates and takes it, No keeps
    // the group's folder. False when the file could not be written; the run-wide folders are
    // then left as they were.
    bool accept();

    // The full path of an existing directory (relative texts count from `baseDirectory`), with
    // native separators and no final one; empty when the text names no directory.
    static QString normalizedDirectory(const QString &text, const QString &baseDirectory);

private:
    QString &setting(Group group);
    bool validate(Group group);
    void revert(Group group);
    // Asks whether to create the folder the group's edit names; true once it exists.
    bool createTypedFolder(Group group);

    RunSettings &m_settings;
    Interaction &m_interaction;
    std::array<QString, kGroups> m_edits;
    std::array<QString, kGroups> m_copies;
    QString m_port;
    LanguageChoice m_stored;
    LanguageChoice m_language;
};
