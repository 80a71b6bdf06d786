// The datalogger index window: the meter's 55 logger slots, received, viewed, printed.
#pragma once

#include "base/ui/CellGrid.h"
#include "loggers/LoggerDownload.h"

#include <QDesktopServices>
#include <QDialog>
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
class IndexGridModel : public CellGridModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 56;

    explicit IndexGridModel(QObject *parent = nullptr)
        : CellGridModel(true, parent)
    { }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

    // Out-of-range cells read as empty and are never written.
    QString cell(int column, int row) const override;
    void setCell(int column, int row, const QString &text);

private:
    std::array<std::array<QString, kColumns>, kRows> m_cells;
};

// The index's cell grid: its slot cells share the grid's width in proportion to their least
// widths. A press or a double click on a slot cell makes it the current cell and is reported; the
// fixed cells take none.
class IndexGrid : public CellGrid
{
    Q_OBJECT
public:
    explicit IndexGrid(QWidget *parent = nullptr);

    QString cell(int column, int row) const { return m_model->cell(column, row); }
    void setCell(int column, int row, const QString &text) { m_model->setCell(column, row, text); }

    // Columns as the grid counts them: 0 is the slot column. The widths given are each column's
    // least: a wider grid shares its extra room among them in proportion.
    void setColumnWidth(int column, int width);

    QRect cellRect(int column, int row) const { return bodyCellRect(column, row); }

Q_SIGNALS:
    void cellClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void stretchColumns();
    std::array<int, IndexGridModel::kColumns> m_leastWidths {};
    IndexGridModel *m_model;
};

// Opens the viewer of a model family (true: the larger one) on a received .log file, modally.
using LoggerViewerOpener = std::function<void(bool largerFamily, const QString &path)>;

class TResumLogger : public QDialog, private LoggerDownloadView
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

    // The seven commands as the state allows them (Report with every state but Off).
    void SetButtonState(IndexButtons state);
    // Fills the grid from an index file: 1 when a slot line followed "[LOGGERS]", else 0.
    int ReadIndexFile(const QString &path);
    void FillIndexRow(const QByteArray &line, int row);
    void TogglePrintMark(int row);
    // Runs one of the downloads over this window, the window being the flow's view.
    void RunLoggerJob(LoggerDownloadMode mode);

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
    static QString readyStatus();
    // The print mark as the grid draws it; the cell keeps "Y" or "N" whatever the language.
    static QString shownMark(const QString &mark);

    // LoggerDownloadView
    void showStatus(const QString &text) override;
    void showNotice(const QString &html) override;
    void showMessageCode(int code) override;
    void setButtons(IndexButtons buttons) override { SetButtonState(buttons); }
    void enableReceiveAll() override;
    int selectedSlot() const override;
    bool isMarked(int slot) const override;
    int showIndex(const QString &path) override;
    int loggerCount() const override { return m_loggerCount; }
    bool intoOneFile() const override;
    // Where Receive All puts its one file; empty when the user cancelled.
    QString askSingleFile() override;
    Interaction::Answer askReceiveAgain(int slot, const QString &path,
                                        const QString &location) override;
    void openViewer(const QString &path) override;
    void writeReport(const QStringList &files) override;

    // Report of the marked loggers: the dialog that asked for the report and the PDF's path, while
    // its loggers are received.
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
