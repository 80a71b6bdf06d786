// The main window: the model and port found, and the way to every other window.
#include "app/ui/MainWindow.h"

#include "app/Language.h"
#include "app/StartupSettings.h"
#include "app/ui/SeleccioModel.h"
#include "app/ui/Seleccioport.h"
#include "app/ui/SobreKV440.h"
#include "app/ui/UserGuide.h"
#include "app/ui/Wait.h"
#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ProgramTitle.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"
#include "base/ui/WindowMemory.h"
#include "firmware/UpgradeFileCommand.h"
#include "link/Identification.h"
#include "link/Models.h"
#include "link/PortCheck.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"

#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#ifndef KAVIRO_NO_SVG
#include <QSvgRenderer>
#endif
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kPanelHeight = 57;
constexpr QSize kLogoSize(432, 72);

// The logo's banner line, in the user's language.
QString bannerText()
{
    return QCoreApplication::translate("TMainWindow", "SIGNAL LEVEL METER \u00B7 PC REMOTE");
}

// A picture of ours at the size it is shown, sharp on high-density screens.
QPixmap svgPixmap(const QString &resource, QSize size, qreal ratio)
{
#ifdef KAVIRO_NO_SVG
    // Drawn from the same SVG when the program was built, at twice the size shown; the logo's
    // banner line is left out of it and written here, in the user's language.
    QString drawn = resource;
    drawn.replace(QLatin1String(".svg"), QLatin1String(".png"));
    QPixmap pixmap
        = QPixmap(drawn).scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    if (resource == QLatin1String(":/logo.svg")) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The SVG's own units (432 x 72), its text's place, font, spacing and colour.
        painter.scale(size.width() / 432.0, size.height() / 72.0);
        QFont font;
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
        // Neither may be there (Wine has neither): then the system's own sans serif.
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(12);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        painter.setFont(font);
        painter.setPen(QColor(0x5a, 0x5a, 0x2e));
        // A wider stand-in font or a longer translation is narrowed to end inside the plate.
        constexpr double kRoom = 420 - 126;
        const QString text = bannerText();
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        painter.translate(126, 58);
        if (width > kRoom)
            painter.scale(kRoom / width, 1);
        painter.drawText(QPointF(0, 0), text);
    }
    return pixmap;
#else
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QFile file(resource);
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The logo's banner line in the user's language.
    const QByteArray banner = QByteArrayLiteral("SIGNAL LEVEL METER \xC2\xB7 PC REMOTE");
    if (svg.contains(banner))
        svg.replace(banner, bannerText().toHtmlEscaped().toUtf8());
    QSvgRenderer renderer(svg);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
#endif
}

} // namespace

TMainWindow::TMainWindow(AppContext &context, const QString &programFolder, QWidget *parent)
    : TMainWindow(context, StartupFolders {QDir::currentPath(), programFolder}, parent)
{ }

TMainWindow::TMainWindow(AppContext &context, const StartupFolders &folders, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
{
    setWindowState(Qt::WindowMinimized);
    setObjectName(QStringLiteral("MainWindow"));
    // Remembered with its place, size and maximised state like every program window.
    setProperty(WindowMemory::kWindowKey, QStringLiteral("TMainWindow"));
    setFont(Look::programFont());
    Look::useResources();
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    resize(633, 571);
    // Small enough for a netbook, large enough for the whole logo below the whole tool panel.
    setMinimumSize(kLogoSize.width() + 40, kPanelHeight + kLogoSize.height() + 240);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(633 / 2, 571 / 2));

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("MainArea"));
    Look::fillBackground(m_area, Look::kWindowColour);
    m_area->installEventFilter(this);
    // Focusable so that the context-menu key (and Shift+F10) reach the area for the quick menu.
    m_area->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_area);

    buildPanel();
    buildMenus();
    fitTexts(this);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);

    // The flow mode every exchange relies on.
    m_context.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    applyStartupSettings(m_context.settings, folders);
    m_context.messages.setReconnect([this] { SpeedButton1Click(); });

    updateEnabled();
    centreLogo();
    m_area->setFocus();
    setWindowState(Qt::WindowMaximized);

    // From the program's resources: the start-up directory is the user's, not the program's.
    const QIcon icon = Look::programIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

TMainWindow::~TMainWindow()
{
    m_context.messages.setReconnect({});
}

