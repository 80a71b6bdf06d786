// The small dialogs: manual model choice, font size, about box, folder chooser, and the firmware
// file copy behind "Add Upgrade File".

#include "app/ProgramOptions.h"
#include "app/ui/Folder.h"
#include "app/ui/MainWindow.h"
#include "app/ui/QtInteraction.h"
#include "app/ui/SeleccioModel.h"
#include "app/ui/SobreKV440.h"
#include "base/RunSettings.h"
#include "firmware/UpgradeFileCommand.h"
#include "link/Identification.h"
#include "loggers/ui/TamanyFont.h"
#include "tests/support/Files.h"
#include "tests/support/TestRig.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QSysInfo>
#include <gtest/gtest.h>

// Readable failures: texts print as text.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class LabelView : public IdentificationView
{
public:
    void showModelLabel(const QString &text) override { label = text; }
    QString label = QStringLiteral("Model:");
};

} // namespace

TEST(ModelDialog, ListOrderAndMappingBothWays)
{
    const std::vector<std::pair<int, QString>> listed = {
        {41, "KAVIRO-6 VELTANO/S"}, {40, "KAVIRO-12 VELTANO/S"}, {43, "KAVIRO-6/VELTANO"},
        {42, "KAVIRO-12/VELTANO"},  {45, "KAVIRO-6 LT"},         {44, "KAVIRO-12 LT"},
    };
    for (int position = 0; position < static_cast<int>(listed.size()); ++position) {
        const auto &[code, name] = listed[static_cast<size_t>(position)];
        RunSettings settings;
        settings.ModelCode = code;
        LabelView view;
        TModel dialog(settings, view);
        dialog.FormShow();
        ASSERT_EQ(dialog.LlistaModel->count(), 6);
        EXPECT_EQ(dialog.LlistaModel->itemText(position), name);
        EXPECT_EQ(dialog.LlistaModel->currentIndex(), position) << "opened with " << code;

        // Choosing it from another model sets the code and the label.
        settings.ModelCode = 99;
        dialog.LlistaModel->setCurrentIndex(position);
        dialog.Button1->click();
        EXPECT_EQ(settings.ModelCode, code);
        EXPECT_EQ(view.label, QStringLiteral("Model: ") + name);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(TModel::positionOf(7), 0) << "an unknown model shows the first entry";
}

TEST(ModelDialog, NoSelectionOrCancelChangesNothing)
{
    RunSettings settings;
    settings.ModelCode = 45;
    LabelView view;
    TModel dialog(settings, view);
    dialog.FormShow();
    dialog.LlistaModel->setCurrentIndex(-1);
    dialog.Button1Click();
    dialog.LlistaModel->setCurrentIndex(1);
    dialog.Button2->click();
    EXPECT_EQ(settings.ModelCode, 45);
    EXPECT_EQ(view.label, QStringLiteral("Model:"));
}

TEST(FontSizeDialog, ShowsAndStoresTheSize)
{
    TestRig rig;
    rig.settings.PrintFontSize = 9;
    TFontSize dialog(rig.settings, rig.interaction);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Font Size"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.TamanyFont->text(), QStringLiteral("9"));

    // The arrows stay within 6..12; typing does not.
    dialog.UpDown1->stepBy(5);
    EXPECT_EQ(dialog.TamanyFont->text(), QStringLiteral("12"));
    dialog.TamanyFont->setText(QStringLiteral("20"));
    dialog.Button1->click();
    EXPECT_EQ(rig.settings.PrintFontSize, 20);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.UpDown1->stepBy(-1);
    EXPECT_EQ(dialog.TamanyFont->text(), QStringLiteral("11"));
    EXPECT_TRUE(rig.interaction.messages.empty());

    // A labelled box, and a Cancel that keeps the size as it was.
    EXPECT_EQ(dialog.SizeLabel->buddy(), dialog.TamanyFont);
    TFontSize second(rig.settings, rig.interaction);
    second.TamanyFont->setText(QStringLiteral("7"));
    second.Cancel->click();
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_EQ(rig.settings.PrintFontSize, 20);
}

TEST(FontSizeDialog, RefusesATextThatIsNoNumber)
{
    TestRig rig;
    rig.settings.PrintFontSize = 8;
    TFontSize dialog(rig.settings, rig.interaction);
    dialog.TamanyFont->setText(QStringLiteral("9x"));
    EXPECT_FALSE(dialog.Button1Click());
    EXPECT_EQ(rig.settings.PrintFontSize, 8);
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    EXPECT_EQ(rig.interaction.messages[0].text,
              QStringLiteral("'9x' is not a valid integer value"));
    EXPECT_EQ(rig.interaction.messages[0].icon, Interaction::Icon::Error);
}

TEST(AboutBox, ShowsOurPictureAndTexts)
{
    TAboutKV440 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About KAVIRO 6-12 LT"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
#ifdef Q_OS_WIN
    EXPECT_TRUE(texts.contains(QStringLiteral("KAVIRO 6-12 LT (Windows 10/11)")));
#else
    EXPECT_TRUE(texts.contains("KAVIRO 6-12 LT (" + QSysInfo::prettyProductName() + ")"));
#endif
    EXPECT_TRUE(texts.contains("Free software under the GNU GPL, version 3 or later; it comes "
                               "with no warranty."));
    // The version --version and the package give, from the one place the build sets it.
    EXPECT_TRUE(texts.contains("Version  " + programVersion()));
    EXPECT_EQ(versionLine("kaviro-remote"), "kaviro-remote " + programVersion());
    EXPECT_FALSE(programVersion().isEmpty());
}

TEST(AboutBox, DamagedPicturesDecodeToNothing)
{
    QFile resource(QStringLiteral(":/about.jpg"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray good = resource.readAll();
    const QImage image = TAboutKV440::decodeJpeg(good);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);

    QByteArray hugeHeader = good;
    // The frame header's height and width (SOF0: FF C0, length, precision, height, width).
    const qsizetype sof = hugeHeader.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    hugeHeader[sof + 5] = char(0xFF);
    hugeHeader[sof + 7] = char(0xFF);

    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"not a picture", QByteArray("GIF89a and then some")},
        {"cut after the header", good.left(200)},
        {"claims 65535 pixels a side", hugeHeader},
    };
    for (const auto &[name, data] : cases)
        EXPECT_TRUE(TAboutKV440::decodeJpeg(data).isNull()) << name;
}

