// The channel plan editor window: one plan's channels in a grid, its name and audio.
#include "plans/ui/EditarCanalitzacio.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "base/ui/GridKeyboard.h"
#include "base/ui/GrowingWindow.h"
#include "base/ui/Look.h"
#include "link/Models.h"
#include "plans/Ch6File.h"
#include "plans/ChannelList.h"
#include "plans/FieldCheck.h"
#include "plans/PlanEditing.h"
#include "plans/ui/LibraryView.h"
#include "plans/ui/NewFromBandTable.h"
#include "plans/ui/PlanGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Background of the header row and header column, that is every cell whose column or row is 0 in
// LlibreNouDrawCell.
const QColor kFixedCellColour(220, 214, 254);
// Background of the selected channel's other cells: the row that equals m_selectedRow, headers
// excepted.
const QColor kSelectedRowColour(230, 231, 182);
// Text colour of a channel's cell when isCellActive finds the field not in use for that channel.
const QColor kInactiveInk(217, 128, 255);

using PlanEditing::isTypedColumn;

// A cell menu's item is the value it writes, with a mnemonic marked in it for the keyboard.
QString valueOf(const QAction *item)
{
    // Every '&' is dropped, so "QAM12&8" gives "QAM128" and "&10 dB" gives "10 dB"; chooseMenuItem
    // compares with this value and MenuItemClick writes it into the cell.
    return item->text().remove(QLatin1Char('&'));
}

// Each item becomes one action whose text keeps its '&' mnemonic; the menu is parented to the
// window, which owns it from then on.
QMenu *makeMenu(QWidget *parent, const char *name, std::initializer_list<const char *> items)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    for (const char *item : items)
        menu->addAction(QLatin1String(item));
    return menu;
}

// Looked up when shown: the translator is installed after static construction.
QString windowCaption()
{
    // Used as the title of the new-plan window and as the caption of this window's questions and
    // warnings.
    return TChannelPlan::tr("Channel Plan");
}

} // namespace

namespace {

// The editor's title for a file: its name, not its whole path.
QString fileCaption(const QString &path)
{
    //: The channel plan editor's title: %1 is the file's name.
    return QCoreApplication::translate("TChannelPlan", "Channel Plan: %1")
        .arg(QFileInfo(path).fileName());
}

} // namespace

