// The transfer window: how it starts its job, how it ends, and what Cancel does to it.

#include "tests/support/IntelHex.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A loader the emulated meter takes: `records` data records of 16 bytes and the end record.
void writeLoader(const QString &path, int records)
{
    QFile file(path);
    // An ASSERT here returns only from this helper; the calling test goes on even if the file
    // could not be opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // With 40 records the file holds 41 lines: 40 data records and the end record.
    for (const QByteArray &line : loaderRecords(records))
        file.write(line + "\r\n");
}

class TransmitTest : public ::testing::Test
{
protected:
    // Each test starts with the meter on COM1 in Boot state and a 40-record loader in the ports
    // folder.
    void SetUp() override
    {
        meter = startMeter(rig, 1,
                           meterScenario(QStringLiteral("KAVIRO-12 LT"), sim::MeterState::Boot));
        ASSERT_TRUE(meter);
        writeLoader(QDir(rig.base()).filePath(QStringLiteral("loaderF.hex")), 40);
    }

    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;
};

TEST_F(TransmitTest, LooksAsItShould)
{
    TTransmit window(rig.context);
    // A minimum size equal to the maximum size means the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(219, 215, 162));
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(window.Sortida->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(window.File->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(window.BarraProgres->maximum(), 100);
    EXPECT_TRUE(window.LoggerProgress->isHidden());
    // The one-second timer stays idle until SetJob is called.
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
}

TEST_F(TransmitTest, AWindowThatNeverRanItsJobIsNotDone)
{
    struct Case
    {
        const char *name;
        int code;
        bool cancelFirst; // "Cancel" in the second before the job starts
    };
    for (const Case &c :
         {Case {"no accepted job", 42, false}, Case {"cancelled first", 120, true}}) {
        TTransmit window(rig.context);
        // Code 120 is accepted and 42 is not; the timer starts in both cases.
        EXPECT_EQ(window.SetJob(JobCode(c.code), QString()), c.code == 120) << c.name;
        EXPECT_TRUE(window.Timer1->isActive()) << c.name;
        if (c.cancelFirst)
            QTimer::singleShot(100, window.Sortida, &QPushButton::click);
        EXPECT_EQ(window.exec(), QDialog::Rejected) << c.name;
        // Both windows end Rejected with -98, whether the job was refused or cancelled.
        EXPECT_EQ(window.JobResult(), -98) << c.name;
        EXPECT_FALSE(window.Timer1->isActive()) << c.name;
    }
    // The cancelled window's job never starts afterwards.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(meter->commandTexts().isEmpty());
}

TEST_F(TransmitTest, AFinishedLoaderJobClosesWithOk)
{
    TTransmit window(rig.fastContext);
    ASSERT_TRUE(window.SetJob(JobCode::SendLoader, QString()));
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(window.JobResult(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sending Loader File..."));
    EXPECT_TRUE(window.File->text().startsWith(QStringLiteral("File: ")));
    // The bar counts one step per loader line: 40 data records plus the end record make 41.
    EXPECT_EQ(window.BarraProgres->value(), 41);
    // Also checks that the loader ends with "*RU", which leaves the meter in Loader state.
    EXPECT_EQ(meter->commandTexts().count(), 42); // 41 records and "*RU"
    EXPECT_EQ(meter->state(), sim::MeterState::Loader);
}

TEST_F(TransmitTest, CancelBreaksTheLoaderJob)
{
    TTransmit window(rig.fastContext);
    // The click arrives as a user's would: through the window messages the job processes.
    QObject::connect(window.BarraProgres, &QProgressBar::valueChanged, [&](int value) {
        if (value == 5)
            QMetaObject::invokeMethod(window.Sortida, &QPushButton::click, Qt::QueuedConnection);
    });
    ASSERT_TRUE(window.SetJob(JobCode::SendLoader, QString()));
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(window.JobResult(), -98);
    // Clicked after the fifth record, seen by the job after the sixth: nothing more goes out.
    EXPECT_EQ(meter->commandTexts().count(), 6);
    EXPECT_EQ(meter->state(), sim::MeterState::Boot);
}

TEST_F(TransmitTest, EscapeLeavesARunningJobAloneClosingTheWindowBreaksIt)
{
    struct Case
    {
        const char *name;
        std::function<void(TTransmit &)> act;
        QDialog::DialogCode result;
        int commands;
    };
    // Escape does not stop the running job, so all 42 commands go out and the window ends
    // Accepted; closing the window stops the job at 6 commands and ends Rejected.
    const Case cases[] = {
        {"Escape",
         [](TTransmit &window) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&window, &escape);
         },
         QDialog::Accepted, 42},
        {"closing the window", [](TTransmit &window) { window.close(); }, QDialog::Rejected, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one meter, so its state and received commands are reset before each
        // window.
        meter->setState(sim::MeterState::Boot);
        meter->clearReceived();
        TTransmit window(rig.fastContext);
        // Pressed as a user would: through the window messages the job processes.
        QObject::connect(window.BarraProgres, &QProgressBar::valueChanged, [&](int value) {
            if (value == 5)
                QMetaObject::invokeMethod(
                    &window, [&] { c.act(window); }, Qt::QueuedConnection);
        });
        ASSERT_TRUE(window.SetJob(JobCode::SendLoader, QString()));
        EXPECT_EQ(window.exec(), c.result);
        EXPECT_EQ(meter->commandTexts().count(), c.commands);
    }
}

} // namespace
