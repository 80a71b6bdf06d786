// The firmware dialog: its lists, its opening, and an upgrade through the transfer window.

#include "app/ui/Program.h"
#include "firmware/ui/LlistatFirmware.h"
#include "tests/support/IntelHex.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void writeLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    for (const QByteArray &line : lines)
        file.write(line + "\r\n");
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Model 40 (KAVIRO-12 VELTANO/S) with three firmware files in its folder, two of them its own.
class FirmwareDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.settings.ModelCode = 40;
        QDir().mkpath(rig.settings.VersionDirectory);
        QList<QByteArray> firmware = {":0200000290006C"};
        for (int i = 0; i < 60; ++i)
            firmware << dataRecord(i * 16, 16);
        firmware << kEndRecord;
        for (const char *name : {"280.k1l", "273.k1l", "280.k1v"})
            writeLines(QDir(rig.settings.VersionDirectory).filePath(QLatin1String(name)), firmware);
        writeLines(QDir(rig.base()).filePath(QStringLiteral("loadtwl.hex")), loaderRecords(30));
    }

    TestRig rig;
};

TEST_F(FirmwareDialogTest, ListsTheVersionsOfTheModel)
{
    TUpGradeFiles dialog(rig.context);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upgrade Files"));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(219, 215, 162));
    EXPECT_EQ(dialog.Note->text(), QStringLiteral("Status : Ready"));
    EXPECT_TRUE(dialog.LlistatFitxers->isHidden());
    EXPECT_EQ(dialog.Enviar->text(), QStringLiteral("&Upgrade"));
    EXPECT_EQ(dialog.DelChannels->text(), QStringLiteral("&Delete Channels Plan"));
    EXPECT_FALSE(dialog.DelChannels->isChecked());
    EXPECT_TRUE(dialog.Close->isVisible());
    EXPECT_EQ(entries(dialog.LlistatVersions),
              QStringList({QStringLiteral("VERSION KV12 VELTANO/S : 2.73"),
                           QStringLiteral("VERSION KV12 VELTANO/S : 2.80")}));
    EXPECT_EQ(dialog.LlistatVersions->currentRow(), 1);
    EXPECT_EQ(dialog.entryFiles(),
              QStringList({QStringLiteral("273.k1l"), QStringLiteral("280.k1l")}));

    // The LT model's file that the mask of model 40 may list is no entry of it.
    dialog.AddVersion(QStringLiteral("281.k1lt"));
    EXPECT_EQ(dialog.LlistatVersions->count(), 2);
    dialog.AddVersion(QStringLiteral("290.k1l"));
    EXPECT_EQ(dialog.LlistatVersions->currentItem()->text(),
              QStringLiteral("VERSION KV12 VELTANO/S : 2.90"));
    EXPECT_TRUE(rig.interaction.messages.empty());
    dialog.Close->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FirmwareDialogTest, OpensOnlyWithFirmwareFiles)
{
    // Model 41 has no file here: -99 instead of the dialog (which would wait for a click).
    rig.settings.ModelCode = 41;
    openUpgradeFiles(rig.context, nullptr);
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList(QStringLiteral("Error : No Upgrade Files (-99)")));

    // Shown all the same, it says so and offers nothing to upgrade.
    TUpGradeFiles dialog(rig.context);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.interaction.messageTexts().size(), 2);
    EXPECT_FALSE(dialog.LlistatVersions->isEnabled());
    EXPECT_FALSE(dialog.Enviar->isEnabled());
    dialog.StartUpgrade();
    EXPECT_EQ(rig.interaction.messageTexts().size(), 2);
}

