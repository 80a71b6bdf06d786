// The program's entry and its main window: one copy at a time, the settings it starts with, the
// layout and which commands it offers.

#include "app/ui/InstanceDoorbell.h"
#include "app/ui/MainWindow.h"
#include "app/ui/UserGuide.h"
#include "base/RunSettings.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/Programs.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QToolButton>
#include <arpa/inet.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Readable failures: texts print as text.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Runs a test from a start-up directory of its own and comes back.
class CurrentDirectory
{
public:
    // Saves the current directory, then switches to the given one. The destructor switches back.
    explicit CurrentDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// A free TCP port on the loopback, for the second copy's remote display.
int freeLoopbackPort()
{
    // Binding to port 0 lets the system pick a free port, which getsockname reads back. The socket
    // is closed so that the second copy can bind that port. If anything fails, the result is 0,
    // which the caller rejects.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
        && getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Keeps reading until exactly "size" bytes have arrived, moving past short reads. It gives false
// on end of stream or on an error.
bool readAll(int fd, char *data, size_t size)
{
    while (size > 0) {
        const ssize_t got = read(fd, data, size);
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// A minimal remote-framebuffer client: enough to reach a program shown on Qt's "vnc" platform
// and press keys in it, the only way to answer a box a separate, headless process shows.
class RemoteKeyboard
{
public:
    // Closes the socket only if a connection was made.
    ~RemoteKeyboard()
    {
        if (m_fd >= 0)
            close(m_fd);
    }

    // Tries again every 50 ms until the timeout, because the other process may not be listening
    // yet. Each failed attempt closes its socket. The first successful connect returns the
    // handshake result without retrying.
    bool connectTo(int port, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!timer.hasExpired(timeoutMs)) {
            m_fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
                return handshake();
            close(m_fd);
            m_fd = -1;
            QThread::msleep(50);
        }
        return false;
    }

    // A key press is a down event followed by an up event, and it succeeds only if both are sent.
    bool press(uint32_t keysym) { return sendKey(keysym, true) && sendKey(keysym, false); }

private:
    // The server's 12-byte version is compared byte by byte. For example, "RFB 003.008\n" sorts
    // after "RFB 003.007\n", so the client answers 3.8; an older server gets 3.3. In 3.8 the
    // server lists its security types and the client picks type 1 (None) and reads a 4-byte
    // result. In 3.3 the server just sends a 4-byte type. Then come the shared flag and the
    // 24-byte ServerInit, whose last four bytes give the length of the desktop name that is read
    // last.
    bool handshake()
    {
        char version[12];
        if (!readAll(m_fd, version, sizeof(version)))
            return false;
        const bool modern = QByteArray(version, 12) >= QByteArray("RFB 003.007\n");
        if (write(m_fd, modern ? "RFB 003.008\n" : "RFB 003.003\n", 12) != 12)
            return false;
        if (modern) {
            unsigned char count = 0;
            char types[256];
            if (!readAll(m_fd, reinterpret_cast<char *>(&count), 1) || count == 0
                || !readAll(m_fd, types, count))
                return false;
            const char none = 1;
            char result[4];
            if (write(m_fd, &none, 1) != 1 || !readAll(m_fd, result, 4))
                return false;
        } else {
            char type[4];
            if (!readAll(m_fd, type, 4))
                return false;
        }
        const char shared = 1;
        char init[24];
        if (write(m_fd, &shared, 1) != 1 || !readAll(m_fd, init, sizeof(init)))
            return false;
        const uint32_t nameLength = ntohl(*reinterpret_cast<uint32_t *>(init + 20));
        QByteArray name(static_cast<qsizetype>(nameLength), '\0');
        return readAll(m_fd, name.data(), nameLength);
    }

    // A KeyEvent message: type 4, the down flag, two padding bytes, then the keysym in network
    // byte order. It fails on any short write.
    bool sendKey(uint32_t keysym, bool down)
    {
        unsigned char event[8] = {4, static_cast<unsigned char>(down), 0, 0};
        const uint32_t key = htonl(keysym);
        memcpy(event + 4, &key, 4);
        return write(m_fd, event, sizeof(event)) == sizeof(event);
    }

    int m_fd = -1;
};

// The process inherits this process's environment, with TMPDIR and the Qt platform plugin
// overridden.
QProcessEnvironment programEnvironment(const QString &tmp, const QString &platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

} // namespace

// A second start reaches the running copy and is answered once.
TEST(ProgramEntry, ASecondStartRingsTheRunningCopy)
{
    // The process id in the name keeps test runs that happen at the same time from ringing each
    // other.
    const QString name = QStringLiteral("DoorbellTest%1").arg(QCoreApplication::applicationPid());
    InstanceDoorbell running(name);
    // Nobody listening yet: nothing heard, nothing hangs.
    EXPECT_FALSE(InstanceDoorbell(name).ring(200));
    int rings = 0;
    // The callback counts how many rings the running copy hears.
    ASSERT_TRUE(running.listen([&rings] { ++rings; }));
    bool heard = false;
    // The ring waits for an answer the running copy gives from its event loop.
    QThread *second = QThread::create([&] { heard = InstanceDoorbell(name).ring(5000); });
    second->start();
    QElapsedTimer timer;
    timer.start();
    // Events are pumped for up to 10 s, which is longer than the ring's own 5 s limit.
    while (!second->isFinished() && !timer.hasExpired(10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second->wait();
    delete second;
    EXPECT_TRUE(heard);
    // One ring is heard exactly once.
    EXPECT_EQ(rings, 1);
}

// A second copy started while the first runs shows a message, ends with exit code 1 once it is
// answered, and leaves the first copy running.
TEST(ProgramEntry, SecondCopyShowsItsMessageAndEndsWithOne)
{
    const QString program = remoteProgram();
    // The program under test must already be built and executable.
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << "not built: " << program.toStdString();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());

    // The first copy runs headless, with its working folder and TMPDIR both in the temporary
    // folder.
    QProcess first;
    first.setWorkingDirectory(tmp.path());
    first.setProcessEnvironment(programEnvironment(tmp.path(), QStringLiteral("offscreen")));
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // The second copy starts only once the first has made its lock file, waiting at most 10 s.
    const QString lock = QDir(tmp.path()).filePath(QStringLiteral("OneOnlyKAVIRO12LT.lock"));
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(lock) && !timer.hasExpired(10000))
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(lock));

    const int port = freeLoopbackPort();
    ASSERT_GT(port, 0);
    QProcess second;
    second.setWorkingDirectory(tmp.path());
    // Runs on Qt's vnc platform at the free port, so RemoteKeyboard can answer its message.
    second.setProcessEnvironment(
        programEnvironment(tmp.path(), QStringLiteral("vnc:size=800x600:port=%1").arg(port)));
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted());

    // The message holds the second copy until it is answered.
    RemoteKeyboard keyboard;
    ASSERT_TRUE(keyboard.connectTo(port, 10000));
    // The second copy is still running after 500 ms, so the message is holding it.
    EXPECT_FALSE(second.waitForFinished(500));
    constexpr uint32_t kReturn = 0xff0d;
    // Return is pressed up to 50 times, each followed by a wait of up to 200 ms, because the
    // message may not be ready for the first key.
    for (int i = 0; i < 50 && second.state() != QProcess::NotRunning; ++i) {
        keyboard.press(kReturn);
        second.waitForFinished(200);
    }
    ASSERT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy must not be disturbed";

    // The first copy is not expected to end by itself, so it is killed.
    first.kill();
    first.waitForFinished();
}

class MainWindowTest : public ::testing::Test
{
protected:
    // "prog" under the rig's base is the program folder. "beside" gives a native path to a name
    // inside it.
    QString programFolder() const { return QDir(rig.base()).filePath(QStringLiteral("prog")); }
    QString beside(const char *name) const
    {
        return QDir::toNativeSeparators(QDir(programFolder()).filePath(QLatin1String(name)));
    }

