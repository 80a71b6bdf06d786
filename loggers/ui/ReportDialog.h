// The measurement report's dialog: the title page's fields, the limits in use with a way to edit
// them, and for the index window which loggers go into the report.
#pragma once

#include "loggers/LoggerReport.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QComboBox;
class QRadioButton;
class QTableWidget;
class Interaction;
struct AppContext;

class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    // `markedCount` < 0: the report of one logger, nothing to choose; else the index window's,
    // with the marked loggers (when there are any) or files chosen here.
    ReportDialog(Interaction &interaction, int markedCount, QWidget *parent = nullptr,
                 const QString &limitsPath = LoggerReport::defaultLimitsPath(),
                 const QString &fieldsPath = LoggerReport::defaultFieldsPath());

    LoggerReport::TitleFields fields() const;
    const LoggerReport::Limits &limits() const { return m_limits; }
    const QString &limitsPath() const { return m_limitsPath; }
    const QString &fieldsPath() const { return m_fieldsPath; }
    bool useMarked() const;
    const QStringList &files() const { return m_files; }

    // Reads the limits again (a bad file keeps the dialog open) and remembers the fields.
    void accept() override;
    void EditLimitsClick();
    void ChooseFilesClick();
    // Named sets of limits: one chosen in LimitSet is taken into the table; the table saved as a
    // set (its file name is its name), exported to a file or imported from one.
    void SaveSetClick();
    void ExportLimitsClick();
    void ImportLimitsClick();

    // By default the system's file dialog; a test may answer instead.
    void setFileChooser(std::function<QStringList()> choose) { m_chooseFiles = std::move(choose); }
    // By default the system's handler of .ini files; a test may record the call instead.
    void setOpener(std::function<bool(const QString &path)> open) { m_open = std::move(open); }

    QLineEdit *Title = nullptr;
    QLineEdit *Company = nullptr;
    QLineEdit *Technician = nullptr;
    QLineEdit *Site = nullptr;
    QLineEdit *Date = nullptr;
    QPlainTextEdit *Notes = nullptr;
    QLabel *LimitsText = nullptr;
    // Rows: level (or channel power) min and max, C/N, V/A, MER; columns: analogue, digital.
    // An empty cell applies no limit; each valid edit is written to the limits file at once.
    QTableWidget *LimitsTable = nullptr;
    QComboBox *LimitSet = nullptr;
    QPushButton *SaveSet = nullptr;
    QPushButton *ExportLimits = nullptr;
    QPushButton *ImportLimits = nullptr;
    QPushButton *EditLimits = nullptr;
    QRadioButton *Marked = nullptr;
    QRadioButton *Files = nullptr;
    QPushButton *ChooseFiles = nullptr;
    QLabel *FilesText = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Shows the limits file as it is now; false (with the reason shown) when it is unusable.
    bool reloadLimits();
    void updateOk();
    void fillTable();
    void tableEdited();
    void fillSets();
    // Takes limits read from another file into the table and the limits file.
    void useLimitsFrom(const QString &path);

    Interaction &m_interaction;
    QString m_limitsPath;
    QString m_fieldsPath;
    LoggerReport::Limits m_limits;
    QStringList m_files;
    std::function<QStringList()> m_chooseFiles;
    std::function<bool(const QString &)> m_open;
    QPushButton *m_ok = nullptr;
    bool m_filling = false;
    bool m_tableValid = true;
};

// After the dialog: where the PDF goes, asked before anything is received or read. Proposed: a
// name from the title or site and the date (`fallback` when both are empty), in the folder of
// the last report (the documents folder the first time). Empty when cancelled.
QString askReportPath(AppContext &context, const ReportDialog &dialog, const QString &fallback);
// Writes the report of `logPaths` to `pdfPath` and tells the outcome; false when it failed.
bool writeReportTold(AppContext &context, const ReportDialog &dialog, const QStringList &logPaths,
                     const QString &pdfPath);