// The context is held by reference and must outlive the window; library may be null, and each use
// of m_library checks it first.
TChannelPlan::TChannelPlan(AppContext &context, LibraryView *library, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_library(library)
{
    FormCreate();
}

// Widgets are placed at fixed positions for a 726 by 503 window; fitTexts and GrowingWindow run
// last, once every child exists.
void TChannelPlan::FormCreate()
{
    setWindowTitle(windowCaption());
    resize(726, 503);
    setFont(Look::programFont());
    Look::fillBackground(this, Look::kPanelColour);

    // The grid comes first so that it is first in the focus chain.
    LlibreNou = new PlanGrid(this);
    LlibreNou->setObjectName(QStringLiteral("LlibreNou"));
    LlibreNou->setGeometry(8, 8, 710, 380);
    // The grid calls this for each cell it paints, counting the header row and header column as 0,
    // as LlibreNouDrawCell expects.
    LlibreNou->setDrawCell([this](QPainter *painter, int column, int row, const QRect &rect) {
        LlibreNouDrawCell(painter, column, row, rect);
    });
    connect(LlibreNou, &PlanGrid::pressed, this, &TChannelPlan::LlibreNouMouseDown);
    connect(LlibreNou, &PlanGrid::doubleClicked, this, &TChannelPlan::LlibreNouSecondPress);
    connect(LlibreNou, &PlanGrid::editorOpened, this, &TChannelPlan::LlibreNouGetEditText);
    connect(LlibreNou, &PlanGrid::editTextChanged, this, &TChannelPlan::LlibreNouSetEditText);
    connect(LlibreNou, &PlanGrid::enterPressed, this, &TChannelPlan::LlibreNouEnter);
    connect(LlibreNou, &PlanGrid::editCancelled, this, &TChannelPlan::LlibreNouEditCancelled);
    // The keyboard helper's indexes are shifted by one in both directions before they reach the
    // handlers, which number channels from row 1 and fields from column 1.
    GridKeyboard::attach(LlibreNou,
                         {[this](const QModelIndex &index) {
                              LlibreNouKeyMove(index.column() + 1, index.row() + 1);
                          },
                          [this](const QModelIndex &index) {
                              // The second callback's result tells the helper whether the key was
                              // handled; false leaves it to the grid, which then opens its editor.
                              return LlibreNouKeyActivate(index.column() + 1, index.row() + 1);
                          }});

    // A plan made from the published tables or a provider's list, and the list written back.
    const auto wideButton = [this](const QString &text, const char *name, int x) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        // The three wide buttons share the row at y 396, each 166 wide.
        push->setGeometry(x, 396, 166, 28);
        push->setAutoDefault(false);
        return push;
    };
    // The x positions 16, 188 and 360 leave a 6-pixel gap after each 166-pixel button.
    NewFromBandTable = wideButton(tr("New from &Band Table..."), "NewFromBandTable", 16);
    ImportChannelList = wideButton(tr("I&mport Channel List..."), "ImportChannelList", 188);
    ExportChannelList = wideButton(tr("E&xport Channel List..."), "ExportChannelList", 360);
    NewFromBandTable->setToolTip(tr("A new plan of channels from the published band tables"));
    ImportChannelList->setToolTip(tr("A new plan of the channels of a list (CSV)"));
    ExportChannelList->setToolTip(tr("Write the plan's channels as a list (CSV)"));
    connect(NewFromBandTable, &QPushButton::clicked, this, &TChannelPlan::NewFromBandTableClick);
    connect(ImportChannelList, &QPushButton::clicked, this,
            &TChannelPlan::ImportChannelListClick);
    connect(ExportChannelList, &QPushButton::clicked, this,
            &TChannelPlan::ExportChannelListClick);

    // Each caption sits at y 436, above its field at y 454, and is sized to its text.
    const auto label = [this](const QString &text, int x) {
        auto *caption = new QLabel(text, this);
        caption->move(x, 436);
        caption->adjustSize();
    };
    label(tr("Channel Plan Name"), 16);
    ChannelPlanName = new QLineEdit(this);
    ChannelPlanName->setObjectName(QStringLiteral("ChannelPlan"));
    ChannelPlanName->setGeometry(16, 454, 100, 22);
    // Five characters at most; the new plan's default name "CH--" has four.
    ChannelPlanName->setMaxLength(5);

    label(tr("Audio Mode"), 136);
    TipusAudio = new QComboBox(this);
    TipusAudio->setObjectName(QStringLiteral("TipusAudio"));
    TipusAudio->setGeometry(136, 454, 70, 22);
    TipusAudio->addItems({QStringLiteral("FM"), QStringLiteral("AM")});
    TipusAudio->setCurrentIndex(0);

    label(tr("Audio Frequency (MHz)"), 226);
    AudioFrequency = new QLineEdit(this);
    AudioFrequency->setObjectName(QStringLiteral("AudioFrequency"));
    AudioFrequency->setGeometry(226, 454, 60, 22);
    // The mask asks for one digit, a point and two digits, as in the default "5.50".
    AudioFrequency->setInputMask(QStringLiteral("9.99"));

    const auto button = [this](const QString &text, const char *name, int x) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setGeometry(x, 450, 88, 28);
        // Enter belongs to the grid's editor, never to a default button.
        push->setAutoDefault(false);
        return push;
    };
    //: Inserts a channel into the plan.
    InsertChannel = button(tr("&Insert"), "InsertChannel", 358);
    //: Deletes a channel of the plan.
    DeleteChannel = button(tr("&Delete"), "DeleteChannel", 446);
    // The four buttons start 88 apart at 358, 446, 534 and 622; the loop below narrows the first
    // three to 80, leaving 8-pixel gaps, while "Save as" stays 88 wide.
    SavePlan = button(tr("&Save"), "SavePlan", 534);
    SaveChannelPlan = button(tr("Save &as"), "SaveChannelPlan", 622);
    for (QPushButton *narrow : {InsertChannel, DeleteChannel, SavePlan})
        narrow->resize(80, narrow->height());
    // The platform's standard save key; the tooltip below shows it in the platform's own wording.
    SavePlan->setShortcut(QKeySequence::Save);
    //: %1 is the key that saves, as "Ctrl+S".
    SavePlan->setToolTip(
        tr("Save (%1)").arg(SavePlan->shortcut().toString(QKeySequence::NativeText)));
    InsertChannel->setToolTip(tr("Insert a channel after the current one"));
    DeleteChannel->setToolTip(tr("Delete the current channel"));
    SaveChannelPlan->setToolTip(tr("Save the plan under another name"));
    connect(InsertChannel, &QPushButton::clicked, this, &TChannelPlan::InsertChannelClick);
    connect(DeleteChannel, &QPushButton::clicked, this, &TChannelPlan::DeleteChannelClick);
    connect(SavePlan, &QPushButton::clicked, this, &TChannelPlan::SavePlanClick);
    connect(SaveChannelPlan, &QPushButton::clicked, this, &TChannelPlan::SaveChannelPlanClick);

    // The filter marks the plan modified when any of these boxes takes focus and keeps the plan
    // name to letters and digits.
    for (QWidget *box :
         {static_cast<QWidget *>(ChannelPlanName), static_cast<QWidget *>(AudioFrequency),
          static_cast<QWidget *>(TipusAudio)})
        box->installEventFilter(this);
    // textEdited and activated come only from the user, so the setText and setCurrentIndex calls
    // in showEvent do not mark the plan modified.
    connect(ChannelPlanName, &QLineEdit::textEdited, this, &TChannelPlan::setModified);
    connect(AudioFrequency, &QLineEdit::textEdited, this, &TChannelPlan::setModified);
    connect(TipusAudio, &QComboBox::activated, this, &TChannelPlan::setModified);

    Annex = makeMenu(this, "Annex", {"&DVB", "&B", "&C"});
    Modulacio = makeMenu(this, "Modulacio", {"QAM&16", "QAM&32", "QAM&64", "QAM12&8", "QAM&256"});
    Atenuador
        = makeMenu(this, "Atenuador",
                   {"&AUTO", "&0 dB", "&10 dB", "&20 dB", "&30 dB", "&40 dB", "&50 dB", "&60 dB"});
    // Every item of the three menus calls MenuItemClick with its own menu, and the grid's viewport
    // is repainted each time one of them is about to show.
    for (QMenu *menu : {Annex, Modulacio, Atenuador}) {
        for (QAction *item : menu->actions())
            connect(item, &QAction::triggered, this,
                    [this, menu, item] { MenuItemClick(menu, item); });
        connect(menu, &QMenu::aboutToShow, LlibreNou->viewport(), qOverload<>(&QWidget::update));
    }

    // A translation may be longer than the text the window was laid out for; the window's first
    // size, which GrowingWindow keeps as its least, must hold it.
    fitTexts(this);

    // The grid takes the room the window grows by; the plan's fields stay under it on the left,
    // the buttons under its right edge.
    auto *growing = new GrowingWindow(this);
    // Only direct children are walked, so the grid's own inner widgets are left out; the grid
    // itself is skipped here and registered to grow at the end.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != LlibreNou && child->y() > LlibreNou->geometry().bottom())
            growing->follow(child, {0, 1, 0, 0});
    }
    for (QWidget *button : {InsertChannel, DeleteChannel, SavePlan, SaveChannelPlan})
        growing->follow(button, {1, 1, 0, 0});
    growing->follow(LlibreNou, {0, 0, 1, 1});
}

