// The "Model" button against the emulated meter, and the message routine shown for real.

#include "app/InteractiveSearch.h"
#include "app/ui/BuscarDeNou.h"
#include "app/ui/MainWindow.h"
#include "app/ui/QtInteraction.h"
#include "app/ui/Wait.h"
#include "base/Messages.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

// Readable failures: texts print as text.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Watches for the program's modal windows and answers each one as the test says, writing down
// what it saw.
class ModalAnswerer
{
public:
    // One record per modal window that poll() notices; text and icon keep their defaults unless
    // the window is a QMessageBox, so a non-message window such as the retry window is known by
    // its title and modality only.
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
    };
    // The button text to press in each window, in order; windows beyond the list get Escape.
    explicit ModalAnswerer(QStringList presses)
        : m_presses(std::move(presses))
    {
        // A Qt timer still fires while a modal window's own event loop blocks the code that opened
        // it, which is what lets poll() reach a window that ShowMessageCode or a search is waiting
        // on.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    std::vector<Seen> seen;

private:
    void poll()
    {
        // Only the top modal widget is looked at, so nested modal windows are answered one at a
        // time, innermost first.
        QWidget *modal = QApplication::activeModalWidget();
        // m_last stops a window that is still up on the next 10 ms tick from being recorded and
        // answered twice; windows are told apart by address only.
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        // Fields in Seen's order: the title, an empty text, NoIcon, then the window's modality.
        Seen entry {modal->windowTitle(), {}, QMessageBox::NoIcon, modal->windowModality()};
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            entry.text = box->text();
            entry.icon = box->icon();
        }
        seen.push_back(entry);
        // Each new window takes one entry even when no button matches it; with presses
        // {"Proceed"}, the first window gets Proceed and every later one gets an empty press,
        // which falls through to reject().
        const QString press = m_presses.isEmpty() ? QString() : m_presses.takeFirst();
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            // Mnemonic ampersands are stripped before comparing, so the button text "&Proceed"
            // matches the press "Proceed".
            if (!press.isEmpty() && button->text().remove(QLatin1Char('&')) == press) {
                button->click();
                return;
            }
        }
        // Reached when the press is empty or matches no button; the cast requires the active modal
        // widget to be a QDialog.
        static_cast<QDialog *>(modal)->reject();
    }

    QStringList m_presses;
    QTimer m_timer;
    QWidget *m_last = nullptr;
};

} // namespace

// Each test gets a fresh rig, wait window and main window, so settings and interaction records
// never carry over between tests.
class ModelButtonTest : public ::testing::Test
{
protected:
    // The port timeout is set before the window is built, and the wait window is attached before
    // any click, so a search can show it.
    void SetUp() override
    {
        // Ports without an entry fail to open at once; a silent port is not waited on for long.
        rig.port.SetTimeout(300);
        window = std::make_unique<TMainWindow>(rig.context, rig.base());
        window->setWaitWindow(&wait);
        // The window reads the start-up folder; keep the rig's ports folder the one that counts.
        rig.settings.BaseDirectory = rig.base();
    }

    TestRig rig;
    TWait wait;
    std::unique_ptr<TMainWindow> window;
};

