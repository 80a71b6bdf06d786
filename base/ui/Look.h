#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

// The colours and the font that make every window read as one program.
namespace Look {

inline const QColor kWindowColour(128, 128, 64); // main window, retry window
inline const QColor kPanelColour(219, 215, 162); // panels, dialogs, editors, viewers

// 8-point sans serif, the program's one font.
QFont programFont();
QFont boldFont();
// Fills the widget's background with the colour.
void fillBackground(QWidget *widget, const QColor &colour);
// Makes the pictures built into the window library available; any number of calls.
void useResources();
// The program's icon, drawn from its resources at the usual sizes.
QIcon programIcon();
// A window of the program: its font and its background.
void dressWindow(QWidget *window, const QColor &background);

} // namespace Look