// Only the path is recorded; the file is read in showEvent, so this must come before the window is
// shown.
void TChannelPlan::openFile(const QString &path)
{
    m_filePath = path;
    m_hasFile = true;
}

// With no file, showEvent fills one default channel, the name "CH--" and the frequency "5.50".
void TChannelPlan::openNewPlan()
{
    m_filePath.clear();
    m_hasFile = false;
}

::ChannelPlan TChannelPlan::plan() const
{
    ::ChannelPlan plan;
    // The plan is read from the widgets as they stand; a text still being typed reaches the cells
    // through LlibreNouSetEditText without being checked, which is why the save and export paths
    // settle the edit first.
    plan.name = ChannelPlanName->text();
    plan.audioMode = TipusAudio->currentText();
    plan.audioFrequency = AudioFrequency->text();
    plan.channels = LlibreNou->cells().channels();
    // The count is taken from the channels themselves, so it always matches the rows written.
    plan.channelCount = static_cast<int>(plan.channels.size());
    return plan;
}

QString TChannelPlan::cell(int column, int row) const
{
    return LlibreNou->cell(column, row);
}

int TChannelPlan::channelCount() const
{
    return LlibreNou->channelCount();
}

QMenu *TChannelPlan::openMenu() const
{
    // m_lastMenu is set by openCellMenu; once that menu has closed this gives null.
    return m_lastMenu && m_lastMenu->isVisible() ? m_lastMenu : nullptr;
}

// Finds the item of the open menu whose text without '&' equals caption, as "QAM128"; a disabled
// match, no open menu or no match gives false and the menu stays as it was.
bool TChannelPlan::chooseMenuItem(const QString &caption)
{
    QMenu *menu = openMenu();
    if (!menu)
        return false;
    for (QAction *item : menu->actions()) {
        if (valueOf(item) != caption)
            continue;
        if (!item->isEnabled())
            return false;
        // The menu is closed before the item fires, so MenuItemClick runs with no menu open.
        menu->close();
        item->trigger();
        return true;
    }
    return false;
}

