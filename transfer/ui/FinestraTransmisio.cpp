// The transfer window: one job against the meter, with its progress and Cancel.
#include "transfer/ui/FinestraTransmisio.h"

#include "base/AppContext.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"
#include "link/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kStartDelayMs = 1000;
}

TTransmit::TTransmit(AppContext &app, QWidget *parent)
    : QDialog(parent)
    , JobContext(app.port, app.settings, app.clock)
    , m_engine(*this, app.jobs)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Look::dressWindow(this, Look::kPanelColour);

    File = new QLabel(this);
    File->setObjectName(QStringLiteral("File"));
    File->setAlignment(Qt::AlignCenter);
    File->setMinimumHeight(File->fontMetrics().height() + 4);

    const auto makeBar = [this](const char *name) {
        auto *bar = new QProgressBar(this);
        bar->setObjectName(QLatin1String(name));
        bar->setOrientation(Qt::Horizontal);
        bar->setTextVisible(false); // smooth, as a plain bar
        bar->setFixedHeight(16);
        return bar;
    };
    BarraProgres = makeBar("BarraProgres");
    LoggerProgress = makeBar("LoggerProgress");
    // The window keeps its size whether or not the datalogger count is shown.
    QSizePolicy keepPlace = LoggerProgress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    LoggerProgress->setSizePolicy(keepPlace);

    //: The step line until the job begins.
    Step = new QLabel(tr("Starting\u2026"), this);
    Step->setObjectName(QStringLiteral("Step"));
    Step->setAlignment(Qt::AlignCenter);
    Step->setMinimumHeight(Step->fontMetrics().height() + 2);

    Sortida = new QPushButton(tr("&Cancel"), this);
    Sortida->setObjectName(QStringLiteral("Sortida"));
    Sortida->setAutoDefault(false);
    Sortida->setToolTip(tr("Stop the transfer"));
    Sortida->setFixedWidth(75);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(Sortida);
    buttonRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(File);
    layout->addWidget(BarraProgres);
    layout->addWidget(LoggerProgress);
    layout->addWidget(Step);
    layout->addLayout(buttonRow);
    setFixedSize(440, layout->sizeHint().height());
    fitTexts(this);

    progress().onChange = [this] {
        mirror(progress(), BarraProgres);
        showStep();
    };
    loggerProgress().onChange = [this] {
        mirror(loggerProgress(), LoggerProgress);
    };
    connect(Sortida, &QPushButton::clicked, this, &TTransmit::onSortidaClicked);
    connect(Timer1, &QTimer::timeout, this, &TTransmit::Timer1Timer);

    FormCreate();
}

void TTransmit::FormCreate()
{
    // The engine has set the job code to none and the link's flow mode.
    Timer1->stop();
    JobProgress &bar = progress();
    bar.setRange(0, 100);
    bar.setPosition(0);
    bar.setStep(1);
    Timer1->setInterval(kStartDelayMs);
    loggerProgress().setVisible(false);
}

bool TTransmit::SetJob(JobCode code, const QString &path)
{
    const bool accepted = m_engine.SetJob(code, path);
    nameJob();
    Timer1->start();
    return accepted;
}

bool TTransmit::SetJob(JobCode code, const QString &path, int parameter)
{
    const bool accepted = m_engine.SetJob(code, path, parameter);
    nameJob();
    Timer1->start();
    return accepted;
}

void TTransmit::nameJob()
{
    // Named from the first paint, not only once the job begins a second later.
    const QString caption = m_engine.caption(state().code, state().parameter);
    if (!caption.isEmpty())
        setCaption(caption);
}

int TTransmit::RunJob(AppContext &app, QWidget *parent, JobCode code, const QString &path,
                      int parameter, const std::function<void(TTransmit &)> &prepare)
{
    TTransmit transmit(app, parent);
    transmit.SetJob(code, path, parameter);
    if (prepare)
        prepare(transmit);
    if (transmit.exec() == QDialog::Accepted)
        return 0;
    return transmit.JobResult() != 0 ? transmit.JobResult() : JobEngine::kNotRun;
}