    TestRig rig;
    // Declared after the rig, so it is built after the rig and switches back before the rig is
    // destroyed.
    CurrentDirectory current {rig.base()};
};

// With no settings file, the base is the start-up directory and the folders default to ones beside
// the program.
TEST_F(MainWindowTest, StartsBesideTheProgramWithoutSettingsFile)
{
    // A port preset here must be reset to "1" when the window starts.
    rig.settings.ActivePort = QStringLiteral("9");
    TMainWindow window(rig.context, programFolder());
    // The start-up directory is the current one, which the fixture set to the rig's base.
    EXPECT_EQ(rig.settings.BaseDirectory, QDir::toNativeSeparators(rig.base()));
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("1"));
    EXPECT_EQ(rig.settings.ChannelDirectory, beside("Channel"));
    EXPECT_EQ(rig.settings.VersionDirectory, beside("Version"));
    EXPECT_EQ(rig.settings.TempDirectory, beside("Temp"));
    // Start values for the model code and the port's flow mode.
    EXPECT_EQ(rig.settings.ModelCode, 44);
    EXPECT_EQ(rig.port.FlowMode(), 5);
    // Numbers go out with a point whatever the machine's language.
    char text[16];
    // Checks that, once the window exists, both C formatting and Qt's default locale write a
    // decimal point.
    std::snprintf(text, sizeof(text), "%.2f", 471.25);
    EXPECT_STREQ(text, "471.25");
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1.5"));
}

