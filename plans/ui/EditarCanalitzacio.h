// The channel plan editor window: one plan's channels in a grid, its name and audio.
#pragma once

#include "plans/ChannelPlan.h"
#include "plans/PlanEditing.h"

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

class LibraryView;
class PlanGrid;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TNewFromBandTable;
struct AppContext;

// The channel plan editor: one plan as a grid of channels, with its name, audio mode and audio
// frequency. Made fresh by the group editor for each plan, shown modally, then destroyed.
class TChannelPlan : public QDialog
{
    Q_OBJECT
public:
    explicit TChannelPlan(AppContext &context, LibraryView *library = nullptr,
                          QWidget *parent = nullptr);

    // Before showing: edit the plan in this file, or a new plan of one default channel.
    void openFile(const QString &path);
    void openNewPlan();

    QString filePath() const { return m_filePath; }
    bool hasFile() const { return m_hasFile; }
    bool isModified() const { return m_modified; }
    // The plan as the window holds it, as it would be saved.
    ::ChannelPlan plan() const;

    PlanGrid *grid() const { return LlibreNou; }
    QString cell(int column, int row) const;
    int channelCount() const;
    QPoint selectedCell() const { return {m_selectedColumn, m_selectedRow}; }
    // Whether the channel's field is in use and may be changed; header cells never are.
    bool isCellActive(int column, int row) const;

    // The pop-up menu opened by the last press, while it is showing; null otherwise.
    QMenu *openMenu() const;
    // Chooses an enabled item of the open menu as a click would; false when there is none.
    bool chooseMenuItem(const QString &caption);

    // How "New from Band Table..." runs its dialog: true when the user filled a plan. Shown
    // modally unless replaced (the tests choose in it and accept).
    void setBandTableDialog(std::function<bool(TNewFromBandTable &)> run)
    {
        m_runBandTableDialog = std::move(run);
    }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void FormCreate();
    void LlibreNouMouseDown(int column, int row, Qt::MouseButton button, const QPoint &globalPos);
    void LlibreNouSecondPress(int column, int row, Qt::MouseButton button, const QPoint &globalPos);
    void LlibreNouDrawCell(QPainter *painter, int column, int row, const QRect &rect) const;
    void LlibreNouGetEditText();
    void LlibreNouSetEditText(const QString &text);
    void LlibreNouEnter();
    void LlibreNouKeyMove(int column, int row);
    bool LlibreNouKeyActivate(int column, int row);
    void LlibreNouEditCancelled();
    void MenuItemClick(QMenu *menu, QAction *item);
    void InsertChannelClick();
    void DeleteChannelClick();
    void SavePlanClick(); // "Save": the file the plan came from
    void SaveChannelPlanClick(); // "Save as"
    void NewFromBandTableClick();
    void ImportChannelListClick();
    void ExportChannelListClick();

    // Step 1 of a press: checks and stores the text typed since editing began. False when the
    // check refused it and the cell got its previous text back.
    bool completePendingEdit();
    // Steps 2 to 4 of a press, shared by the second press of a double-click.
    bool selectPressedCell(int column, int row, const QPoint &globalPos);
    void selectCell(int column, int row);
    // The Annex, modulation or attenuator menu of the cell; false for other cells.
    bool openCellMenu(int column, int row, const QPoint &globalPos);
    void invertCell(int column, int row);
    void updateCoupledFrequency(int column, int row);
    void applyChanges(int row, const QList<PlanEditing::CellChange> &changes);
    bool isSmallerFamily() const;
    // The selected row as a channel the commands can act on: 1..count.
    int selectedChannelRow() const;
    // The save dialog of "Save as"; empty when cancelled.
    QString askSavePath();
    // Writes the plan; on failure says so and keeps the plan marked as changed.
    bool writePlan(const QString &path);
    void setModified() { m_modified = true; }
    // Puts a new plan of these channels in the window: no file yet, so that saving asks where.
    // False when the user would rather keep the changed plan the window holds.
    bool replacePlan(const QList<Channel> &channels, const QString &audioFrequency);

    AppContext &m_context;
    LibraryView *m_library;

    PlanGrid *LlibreNou;
    QPushButton *InsertChannel;
    QPushButton *DeleteChannel;
    QLineEdit *ChannelPlanName; // the "ChannelPlan" box
    QLineEdit *AudioFrequency;
    QComboBox *TipusAudio;
    QPushButton *SavePlan;
    QPushButton *SaveChannelPlan;
    QPushButton *NewFromBandTable;
    QPushButton *ImportChannelList;
    QPushButton *ExportChannelList;
    std::function<bool(TNewFromBandTable &)> m_runBandTableDialog;
    QMenu *Annex;
    QMenu *Modulacio;
    QMenu *Atenuador;
    QMenu *m_lastMenu = nullptr;

    QString m_filePath;
    bool m_hasFile = false;
    bool m_modified = false;
    int m_selectedColumn = 0;
    int m_selectedRow = 0;
    bool m_editAllowed = false;
    QString m_savedText;
    // Set once anything was typed, so that an emptied cell is checked too.
    std::optional<QString> m_pendingEdit;
    bool m_editing = false;
};