void TChannelPlan::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as the window coming back from being minimised, keeps the plan and
    // the edits as they are; only a show asked for by the program reloads.
    if (event->spontaneous())
        return;
    m_modified = false;
    // Insert and Delete stay off until a left press on a cell or a key move selects one.
    InsertChannel->setEnabled(false);
    DeleteChannel->setEnabled(false);
    if (m_hasFile) {
        setWindowTitle(fileCaption(m_filePath));
        ::ChannelPlan loaded;
        // loaded starts from the boxes' current values and an empty channel list before
        // Ch6File::load fills it from the file.
        loaded.name = ChannelPlanName->text();
        loaded.audioMode = TipusAudio->currentText();
        loaded.audioFrequency = AudioFrequency->text();
        // A file without a plan header shows no channels.
        loaded.channelCount = 0;
        loaded.channels.clear();
        Ch6File::load(m_filePath, loaded);
        ChannelPlanName->setText(loaded.name);
        const int mode = TipusAudio->findText(loaded.audioMode);
        // A mode that is neither "FM" nor "AM" is not found (-1), and the box keeps its current
        // choice.
        if (mode >= 0)
            TipusAudio->setCurrentIndex(mode);
        AudioFrequency->setText(loaded.audioFrequency);
        // The grid shows as many rows as the header announced, filled or not.
        loaded.channels.resize(std::max(loaded.channelCount, 0));
        LlibreNou->cells().setChannels(loaded.channels);
    } else {
        // A new plan starts with exactly one channel, the default one.
        LlibreNou->cells().setChannels({Channel::defaults()});
        AudioFrequency->setText(QStringLiteral("5.50"));
        ChannelPlanName->setText(QStringLiteral("CH--"));
    }
    LlibreNou->setFocus();
}

void TChannelPlan::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Only a hide asked for by the program, such as closing through reject, lets the library
    // update its buttons.
    if (!event->spontaneous() && m_library)
        m_library->updateLibraryButtons();
}