TEST_F(MainWindowTest, OwnBaseFolderAndTheIconFromTheResources)
{
    // The start-up directory holds no picture: the icon is the program's own.
    const QString base = QDir(rig.base()).filePath(QStringLiteral("home/kaviro-remote"));
    // With its own base folder, Temp is created under that folder, and nothing is created in the
    // start-up directory.
    TMainWindow window(rig.context, StartupFolders {base, base, true});
    EXPECT_EQ(rig.settings.BaseDirectory, QDir::toNativeSeparators(base));
    EXPECT_EQ(rig.settings.ChannelDirectory, QDir::toNativeSeparators(base + "/Channel"));
    EXPECT_TRUE(QFileInfo(base + "/Temp").isDir());
    EXPECT_FALSE(QFileInfo::exists(QDir(rig.base()).filePath(QStringLiteral("Temp"))));
    // Both the window's icon and the application's icon must come with a 48x48 size.
    for (const QIcon &icon : {window.windowIcon(), QApplication::windowIcon()}) {
        EXPECT_FALSE(icon.isNull());
        EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
    }
}

// Values in the settings file replace the defaults, and keys the file lacks keep their defaults.
TEST_F(MainWindowTest, SettingsFileValuesPrevailAtStart)
{
    QFile file(QDir(rig.base()).filePath(QStringLiteral("st.stg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file has no VERSION line.
    file.write(
        "#=====================================\r\nKAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
        "#=====================================\r\nPORT=3\r\nLIBRARY=/data/plans\r\n"
        "TEMP=/data/tmp\r\n[END]\r\n");
    file.close();

    TMainWindow window(rig.context, programFolder());
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("3"));
    EXPECT_EQ(rig.settings.ChannelDirectory, QStringLiteral("/data/plans"));
    EXPECT_EQ(rig.settings.VersionDirectory, beside("Version")) << "a key the file lacks";
    EXPECT_EQ(rig.settings.TempDirectory, QStringLiteral("/data/tmp"));
}

TEST_F(MainWindowTest, WindowIconIsTheProgramsOwnWhateverTheStartUpFolderHolds)
{
    // An icon file left in the start-up folder (as older installs had) is never read.
    const QString iconFile = QDir(rig.base()).filePath(QStringLiteral("KV-440.ICO"));
    // The first pass runs without the file and the second with it. The file holds text, not an
    // image.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a stray icon file in the start-up folder" : "no icon file");
        if (present) {
            QFile file(iconFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // Clearing the application icon first shows that the window sets it again on each start.
        QApplication::setWindowIcon(QIcon());
        TMainWindow window(rig.context, programFolder());
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(48, 48)));
    }
}

// The window starts maximized with its colours, sizes, captions, menus and enabled commands.
TEST_F(MainWindowTest, LayoutAndStartState)
{
    TMainWindow window(rig.context, programFolder());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KAVIRO 6-12 LT"));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(128, 128, 64));
    EXPECT_EQ(window.Panel1->palette().color(QPalette::Window), QColor(219, 215, 162));
    EXPECT_EQ(window.Panel1->height(), 57);
    EXPECT_EQ(window.font().pointSize(), 8);

    // Each tool button and the status tip it must carry. All are 37x41 and have an icon.
    const std::vector<std::pair<QToolButton *, QString>> buttons = {
        {window.SpeedButton1, QStringLiteral("Model")},
        {window.BotoChannelPlan, QStringLiteral("Channel Plan Group")},
        {window.BotoLoggers, QStringLiteral("Datalogger")},
        {window.BotoUpdate, QStringLiteral("UpGrade")},
    };
    for (const auto &[button, hint] : buttons) {
        EXPECT_EQ(button->size(), QSize(37, 41)) << hint.toStdString();
        EXPECT_EQ(button->statusTip(), hint);
        EXPECT_FALSE(button->icon().isNull()) << hint.toStdString();
    }
    for (QLabel *label : {window.NomModel, window.Label1, window.viewCOM})
        EXPECT_TRUE(label->font().bold()) << label->objectName().toStdString();
    EXPECT_EQ(window.NomModel->text(), QStringLiteral("Model:"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Port:"));
    EXPECT_EQ(window.viewCOM->text(), QStringLiteral("COM ?"));
    // The logo is 432x72 and has a picture.
    EXPECT_EQ(window.Image1->size(), QSize(432, 72));
    EXPECT_FALSE(window.Image1->pixmap().isNull());

    // The "&" mnemonic markers are removed before the menu titles are compared.
    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text().remove(QLatin1Char('&'));
    EXPECT_EQ(menus, QStringList({"General", "ChannelPlan", "Datalogger", "UpGrade", "Help"}));
    QStringList quick;
    // Separators carry no text and are skipped.
    for (QAction *action : window.MenuRapid->actions()) {
        if (!action->isSeparator())
            quick << action->text().remove(QLatin1Char('&'));
    }
    EXPECT_EQ(quick,
              QStringList({"Model", "Channel Plan", "Datalogger File", "Datalogger Index",
                           "UpGrade Device", "Exit"}));

    // No meter is identified yet, so the model can be chosen by hand.
    EXPECT_TRUE(window.GeneralModel->isEnabled());
    EXPECT_TRUE(window.RapidModel->isEnabled());
    for (QAction *action : {window.GeneralSettings, window.GeneralExit, window.AddUpgradeFile,
                            window.About, window.RapidExit})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(window.SpeedButton1->isEnabled());
}

// The commands that open other windows stay disabled until wired, and then follow enableCommands.
TEST_F(MainWindowTest, CommandsOfOtherWindowsWaitUntilWired)
{
    TMainWindow window(rig.context, programFolder());
    struct Case
    {
        TMainWindow::Command command;
        QToolButton *button;
        std::vector<QAction *> items;
    };
    // Each command with its tool button and its two menu items.
    const std::vector<Case> cases = {
        {TMainWindow::Command::ChannelPlanGroup,
         window.BotoChannelPlan,
         {window.ChannelPlan, window.RapidChannelPlan}},
        {TMainWindow::Command::DataloggerIndex,
         window.BotoLoggers,
         {window.ReceiveLogger, window.RapidDataloggerIndex}},
        {TMainWindow::Command::UpgradeFirmware,
         window.BotoUpdate,
         {window.UpGradeFirmware, window.RapidUpGradeDevice}},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.button->isEnabled()) << c.button->objectName().toStdString();
        for (QAction *item : c.items)
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

        int opened = 0;
        // Wiring enables the button and both items, and all three call the callback, which gives
        // the count of 3.
        window.wireCommand(c.command, [&opened] { ++opened; });
        EXPECT_TRUE(c.button->isEnabled());
        c.button->click();
        for (QAction *item : c.items) {
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
            item->trigger();
        }
        EXPECT_EQ(opened, 3) << c.button->objectName().toStdString();

        // A search locks the wired command with the rest and gives it back.
        window.enableCommands(false);
        EXPECT_FALSE(c.button->isEnabled());
        // Clicking while the button is disabled does nothing, so the count stays at 3.
        c.button->click();
        window.enableCommands(true);
        EXPECT_TRUE(c.button->isEnabled());
        EXPECT_EQ(opened, 3);
    }
}

// The logger viewer gets the chosen file and a flag that depends on the model code.
TEST_F(MainWindowTest, OpenLoggerFileOpensTheViewerOfTheModelsFamily)
{
    TMainWindow window(rig.context, programFolder());
    // Disabled until a viewer is wired.
    EXPECT_FALSE(window.OpenLoggerFile->isEnabled());
    std::vector<std::pair<bool, QString>> opened;
    window.wireLoggerViewer(
        [&opened](bool larger, const QString &path) { opened.emplace_back(larger, path); });
    EXPECT_TRUE(window.OpenLoggerFile->isEnabled());
    EXPECT_TRUE(window.RapidDataloggerFile->isEnabled());

    // Model codes 40 and 44 give true, while 43 and 45 give false.
    const std::vector<std::pair<int, bool>> cases
        = {{40, true}, {43, false}, {44, true}, {45, false}};
    for (const auto &[model, larger] : cases) {
        rig.settings.ModelCode = model;
        // One scripted file name is queued for each dialog the trigger opens.
        rig.interaction.openFiles.push_back(QStringLiteral("/logs/run.log"));
        window.OpenLoggerFile->trigger();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), std::make_pair(larger, QStringLiteral("/logs/run.log"))) << model;
    }
    // The last file dialog shows the title, starts in the base folder and filters "*.log".
    const auto &dialog = rig.interaction.fileDialogs.back();
    EXPECT_EQ(dialog.title, QStringLiteral("Open a Logger File"));
    EXPECT_EQ(dialog.directory, rig.settings.BaseDirectory);
    EXPECT_EQ(dialog.filter, QStringLiteral("*.log"));

    // Cancelling the dialog, or an unknown model, opens nothing.
    opened.clear();
    window.OpenLoggerFile->trigger();
    rig.settings.ModelCode = 7;
    rig.interaction.openFiles.push_back(QStringLiteral("/logs/run.log"));
    window.RapidDataloggerFile->trigger();
    EXPECT_TRUE(opened.empty());
}