void TMainWindow::buildPanel()
{
    Panel1 = new QWidget(m_area);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Look::fillBackground(Panel1, Look::kPanelColour);
    Panel1->setGeometry(0, 0, m_area->width(), kPanelHeight);

    const qreal ratio = devicePixelRatioF();
    auto makeButton = [&](const char *name, const QString &hint, const QString &picture, int x) {
        auto *button = new QToolButton(Panel1);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 8, 37, 41);
        button->setAutoRaise(true);
        button->setIcon(QIcon(svgPixmap(picture, QSize(28, 28), ratio)));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(hint);
        button->setStatusTip(hint);
        return button;
    };
    SpeedButton1 = makeButton("SpeedButton1", tr("Model"), QStringLiteral(":/model.svg"), 8);
    BotoChannelPlan = makeButton("BotoChannelPlan", tr("Channel Plan Group"),
                                 QStringLiteral(":/channelplan.svg"), 47);
    BotoLoggers
        = makeButton("BotoLoggers", tr("Datalogger"), QStringLiteral(":/datalogger.svg"), 86);
    //: The tool button that opens the firmware upgrade.
    BotoUpdate = makeButton("BotoUpdate", tr("UpGrade"), QStringLiteral(":/upgrade.svg"), 125);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BotoChannelPlan, &QToolButton::clicked, this,
            [this] { runCommand(Command::ChannelPlanGroup); });
    connect(BotoLoggers, &QToolButton::clicked, this,
            [this] { runCommand(Command::DataloggerIndex); });
    connect(BotoUpdate, &QToolButton::clicked, this,
            [this] { runCommand(Command::UpgradeFirmware); });

    auto makeLabel = [&](const char *name, const QString &text, int x, int y) {
        auto *label = new QLabel(text, Panel1);
        label->setObjectName(QLatin1String(name));
        label->setFont(Look::boldFont());
        label->move(x, y);
        label->adjustSize();
        return label;
    };
    NomModel = makeLabel("NomModel", Identification::modelLabelText({}), 184, 10);
    Label1 = makeLabel("Label1", tr("Port:"), 184, 32);
    // The port's name follows its caption, however long the caption is in the language shown.
    viewCOM = makeLabel("viewCOM", QStringLiteral("COM ?"),
                        std::max(224, Label1->geometry().right() + 6), 32);

    Image1 = new QLabel(m_area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kLogoSize);
    Image1->setPixmap(svgPixmap(QStringLiteral(":/logo.svg"), kLogoSize, ratio));
    viewCOM->setToolTip(portToolTip(viewCOM->text()));
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { showQuickMenu(Image1->mapToGlobal(at)); });
}

void TMainWindow::buildMenus()
{
    // Every menu and item has its mnemonic (Alt+G, then M ...); the captions are otherwise as
    // they have always been.
    General = menuBar()->addMenu(tr("&General"));
    GeneralModel = General->addAction(tr("&Model"), this, [this] { ModelClick(); });
    GeneralSettings
        = General->addAction(tr("General &Settings"), this, [this] { GeneralSettingsClick(); });
    General->addSeparator();
    GeneralExit = General->addAction(tr("E&xit"), this, [this] { ExitClick(); });
    GeneralExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    GeneralExit->setShortcutContext(Qt::WindowShortcut);

    //: The menu of the channel plans.
    ChannelPlanMenu = menuBar()->addMenu(tr("&ChannelPlan"));
    ChannelPlan = ChannelPlanMenu->addAction(tr("Channel Plan &Group..."), this,
                                             [this] { runCommand(Command::ChannelPlanGroup); });

    Datalogger = menuBar()->addMenu(tr("&Datalogger"));
    OpenLoggerFile
        = Datalogger->addAction(tr("&Open Logger File"), this, [this] { OpenLoggerFileClick(); });
    ReceiveLogger = Datalogger->addAction(tr("&Receive Logger"), this,
                                          [this] { runCommand(Command::DataloggerIndex); });
    //: The Datalogger menu's item that opens the catalogue of every logger received.
    Measurements = Datalogger->addAction(tr("&Measurements"), this,
                                         [this] { runCommand(Command::Measurements); });

    //: The menu of the firmware upgrade.
    UpGrade = menuBar()->addMenu(tr("&UpGrade"));
    AddUpgradeFile
        = UpGrade->addAction(tr("&Add Upgrade File"), this, [this] { AddUpgradeFileClick(); });
    UpGradeFirmware = UpGrade->addAction(tr("UpGrade &Firmware"), this,
                                         [this] { runCommand(Command::UpgradeFirmware); });

    Help = menuBar()->addMenu(tr("&Help"));
    UserGuide = Help->addAction(tr("&User Guide"), this, [this] { UserGuideClick(); });
    UserGuide->setShortcut(QKeySequence::HelpContents);
    UserGuide->setShortcutContext(Qt::ApplicationShortcut);
    WhereAreMyFiles
        = Help->addAction(tr("&Where Are My Files?"), this, [this] { WhereAreMyFilesClick(); });
    Help->addSeparator();
    About = Help->addAction(tr("&About"), this, [this] { AboutClick(); });

    MenuRapid = new QMenu(this);
    MenuRapid->setObjectName(QStringLiteral("MenuRapid"));
    RapidModel = MenuRapid->addAction(tr("&Model"), this, [this] { ModelClick(); });
    RapidChannelPlan = MenuRapid->addAction(tr("&Channel Plan"), this,
                                            [this] { runCommand(Command::ChannelPlanGroup); });
    RapidDataloggerFile
        = MenuRapid->addAction(tr("Datalogger &File"), this, [this] { OpenLoggerFileClick(); });
    RapidDataloggerIndex = MenuRapid->addAction(tr("Datalogger &Index"), this,
                                                [this] { runCommand(Command::DataloggerIndex); });
    RapidUpGradeDevice = MenuRapid->addAction(tr("&UpGrade Device"), this,
                                              [this] { runCommand(Command::UpgradeFirmware); });
    MenuRapid->addSeparator();
    RapidExit = MenuRapid->addAction(tr("E&xit"), this, [this] { ExitClick(); });
    RapidExit->setShortcut(GeneralExit->shortcut());
    // Shown in the menu, but the one in the menu bar is the one that fires.
    RapidExit->setShortcutContext(Qt::WidgetShortcut);

    // The other keyboard way to a context menu.
    auto *quickMenuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(quickMenuKey, &QShortcut::activated, this,
            [this] { showQuickMenu(Image1->mapToGlobal(Image1->rect().center())); });
}