bool TChannelPlan::eventFilter(QObject *object, QEvent *event)
{
    // Any focus on one of the three boxes, by Tab or by click, counts as a change even if nothing
    // is then typed.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back to the window or out of a pop-up is no entering of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            setModified();
    } else if (object == ChannelPlanName && event->type() == QEvent::KeyPress) {
        // The plan name takes letters and digits only; what a file brings stays as it is.
        const auto *key = static_cast<QKeyEvent *>(event);
        // A paste key is eaten, so text with other characters cannot come in through the clipboard
        // shortcut.
        if (key->matches(QKeySequence::Paste))
            return true;
        const QString text = key->text();
        // Only single printable characters are checked: '-' or a space is refused, 'B' or '7'
        // passes, and keys with no printable text, such as Backspace or the arrows, go through.
        if (text.size() == 1 && text.front().isPrint()) {
            const char16_t c = text.front().unicode();
            const bool letterOrDigit
                = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (!letterOrDigit)
                return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

bool TChannelPlan::isSmallerFamily() const
{
    // The model code in the run settings decides which fields a channel uses and how the plan is
    // saved.
    return Models::isSmallerFamily(m_context.settings.ModelCode);
}

bool TChannelPlan::isCellActive(int column, int row) const
{
    // Header cells and anything outside the plan's fields and channels are never active.
    if (column < 1 || column > kChannelFields || row < 1 || row > channelCount())
        return false;
    return isFieldInUse(LlibreNou->cells().channels()[row - 1], column, isSmallerFamily());
}

int TChannelPlan::selectedChannelRow() const
{
    // With no channels the answer is 0; otherwise row 0 (a header or nothing chosen) gives 1 and a
    // row past the end gives the last, so with 5 channels row 0 gives 1 and row 9 gives 5.
    const int count = channelCount();
    if (count == 0)
        return 0;
    return std::clamp(m_selectedRow, 1, count);
}

void TChannelPlan::LlibreNouDrawCell(QPainter *painter, int column, int row,
                                     const QRect &rect) const
{
    // Header cells are never drawn in the inactive colour.
    const bool fixed = column == 0 || row == 0;
    QColor background = Qt::white;
    QColor ink = Qt::black;
    if (fixed)
        background = kFixedCellColour;
    else if (row == m_selectedRow)
        background = kSelectedRowColour;
    if (!fixed && !isCellActive(column, row))
        ink = kInactiveInk;

    painter->save();
    painter->fillRect(rect, background);
    // The weight is set either way: left unset it would follow the grid's bold font.
    QFont font = Look::programFont();
    font.setBold(fixed);
    painter->setFont(font);
    painter->setPen(ink);
    const QString text = LlibreNou->cell(column, row);
    const QFontMetrics metrics(font);
    // The text is centred across the cell; the baseline is 2 pixels plus the ascent below the
    // cell's top.
    const int x = rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2;
    painter->drawText(QPoint(x, rect.top() + 2 + metrics.ascent()), text);
    painter->restore();
}

bool TChannelPlan::completePendingEdit()
{
    // Nothing to do unless an editor was opened and something was typed in it since;
    // LlibreNouSetEditText sets m_pendingEdit on each change.
    if (!m_editing || !m_pendingEdit)
        return true;
    const QString text = *m_pendingEdit;
    // The pending text is taken once, so a second call for the same typing does nothing; m_editing
    // is left as it is.
    m_pendingEdit.reset();
    setModified();
    // A nonzero result is a message code: it is shown, the cell gets back the text it had when
    // editing began, and the caller learns that the edit was refused.
    const int code = checkField(text, m_selectedColumn);
    if (code != 0) {
        m_context.messages.ShowMessageCode(code);
        LlibreNou->setCell(m_selectedColumn, m_selectedRow, m_savedText);
        return false;
    }
    LlibreNou->setCell(m_selectedColumn, m_selectedRow, formatField(text, m_selectedColumn));
    // A stored value may change the fields tied to it in the same channel.
    updateCoupledFrequency(m_selectedColumn, m_selectedRow);
    return true;
}

void TChannelPlan::selectCell(int column, int row)
{
    m_selectedColumn = column;
    m_selectedRow = row;
    // Typing is allowed only in a column that takes text and is in use for that channel.
    m_editAllowed = isCellActive(column, row) && isTypedColumn(column);
    LlibreNou->selectCell(column, row, m_editAllowed);
}

bool TChannelPlan::selectPressedCell(int column, int row, const QPoint &globalPos)
{
    // A negative column or row is a press outside the cells; the caller then does nothing more.
    if (column < 0 || row < 0)
        return false;
    selectCell(column, row);
    // Only an active cell opens a menu, and openCellMenu opens one only for the annex, modulation
    // and attenuator columns.
    if (isCellActive(column, row))
        openCellMenu(column, row, globalPos);
    return true;
}

bool TChannelPlan::openCellMenu(int column, int row, const QPoint &globalPos)
{
    QMenu *menu = nullptr;
    if (column == ColAnnex) {
        menu = Annex;
    } else if (column == ColMod) {
        menu = Modulacio;
        // The modulation items are enabled for the annex written in that row, so each opening
        // reflects the row's current annex.
        const QString annex = LlibreNou->cell(ColAnnex, row);
        for (QAction *item : Modulacio->actions())
            item->setEnabled(PlanEditing::offersModulation(annex, valueOf(item)));
    } else if (column == ColAtt) {
        menu = Atenuador;
    }
    if (!menu)
        return false;
    // Remembered so that openMenu and chooseMenuItem can reach the menu while it is open.
    m_lastMenu = menu;
    menu->popup(globalPos);
    return true;
}

void TChannelPlan::invertCell(int column, int row)
{
    if (row < 1 || row > channelCount())
        return;
    // Only the status and mode fields toggle on a press; other columns, and rows outside the plan
    // such as the header row, are left alone.
    if (column == ColStatus || column == ColMode)
        LlibreNou->setCell(column, row, PlanEditing::pressed(column, LlibreNou->cell(column, row)));
}

void TChannelPlan::LlibreNouMouseDown(int column, int row, Qt::MouseButton button,
                                      const QPoint &globalPos)
{
    const bool left = button == Qt::LeftButton;
    // The selection before the press tells whether this press lands on the cell already selected.
    const QPoint before(m_selectedColumn, m_selectedRow);
    // A right press leaves the text being typed unchecked; a left press checks and stores it
    // first, and a refused edit blocks the toggle and the enabling of Insert and Delete below.
    const bool editKept = left ? completePendingEdit() : true;
    if (!selectPressedCell(column, row, globalPos))
        return;
    if (left && editKept) {
        InsertChannel->setEnabled(true);
        DeleteChannel->setEnabled(true);
        invertCell(column, row);
    }
    // Any press inside the grid, left or right, marks the plan modified.
    setModified();
    LlibreNou->viewport()->update();
    // A press on the cell already selected starts typing into it.
    if (left && before == QPoint(column, row) && m_editAllowed)
        LlibreNou->openEditor();
}

void TChannelPlan::LlibreNouSecondPress(int column, int row, Qt::MouseButton button,
                                        const QPoint &globalPos)
{
    const QPoint before(m_selectedColumn, m_selectedRow);
    // The first press of the double-click has already selected the cell, so before usually equals
    // it and the editor may open below.
    if (!selectPressedCell(column, row, globalPos))
        return;
    const bool left = button == Qt::LeftButton;
    // A double-click on a header inverts that field of every channel, each for itself.
    if (left && m_selectedRow == 0) {
        for (int channelRow = 1; channelRow <= channelCount(); ++channelRow)
            invertCell(m_selectedColumn, channelRow);
    }
    setModified();
    LlibreNou->viewport()->update();
    if (left && before == QPoint(column, row) && m_editAllowed)
        LlibreNou->openEditor();
}

void TChannelPlan::LlibreNouKeyMove(int column, int row)
{
    // As a press does: what was typed is checked and stored first, then the cell moves. Nothing
    // is inverted and no menu opens; the keys for that are Enter, F2 and Space.
    LlibreNou->finishEditing();
    // A refused text has already been put back by completePendingEdit; the move goes ahead
    // whatever it returns.
    completePendingEdit();
    m_editing = false;
    selectCell(column, row);
    InsertChannel->setEnabled(true);
    DeleteChannel->setEnabled(true);
    LlibreNou->viewport()->update();
}

bool TChannelPlan::LlibreNouKeyActivate(int column, int row)
{
    if (isTypedColumn(column))
        return false; // the grid opens the in-place editor
    // An inactive cell swallows the key: true means handled, so the grid opens no editor there.
    if (!isCellActive(column, row))
        return true;
    if (column == ColStatus || column == ColMode) {
        invertCell(column, row);
        setModified();
        LlibreNou->viewport()->update();
        return true;
    }
    // The menu opens just under the cell, from its bottom-left corner mapped to screen
    // coordinates.
    const QRect cell = LlibreNou->cellRect(column, row);
    if (openCellMenu(column, row, LlibreNou->viewport()->mapToGlobal(cell.bottomLeft())))
        setModified();
    return true;
}

void TChannelPlan::LlibreNouEditCancelled()
{
    // Escape: the cell gets back the text it had when editing began.
    if (!m_editing)
        return;
    // m_pendingEdit is dropped too, so a later completePendingEdit does not store the cancelled
    // text.
    m_editing = false;
    m_pendingEdit.reset();
    LlibreNou->setCell(m_selectedColumn, m_selectedRow, m_savedText);
    LlibreNou->viewport()->update();
}

void TChannelPlan::LlibreNouGetEditText()
{
    // This text is what Escape or a refused check puts back.
    m_savedText = LlibreNou->cell(m_selectedColumn, m_selectedRow);
    // Pending text is cleared so that only what is typed in this editor counts.
    m_pendingEdit.reset();
    m_editing = true;
}

void TChannelPlan::LlibreNouSetEditText(const QString &text)
{
    // Each change is stored and written straight into the cell so the grid shows it; checking
    // waits for Enter, a move, a press or a button.
    m_pendingEdit = text;
    LlibreNou->setCell(m_selectedColumn, m_selectedRow, text);
}

void TChannelPlan::LlibreNouEnter()
{
    // Enter counts only in an open editor; the selected cell may have moved on since editing
    // began elsewhere.
    if (!m_editing || !LlibreNou->isEditorOpen())
        return;
    // The edit state is cleared before checking, so a later completePendingEdit does nothing for
    // this text.
    m_editing = false;
    m_pendingEdit.reset();
    LlibreNou->finishEditing();
    // The text is read back from the cell after finishEditing, which may have written the editor's
    // last text into it.
    const QString text = LlibreNou->cell(m_selectedColumn, m_selectedRow);
    setModified();
    const int code = checkField(text, m_selectedColumn);
    if (code != 0) {
        m_context.messages.ShowMessageCode(code);
        LlibreNou->setCell(m_selectedColumn, m_selectedRow, m_savedText);
    } else {
        LlibreNou->setCell(m_selectedColumn, m_selectedRow, formatField(text, m_selectedColumn));
        updateCoupledFrequency(m_selectedColumn, m_selectedRow);
    }
    // Focus goes back to the grid whether the text was kept or refused.
    LlibreNou->setFocus();
    LlibreNou->viewport()->update();
}

void TChannelPlan::applyChanges(int row, const QList<PlanEditing::CellChange> &changes)
{
    // Each change is written into the one given row; an empty list changes nothing.
    for (const PlanEditing::CellChange &change : changes)
        LlibreNou->setCell(change.column, row, change.text);
}

void TChannelPlan::updateCoupledFrequency(int column, int row)
{
    // PlanEditing works out the changes from the edited column and a reader of the same row's
    // cells, and returns them for applyChanges to write.
    applyChanges(row, PlanEditing::coupledFrequency(column, [this, row](int field) {
                     return cell(field, row);
                 }));
}

void TChannelPlan::MenuItemClick(QMenu *menu, QAction *item)
{
    // The menu acts on the selected row, not on the row where it opened; a header row or no
    // selection does nothing.
    const int row = m_selectedRow;
    if (row < 1 || row > channelCount())
        return;
    // Any menu other than Annex or Modulacio is taken as the attenuator menu.
    const int column = menu == Annex ? ColAnnex : menu == Modulacio ? ColMod : ColAtt;
    // The choice can change more than its own cell, so the changes are returned as a list, for
    // instance a new annex may touch other fields of the row.
    applyChanges(row, PlanEditing::menuChoice(column, valueOf(item), [this, row](int field) {
                     return cell(field, row);
                 }));
    setModified();
    LlibreNou->viewport()->update();
}

void TChannelPlan::InsertChannelClick()
{
    // Settle the cell being typed into before rows move under it.
    LlibreNou->finishEditing();
    completePendingEdit();
    setModified();
    // The plan counts as modified even when the insert is refused here.
    if (channelCount() >= kMaxPlanChannels) {
        m_context.messages.ShowMessageCode(ResultCode::UnableToInsertChannel);
        return;
    }
    // The new channel follows the selected one.
    LlibreNou->cells().insertChannel(selectedChannelRow(), Channel::defaults());
    LlibreNou->viewport()->update();
}

void TChannelPlan::DeleteChannelClick()
{
    LlibreNou->finishEditing();
    completePendingEdit();
    setModified();
    // A plan keeps at least one channel.
    if (channelCount() <= 1)
        return;
    // The selected row made zero-based; with nothing selected the clamp gives row 1, so the first
    // channel goes.
    LlibreNou->cells().removeChannel(selectedChannelRow() - 1);
    LlibreNou->viewport()->update();
}

QString TChannelPlan::askSavePath()
{
    const QString directory = m_context.settings.ChannelDirectory;
    // The channel directory is created first so the dialog can open in it.
    if (!directory.isEmpty())
        QDir().mkpath(directory);
    Interaction::FileDialog dialog;
    dialog.title = tr("Save a Channel Plan");
    dialog.directory = directory;
    // The current file, if any, is offered as the name; an empty answer means the dialog was
    // cancelled, which every caller checks.
    dialog.fileName = m_filePath;
    dialog.filter = QStringLiteral("*.ch6");
    dialog.defaultExtension = QStringLiteral("ch6");
    dialog.confirmOverwrite = true;
    return m_context.interaction.saveFile(dialog);
}

bool TChannelPlan::writePlan(const QString &path)
{
    // The model family is passed on so the file is written in the form that family uses.
    if (Ch6File::save(path, plan(), isSmallerFamily()))
        return true;
    // Saying nothing would let the window close over edits that were never written.
    m_context.messages.ShowSaveFailure(ResultCode::UnableToSaveFile, path);
    // The plan stays modified, so closing the window asks again.
    m_modified = true;
    return false;
}

void TChannelPlan::SavePlanClick()
{
    // A plan not yet in a file is named first, as "Save as" does.
    if (!m_hasFile) {
        SaveChannelPlanClick();
        return;
    }
    LlibreNou->finishEditing();
    completePendingEdit();
    if (!writePlan(m_filePath))
        return;
    // Marked unmodified only after the write succeeded.
    m_modified = false;
    if (m_library) {
        m_library->enableLibraryEdit();
        m_library->refreshLibraryList();
    }
}

void TChannelPlan::SaveChannelPlanClick()
{
    LlibreNou->finishEditing();
    completePendingEdit();
    const QString path = askSavePath();
    // A cancelled dialog or a failed write keeps the old path, title and state.
    if (path.isEmpty() || !writePlan(path))
        return;
    m_filePath = path;
    m_hasFile = true;
    m_modified = false;
    setWindowTitle(fileCaption(path));
    if (m_library) {
        m_library->enableLibraryEdit();
        m_library->refreshLibraryList();
    }
}

bool TChannelPlan::replacePlan(const QList<Channel> &channels, const QString &audioFrequency)
{
    // Unsaved changes are replaced only after the user says Yes; any other answer leaves the plan
    // and returns false.
    if (m_modified) {
        //: The plan in the editor was changed; a new plan would take its place.
        const auto answer = m_context.interaction.ask(
            windowCaption(), tr("The plan has changes that are not saved. Replace it by the new "
                                "plan?"),
            Interaction::Buttons::YesNo, Interaction::Icon::Warning);
        if (answer != Interaction::Answer::Yes)
            return false;
    }
    LlibreNou->cells().setChannels(channels);
    // An empty frequency keeps the box's value; the channel list import passes an empty one.
    if (!audioFrequency.isEmpty())
        AudioFrequency->setText(audioFrequency);
    // The new plan is no longer the file it came from: saving must not write over that file
    // without the user choosing it.
    m_filePath.clear();
    m_hasFile = false;
    setWindowTitle(windowCaption());
    // The selection goes back to the headers, so the next press is never taken for a second press
    // on the same cell and Insert or Delete fall back to row 1.
    m_selectedColumn = 0;
    m_selectedRow = 0;
    // The new plan counts as modified, so closing the window asks to save it.
    m_modified = true;
    LlibreNou->viewport()->update();
    return true;
}

void TChannelPlan::NewFromBandTableClick()
{
    LlibreNou->finishEditing();
    completePendingEdit();
    TNewFromBandTable dialog(m_context, this);
    // If m_runBandTableDialog is set, it runs the dialog in place of exec and says whether a plan
    // was made.
    const bool filled = m_runBandTableDialog ? m_runBandTableDialog(dialog)
                                             : dialog.exec() == QDialog::Accepted;
    if (filled)
        replacePlan(dialog.plan().channels, dialog.plan().audioFrequency);
}

void TChannelPlan::ImportChannelListClick()
{
    LlibreNou->finishEditing();
    completePendingEdit();
    Interaction::FileDialog open;
    open.title = tr("Import a Channel List");
    open.directory = m_context.settings.ChannelDirectory;
    //: The file filter of channel lists; "(*.csv)" stays as it is.
    open.filter = tr("Channel lists (*.csv)") + QStringLiteral("|*.csv");
    open.defaultExtension = QStringLiteral("csv");
    open.mustExist = true;
    const QString path = m_context.interaction.openFile(open);
    if (path.isEmpty())
        return;
    ChannelList::Import list;
    // Checks run in this order: an unreadable file, more rows than a plan holds, no usable
    // channel, then rows with problems, which the user may accept.
    if (!ChannelList::readFile(path, list)) {
        m_context.messages.ShowFileMessage(ResultCode::UnableToOpenFile, path);
        return;
    }
    // list.rows is tested before the channels, so a list that is too long is refused even when
    // fewer of its rows are usable.
    if (list.rows > kMaxPlanChannels) {
        m_context.interaction.showMessage(windowCaption(), ChannelList::tooManyText(list.rows),
                                          Interaction::Icon::Warning);
        return;
    }
    if (list.channels.isEmpty()) {
        QStringList lines;
        for (const ChannelList::Problem &problem : list.problems)
            lines << ChannelList::problemText(problem);
        // With no channel, every problem is shown, one per line, under the message.
        m_context.messages.ShowMessageCode(ResultCode::NoChannel, lines.join(QLatin1Char('\n')));
        return;
    }
    if (!list.problems.isEmpty()) {
        // The 15 is passed on to questionText along with the list.
        const auto answer = m_context.interaction.ask(windowCaption(),
                                                      ChannelList::questionText(list, 15),
                                                      Interaction::Buttons::YesNo,
                                                      Interaction::Icon::Warning);
        if (answer != Interaction::Answer::Yes)
            return;
    }
    replacePlan(list.channels, {});
}

void TChannelPlan::ExportChannelListClick()
{
    LlibreNou->finishEditing();
    completePendingEdit();
    Interaction::FileDialog save;
    save.title = tr("Export a Channel List");
    save.directory = m_context.settings.ChannelDirectory;
    // The suggested name is the plan file's name up to its last suffix with ".csv" added:
    // "ABC.ch6" gives "ABC.csv" and "a.b.ch6" gives "a.b.csv"; with no file nothing is suggested.
    save.fileName = m_hasFile ? QFileInfo(m_filePath).completeBaseName() + QStringLiteral(".csv")
                              : QString();
    save.filter = tr("Channel lists (*.csv)") + QStringLiteral("|*.csv");
    save.defaultExtension = QStringLiteral("csv");
    save.confirmOverwrite = true;
    const QString path = m_context.interaction.saveFile(save);
    if (path.isEmpty())
        return;
    // The channels are taken from the grid as it stands, after the pending edit was settled.
    if (!ChannelList::save(path, plan().channels))
        m_context.messages.ShowMessageCode(ResultCode::UnableToSaveFile);
}

void TChannelPlan::reject()
{
    // Closing by Escape or by the window's close button comes here; an unchanged plan closes
    // without a question.
    if (!m_modified) {
        QDialog::reject();
        return;
    }
    //: Closing a plan that was changed: save it first? Asked as the viewer asks.
    const auto answer = m_context.interaction.ask(
        windowCaption(), tr("The channel plan has changed. Save it?"),
        Interaction::Buttons::SaveDiscardCancel, Interaction::Icon::Question);
    // Discard closes without writing; Cancel, or any other answer, keeps the window open.
    bool close = answer == Interaction::Answer::Save || answer == Interaction::Answer::Discard;
    if (answer == Interaction::Answer::Save) {
        if (m_library)
            m_library->enableLibraryEdit();
        LlibreNou->finishEditing();
        completePendingEdit();
        if (m_hasFile) {
            // A failed write shows its message and keeps the window open.
            close = writePlan(m_filePath);
        } else if (const QString path = askSavePath(); !path.isEmpty()) {
            close = writePlan(path);
            if (close) {
                m_filePath = path;
                m_hasFile = true;
            }
        }
        if (close)
            m_modified = false;
    }
    // The library list is refreshed after every question, whatever the answer.
    if (m_library)
        m_library->refreshLibraryList();
    if (close)
        QDialog::reject();
}