// The logo stays centred under every size, and the panel spans the full width.
TEST_F(MainWindowTest, LogoStaysCentredOnEveryResize)
{
    TMainWindow window(rig.context, programFolder());
    window.setWindowState(Qt::WindowNoState);
    window.show();
    for (const QSize size : {QSize(633, 571), QSize(1001, 777), QSize(500, 300)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        const QWidget *area = window.centralWidget();
        ASSERT_EQ(area->width(), size.width());
        // For example, at a width of 633 the logo's x is 633/2 - 216 = 316 - 216 = 100, using
        // integer division.
        EXPECT_EQ(window.Image1->x(), area->width() / 2 - 432 / 2) << size.width();
        // Vertically the logo is centred and then raised by 50 pixels.
        EXPECT_EQ(window.Image1->y(), area->height() / 2 - 72 / 2 - 50) << size.height();
        EXPECT_EQ(window.Panel1->width(), area->width());
    }
}

// With Spanish or Catalan installed, the menus, captions and tooltips are translated and still
// laid out.
TEST_F(MainWindowTest, MenusAndLabelsInSpanishAndCatalan)
{
    struct Case
    {
        const char *code;
        QStringList menus;
        QString portCaption;
    };
    const std::vector<Case> cases = {
        {"es", {"General", "Plan de canales", "Registros", "Actualizar", "Ayuda"}, "Puerto:"},
        {"ca", {"General", "Pla de canals", "Registres", "Actualització", "Ajuda"}, "Port:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const TextsInLanguage inLanguage(c.code);
        ASSERT_TRUE(inLanguage.installed());
        TMainWindow window(rig.context, programFolder());

        QStringList menus;
        for (QAction *action : window.menuBar()->actions())
            menus << action->text().remove(QLatin1Char('&'));
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(window.Label1->text(), c.portCaption);
        // The tooltip must differ from the English text.
        EXPECT_NE(window.BotoChannelPlan->toolTip(), QStringLiteral("Channel Plan Group"));
        // A longer caption pushes the port's name along instead of running into it.
        EXPECT_LT(window.Label1->geometry().right(), window.viewCOM->x());

        // The translated menus keep a mnemonic each, none shared within a menu.
        expectDistinctMnemonics(QStringLiteral("menu bar"), window.menuBar()->actions());
        expectDistinctMnemonics(QStringLiteral("quick menu"), window.MenuRapid->actions());
        for (QMenu *menu : {window.General, window.Datalogger, window.UpGrade})
            expectDistinctMnemonics(menu->title(), menu->actions());
    }
}

// Every menu keeps distinct mnemonics, Exit has Ctrl+Q, the context-menu key works, and the
// smallest window still holds the logo.
TEST_F(MainWindowTest, KeyboardReachesEveryCommand)
{
    TMainWindow window(rig.context, programFolder());
    // The menu bar, the quick menu and three submenus, each checked on its own.
    std::vector<std::pair<QString, QList<QAction *>>> menus {
        {QStringLiteral("menu bar"), window.menuBar()->actions()},
        {QStringLiteral("quick menu"), window.MenuRapid->actions()}};
    for (QMenu *menu : {window.General, window.Datalogger, window.UpGrade})
        menus.emplace_back(menu->title(), menu->actions());
    for (const auto &[name, actions] : menus)
        expectDistinctMnemonics(name, actions);
    EXPECT_EQ(window.GeneralExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The context-menu key opens the quick menu at the logo.
    window.setWindowState(Qt::WindowNoState);
    window.show();
    // A keyboard context-menu event sent to the central area.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(window.centralWidget(), &key);
    EXPECT_TRUE(window.MenuRapid->isVisible());
    window.MenuRapid->close();

    // At its smallest the window still shows the whole logo below the whole tool panel.
    window.resize(1, 1);
    // Lets the resize and the layout take effect before the geometry is read.
    QCoreApplication::processEvents();
    const QWidget *area = window.centralWidget();
    EXPECT_GE(window.Image1->y(), window.Panel1->height());
    EXPECT_GE(window.Image1->x(), 0);
    EXPECT_LE(window.Image1->geometry().right(), area->width() - 1);
    EXPECT_LE(window.Image1->geometry().bottom(), area->height() - 1);
    EXPECT_LE(window.viewCOM->geometry().right(), window.Panel1->width() - 1);
}

// The Help menu: the user guide in each language (F1), where the files are, the about box; and
// the channel plan menu is a menu with its item.
TEST_F(MainWindowTest, HelpMenuGuideAndFiles)
{
    // The Help menu's items, the guide files and the folders window.
    TMainWindow window(rig.context, programFolder());
    QStringList items;
    for (QAction *action : window.Help->actions()) {
        if (!action->isSeparator())
            items << action->text().remove(QLatin1Char('&'));
    }
    EXPECT_EQ(items, QStringList({"User Guide", "Where Are My Files?", "About"}));
    EXPECT_EQ(window.UserGuide->shortcut(), QKeySequence(QKeySequence::HelpContents));
    // The channel plan menu holds that single item.
    EXPECT_EQ(window.ChannelPlanMenu->actions(), QList<QAction *> {window.ChannelPlan});

    // A guide in every language, with the same sections, each naming what to check when the
    // meter is not found.
    QStringList sections;
    for (const char *code : {"en", "es", "ca"}) {
        SCOPED_TRACE(code);
        // The resource for each language code ends in "guide-<code>.html".
        const QString resource = TUserGuide::guideResource(QLatin1String(code));
        EXPECT_TRUE(resource.endsWith(QStringLiteral("guide-%1.html").arg(QLatin1String(code))));
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QStringList ids;
        // Collects every id attribute in order. The first guide's ids become the list that the
        // others must match exactly.
        QRegularExpressionMatchIterator it
            = QRegularExpression(QStringLiteral("id=\"(\\w+)\"")).globalMatch(html);
        while (it.hasNext())
            ids << it.next().captured(1);
        if (sections.isEmpty())
            sections = ids;
        EXPECT_EQ(ids, sections);
        // Every guide has to mention "dialout".
        EXPECT_TRUE(html.contains(QLatin1String("dialout")));
    }
    EXPECT_GE(sections.size(), 6);
    // An unknown language code falls back to the English guide.
    EXPECT_EQ(TUserGuide::guideResource(QStringLiteral("fr")),
              QStringLiteral(":/help/guide-en.html"));
    TUserGuide guide(QStringLiteral("es"));
    EXPECT_TRUE(guide.Text->toPlainText().contains(QStringLiteral("Conectar el medidor")));

    // F1 opens the guide from the main window.
    window.show();
    // No translation is installed here, so F1 shows the English guide as a child of the window.
    window.UserGuide->trigger();
    auto *shown = window.findChild<TUserGuide *>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->Text->toPlainText().contains(QStringLiteral("Connecting the meter")));
    shown->close();

    // Where the files are: four folders; without a file manager, the message says where.
    TFileFolders folders(rig.settings, rig.interaction);
    // Four folders, with the library at index 1, Temp at index 2 and the firmware folder at index
    // 3.
    ASSERT_EQ(folders.folders().size(), 4);
    EXPECT_EQ(folders.folders()[1].path, rig.settings.ChannelDirectory);
    EXPECT_EQ(folders.folders()[3].path, rig.settings.VersionDirectory);
    QStringList opened;
    // The opener returns false, which makes the window show a message naming the folder in native
    // form.
    folders.setOpener([&](const QString &path) {
        opened << path;
        return false;
    });
    folders.OpenButtons[2]->click();
    EXPECT_EQ(opened, QStringList {rig.settings.TempDirectory});
    ASSERT_FALSE(rig.interaction.messageTexts().isEmpty());
    EXPECT_TRUE(rig.interaction.messageTexts().last().contains(
        QDir::toNativeSeparators(rig.settings.TempDirectory)));
}