bool TMainWindow::isWired(Command command) const
{
    const auto found = m_commands.find(command);
    return found != m_commands.end() && found->second;
}

void TMainWindow::wireCommand(Command command, std::function<void()> open)
{
    m_commands[command] = std::move(open);
    updateEnabled();
}

void TMainWindow::wireLoggerViewer(LoggerViewerOpener open)
{
    m_loggerViewer = std::move(open);
    updateEnabled();
}

void TMainWindow::updateEnabled()
{
    const bool idle = !m_searching;
    const bool groupEditor = isWired(Command::ChannelPlanGroup);
    const bool loggerIndex = isWired(Command::DataloggerIndex);
    const bool firmware = isWired(Command::UpgradeFirmware);
    const bool viewer = static_cast<bool>(m_loggerViewer);

    SpeedButton1->setEnabled(idle);
    BotoChannelPlan->setEnabled(idle && groupEditor);
    BotoLoggers->setEnabled(idle && loggerIndex);
    BotoUpdate->setEnabled(idle && firmware);

    General->menuAction()->setEnabled(idle);
    ChannelPlan->setEnabled(idle && groupEditor);
    Datalogger->menuAction()->setEnabled(idle);
    UpGrade->menuAction()->setEnabled(idle);
    About->setEnabled(idle);
    ChannelPlanMenu->menuAction()->setEnabled(idle);
    Help->menuAction()->setEnabled(idle);

    GeneralModel->setEnabled(m_manualModel);
    OpenLoggerFile->setEnabled(viewer);
    ReceiveLogger->setEnabled(loggerIndex);
    Measurements->setEnabled(isWired(Command::Measurements));
    UpGradeFirmware->setEnabled(firmware);

    RapidChannelPlan->setEnabled(groupEditor);
    RapidDataloggerFile->setEnabled(viewer);
    RapidDataloggerIndex->setEnabled(loggerIndex);
    RapidUpGradeDevice->setEnabled(firmware);
}

void TMainWindow::showModelLabel(const QString &text)
{
    NomModel->setText(text);
    NomModel->adjustSize();
}

void TMainWindow::showPortLabel(const QString &text, bool failed)
{
    QPalette palette = viewCOM->palette();
    palette.setColor(QPalette::WindowText, failed ? Qt::red : Qt::black);
    viewCOM->setPalette(palette);
    viewCOM->setText(text);
    viewCOM->adjustSize();
    m_portFailed = failed;
    viewCOM->setToolTip(portToolTip(text));
}

QString TMainWindow::portToolTip(const QString &label) const
{
    // "COM3 - /dev/ttyUSB0, FT232R USB UART": which socket the number stands for.
    bool number = false;
    const int com = label.startsWith(QLatin1String("COM")) ? label.mid(3).toInt(&number) : 0;
    if (!number)
        return tr("No port found yet: the Model button searches for the meter");
    PortCheck::Port port;
    port.com = com;
    port.device = m_context.port.portMap().devicePath(com);
    if (port.device.isEmpty())
        //: The port's tooltip when no device stands behind its number: "COM3 — no device".
        return label + QStringLiteral(" \u2014 ") + tr("no device");
    PortCheck::describeAdapter(port);
    return label + QStringLiteral(" \u2014 ") + PortCheck::deviceSummary(port);
}

