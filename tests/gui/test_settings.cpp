// General Settings: which folder texts are taken, how they are stored, and what OK writes.

#include "app/GeneralSettings.h"
#include "app/Language.h"
#include "app/StartupSettings.h"
#include "app/ui/Seleccioport.h"
#include "base/RunSettings.h"
#include "link/PortMap.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/Files.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures: texts print as text.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The scripted dialogs, also noting where the folder chooser was opened.
class FolderRecordingInteraction : public ScriptedInteraction
{
public:
    // Records where the chooser starts before passing the call on, so the answer still comes from
    // the scripted folders of the base class.
    QString chooseFolder(const QString &caption, const QString &startDirectory) override
    {
        chooserStarts << startDirectory;
        return ScriptedInteraction::chooseFolder(caption, startDirectory);
    }
    // One entry for each time the chooser opens, in call order. The fixture never clears it, so a
    // test sees every opening since the fixture was built.
    QStringList chooserStarts;
};

// Expected paths go through this so they use the same separators as the texts the dialog shows and
// stores.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Gives an empty array when the file can't be opened, so a settings file that was never written
// shows up as a failed comparison rather than an error.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a fresh rig and a scripted interaction, and starts from the same folders and
// start-up values.
class GeneralSettingsTest : public ::testing::Test
{
protected:
    // Makes the three program subfolders and "Mine/Plans" before applying the start-up settings. A
    // failed mkpath returns from SetUp with a fatal failure, so the test body does not run.
    void SetUp() override
    {
        QDir base(rig.base());
        for (const char *folder : {"prog/Channel", "prog/Version", "prog/Temp", "Mine/Plans"})
            ASSERT_TRUE(base.mkpath(QLatin1String(folder)));
        // The start-up folder is the rig's base and the program folder is "prog", so the start
        // values become the existing "prog/Channel", "prog/Version" and "prog/Temp".
        applyStartupSettings(rig.settings, rig.base(), base.filePath(QStringLiteral("prog")));
    }
    // A path under the rig's base in native form. For example, "prog/Channel" becomes the base, a
    // separator, "prog", a separator and "Channel".
    QString path(const char *relative) const
    {
        return native(QDir(rig.base()).filePath(QLatin1String(relative)));
    }
    // The settings file sits in the rig's base. It is only opened with QFile, so it needs no
    // native separators.
    QString settingsFile() const { return QDir(rig.base()).filePath(QStringLiteral("st.stg")); }

    TestRig rig;
    FolderRecordingInteraction interaction;
};

// With nothing changed, OK must write the start values into the file exactly as they came.
TEST_F(GeneralSettingsTest, OkAfterStartWritesTheStartValues)
{
    TPortComunicacio dialog(rig.settings, interaction);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("General Settings"));
    // Wider only where the system's font needs more room for a caption.
    EXPECT_EQ(dialog.height(), 414);
    // Only a lower bound on the width, because the comment above allows the dialog to grow with
    // the system font.
    EXPECT_GE(dialog.width(), 505);
    EXPECT_EQ(describeClippedTexts(&dialog), "");
    EXPECT_EQ(dialog.Directory1->text(), path("prog/Channel"));
    EXPECT_TRUE(dialog.GroupPort->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.ComboPort->isEnabled());
    // No port was set before the dialog opened, so the combo shows the start-up port.
    EXPECT_EQ(dialog.ComboPort->currentText(), QStringLiteral("1"));

    dialog.OK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Byte-exact contents: three header lines, then PORT, LIBRARY, VERSION and TEMP in that order,
    // then "[END]". Every line ends in CRLF and the paths are written as UTF-8 in native form.
    const QByteArray expected = "#=====================================\r\n"
                                "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                                "#=====================================\r\n"
                                "PORT=1\r\n"
                                "LIBRARY="
        + path("prog/Channel").toUtf8() + "\r\nVERSION=" + path("prog/Version").toUtf8()
        + "\r\nTEMP=" + path("prog/Temp").toUtf8() + "\r\n[END]\r\n";
    // The whole file is compared, so a reordered key, an extra line or an LF-only ending fails the
    // test.
    EXPECT_EQ(readFile(settingsFile()), expected);
}

