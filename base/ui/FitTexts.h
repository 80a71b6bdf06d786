// Makes room in a window of controls at fixed places for texts longer than the ones it was laid
// out for, as translations are.
#pragma once

#include <QList>

class QWidget;

// Widens every label, button, check box, group box and list of choices of `window` placed by hand (not by a layout)
// whose text no longer fits. What stands to the right of a widened control moves right with it,
// column by column, so rows stay aligned; a control grows into free room before it pushes
// anything. A control a layout places keeps a fixed width it was given unless its text needs more.
// Parents and the window grow to hold their controls. Call once the texts are set and
// before a GrowingWindow takes the window's size.
void fitTexts(QWidget *window);

// The controls under `window`, shown with it, whose text is wider than they are.
QList<QWidget *> clippedTexts(QWidget *window);

// The width a control needs to show its whole text; 0 for one without a text of its own.
int textWidthNeeded(const QWidget *control);
