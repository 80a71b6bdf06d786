#pragma once

#include "link/Identification.h"

struct AppContext;
struct RunSettings;

// What the main window does for the interactive search besides the labels the port search
// writes: the please-wait window with the hourglass, and the commands locked while it runs.
class SearchView : public IdentificationView
{
public:
    virtual void showWait(bool shown) = 0;
    // The four tool buttons and the five top-level menus, together.
    virtual void enableCommands(bool enabled) = 0;
    // The port label as shown, for putting it back after a cancelled search.
    virtual QString portLabel() const { return {}; }
    virtual bool portLabelFailed() const { return false; }
};

// The "Model" tool button (and "Proceed" in the retry window): searches the ports, tells the
// user what was found and leaves the window usable again whatever happens. A search that finds
// nothing lists the ports it tried under its message; one that finds the meter remembers its
// port in "st.stg" for the next start; one cancelled from the wait window changes nothing and
// shows nothing. Returns the search's result (1, -254, -1 or -98).
int runInteractiveSearch(AppContext &context, SearchView &view);

// Writes ActivePort into the base directory's "st.stg", the file's other lines unchanged, so the
// next search tries it first. False when the file cannot be written.
bool rememberPort(const RunSettings &settings);