TEST(FolderChooser, GivesTheFolderTheListShows)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("a/b")));
    const QString a = QDir(root.path()).filePath(QStringLiteral("a"));
    TSelectionFolder chooser;
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Selection Folder"));
    chooser.SetFolder(a);
    EXPECT_EQ(chooser.GetFolder(), QDir::toNativeSeparators(a));

    // Selecting a subfolder opens nothing; a double click does.
    QListWidgetItem *child = chooser.Directory->item(chooser.Directory->count() - 1);
    ASSERT_TRUE(child->text().trimmed() == QStringLiteral("b"));
    chooser.Directory->setCurrentItem(child);
    EXPECT_EQ(chooser.GetFolder(), QDir::toNativeSeparators(a));
    chooser.DirectoryDblClick(child);
    EXPECT_EQ(chooser.GetFolder(), QDir::toNativeSeparators(QDir(a).filePath(QStringLiteral("b"))));

    // A folder that is gone opens its nearest existing parent.
    chooser.SetFolder(QDir(a).filePath(QStringLiteral("gone/deeper")));
    EXPECT_EQ(chooser.GetFolder(), QDir::toNativeSeparators(a));
}

TEST(AddUpgradeFile, FilterFollowsTheModel)
{
    const std::vector<std::pair<int, QString>> cases = {
        {40, "Kaviro-12 Veltano/S (*.k1l)|*.k1l"}, {41, "Kaviro-6 Veltano/S (*.k6l)|*.k6l"},
        {42, "Kaviro-12 Veltano (*.k1v)|*.k1v"},   {43, "Kaviro-6 Veltano (*.k6v)|*.k6v"},
        {44, "Kaviro-12 LT (*.k1lt)|*.k1lt"},      {45, "Kaviro-6 LT (*.k6lt)|*.k6lt"},
    };
    for (const auto &[model, filter] : cases) {
        TestRig rig;
        rig.settings.ModelCode = model;
        addUpgradeFile(rig.context);
        ASSERT_EQ(rig.interaction.fileDialogs.size(), 1u);
        const auto &dialog = rig.interaction.fileDialogs[0];
        EXPECT_EQ(dialog.filter, filter);
        EXPECT_EQ(dialog.title, QStringLiteral("Add Upgrade File"));
        EXPECT_EQ(dialog.directory, rig.settings.VersionDirectory);
        EXPECT_TRUE(dialog.defaultExtension.isEmpty());
    }
}

