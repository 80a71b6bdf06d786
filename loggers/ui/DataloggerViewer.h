#pragma once

#include "base/ui/CellGrid.h"
#include "loggers/LoggerFile.h"

#include <QDialog>
#include <functional>

class QAction;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QLabel;
class QPushButton;
class QSplitter;
class QTimer;
class LevelsChart;
struct AppContext;

// The measurement grid of a viewer: row 0 holds the column titles, rows 1..149 the measured
// channels; every cell is drawn by the viewer's callback.
class LoggerGridModel : public CellGridModel
{
public:
    explicit LoggerGridModel(QObject *parent = nullptr)
        : CellGridModel(false, parent)
    { }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;

    QString cell(int column, int row) const override;
    const QStringList &row(int row) const;
    void setTitles(const QStringList &titles);
    void setRows(const QList<QStringList> &rows);

private:
    QStringList m_titles;
    QList<QStringList> m_rows;
};

// The viewer's cell grid: a title row and no number column; the columns share its width.
class LoggerGrid : public CellGrid
{
public:
    LoggerGrid(int columns, QWidget *parent = nullptr);

    LoggerGridModel &cells() { return *m_model; }
    QString cell(int column, int row) const { return m_model->cell(column, row); }
    // Wide enough for every column at its least width.
    QSize sizeHint() const override;

protected:
    // The columns share the width the grid gets, none narrower than its least.
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_columns;
    LoggerGridModel *m_model;
};

// The datalogger viewer of either family: the header values of a .log file in edits, its
// measurements in the grid and the levels picture; the location can be edited and saved.
class DataloggerViewer : public QDialog
{
    Q_OBJECT
public:
    DataloggerViewer(AppContext &context, QPrinter &printer, const LoggerFile::ViewerFamily &family,
                     QWidget *parent = nullptr);

    // The file to show; an empty path shows an empty viewer.
    void SetLoggerFile(const QString &path);

    void FormShow();
    void Timer1Timer();
    // Reads the file into the window; on failure shows the message, then closes the window.
    void LoadLogger();
    void ImprimirClick();
    void Print1Click();
    void PrintPreview1Click();
    void ExportCsv1Click();
    // The measurement report of this logger's file.
    void Report1Click();
    void FontSize1Click();
    void PrintSetup1Click();
    void Exit1Click();
    void Save1Click();
    void SaveAs1Click();
    // Closing with a location that was not saved asks Save / Discard / Cancel first.
    void done(int result) override;
    void DrawCell(QPainter *painter, int column, int row, const QRect &rect) const;

    const LoggerFile::ViewerFamily &family() const { return m_family; }
    // The file shown: the one opened, or the copy the last Save As wrote.
    const QString &loggerFile() const { return m_loggerFile; }
    bool hasFile() const { return m_hasFile; }
    int loggerType() const { return m_contents.loggerType; }

    QLineEdit *LoggerNumber = nullptr;
    QLineEdit *Location = nullptr;
    QGroupBox *DadesGroup = nullptr;
    QLineEdit *Time = nullptr;
    QLineEdit *Date = nullptr;
    QLineEdit *AudioFrequency = nullptr;
    QLineEdit *AudioCarrier = nullptr;
    QLineEdit *ChannelPlanName = nullptr;
    QLineEdit *ChannelPlanNumber = nullptr;
    QLineEdit *Units = nullptr;
    QLineEdit *Threshold = nullptr;
    LoggerGrid *Grid = nullptr;
    LevelsChart *Levels = nullptr;
    QSplitter *Divider = nullptr;
    QPushButton *Imprimir = nullptr;
    // What the last Save, Save As or Export CSV wrote, beside the Print button.
    QLabel *Notice = nullptr;
    QTimer *Timer1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *ExportCsv1 = nullptr;
    QAction *FontSize1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *PrintPreview1 = nullptr;
    QAction *PrintSetup1 = nullptr;
    QAction *Report1 = nullptr;
    QAction *Exit1 = nullptr;

protected:
    // Escape closes the viewer wherever the focus is, the grid and the picture too.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    // Writes the location into the viewer's file; false when it could not.
    bool saveLocation();
    // An edited location is saved or dropped as the user answers; false when the user cancels
    // or the save fails, and the caller goes no further.
    bool settleLocation(const QString &question);
    // "Saved %1" and the like with the file's name; its whole path in the tooltip.
    // "Datalogger: <file name>", in the language shown, whichever file the viewer holds now.
    void showFileInTitle();
    void showNotice(const QString &format, const QString &path);
    void showContents();
    // The LOGGER NUMBER text as an integer; shows the conversion error when it is none.
    bool loggerNumber(int &number);
    LoggerFile::LoggerContents contentsAsShown() const;

    AppContext &m_context;
    QPrinter &m_printer;
    const LoggerFile::ViewerFamily &m_family;
    QString m_loggerFile;
    bool m_hasFile = false;
    LoggerFile::LoggerContents m_contents;
    QString m_savedLocation; // the location as the viewer's file holds it
};
