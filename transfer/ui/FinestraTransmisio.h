// The transfer window: one job against the meter, with its progress and Cancel.
#pragma once

#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"
#include "transfer/ProgressText.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
struct AppContext;

// The transfer window: runs one job against the instrument a second after it is shown, with
// its step, its progress and a Cancel button, and closes itself: OK when the job ended with 0,
// Cancel otherwise. It never shows a message; the caller shows the result's. Callers go through
// RunJob, which also keeps a window closed before its job ran from reading as success:
//
//   if (const int result = TTransmit::RunJob(app, this, JobCode::SendLoader, QString()))
//       app.messages.ShowMessageCode(result);
class TTransmit : public QDialog, public JobContext
{
    Q_OBJECT

public:
    explicit TTransmit(AppContext &app, QWidget *parent = nullptr);

    // Both forms enable Timer1, accepted or not: a window without a job then ends as not run.
    bool SetJob(JobCode code, const QString &path);
    bool SetJob(JobCode code, const QString &path, int parameter);
    int JobResult() const { return m_engine.JobResult(); }
    // One job in a window of its own, modally: 0 when it ended with OK, else its result, never 0
    // (a window closed before its job ran reads as not run). `prepare`, when given, sets the
    // window up after its job is set and before it shows. The one way every caller runs a job.
    static int RunJob(AppContext &app, QWidget *parent, JobCode code, const QString &path,
                      int parameter = 0, const std::function<void(TTransmit &)> &prepare = {});

    // The firmware dialog's "Delete Channels Plan" box, read by the eraser and the streamer.
    void SetDeleteChannelsBox(QCheckBox *box) { m_deleteChannelsBox = box; }

    JobEngine &engine() { return m_engine; }

    // JobContext
    void setCaption(const QString &caption) override;
    void setFileText(const QString &text) override;
    void pump() override;
    void setStep(const QString &words) override;
    bool deleteChannelsPlan() const override;

    QLabel *File = nullptr;
    QProgressBar *BarraProgres = nullptr;
    QProgressBar *LoggerProgress = nullptr;
    QPushButton *Sortida = nullptr;
    QTimer *Timer1 = nullptr;
    // The step in words with its percentage and time left; "Starting…" until the job begins.
    QLabel *Step = nullptr;

public Q_SLOTS:
    void done(int result) override;
    // Escape: ignored while a job runs, otherwise closes as Sortida would.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void Timer1Timer();
    void SortidaClick();
    void onSortidaClicked();
    void mirror(const JobProgress &model, QProgressBar *bar);
    void showStep();
    void nameJob();
    void showCancel();

    JobEngine m_engine;
    // What a click on Sortida ends the window with when no job runs. Cancel until a job has
    // finished with 0: a window that never ran its job has done nothing.
    DialogCode m_sortidaResult = Rejected;
    QCheckBox *m_deleteChannelsBox = nullptr;
    QString m_stepWords;
    TimeLeft m_timeLeft;
    SmoothedTimeLeft m_jobTimeLeft;
    int m_lastMinimum = 0;
    int m_lastMaximum = 0;
};
