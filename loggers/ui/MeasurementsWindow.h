#pragma once

#include "loggers/Catalogue.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
struct AppContext;

// The catalogue's entries as a table: site, location, date, model, plan and channel count.
class MeasurementsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Site, Location, Date, Model, Plan, Channels, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setEntries(QList<Catalogue::Entry> entries);
    const Catalogue::Entry &entry(int row) const { return m_entries.at(row); }
    void updateEntry(const Catalogue::Entry &entry);

private:
    QList<Catalogue::Entry> m_entries;
    QList<qint64> m_dateKeys; // the date and time in seconds, for sorting
};

// "Measurements": the catalogue searched, sorted, opened, compared, followed over visits,
// exported and reported; files and folders dropped on it are imported.
class MeasurementsWindow : public QDialog
{
    Q_OBJECT
public:
    // Opens a file in the viewer of its model.
    using ViewerOpener = std::function<void(int modelCode, const QString &path)>;

    MeasurementsWindow(AppContext &context, const Catalogue::Url &url, ViewerOpener openViewer,
                       QWidget *parent = nullptr);
    ~MeasurementsWindow() override;

    // Opens the catalogue; a damaged file is offered to be kept aside for a new one. False when
    // there is no catalogue to show (the reason was shown).
    bool openCatalogue();
    void search();
    // Imports files and folders; the not-loggers are listed with their reasons.
    void importPaths(const QStringList &paths);
    void openSelected();
    void compareSelected();
    void showTrend();
    void exportCsv();
    void exportLogs();
    void reportSelected();
    void saveDetails();

    QList<qint64> selectedIds() const;
    Catalogue::Store *store() { return m_store.get(); }
    MeasurementsModel *model() { return m_model; }
    QTableView *table() { return Table; }

    QLineEdit *SearchText = nullptr;
    QDateEdit *FromDate = nullptr;
    QDateEdit *ToDate = nullptr;
    QComboBox *ModelFilter = nullptr;
    QComboBox *PlanFilter = nullptr;
    QTableView *Table = nullptr;
    QLineEdit *SiteEdit = nullptr;
    QLineEdit *CustomerEdit = nullptr;
    QPlainTextEdit *NotesEdit = nullptr;
    QPushButton *SaveDetails = nullptr;
    QLabel *Status = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLayout();
    void showSelection();
    void refreshPlans();
    QString writeTemporary(qint64 id);

    AppContext &m_context;
    Catalogue::Url m_url;
    ViewerOpener m_openViewer;
    std::unique_ptr<Catalogue::Store> m_store;
    MeasurementsModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTimer *m_searchDelay = nullptr;
};

// Two measurements side by side: the channels of both with each field's change, marked beyond
// the threshold, those that appear or disappear, and the two level pictures.
class ComparisonDialog : public QDialog
{
    Q_OBJECT
public:
    ComparisonDialog(Catalogue::Store &store, qint64 before, qint64 after,
                     QWidget *parent = nullptr);
    void setThreshold(double threshold);

private:
    void fill();

    Catalogue::Store &m_store;
    qint64 m_before;
    qint64 m_after;
    double m_threshold = 3;
    class QTableWidget *m_table = nullptr;
    QLabel *m_changes = nullptr;
};

// A channel of a site over its visits: level, MER and C/N against the date, with the report's
// limits.
class TrendDialog : public QDialog
{
    Q_OBJECT
public:
    TrendDialog(Catalogue::Store &store, const QString &site, QWidget *parent = nullptr);
    void choose(const QString &site, const QString &channel);

private:
    void refresh();

    Catalogue::Store &m_store;
    QComboBox *m_site = nullptr;
    QComboBox *m_channel = nullptr;
    class TrendChart *m_chart = nullptr;
};
