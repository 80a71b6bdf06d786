#pragma once

#include "base/Interaction.h"

#include <functional>

// The one routine every part hands its result codes to.
class Messages
{
public:
    explicit Messages(Interaction &interaction)
        : m_interaction(interaction)
    { }

    // What "Proceed" in the retry window runs: the interactive port search of the main window.
    void setReconnect(std::function<void()> search) { m_reconnect = std::move(search); }

    // Shows what the code calls for: nothing for a code without a message; for -96 first the
    // offer to search the instrument again.
    void ShowMessageCode(int code);
    // The same with details the user may open under the message (the ports a search tried).
    void ShowMessageCode(int code, const QString &details);
    // The message of a file that could not be opened, naming the file and the folder it was
    // looked for in under the code's text.
    void ShowFileMessage(int code, const QString &path);

    Interaction &interaction() { return m_interaction; }

private:
    Interaction &m_interaction;
    std::function<void()> m_reconnect;
};