TEST(AddUpgradeFile, CopiesAsTextIntoANewFirmwareFolder)
{
    TestRig rig;
    const QString source = QDir(rig.base()).filePath(QStringLiteral("new.k1lt"));
    writeAll(source, "*FL:0001\n*FL:0002\r\n");
    rig.interaction.openFiles.push_back(source);
    QString copied;
    EXPECT_EQ(addUpgradeFile(rig.context, &copied), 1);
    EXPECT_EQ(copied, QStringLiteral("new.k1lt"));
    EXPECT_EQ(readAll(QDir(rig.settings.VersionDirectory).filePath(QStringLiteral("new.k1lt"))),
              QByteArray("*FL:0001\r\n*FL:0002\r\n"));
    EXPECT_TRUE(rig.interaction.messages.empty());
}

TEST(AddUpgradeFile, TheDialogOpensInTheFirmwareFolderAndACopyIsConfirmed)
{
    TestRig rig;
    TMainWindow window(rig.context,
                       StartupFolders {rig.base(), QDir(rig.base()).filePath("prog"), false});
    ASSERT_FALSE(QFileInfo::exists(rig.settings.VersionDirectory));
    window.AddUpgradeFile->trigger(); // cancelled
    EXPECT_TRUE(QFileInfo(rig.settings.VersionDirectory).isDir()) << "made before the dialog";
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());

    const QString source = QDir(rig.base()).filePath(QStringLiteral("280.k1l"));
    writeAll(source, "*FL:0001\r\n");
    rig.interaction.openFiles.push_back(source);
    window.AddUpgradeFile->trigger();
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QStringLiteral("280.k1l added to the firmware folder"));
}

TEST(AddUpgradeFile, ExistingFileIsLeftAlone)
{
    TestRig rig;
    ASSERT_TRUE(QDir().mkpath(rig.settings.VersionDirectory));
    const QString target = QDir(rig.settings.VersionDirectory).filePath(QStringLiteral("v2.k1lt"));
    writeAll(target, "old\r\n");
    const QString source = QDir(rig.base()).filePath(QStringLiteral("v2.k1lt"));
    writeAll(source, "new\r\n");
    rig.interaction.openFiles.push_back(source);
    EXPECT_EQ(addUpgradeFile(rig.context), -251);
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"File Already Exists (-251)"});
    EXPECT_EQ(readAll(target), QByteArray("old\r\n"));
}

TEST(AddUpgradeFile, UnreadableOrUnwritableIsReportedNotLeftBehind)
{
    TestRig rig;
    // The firmware "folder" is a file: nothing can be written into it.
    writeAll(rig.settings.VersionDirectory, "not a folder");
    rig.interaction.openFiles.push_back(QDir(rig.base()).filePath(QStringLiteral("gone.k1lt")));
    EXPECT_EQ(addUpgradeFile(rig.context), -88);

    const QString source = QDir(rig.base()).filePath(QStringLiteral("v3.k1lt"));
    writeAll(source, "x\r\n");
    rig.interaction.openFiles.push_back(source);
    EXPECT_EQ(addUpgradeFile(rig.context), -93);
    EXPECT_EQ(
        rig.interaction.messageTexts(),
        QStringList({"Error : Unable To Open File (-88)", "Error : Unable To Save File (-93)"}));
}

TEST(FileDialogs, ProgramFiltersBecomeDialogFilters)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"*.log", "*.log"},
        {"Kaviro-12 LT (*.k1lt)|*.k1lt", "Kaviro-12 LT (*.k1lt)"},
        {"Plans|*.ch6;*.tx6", "Plans (*.ch6 *.tx6)"},
        {"Plans (*.ch6)|*.ch6|Groups (*.tx6)|*.tx6", "Plans (*.ch6);;Groups (*.tx6)"},
    };
    for (const auto &[program, dialog] : cases)
        EXPECT_EQ(QtInteraction::dialogFilter(program), dialog);
}