TEST_F(FirmwareDialogTest, UpgradesThroughTheTransferWindow)
{
    auto meter = startMeter(rig, 1, meterScenario(QStringLiteral("KAVIRO-12 VELTANO/S")));
    ASSERT_TRUE(meter);
    TUpGradeFiles dialog(rig.fastContext);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.LlistatVersions->setCurrentRow(0);

    QStringList captions;
    dialog.onTransmit = [&](TTransmit &transmit) {
        // One upgrade at a time: the button waits for this one.
        EXPECT_FALSE(dialog.Enviar->isEnabled());
        EXPECT_EQ(dialog.Note->text(), QStringLiteral("Status : Sending Firmware"));
        // Named before the job begins, and not renamed.
        captions << transmit.windowTitle();
        QObject::connect(&transmit, &QWidget::windowTitleChanged,
                         [&](const QString &title) { captions << title; });
    };
    dialog.Enviar->click();

    EXPECT_EQ(captions, QStringList(QStringLiteral("Upgrade Firmware...")));
    // Asked again, the meter says in words which program it runs now.
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList(QStringLiteral("End Update Process (-91)\nThe KAVIRO-12 VELTANO/S runs "
                                         "its new program, version 2.80.")));
    // A good upgrade ends as a success, not as an error box.
    EXPECT_EQ(rig.interaction.messages.back().icon, Interaction::Icon::Information);
    EXPECT_EQ(dialog.Note->text(), QStringLiteral("Status : Ready"));
    EXPECT_TRUE(dialog.Enviar->isEnabled());
    // The file of the selected entry went, from the 0x9000 segment record on; the box still
    // shows what the user chose.
    const int plans = meter->planCount();
    ASSERT_GT(plans, 0);
    EXPECT_TRUE(meter->commandTexts().contains("*FL:0200000290006C"));
    EXPECT_EQ(meter->commandTexts().count("*FE0"), 0);
    EXPECT_EQ(meter->firmwareBytes(), 60 * 16);
    EXPECT_FALSE(dialog.DelChannels->isChecked());
    EXPECT_EQ(meter->state(), sim::MeterState::Version);

    // A double-click runs it again, and the channel plans stay again.
    meter->clearReceived();
    dialog.LlistatVersionsDblClick();
    EXPECT_EQ(rig.interaction.messageTexts().size(), 2);
    EXPECT_TRUE(rig.interaction.messageTexts().last().startsWith("End Update Process (-91)\n"));
    EXPECT_EQ(meter->commandTexts().count("*FE0"), 0);
    EXPECT_EQ(meter->planCount(), plans);
    EXPECT_FALSE(dialog.DelChannels->isChecked());

    // Ticked by the user, the box erases them once the user said so, and stays ticked. The
    // question comes first, with Cancel the default: declined, nothing changes in the meter.
    meter->clearReceived();
    dialog.DelChannels->setChecked(true);
    dialog.Enviar->click();
    ASSERT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_EQ(rig.interaction.questions[0].buttons, Interaction::Buttons::OkCancelDefaultCancel);
    EXPECT_TRUE(rig.interaction.questions[0].text.contains(
        QStringLiteral("erases every channel plan stored in the meter (%1 now)").arg(plans)))
        << rig.interaction.questions[0].text.toStdString();
    EXPECT_EQ(meter->commandTexts(), QByteArrayList({"*?VE", "*?I2A81FA0020", "*?GC00"}));
    EXPECT_EQ(meter->planCount(), plans);
    EXPECT_EQ(rig.interaction.messageTexts().size(), 2);

    rig.interaction.answers.push_back(Interaction::Answer::Ok);
    dialog.Enviar->click();
    EXPECT_TRUE(rig.interaction.messageTexts().last().startsWith("End Update Process (-91)\n"));
    EXPECT_EQ(meter->commandTexts().count("*FE0"), 1);
    EXPECT_EQ(meter->planCount(), 0);
    EXPECT_TRUE(dialog.DelChannels->isChecked());
}

TEST_F(FirmwareDialogTest, EnterStartsNoUpgrade)
{
    auto meter = startMeter(rig, 1, meterScenario(QStringLiteral("KAVIRO-12 VELTANO/S")));
    ASSERT_TRUE(meter);
    TUpGradeFiles dialog(rig.fastContext);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.Enviar->isDefault());
    // Wherever the focus is, Enter reaches no button that would erase the meter.
    for (QWidget *focus : std::initializer_list<QWidget *> {dialog.LlistatVersions, dialog.Enviar,
                                                            dialog.DelChannels}) {
        focus->setFocus();
        for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(focus, &release);
            QCoreApplication::processEvents();
        }
    }
    EXPECT_TRUE(meter->commandTexts().isEmpty());
    EXPECT_TRUE(rig.interaction.messages.empty());
    EXPECT_EQ(dialog.Note->text(), QStringLiteral("Status : Ready"));
}

