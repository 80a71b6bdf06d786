#pragma once

#include <QModelIndex>
#include <functional>

class QAbstractItemView;

// Keyboard use of a grid, the same in every window: attach it once after the view has its model.
//
//     GridKeyboard::attach(grid);                 // read-only or plain editable grid
//     GridKeyboard::attach(grid, {moveTo, activate});  // a grid whose window tracks its cell
//
// Arrow keys, Tab / Shift+Tab (row by row; past the last cell focus leaves the grid), Home / End
// (Ctrl: first / last cell), Page Up / Page Down move the current cell, which is framed so that
// it can be seen whatever the grid draws. On an editable cell (ItemIsEditable and edit triggers
// set) Enter and F2 open the in-place editor and typing starts it with the typed text; inside
// the editor Enter commits and Escape cancels as the view's delegate does. A read-only grid only
// moves: Enter reaches the view as usual (its `activated` signal) and the window.
namespace GridKeyboard {

struct Hooks
{
    // Makes `index` the current cell; without it the view's setCurrentIndex. A window that keeps
    // its own idea of the selected cell moves it here.
    std::function<void(const QModelIndex &index)> moveTo;
    // Enter, F2 or Space on the current cell before any editing: true when the window did
    // something with it (a toggle, a menu), which then stops there.
    std::function<bool(const QModelIndex &index)> activate;
};

void attach(QAbstractItemView *view, Hooks hooks = {});

// Where a key would move the current cell from `from` (no move: `from`; leaving the grid: an
// invalid index). Exposed for tests.
QModelIndex target(const QAbstractItemView *view, const QModelIndex &from, int key,
                   Qt::KeyboardModifiers modifiers);

} // namespace GridKeyboard