// The system lists COM3, COM57 and a Bluetooth COM60; COM57 has a device behind it.
class ListedPortMap : public PortMap
{
public:
    // Only COM57 has a device path. For every other number this returns an empty string.
    QString devicePath(int comNumber) const override
    {
        return comNumber == 57 ? QStringLiteral("/dev/ttyUSB7") : QString();
    }
    // Given out of order and with COM60 marked as the Bluetooth one. The test expects all three in
    // the combo in ascending order, so the dialog neither drops Bluetooth ports nor keeps this
    // order.
    QList<ListedPort> listedPorts() const override
    {
        return {{57, false}, {3, false}, {60, true}};
    }
};

// The port in use is kept in the list even when the system does not list it, and a choice only
// counts after OK.
TEST_F(GeneralSettingsTest, AnyListedPortCanBeChosenAndOkPutsItIntoEffect)
{
    const ListedPortMap ports;
    // "5" is not among the listed ports, so the combo has to add it from the settings.
    rig.settings.ActivePort = QStringLiteral("5");
    {
        // The inner scope destroys this dialog before the second one is built on the same
        // settings.
        TPortComunicacio dialog(rig.settings, interaction, &ports);
        QStringList items;
        for (int i = 0; i < dialog.ComboPort->count(); ++i)
            items << dialog.ComboPort->itemText(i);
        // The port in use merged with the three listed ones, in ascending order and without
        // duplicates.
        EXPECT_EQ(items, (QStringList {"3", "5", "57", "60"})) << "the one in use, and the listed";
        EXPECT_EQ(dialog.ComboPort->currentText(), QStringLiteral("5"));
        dialog.ComboPort->setCurrentText(QStringLiteral("57"));
        // The tooltip follows the current item and pairs the COM name with the device path that
        // devicePath returns.
        EXPECT_EQ(dialog.ComboPort->toolTip(), QStringLiteral("COM57 \u2014 /dev/ttyUSB7"));
        dialog.Cancel->click();
    }
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("5")) << "Cancel changes nothing";

    // A fresh dialog, so the choice made in the cancelled dialog cannot carry over.
    TPortComunicacio dialog(rig.settings, interaction, &ports);
    dialog.ComboPort->setCurrentText(QStringLiteral("57"));
    dialog.OK->click();
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("57"));
    // PORT has to be a complete CRLF-terminated line, not just a substring of one.
    EXPECT_TRUE(readFile(settingsFile()).contains("\r\nPORT=57\r\n"));
}

// Each typed Version folder is either stored in its full normalised form or replaced by the folder
// already in effect.
TEST_F(GeneralSettingsTest, OkTakesOnlyExistingFoldersInTheirFullForm)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString stored;
    };
    // "typed" goes into the Version edit and "stored" is what the settings and the file must hold
    // after OK. "Mine/Plans" is relative and resolves against the rig's base, which is the
    // start-up folder. "prog/../Mine/./Plans/" loses its "..", its "." and its trailing separator.
    const std::vector<Case> cases = {
        {"a folder that does not exist falls back", path("nowhere"), path("prog/Version")},
        {"an empty text falls back", QString(), path("prog/Version")},
        {"a loose path is normalised", path("prog/../Mine/./Plans/"), path("Mine/Plans")},
        {"a relative path counts from the start-up folder", QStringLiteral("Mine/Plans"),
         path("Mine/Plans")},
        {"a file is no folder", path("st.stg"), path("prog/Version")},
    };
    // Every case starts over: the file is removed and the start values are applied again, so a
    // value stored by one case cannot look like a fallback in the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file means the contents check below can only pass on a write made by this
        // case.
        QFile::remove(settingsFile());
        applyStartupSettings(rig.settings, rig.base(),
                             QDir(rig.base()).filePath(QStringLiteral("prog")));

        TPortComunicacio dialog(rig.settings, interaction);
        dialog.Directory2->setText(c.typed);
        dialog.OK->click();
        EXPECT_EQ(rig.settings.VersionDirectory, c.stored);
        EXPECT_TRUE(readFile(settingsFile()).contains("VERSION=" + c.stored.toUtf8() + "\r\n"));
        // Only in the fallback cases must the edit be reset to the kept folder, replacing the
        // rejected text.
        if (c.stored == path("prog/Version")) {
            EXPECT_EQ(dialog.Directory2->text(), c.stored) << "the edit shows what was kept";
        }
        // Only the Version edit was touched, so the library folder must stay at its start value.
        EXPECT_EQ(rig.settings.ChannelDirectory, path("prog/Channel"));
    }
}