QString TMainWindow::portLabel() const
{
    return viewCOM->text();
}

bool TMainWindow::portLabelFailed() const
{
    return m_portFailed;
}

bool TMainWindow::cancelRequested() const
{
    return m_wait && m_wait->cancelRequested();
}

void TMainWindow::enableManualModel(bool enabled)
{
    m_manualModel = enabled;
    GeneralModel->setEnabled(enabled);
}

QString TMainWindow::modelLabel() const
{
    return NomModel->text();
}

void TMainWindow::showWait(bool shown)
{
    if (shown) {
        if (m_wait)
            m_wait->showCentredOn(this);
        // The hourglass with its arrow: the wait window's Cancel stays there to be clicked.
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        if (m_wait)
            m_wait->hide();
        QApplication::restoreOverrideCursor();
    }
}

void TMainWindow::enableCommands(bool enabled)
{
    m_searching = !enabled;
    updateEnabled();
}

void TMainWindow::SpeedButton1Click()
{
    // The retry window may offer a search while one is already running.
    if (m_searching)
        return;
    runInteractiveSearch(m_context, *this);
}

void TMainWindow::ModelClick()
{
    TModel dialog(m_context.settings, *this, this);
    dialog.exec();
}

void TMainWindow::GeneralSettingsClick()
{
    const QString before = m_context.settings.ActivePort;
    TPortComunicacio dialog(m_context.settings, m_context.interaction, &m_context.port.portMap(),
                            this);
    // A port chosen by hand is the one every command now uses, so the label names it.
    if (dialog.exec() == QDialog::Accepted && m_context.settings.ActivePort != before)
        showPortLabel(QStringLiteral("COM") + m_context.settings.ActivePort, false);
}

void TMainWindow::ExitClick()
{
    close();
}

void TMainWindow::openLoggerViewer(bool largerFamily, const QString &path)
{
    if (m_loggerViewer)
        m_loggerViewer(largerFamily, path);
}

void TMainWindow::OpenLoggerFileClick()
{
    if (!m_loggerViewer)
        return;
    Interaction::FileDialog dialog;
    dialog.title = tr("Open a Logger File");
    dialog.directory = m_context.settings.BaseDirectory;
    dialog.fileName = QStringLiteral("*.log");
    dialog.defaultExtension = QStringLiteral("*.log");
    dialog.filter = QStringLiteral("*.log");
    dialog.mustExist = true;
    const QString path = m_context.interaction.openFile(dialog);
    if (path.isEmpty())
        return;
    const int model = m_context.settings.ModelCode;
    if (Models::isLargerFamily(model))
        m_loggerViewer(true, path);
    else if (Models::isSmallerFamily(model))
        m_loggerViewer(false, path);
}

void TMainWindow::AddUpgradeFileClick()
{
    QString copied;
    if (addUpgradeFile(m_context, &copied) == 1)
        statusBar()->showMessage(tr("%1 added to the firmware folder").arg(copied), 10000);
}

void TMainWindow::UserGuideClick()
{
    // One guide at a time; F1 in any window brings it up.
    if (m_guide) {
        m_guide->raise();
        m_guide->activateWindow();
        return;
    }
    m_guide = new TUserGuide(resolveLanguage({}, storedLanguageChoice(), systemLanguage()), this);
    m_guide->setAttribute(Qt::WA_DeleteOnClose);
    m_guide->show();
}

void TMainWindow::WhereAreMyFilesClick()
{
    TFileFolders dialog(m_context.settings, m_context.interaction, this);
    dialog.exec();
}

void TMainWindow::AboutClick()
{
    TAboutKV440 dialog(this);
    dialog.exec();
}

void TMainWindow::runCommand(Command command)
{
    if (m_searching || !isWired(command))
        return;
    m_commands.at(command)();
}

void TMainWindow::centreLogo()
{
    const int width = m_area->width();
    const int height = m_area->height();
    Image1->move(width / 2 - Image1->width() / 2, height / 2 - Image1->height() / 2 - 50);
    Panel1->resize(width, kPanelHeight);
}

void TMainWindow::showQuickMenu(const QPoint &globalPosition)
{
    if (m_searching)
        return;
    MenuRapid->popup(globalPosition);
}

bool TMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area) {
        if (event->type() == QEvent::Resize) {
            centreLogo();
        } else if (event->type() == QEvent::ContextMenu) {
            const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            // From the keyboard the menu opens where the user looks: at the logo.
            showQuickMenu(menuEvent->reason() == QContextMenuEvent::Keyboard
                              ? Image1->mapToGlobal(Image1->rect().center())
                              : menuEvent->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