TEST(FirmwareCommand, WiredWhereTheProgramIsAssembled)
{
    Program program(QDir::tempPath());
    EXPECT_TRUE(program.MainWindow->BotoUpdate->isEnabled());
    EXPECT_TRUE(program.MainWindow->UpGradeFirmware->isEnabled());
    EXPECT_TRUE(program.MainWindow->RapidUpGradeDevice->isEnabled());
}

TEST_F(FirmwareDialogTest, TheTransferWindowTellsEveryStepOfAnUpgrade)
{
    auto meter = startMeter(rig, 1, meterScenario(QStringLiteral("KAVIRO-12 VELTANO/S")));
    ASSERT_TRUE(meter);
    // Waits long enough (1.5 s at the end) for a time left to be estimated.
    rig.fastClock.setFactor(1 / 0.3);
    TUpGradeFiles dialog(rig.fastContext);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.LlistatVersions->setCurrentRow(0);

    struct Seen
    {
        QString text;
        bool cancel;
        QString tip;
        bool operator==(const Seen &) const = default;
    };
    QList<Seen> seen;
    QTimer watch;
    dialog.onTransmit = [&](TTransmit &transmit) {
        // Read at every pump of the job, as the user would see the window.
        QObject::connect(&watch, &QTimer::timeout, &transmit, [&] {
            const Seen now {transmit.Step->text(), transmit.Sortida->isEnabled(),
                            transmit.Sortida->toolTip()};
            if (seen.isEmpty() || !(seen.last() == now))
                seen << now;
        });
        watch.start(0);
    };
    dialog.Enviar->click();
    watch.stop();
    ASSERT_EQ(rig.interaction.messageTexts().size(), 1);
    ASSERT_TRUE(rig.interaction.messageTexts()[0].startsWith("End Update Process (-91)\n"));

    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first().text, QString::fromUtf8("Starting\u2026"));
    // The steps in the user's words, in order, none left out.
    const QStringList steps = {QString::fromUtf8("Waiting for the meter \u00b7"),
                               "Uploading loader",
                               "Waiting for the loader to start",
                               "Erasing sector 1 of 6",
                               "Erasing sector 6 of 6",
                               "Writing firmware",
                               "Waiting for the meter to restart"};
    qsizetype at = 0;
    for (const QString &step : steps) {
        const auto found = std::find_if(seen.begin() + at, seen.end(),
                                        [&](const Seen &s) { return s.text.startsWith(step); });
        ASSERT_NE(found, seen.end()) << step.toStdString();
        at = found - seen.begin();
    }
    QSet<QString> waitPercents;
    bool timeLeftShown = false;
    for (const Seen &s : seen) {
        EXPECT_FALSE(s.text.isEmpty());
        // Cancel is off, and says why, exactly where it could not stop the upgrade.
        const bool streaming
            = s.text.startsWith("Uploading loader") || s.text.startsWith("Writing firmware");
        if (s.text.startsWith("Erasing") || s.text.startsWith("Waiting for the meter to")) {
            EXPECT_FALSE(s.cancel) << s.text.toStdString();
            EXPECT_FALSE(s.tip.isEmpty());
        } else if (streaming) {
            EXPECT_TRUE(s.cancel) << s.text.toStdString();
        }
        if (s.text.startsWith("Waiting for the meter to restart"))
            waitPercents << s.text.section(QString::fromUtf8(" \u00b7 "), 1, 1);
        timeLeftShown = timeLeftShown || s.text.contains(" left");
    }
    // The bar moves through the fixed wait, and a time left comes once it can be estimated.
    EXPECT_GE(waitPercents.size(), 3);
    EXPECT_TRUE(timeLeftShown);
}

} // namespace
