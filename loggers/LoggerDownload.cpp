// The index window's datalogger downloads, without the window (see LoggerDownload.h).
#include "loggers/LoggerDownload.h"

#include "base/MessageText.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerFile.h"
#include "transfer/JobEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {


// The logger files this run of the program received, by absolute path: the report takes them as
// they are (with a location the user saved) instead of receiving them again.
QSet<QString> &receivedThisRun()
{
    static QSet<QString> files;
    return files;
}

} // namespace

LoggerDownload::LoggerDownload(PortSerie &port, RunSettings &settings, LoggerDownloadView &view,
                               LoggerJobRunner runJob, LoggerPrinting printing)
    : m_port(port)
    , m_settings(settings)
    , m_view(view)
    , m_runJob(std::move(runJob))
    , m_printing(std::move(printing))
{ }

QString LoggerDownload::readyStatus()
{
    return tr("Status : Ready");
}

QString LoggerDownload::oneFileWorkingName()
{
    return QStringLiteral("loggers.log");
}

int LoggerDownload::transferFailure(int result)
{
    m_failedJob = result;
    // A port that would not open ends the job with a positive code; taken as it is, the run
    // would go on as if the logger had come (and print an older file of the same name).
    return result < 0 ? result : ResultCode::UnableToOpenCommunication;
}

int LoggerDownload::run(LoggerDownloadMode mode)
{
    m_refused = false;
    m_failedJob = 0;
    // The one file is the user's, kept apart from the working files the next reception reuses;
    // where it goes is settled before anything is asked of the meter.
    QString singleFile;
    if (mode == LoggerDownloadMode::ReceiveAll && m_view.intoOneFile()) {
        singleFile = m_view.askSingleFile();
        if (singleFile.isEmpty())
            return ResultCode::UserBreak;
    }
    m_view.showStatus(tr("Checking Device Version"));
    MeterQueries queries(m_port, m_settings);
    const MeterQueries::Identified identified = queries.IdentifyMeter();
    if (const int failure = identified.mainProgramFailure()) {
        m_refused = true;
        m_view.showMessageCode(identified.failureMessage());
        m_view.showStatus(identified.found() ? readyStatus() : tr("Communication Error"));
        return failure;
    }
    // The model decides how the answers are decoded.
    if (m_takeModelFromMeter)
        m_settings.ModelCode = identified.meter.model;

    m_view.setButtons(IndexButtons::Off);
    const QString temp = WorkFiles::dir(m_settings.BaseDirectory, WorkFiles::TempDir);
    int result = 0;
    QString notice;
    switch (mode) {
    case LoggerDownloadMode::ReceiveIndex:
        result = receiveIndex(temp);
        break;
    case LoggerDownloadMode::ReceiveSelected:
        result = receiveSelected(temp);
        break;
    case LoggerDownloadMode::ReceiveAll:
        result = receiveAll(temp, singleFile, notice);
        break;
    case LoggerDownloadMode::PrintMarked:
        result = printMarked(temp);
        break;
    case LoggerDownloadMode::ReportMarked:
        result = reportMarked(temp);
        break;
    }

    if (result < 0)
        m_view.showMessageCode(result);
    else
        m_view.enableReceiveAll();
    // A failure stays in sight until the next action.
    m_view.showStatus(result < 0 && result != ResultCode::UserBreak ? failureStatus(result)
                                                                    : readyStatus());
    if (!notice.isEmpty())
        m_view.showNotice(notice);
    return result;
}

int LoggerDownload::receiveIndex(const QString &temp)
{
    const QString path = temp + QStringLiteral("logger.tlg");
    const int transfer = m_runJob(JobCode::ReceiveLoggerIndex, path, 0);
    const int result = transfer == 0 ? m_view.showIndex(path) : transferFailure(transfer);
    m_view.setButtons(m_view.loggerCount() >= 1 && result >= 1 ? IndexButtons::All
                                                               : IndexButtons::IndexOnly);
    return result;
}

int LoggerDownload::receiveSelected(const QString &temp)
{
    const int n = m_view.selectedSlot();
    const QString path = temp + WorkFiles::fileName(n, WorkFiles::LoggerFile);
    int result = 0;
    // A location the user saved in the file of this slot is not lost to a new reception.
    const QString saved = LoggerFile::SavedLocation(path);
    const Interaction::Answer answer
        = saved.isEmpty() ? Interaction::Answer::Yes : m_view.askReceiveAgain(n, path, saved);
    int transfer = 0;
    if (answer == Interaction::Answer::Yes) {
        transfer = m_runJob(JobCode::ReceiveLogger, path, n);
        if (transfer == 0 && !saved.isEmpty() && !LoggerFile::CopyWithLocation(path, path, saved))
            result = ResultCode::UnableToSaveFile;
        if (transfer == 0)
            receivedThisRun().insert(QFileInfo(path).absoluteFilePath());
    }
    if (answer == Interaction::Answer::Cancel) {
        // Nothing asked of the meter, nothing to open.
    } else if (transfer == 0) {
        m_view.openViewer(path);
    } else {
        result = transferFailure(transfer);
    }
    m_view.setButtons(IndexButtons::All);
    return result;
}