// A missing folder is only created after a Yes answer. After No the old folder stays.
TEST_F(GeneralSettingsTest, ATypedFolderThatDoesNotExistIsCreatedOnYes)
{
    struct Case
    {
        const char *name;
        Interaction::Answer answer;
        QString stored;
        bool made;
    };
    // After Yes the typed folder exists and is stored. After No nothing is made on disk and the
    // start value stays.
    const Case cases[] = {
        {"yes creates and takes it", Interaction::Answer::Yes, path("new/Firmware"), true},
        {"no keeps the old folder", Interaction::Answer::No, path("prog/Version"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is deleted before each case, so the question is asked every time and "made"
        // reflects only this case.
        QDir(path("new")).removeRecursively();
        QFile::remove(settingsFile());
        applyStartupSettings(rig.settings, rig.base(),
                             QDir(rig.base()).filePath(QStringLiteral("prog")));
        // Clearing the questions makes index 0 this case's question. The single queued answer is
        // used up by that one question.
        interaction.questions.clear();
        interaction.answers.push_back(c.answer);
        TPortComunicacio dialog(rig.settings, interaction);
        dialog.Directory2->setText(path("new/Firmware"));
        dialog.OK->click();
        // Exactly one question, even though OK also writes the file.
        ASSERT_EQ(interaction.questions.size(), 1u);
        EXPECT_EQ(interaction.questions[0].text,
                  "The folder " + path("new/Firmware") + " does not exist. Create it?");
        EXPECT_EQ(interaction.questions[0].buttons, Interaction::Buttons::YesNo);
        // On disk, not just in the settings.
        EXPECT_EQ(QFileInfo(path("new/Firmware")).isDir(), c.made);
        EXPECT_EQ(rig.settings.VersionDirectory, c.stored);
        EXPECT_TRUE(readFile(settingsFile()).contains("VERSION=" + c.stored.toUtf8() + "\r\n"));
    }
}

// A temporary folder that resolves to the library or the version folder is refused, both in the
// dialog and when read at start-up.
TEST_F(GeneralSettingsTest, ATemporaryFolderThatIsTheLibraryOrTheFirmwareFolderCountsAsNone)
{
#ifdef Q_OS_WIN // a link there is a shortcut file, never a folder
    // The library folder as typed, the same folder with a trailing separator, and a path that goes
    // through "Temp/.." to the version folder.
    const QString cases[]
        = {path("prog/Channel"), path("prog/Channel/"), path("prog/Temp/../Version")};
#else
    // On other systems a symbolic link to the library folder is added, so the comparison has to
    // resolve links and not just normalise text.
    ASSERT_TRUE(QFile::link(path("prog/Channel"), path("plans-link")));
    const QString cases[] = {path("prog/Channel"), path("prog/Channel/"),
                             path("prog/Temp/../Version"), path("plans-link")};
#endif
    // The start values are applied again in each case, so the Temp folder is "prog/Temp" before
    // every try.
    for (const QString &typed : cases) {
        SCOPED_TRACE(typed.toStdString());
        applyStartupSettings(rig.settings, rig.base(),
                             QDir(rig.base()).filePath(QStringLiteral("prog")));
        TPortComunicacio dialog(rig.settings, interaction);
        dialog.Directory3->setText(typed);
        dialog.OK->click();
        // The refused text leaves the start value in effect, and the edit shows that value again.
        EXPECT_EQ(rig.settings.TempDirectory, path("prog/Temp"));
        EXPECT_EQ(dialog.Directory3->text(), path("prog/Temp"));

        // Written into "st.stg" by hand, it gives way to the start value at the next start.
        QFile file(settingsFile());
        // A bare file with LF-only lines and no header or "[END]". The start-up reader still takes
        // LIBRARY and VERSION from it but refuses the TEMP value.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("LIBRARY=" + path("prog/Channel").toUtf8() + "\nVERSION="
                   + path("prog/Version").toUtf8() + "\nTEMP=" + typed.toUtf8() + "\n");
        file.close();
        applyStartupSettings(rig.settings, rig.base(),
                             QDir(rig.base()).filePath(QStringLiteral("prog")));
        EXPECT_EQ(rig.settings.TempDirectory, path("prog/Temp"));
    }
}

// When the typed folder does not exist, the chooser opens at the base folder, and that base folder
// is written into both the edit and the settings straight away.
TEST_F(GeneralSettingsTest, ChangeWithABadFolderFallsBackToTheStartUpFolder)
{
    TPortComunicacio dialog(rig.settings, interaction);
    dialog.Directory3->setText(path("gone"));
    // The ChangeTakesTheChosenFolder test shows that a normal choice changes only the edit until
    // OK. The fallback here changes the settings at once.
    dialog.CanviTemporal->click(); // the chooser is cancelled
    EXPECT_EQ(interaction.chooserStarts, QStringList {rig.settings.BaseDirectory});
    EXPECT_EQ(dialog.Directory3->text(), rig.settings.BaseDirectory);
    EXPECT_EQ(rig.settings.TempDirectory, rig.settings.BaseDirectory);

    // Cancel does not undo the fallback and writes no settings file.
    dialog.Cancel->click();
    EXPECT_EQ(rig.settings.TempDirectory, rig.settings.BaseDirectory) << "kept after Cancel";
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

// A chosen folder only fills the edit, and OK puts it into effect. A chosen folder that no longer
// exists is ignored.
TEST_F(GeneralSettingsTest, ChangeTakesTheChosenFolder)
{
    TPortComunicacio dialog(rig.settings, interaction);
    // The scripted answers are taken in order: the library chooser gets "Mine/Plans" and the
    // firmware chooser gets "gone", which was never created.
    interaction.folders = {path("Mine/Plans"), path("gone")};
    dialog.CanviChannelPlan->click();
    // The chooser opens at the folder currently in effect for that setting.
    EXPECT_EQ(interaction.chooserStarts, QStringList {path("prog/Channel")});
    EXPECT_EQ(dialog.Directory1->text(), path("Mine/Plans"));
    EXPECT_EQ(rig.settings.ChannelDirectory, path("prog/Channel")) << "in effect only after OK";

    // A choice that is gone by the time it comes back leaves the setting shown.
    dialog.CanviFirmware->click();
    EXPECT_EQ(dialog.Directory2->text(), path("prog/Version"));

    // OK takes every edit: the chosen library folder and the unchanged version folder.
    dialog.OK->click();
    EXPECT_EQ(rig.settings.ChannelDirectory, path("Mine/Plans"));
    EXPECT_EQ(rig.settings.VersionDirectory, path("prog/Version"));
}

// When accept cannot write its file, none of the folders change.
TEST_F(GeneralSettingsTest, UnwritableFileLeavesTheFoldersAsTheyWere)
{
    // A base folder that does not exist, so accept has nowhere to write the settings file.
    rig.settings.BaseDirectory = path("no/such/folder");
    // Uses the settings object without the dialog and sets the edit text by its field identifier.
    GeneralSettings settings(rig.settings, interaction);
    settings.setEditText(GeneralSettings::ChannelPlanFiles, path("Mine/Plans"));
    // accept reports the failed write by returning false, and the library folder keeps its start
    // value even though a valid folder was typed.
    EXPECT_FALSE(settings.accept());
    EXPECT_EQ(rig.settings.ChannelDirectory, path("prog/Channel"));
}

// The language choice is stored only on OK and is read back by the next dialog.
TEST_F(GeneralSettingsTest, LanguageChoiceIsKeptForTheNextStartOnlyOnOk)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Points the config home at a temporary folder for the length of this test, so the language
    // file lands there where the variable is used.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Where the config folder follows no variable (Windows), the user's own file is put aside
    // for the test and put back after it.
    const QString file = languageSettingsFile();
    // Saves any existing language file and then removes it, so the test starts with no stored
    // choice.
    QFile kept(file);
    const bool wasKept = kept.open(QIODevice::ReadOnly);
    const QByteArray keptBytes = wasKept ? kept.readAll() : QByteArray();
    kept.close();
    QFile::remove(file);
    // The guard also runs when an ASSERT returns early, so the user's file is put back whatever
    // happens.
    const auto putBack = qScopeGuard([&] {
        QFile::remove(file);
        if (wasKept)
            writeAll(file, keptBytes);
    });

    {
        TPortComunicacio dialog(rig.settings, interaction);
        QStringList items;
        for (int i = 0; i < dialog.ComboLanguage->count(); ++i)
            items << dialog.ComboLanguage->itemText(i);
        // "System" comes first, followed by the three languages.
        EXPECT_EQ(items, (QStringList {"System", "English", "Español", "Català"}));
        EXPECT_EQ(dialog.ComboLanguage->currentText(), "System");
        // Index 2 is "Español". Cancel throws the change away, and the file is not even created.
        dialog.ComboLanguage->setCurrentIndex(2);
        dialog.Cancel->click();
        EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
        EXPECT_FALSE(QFile::exists(file)) << "nothing kept without a change";
    }
    {
        TPortComunicacio dialog(rig.settings, interaction);
        // Index 3 is "Català". OK stores it.
        dialog.ComboLanguage->setCurrentIndex(3);
        dialog.OK->click();
        EXPECT_EQ(storedLanguageChoice(), LanguageChoice::Catalan);
    }
    // A new dialog reads the stored choice back in.
    TPortComunicacio again(rig.settings, interaction);
    EXPECT_EQ(again.ComboLanguage->currentText(), "Català");
}

// Each language's translations are installed in turn, and the language texts, captions and buttons
// are checked for fit.
TEST_F(GeneralSettingsTest, LanguageTextsFitInEveryLanguage)
{
    for (const char *code : {"en", "es", "ca"}) {
        SCOPED_TRACE(code);
        // Installs the translation for this iteration only, and it must actually be installed
        // before anything is checked.
        const TextsInLanguage inLanguage(code);
        ASSERT_TRUE(inLanguage.installed());
        TPortComunicacio dialog(rig.settings, interaction);
        const auto *note = dialog.findChild<QLabel *>("LanguageNote");
        ASSERT_TRUE(note);
        // Outside English the note must be translated, not left as the English text.
        if (QString(code) != "en") {
            EXPECT_NE(note->text(), "Applies at the next start");
        }
        EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());
        // Every item's text width plus 30 pixels must fit within the combo's width.
        for (int i = 0; i < dialog.ComboLanguage->count(); ++i)
            EXPECT_LE(dialog.ComboLanguage->fontMetrics().horizontalAdvance(
                          dialog.ComboLanguage->itemText(i))
                          + 30,
                      dialog.ComboLanguage->width())
                << dialog.ComboLanguage->itemText(i).toStdString();

        // Each folder's caption ends before its edit, and the buttons keep a letter each.
        for (QLineEdit *edit : {dialog.Directory1, dialog.Directory2, dialog.Directory3}) {
            // The first label under the edit's parent is taken as its caption, and it must end to
            // the left of the edit.
            const auto *caption = edit->parentWidget()->findChild<QLabel *>();
            ASSERT_TRUE(caption);
            EXPECT_LT(caption->geometry().right(), edit->x()) << caption->text().toStdString();
        }
        QStringList buttons;
        for (const QPushButton *button : {dialog.CanviChannelPlan, dialog.CanviFirmware,
                                          dialog.CanviTemporal, dialog.OK, dialog.Cancel})
            buttons << button->text();
        // The five button texts are checked together for distinct mnemonics.
        expectDistinctMnemonics(QStringLiteral("General Settings"), buttons);
    }
}
