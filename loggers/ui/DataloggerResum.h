// The datalogger index window: the meter's 55 logger slots, received, viewed, printed.
#pragma once

#include "transfer/JobCode.h"

#include <QAbstractTableModel>
#include <QDesktopServices>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QUrl>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class ReportDialog;
struct AppContext;

// The index grid's cells, row 0 the titles and column 0 the slot numbers; the view shows both as
// its headers so that they stay in place while the slots scroll.
class IndexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 56;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Out-of-range cells read as empty and are never written.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

private:
    std::array<std::array<QString, kColumns>, kRows> m_cells;
};

// A grid of one fixed row and one fixed column that draws its own cells. A press or a double
// click on a slot cell makes it the current cell and is reported; the fixed cells take none.
class IndexGrid : public QTableView
{
    Q_OBJECT
public:
    using DrawCell = std::function<void(QPainter *, int column, int row, const QRect &)>;

    explicit IndexGrid(QWidget *parent = nullptr);

    QString cell(int column, int row) const { return m_model->cell(column, row); }
    void setCell(int column, int row, const QString &text) { m_model->setCell(column, row, text); }

    void setDrawCell(DrawCell draw) { m_drawCell = std::move(draw); }
    void drawCell(QPainter *painter, int column, int row, const QRect &rect) const;
    // Columns as the grid counts them: 0 is the slot column. Every row, the title row too,
    // takes the one height. The widths given are each column's least: a wider grid shares its
    // extra room among them in proportion.
    void setColumnWidth(int column, int width);
    void setRowHeight(int height);

    // The current cell; (1, 1) until another is chosen.
    int selectedColumn() const;
    int selectedRow() const;
    void selectCell(int column, int row);

    // The rectangle of a slot cell in the viewport, for pressing it from outside; empty when it
    // is out of range or scrolled out of view.
    QRect cellRect(int column, int row) const;
    void showRow(int row);

Q_SIGNALS:
    void cellClicked();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void stretchColumns();
    std::array<int, IndexGridModel::kColumns> m_leastWidths {};
    IndexGridModel *m_model;
    QWidget *m_corner = nullptr;
    DrawCell m_drawCell;
};

// Runs one transfer job: 0 when the transfer window ended with OK, otherwise its result.
using LoggerJobRunner = std::function<int(JobCode code, const QString &path, int loggerNumber)>;
// Opens the viewer of a model family (true: the larger one) on a received .log file, modally.
using LoggerViewerOpener = std::function<void(bool largerFamily, const QString &path)>;

// How the marked loggers reach the printer. By default the printout formatter and the text
// printer on the window's printer; a test may record the calls instead.
struct LoggerPrinting
{
    // The print file from the .log file: 0, or -1 when either file cannot be opened.
    std::function<int(const QString &logPath, const QString &printPath, int modelCode)> format;
    std::function<void(const QString &title)> setTitle;
    std::function<void(const QString &printPath, int fontSize)> print;
    // Whether the print can go anywhere, asked before any logger is received; unset: it can.
    std::function<bool()> ready;
};

class TResumLogger : public QDialog
{
    Q_OBJECT
public:
    // The status line's "Open folder" link; a test may answer for the file manager.
    void openFolder(const QString &link);
    void setUrlOpener(std::function<bool(const QUrl &)> open) { m_openUrl = std::move(open); }

    TResumLogger(AppContext &context, QPrinter &printer, LoggerViewerOpener openViewer,
                 QWidget *parent = nullptr);

    // By default the transfer window, shown modally.
    void setJobRunner(LoggerJobRunner runJob) { m_runJob = std::move(runJob); }
    void setPrinting(LoggerPrinting printing) { m_printing = std::move(printing); }

    int LoggerCount() const { return m_loggerCount; }
    int MarkedCount() const { return m_markedCount; }

    // Handlers.
    void FormShow();
    void ReceiveIndexClick();
    void ReceiveAllClick();
    void PrintLoggersClick();
    // The measurement report of the marked loggers (received first) or of chosen files.
    void ReportClick();
    void GraellaClick(); // a click or a double click
    void PrintSetupClick();
    void FontSizeCallClick();
    void GraellaDrawCell(QPainter *painter, int column, int row, const QRect &rect) const;

    // 0 all six commands off, 1 all on, 3 only Receive Index, Print Setup and Font Size.
    void SetButtonState(int state);
    // Fills the grid from an index file: 1 when a slot line followed "[LOGGERS]", else 0.
    int ReadIndexFile(const QString &path);
    void FillIndexRow(const QByteArray &line, int row);
    void TogglePrintMark(int row);
    // 0 receive the selected logger and view it, 1 receive all, 3 print the marked loggers,
    // 4 receive the marked loggers into a report, 22 receive the index.
    void RunLoggerJob(int mode);

    QLabel *Label2 = nullptr;
    IndexGrid *Graella = nullptr;
    QPushButton *ReceiveIndex = nullptr;
    QPushButton *ReceiveAll = nullptr;
    QCheckBox *TipusFitxer = nullptr;
    QPushButton *PrintLoggers = nullptr;
    QPushButton *PrintSetup = nullptr;
    QPushButton *FontSizeCall = nullptr;
    QPushButton *Report = nullptr;
    QLabel *Missatge = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<bool(const QUrl &)> m_openUrl = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    void FormCreate();
    void showStatus(const QString &text);
    static QString readyStatus();
    // The print mark as the grid draws it; the cell keeps "Y" or "N" whatever the language.
    static QString shownMark(const QString &mark);
    // What a transfer that did not end with OK counts as: never a success.
    int transferFailure(int result) const;
    // Receives and prints one marked logger; false when the run has to stop.
    bool printLogger(int n, int &jobResult);
    // Where Receive All puts its one file; empty when the user cancelled.
    QString askSingleFile();
    // The status after Receive All: how many loggers went where, with a link to the folder.
    QString receivedAllNotice(const QString &written) const;

    // Mode 4: the dialog that asked for the report and the PDF's path, while its loggers are
    // received.
    const ReportDialog *m_reportDialog = nullptr;
    QString m_reportPath;

    AppContext &m_context;
    LoggerViewerOpener m_openViewer;
    LoggerJobRunner m_runJob;
    LoggerPrinting m_printing;
    int m_loggerCount = 0;
    int m_markedCount = 0;
    // By grid row: the index read marks the slot as holding a logger.
    std::array<bool, IndexGridModel::kRows> m_present {};
};