int LoggerDownload::receiveAll(const QString &temp, const QString &singleFile, QString &notice)
{
    m_view.showStatus(tr("Receiving All Logger"));
    const int n = m_view.selectedSlot();
    int result = 0;
    // All in one file goes into a working file of its own first: the user's file is written
    // only once every logger came, and no slot's working file is replaced by all of them.
    const bool oneFile = !singleFile.isEmpty();
    const QString path
        = temp + (oneFile ? oneFileWorkingName() : WorkFiles::fileName(n, WorkFiles::LoggerFile));
    const JobCode job
        = oneFile ? JobCode::ReceiveAllLoggersOneFile : JobCode::ReceiveAllLoggersEachFile;
    if (const int transfer = m_runJob(job, path, n); transfer != 0)
        result = transferFailure(transfer);
    else if (oneFile && !copyTextFile(path, singleFile))
        result = ResultCode::UnableToSaveFile;
    if (result >= 0)
        notice = receivedAllNotice(oneFile ? singleFile : temp);
    m_view.setButtons(IndexButtons::All);
    return result;
}

int LoggerDownload::printMarked(const QString &temp)
{
    int result = 0;
    for (int n = 0; n < LoggerDecoding::kLoggerSlots; ++n) {
        if (!m_view.isMarked(n))
            continue;
        const QString logPath = temp + WorkFiles::fileName(n, WorkFiles::PrintPrepFile);
        m_view.showStatus(tr("Receiving Logger %1").arg(n));
        if (const int transfer = m_runJob(JobCode::ReceiveLogger, logPath, n); transfer != 0) {
            result = transferFailure(transfer);
            m_view.showStatus(tr("Cancel Print Logger"));
            break;
        }
        const QString printPath = temp + WorkFiles::fileName(n, WorkFiles::PrintFile);
        m_view.showStatus(tr("Printing Logger %1").arg(n));
        result = m_printing.format(logPath, printPath, m_settings.ModelCode);
        if (result < 0)
            break;
        m_printing.setTitle(QStringLiteral("DATALOGGER %1").arg(n));
        m_printing.print(printPath, m_settings.PrintFontSize);
    }
    m_view.setButtons(IndexButtons::All);
    return result;
}

int LoggerDownload::reportMarked(const QString &temp)
{
    // Received as Print Loggers receives them, then reported together.
    int result = 0;
    QStringList received;
    for (int n = 0; n < LoggerDecoding::kLoggerSlots && result >= 0; ++n) {
        if (!m_view.isMarked(n))
            continue;
        // A logger this run received already is reported from its file, with the location the
        // user may have saved in it.
        const QString kept = temp + WorkFiles::fileName(n, WorkFiles::LoggerFile);
        if (receivedThisRun().contains(QFileInfo(kept).absoluteFilePath())
            && QFileInfo::exists(kept)) {
            received << kept;
            continue;
        }
        const QString logPath = temp + WorkFiles::fileName(n, WorkFiles::PrintPrepFile);
        m_view.showStatus(tr("Receiving Logger %1").arg(n));
        if (const int transfer = m_runJob(JobCode::ReceiveLogger, logPath, n); transfer != 0) {
            result = transferFailure(transfer);
            m_view.showStatus(tr("Cancel Report"));
        } else {
            received << logPath;
        }
    }
    m_view.setButtons(IndexButtons::All);
    if (result >= 0 && !received.isEmpty()) {
        m_view.showStatus(tr("Writing Report"));
        m_view.writeReport(received);
    }
    return result;
}

QString LoggerDownload::receivedAllNotice(const QString &written) const
{
    // Where the loggers went, with the folder a click away in the file manager.
    const QFileInfo target(QDir::cleanPath(written));
    const QString folder = target.isDir() ? target.absoluteFilePath() : target.absolutePath();
    const QString where
        = QDir::toNativeSeparators(target.isDir() ? folder : target.absoluteFilePath());
    const int count = m_view.loggerCount();
    // One text for one logger and one for several, as the languages put the words differently.
    QString what;
    if (count == 1)
        what = target.isDir() ? tr("1 logger written into %1").arg(where)
                              : tr("1 logger written into one file, %1").arg(where);
    else
        what = (target.isDir() ? tr("%1 loggers written into %2")
                               : tr("%1 loggers written into one file, %2"))
                   .arg(QString::number(count), where);
    return QStringLiteral("%1 \u00b7 %2 <a href=\"%3\">%4</a>")
        .arg(readyStatus(), what.toHtmlEscaped(), QUrl::fromLocalFile(folder).toString(),
             tr("Open folder").toHtmlEscaped());
}
