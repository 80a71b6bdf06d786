#pragma once

#include "link/Identification.h"

struct AppContext;

// What the main window does for the interactive search besides the labels the port search
// writes: the please-wait window with the hourglass, and the commands locked while it runs.
class SearchView : public IdentificationView
{
public:
    virtual void showWait(bool shown) = 0;
    // The four tool buttons and the five top-level menus, together.
    virtual void enableCommands(bool enabled) = 0;
};

// The "Model" tool button (and "Proceed" in the retry window): searches the ports, tells the
// user what was found and leaves the window usable again whatever happens. Returns the search's
// result (1, -254 or -1).
int runInteractiveSearch(AppContext &context, SearchView &view);