// The meter is emulated on COM3, so COM1 and COM2 fail to open and the search stops at the first
// port that answers.
TEST_F(ModelButtonTest, FindsTheMeterOnCom3)
{
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);
    window->SpeedButton1->click();

    EXPECT_EQ(window->NomModel->text(), QStringLiteral("Model: KAVIRO-12 LT"));
    EXPECT_EQ(window->viewCOM->text(), QStringLiteral("COM3"));
    EXPECT_EQ(window->viewCOM->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"COM3-> Model: KAVIRO-12 LT"});
    EXPECT_EQ(rig.interaction.messages.at(0).caption, QStringLiteral("KAVIRO 6-12 LT"));
    // The active port is stored as the bare number, "3" for COM3, not as the label text.
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("3"));
    EXPECT_EQ(rig.settings.ModelCode, 44);
    // The command list is checked only for "*?VE" being among the commands, not for their order or
    // count.
    EXPECT_TRUE(meter->commandTexts().contains("*?VE"));
    // Which socket COM3 is: the device behind it (a pseudo-terminal has no adapter to name).
    EXPECT_EQ(window->viewCOM->toolTip(), "COM3 \u2014 " + meter->devicePath());

    // These hold once the search returns: an override cursor of nullptr means every cursor the
    // search pushed was popped again.
    EXPECT_FALSE(wait.isVisible());
    // With the model recognised, choosing a model by hand stays disabled; NoMeterAnywhere expects
    // the opposite.
    EXPECT_FALSE(window->GeneralModel->isEnabled());
    EXPECT_TRUE(window->SpeedButton1->isEnabled());
    EXPECT_TRUE(window->General->menuAction()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no meter linked, every port fails to open at once, so the search runs through all of them
// quickly.
TEST_F(ModelButtonTest, NoMeterAnywhere)
{
    window->SpeedButton1->click();

    EXPECT_EQ(window->viewCOM->text(), QStringLiteral("COM ?"));
    EXPECT_EQ(window->viewCOM->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(window->NomModel->text(), QStringLiteral("Model: NOT RECOGNIZED"));
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    // The code, then what to check; the ports tried in the details.
    const QString &text = rig.interaction.messages[0].text;
    // The error name and code -253 come first, then a blank line, then the advice on what to
    // check.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Not recognized equipment (-253)\n\n")));
    for (const char *check : {"switched on", "cable", "port"})
        EXPECT_TRUE(text.contains(QLatin1String(check))) << check;
#ifdef Q_OS_LINUX
    // Only Linux builds name the dialout group, the usual group that grants access to serial
    // devices.
    EXPECT_TRUE(text.contains(QLatin1String("dialout")));
#endif
    EXPECT_TRUE(rig.interaction.messages[0].details.contains(QLatin1String("COM1")))
        << rig.interaction.messages[0].details.toStdString();
    EXPECT_EQ(rig.interaction.messages[0].icon, Interaction::Icon::Error);
    // After a failed search the stored port is "1", not the last port tried.
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("1"));
    EXPECT_TRUE(window->GeneralModel->isEnabled()) << "no meter: the model is chosen by hand";
    EXPECT_TRUE(window->SpeedButton1->isEnabled());
}

TEST_F(ModelButtonTest, MeterWithoutItsProgramAsksForTheModelByHand)
{
    // The meter is found in Boot state and refuses "*RS" by NAK, so it answers on COM2 without
    // naming a model; this gives code -254 rather than -253.
    sim::Scenario scenario = meterScenario(QStringLiteral("KAVIRO-6 LT"), sim::MeterState::Boot);
    scenario.faults.push_back({sim::FaultKind::Nak, {"*RS"}, 0, -1, 0, {}});
    auto meter = startMeter(rig, 2, scenario);
    ASSERT_TRUE(meter);
    window->SpeedButton1->click();

    EXPECT_EQ(window->NomModel->text(), QStringLiteral("Model: NOT RECOGNIZED"));
    EXPECT_EQ(window->viewCOM->text(), QStringLiteral("COM2"));
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList {"Detected equipment without principal program. Select the model "
                           "manually (-254)"});
    EXPECT_TRUE(window->GeneralModel->isEnabled());
}

