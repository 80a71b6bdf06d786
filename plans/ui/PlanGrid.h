#pragma once

#include "base/ui/CellGrid.h"
#include "plans/ChannelPlan.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

// Cells are addressed as (column, row) the way the editor thinks of them: row 0 is the header
// row, column 0 the row numbers, rows 1..count the channels and columns 1..11 their fields.
// Row 0 and column 0 are the view's headers so that they stay in place while scrolling.

class PlanGridModel : public CellGridModel
{
    Q_OBJECT
public:
    explicit PlanGridModel(QObject *parent = nullptr)
        : CellGridModel(true, parent)
    { }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString cell(int column, int row) const override;
    void setCell(int column, int row, const QString &text);

    const QList<Channel> &channels() const { return m_channels; }
    void setChannels(const QList<Channel> &channels);
    // position: 0-based place in the channel list
    void insertChannel(int position, const Channel &channel);
    void removeChannel(int position);

private:
    QList<Channel> m_channels;
};

class PlanGrid;

// Runs the in-place editor of a cell the grid draws: the key filter, the text as typed and the
// Enter key.
class PlanCellDelegate : public CellDelegate
{
    Q_OBJECT
public:
    explicit PlanCellDelegate(PlanGrid *grid);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    PlanGrid *m_grid;
};

// The header row and the row-number column are drawn and pressed like any other cell.
class PlanGrid : public CellGrid
{
    Q_OBJECT
public:
    explicit PlanGrid(QWidget *parent = nullptr);
    using QTableView::edit;

    PlanGridModel &cells() { return *m_model; }
    const PlanGridModel &cells() const { return *m_model; }
    QString cell(int column, int row) const { return m_model->cell(column, row); }
    void setCell(int column, int row, const QString &text) { m_model->setCell(column, row, text); }
    int channelCount() const { return m_model->rowCount(); }

    // Makes the cell the grid's current one, or none when it is no channel cell; its in-place
    // editor may open only when editable.
    void selectCell(int column, int row, bool editable);
    // Opens the in-place editor on the editable cell; false when there is none.
    bool openEditor();
    // Closes the in-place editor; the cell keeps the text as typed.
    void finishEditing();
    bool isEditorOpen() const;
    QLineEdit *editor() const { return m_editor; }

    // The widget that shows the cell and the cell's rectangle in that widget's coordinates, for
    // pressing a cell from outside. An empty rectangle when the cell is scrolled out of view.
    QWidget *cellWidget(int column, int row) const;
    QRect cellRect(int column, int row) const;

    // Typed keys that a column lets through; keys without text (arrows, Delete) always pass.
    static bool isKeyLetThrough(int column, const QKeyEvent &event);

Q_SIGNALS:
    // The second press of a double-click arrives as doubleClicked, not as a press.
    void pressed(int column, int row, Qt::MouseButton button, const QPoint &globalPos);
    void doubleClicked(int column, int row, Qt::MouseButton button, const QPoint &globalPos);
    void editorOpened();
    void editTextChanged(const QString &text);
    void enterPressed();
    // Escape in the in-place editor, before it closes.
    void editCancelled();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override { }
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *) override { }
    void mouseReleaseEvent(QMouseEvent *) override { }
    void fixedCellPressed(QMouseEvent *event, int column, int row) override;

private:
    friend class PlanCellDelegate;

    QPoint cellAt(const QPoint &viewportPos) const;
    void firePress(QEvent::Type type, int column, int row, Qt::MouseButton button,
                   const QPoint &globalPos);

    PlanGridModel *m_model;
    PlanCellDelegate *m_delegate;
    QPointer<QLineEdit> m_editor;
    QModelIndex m_editable;
};