void TTransmit::Timer1Timer()
{
    Timer1->stop();
    m_timeLeft.restart(clock().tick(), progress().position());
    m_jobTimeLeft.restart(clock().tick());
    const int result = m_engine.Run();
    showCancel();
    m_sortidaResult = result == 0 ? Accepted : Rejected;
    Sortida->click();
}

void TTransmit::SortidaClick()
{
    m_engine.Cancel();
}

void TTransmit::onSortidaClicked()
{
    SortidaClick();
    // While the job runs the click only breaks it; the window closes when the job returns.
    if (!m_engine.busy())
        done(m_sortidaResult);
}

void TTransmit::done(int result)
{
    // A window closed before its second has passed must not start its job afterwards.
    Timer1->stop();
    QDialog::done(result);
}

void TTransmit::reject()
{
    // Escape must not break a job by accident (half a loader in the meter); the Cancel button
    // and closing the window are the ways to stop one.
    if (!m_engine.busy())
        done(m_sortidaResult);
}

void TTransmit::closeEvent(QCloseEvent *event)
{
    if (m_engine.busy()) {
        event->ignore();
        SortidaClick();
        return;
    }
    QDialog::closeEvent(event);
}

void TTransmit::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TTransmit::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TTransmit::setFileText(const QString &text)
{
    File->setText(text);
}

void TTransmit::pump()
{
    showCancel();
    QCoreApplication::processEvents();
}

void TTransmit::setStep(const QString &words)
{
    m_stepWords = words;
    m_timeLeft.restart(clock().tick(), progress().position());
    showStep();
}

void TTransmit::showStep()
{
    if (!m_engine.busy())
        return;
    const JobProgress &bar = progress();
    if (bar.minimum() != m_lastMinimum || bar.maximum() != m_lastMaximum) {
        m_lastMinimum = bar.minimum();
        m_lastMaximum = bar.maximum();
        m_timeLeft.restart(clock().tick(), bar.position());
    }
    if (!plan().isEmpty()) {
        // One percentage over the whole job, and the time it has left.
        const int percent = static_cast<int>(plan().done() * 100);
        const int left
            = m_jobTimeLeft.seconds(clock().tick(), plan().done(), plan().expectedLeftMs());
        Step->setText(progressLine(m_stepWords, percent, left));
        return;
    }
    const int span = bar.maximum() - bar.minimum();
    // A step that does not move the bar (the erase) is told by its words alone, not as 0 %.
    const bool moving = bar.position() > bar.minimum() || m_stepWords.isEmpty();
    const int percent = span > 0 && moving ? (bar.position() - bar.minimum()) * 100 / span : -1;
    const int left = m_timeLeft.seconds(clock().tick(), bar.position(), bar.maximum());
    Step->setText(progressLine(m_stepWords, percent, left));
}

void TTransmit::showCancel()
{
    // Jobs that only stop while they stream a file say so, rather than ignoring the click.
    const bool can = m_engine.canCancel();
    if (Sortida->isEnabled() == can)
        return;
    Sortida->setEnabled(can);
    Sortida->setToolTip(can ? tr("Stop the transfer")
                            : tr("This step cannot be stopped: the meter would be left half "
                                 "programmed. Cancel works again while a file is being sent."));
}

bool TTransmit::deleteChannelsPlan() const
{
    return m_deleteChannelsBox ? m_deleteChannelsBox->isChecked()
                               : JobContext::deleteChannelsPlan();
}

void TTransmit::mirror(const JobProgress &model, QProgressBar *bar)
{
    // A job with a plan fills the bar once, over the whole job, as its percentage does.
    if (bar == BarraProgres && !plan().isEmpty() && m_engine.busy()) {
        bar->setRange(0, 1000);
        bar->setValue(static_cast<int>(plan().done() * 1000));
        bar->setVisible(model.isVisible());
        return;
    }
    // An empty range would turn the bar into a busy indicator; it stays an empty bar instead.
    bar->setRange(model.minimum(), std::max(model.maximum(), model.minimum() + 1));
    bar->setValue(model.position());
    bar->setVisible(model.isVisible());
}