// What the window shows while the search runs, seen from inside it.
TEST_F(ModelButtonTest, EverythingIsLockedWhileSearching)
{
    auto meter = startMeter(rig, 4);
    ASSERT_TRUE(meter);
    bool sawLocked = false;
    // The context's pump hook runs while the search is in progress, which lets the test look at
    // the window from inside the search.
    rig.context.pump = [&] {
        // sawLocked is recomputed on every pump while COM4 is shown, so the last probe taken on
        // COM4 decides the result.
        if (window->viewCOM->text() == QStringLiteral("COM4")) {
            sawLocked = wait.isVisible() && QApplication::overrideCursor()
                && !window->SpeedButton1->isEnabled() && !window->General->menuAction()->isEnabled()
                && !window->About->isEnabled() && !window->UpGrade->menuAction()->isEnabled()
                && window->NomModel->text() == QStringLiteral("Searching ...");
        }
        // A port still being tried is shown in red; FindsTheMeterOnCom3 checks that a port that
        // answers ends in black.
        if (window->viewCOM->text() == QStringLiteral("COM1")) {
            EXPECT_EQ(window->viewCOM->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
    };
    // The slot is called directly; the lock check still expects SpeedButton1 to be disabled during
    // the search.
    window->SpeedButton1Click();
    EXPECT_TRUE(sawLocked);
    EXPECT_TRUE(window->About->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ModelButtonTest, CancelInTheWaitWindowPutsEverythingBack)
{
    // Silent ports on COM1 and COM2 each hold the search for the port timeout, which leaves time
    // for Cancel to land while COM2 is being tried.
    auto silent1 = linkSilentPort(rig, 1);
    auto silent2 = linkSilentPort(rig, 2);
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(silent1 && silent2 && meter);
    // Labels are set before the search so the test can prove that Cancel restores them, tooltip
    // and red colour included.
    window->showModelLabel(QStringLiteral("Model: KAVIRO-6 LT"));
    window->showPortLabel(QStringLiteral("COM9"), true);
    const QString tip = window->viewCOM->toolTip();
    // The user clicks Cancel while COM2 is being tried.
    rig.context.pump = [&] {
        // Cancel is clicked only while it is enabled and COM2 is the port being tried.
        if (window->viewCOM->text() == QStringLiteral("COM2") && wait.Cancel->isEnabled())
            wait.Cancel->click();
    };
    window->SpeedButton1->click();

    EXPECT_EQ(window->NomModel->text(), QStringLiteral("Model: KAVIRO-6 LT"));
    EXPECT_EQ(window->viewCOM->text(), QStringLiteral("COM9"));
    EXPECT_EQ(window->viewCOM->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(window->viewCOM->toolTip(), tip);
    // Cancelling during COM2 means COM3, which holds the real meter, is never reached.
    EXPECT_TRUE(meter->commandTexts().isEmpty()) << "COM3 is never tried";
    EXPECT_TRUE(rig.interaction.messages.empty());
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("1"));
    EXPECT_FALSE(wait.isVisible());
    EXPECT_TRUE(window->SpeedButton1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The next search is not cancelled by the last one's click.
    rig.context.pump = {};
    window->SpeedButton1->click();
    EXPECT_EQ(window->viewCOM->text(), QStringLiteral("COM3"));
}

TEST_F(ModelButtonTest, RetryWindowProceedRunsTheSearchInsteadOfTheMessage)
{
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);
    // The queued answer accepts the reconnect offer that code -96 makes, so the search runs and
    // its success message is the only one shown.
    rig.interaction.reconnectAnswers.push_back(true);
    rig.messages.ShowMessageCode(-96);
    EXPECT_EQ(rig.interaction.reconnectOffers, 1);
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"COM3-> Model: KAVIRO-12 LT"});
}

// A search view that fails the way a bug would, to prove the window is handed back anyway.
TEST(InteractiveSearch, RestoresTheWindowWhenSomethingEscapes)
{
    // Only three view members are overridden; showPortLabel throws on its first call, which comes
    // after the wait window is shown and the commands are disabled.
    struct ThrowingView : SearchView
    {
        void showWait(bool shown) override { waitShown = shown; }
        void enableCommands(bool enabled) override { commandsEnabled = enabled; }
        void showPortLabel(const QString &, bool) override { throw std::runtime_error("label"); }
        bool waitShown = false;
        bool commandsEnabled = true;
    } view;
    TestRig rig;
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    // The exception leaves runInteractiveSearch, and the view is handed back on the way out: wait
    // hidden, commands enabled.
    EXPECT_THROW(runInteractiveSearch(rig.context, view), std::runtime_error);
    EXPECT_FALSE(view.waitShown);
    EXPECT_TRUE(view.commandsEnabled);
}

// The message routine through the real boxes and the real retry window.
TEST(MessageBoxes, ShownForReal)
{
    struct Case
    {
        const char *name;
        int code;
        QStringList presses;
        int searches;
        // The retry window that -96 opens first is not listed here; the loop below removes it
        // before comparing.
        std::vector<std::pair<QString, QMessageBox::Icon>> boxes; // after the retry window
    };
    const std::vector<Case> cases = {
        {"proceed searches and says nothing", -96, {"Proceed"}, 1, {}},
        {"decline reports the failure",
         -96,
         {"Decline"},
         0,
         {{"Communication Error (-96)", QMessageBox::Critical}}},
        {"a raw link time-out", -4, {}, 0, {{"Communication Error (-4)", QMessageBox::Critical}}},
        {"end of an update informs",
         -91,
         {},
         0,
         {{"End Update Process (-91)", QMessageBox::Information}}},
        {"a long message whole",
         -255,
         {},
         0,
         {{"Another instance of this software is currently running on this machine (-255)",
           QMessageBox::Critical}}},
        {"success", 0, {}, 0, {}},
        {"a positive result", 54, {}, 0, {}},
    };
    for (const Case &c : cases) {
        // Names the case in any failure message, because all cases share one loop.
        SCOPED_TRACE(c.name);
        QtInteraction interaction;
        TBuscarDeNou retry;
        interaction.setRetryWindow(&retry);
        Messages messages(interaction);
        int searches = 0;
        // Counts the searches the retry window's Proceed triggers in place of a real search.
        messages.setReconnect([&searches] { ++searches; });

        // The answerer must exist before ShowMessageCode, because that call blocks while each
        // window is up and only the timer can answer it.
        ModalAnswerer answerer(c.presses);
        messages.ShowMessageCode(c.code);
        EXPECT_EQ(searches, c.searches);

        std::vector<ModalAnswerer::Seen> seen = answerer.seen;
        // For -96 the first window is the retry window, titled "Communication Error", and is
        // dropped so that only message boxes remain.
        if (c.code == -96) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.front().title, QStringLiteral("Communication Error"));
            seen.erase(seen.begin());
        }
        // Code 0 and the positive code 54 expect no box at all, so seen must be empty for them.
        ASSERT_EQ(seen.size(), c.boxes.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].title, QStringLiteral("Message"));
            EXPECT_EQ(seen[i].text, c.boxes[i].first);
            EXPECT_EQ(seen[i].icon, c.boxes[i].second);
            EXPECT_EQ(seen[i].modality, Qt::ApplicationModal);
        }
    }
}

TEST(MessageBoxes, RetryWindowLooksAsItShould)
{
    TBuscarDeNou window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Communication Error"));
    // The retry window has a fixed size, checked exactly.
    EXPECT_EQ(window.size(), QSize(409, 113));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(128, 128, 64));
    EXPECT_EQ(window.Proceed->text(), QStringLiteral("&Proceed"));
    EXPECT_EQ(window.Decline->text(), QStringLiteral("&Decline"));
    const auto *label = window.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              QStringLiteral("A communication error has been produced. Do you want to "
                             "restart connection? "));
}
