#pragma once

// What the channel plan editor asks of the window that opened it: the group editor's library
// list and the buttons that depend on it. The editor works without one (nothing is asked then).
class LibraryView
{
public:
    virtual ~LibraryView() = default;

    // Reread the library folder: a plan may have been saved into it.
    virtual void refreshLibraryList() = 0;
    // A plan exists to edit: enable the library "Edit" button.
    virtual void enableLibraryEdit() = 0;
    // The editor is going away: with an empty library disable "<<" and library "Edit",
    // otherwise select the first entry.
    virtual void updateLibraryButtons() = 0;
};
