#pragma once

#include <QString>

struct AppContext;

// The open dialog's filter for the firmware files of a model, in the program's "text|pattern"
// form; empty for an unknown model.
QString upgradeFileFilter(int modelCode);

// "Add Upgrade File": copies a firmware file the user picks into the firmware folder, as text.
// 0 when nothing was picked, 1 when copied, or the code it showed: -251 the folder already holds
// a file of that name (left untouched), -88 the picked file cannot be read, -93 the copy cannot
// be written. The firmware folder is made first, so that the dialog opens in it. `copiedName`
// receives the name of the file copied.
int addUpgradeFile(AppContext &context, QString *copiedName = nullptr);
