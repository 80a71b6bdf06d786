// The index window's datalogger downloads, without the window: the command line runs them too.
#pragma once

#include "transfer/JobCode.h"

#include "base/Interaction.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class PortSerie;
struct RunSettings;

// What the index asks of the meter; the numbers are the ones its commands always passed.
enum class LoggerDownloadMode {
    ReceiveSelected = 0, // receive the selected logger (the index then views it)
    ReceiveAll = 1, // every logger, a file each or all in one file
    PrintMarked = 3, // receive and print the marked loggers
    ReportMarked = 4, // receive the marked loggers into one report
    ReceiveIndex = 22, // which slots hold a logger
};

// Which of the index's commands can be used.
enum class IndexButtons {
    Off = 0, // a job runs: every command off
    All = 1, // loggers were listed: every command on
    IndexOnly = 3, // no loggers known: Receive Index, Print Setup, Font Size and Report
};

// Runs one transfer job: 0 when it ended with OK, otherwise its result. The index shows the
// transfer window; the command line runs the job headless.
using LoggerJobRunner = std::function<int(JobCode code, const QString &path, int loggerNumber)>;

// How the marked loggers reach the printer. The index gives the printout formatter and the text
// printer on its printer; a test may record the calls instead.
struct LoggerPrinting
{
    // The print file from the .log file: 0, or -1 when either file cannot be opened.
    std::function<int(const QString &logPath, const QString &printPath, int modelCode)> format;
    std::function<void(const QString &title)> setTitle;
    std::function<void(const QString &printPath, int fontSize)> print;
    // Whether the print can go anywhere, asked before any logger is received; unset: it can.
    std::function<bool()> ready;
};

// What the downloads show and ask on the way: the index window, or the terminal.
class LoggerDownloadView
{
public:
    virtual ~LoggerDownloadView() = default;

    virtual void showStatus(const QString &text) { (void)text; }
    // Replaces the status once the run is over (Receive All's notice, with its link).
    virtual void showNotice(const QString &html) { (void)html; }
    virtual void showMessageCode(int code) { (void)code; }
    virtual void setButtons(IndexButtons buttons) { (void)buttons; }
    // After a run that did not fail, Receive All is on whatever the index shows.
    virtual void enableReceiveAll() { }

    // The slot of the selected row: the logger to view, and Receive All's working file.
    virtual int selectedSlot() const = 0;
    virtual bool isMarked(int slot) const { return (void)slot, false; }
    // Shows the received index file: 1 when it listed the slots, else 0.
    virtual int showIndex(const QString &path) = 0;
    // Loggers the index listed.
    virtual int loggerCount() const = 0;
    // Whether Receive All writes one file, and where: empty when the user chose none.
    virtual bool intoOneFile() const { return false; }
    virtual QString askSingleFile() { return {}; }
    // The slot's file holds a location the user saved: Yes receives it again and keeps the
    // location, No views the file as it is, Cancel does neither.
    virtual Interaction::Answer askReceiveAgain(int slot, const QString &path,
                                                const QString &location)
        = 0;
    virtual void openViewer(const QString &path) { (void)path; }
    // The report of the received files, into the place the user chose before.
    virtual void writeReport(const QStringList &files) { (void)files; }
};

// The index's commands without the window: the meter's identification, the jobs in their order
// with the working files they write, what is made of them (the index, the viewer, the print, the
// report, the user's one file) and the status and message of the outcome.
class LoggerDownload
{
    // The index window's texts, kept under its name with their translations.
    Q_DECLARE_TR_FUNCTIONS(TResumLogger)
public:
    LoggerDownload(PortSerie &port, RunSettings &settings, LoggerDownloadView &view,
                   LoggerJobRunner runJob, LoggerPrinting printing = {});

    // The meter's model is taken from its identification (the command line searched no port).
    void takeModelFromMeter(bool take) { m_takeModelFromMeter = take; }

    // Runs one command: 0 or more when it went through, negative otherwise (the code shown).
    int run(LoggerDownloadMode mode);
    // Whether the last run stopped at the identification: no meter, or one out of its main
    // program. Nothing was asked of it then.
    bool refused() const { return m_refused; }
    // The last job's own result when it did not end with OK (54: the port did not open); else 0.
    int failedJob() const { return m_failedJob; }
    // Where Receive All into one file downloads before the user's file is written.
    static QString oneFileWorkingName();

    static QString readyStatus();

private:
    // A job that did not end with OK, as a failure: a positive code would read as success.
    int transferFailure(int result);
    int receiveIndex(const QString &temp);
    int receiveSelected(const QString &temp);
    int receiveAll(const QString &temp, const QString &singleFile, QString &notice);
    int printMarked(const QString &temp);
    int reportMarked(const QString &temp);
    // The status after Receive All: how many loggers went where, with a link to the folder.
    QString receivedAllNotice(const QString &written) const;

    PortSerie &m_port;
    RunSettings &m_settings;
    LoggerDownloadView &m_view;
    LoggerJobRunner m_runJob;
    LoggerPrinting m_printing;
    bool m_takeModelFromMeter = false;
    bool m_refused = false;
    int m_failedJob = 0;
};
