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

    // The line under the message of a failed exchange (what was seen, what became of the meter,
    // what to do next); it returns nothing for a code it has no line for. Set where the link is
    // wired, as this floor knows no link.
    void setFailureDetail(std::function<QString(int code)> detail) { m_detail = std::move(detail); }
    // The code's message with that line under it; empty for a code without a message.
    QString messageWithDetail(int code) const;

    // Shows what the code calls for: nothing for a code without a message; for -96 first the
    // offer to search the instrument again.
    void ShowMessageCode(int code);
    // The same with details the user may open under the message (the ports a search tried).
    void ShowMessageCode(int code, const QString &details);
    // The code's message with a line of its own under it ("the meter runs its new program").
    void ShowMessageWithLine(int code, const QString &line);
    // The message of a file that could not be written, naming it and saying why when the
    // system can tell: another program holds it (or it is read-only), or its folder refuses.
    void ShowSaveFailure(int code, const QString &path);
    // The message of a file that could not be opened, naming the file and the folder it was
    // looked for in under the code's text.
    void ShowFileMessage(int code, const QString &path);

    Interaction &interaction() { return m_interaction; }

private:
    Interaction &m_interaction;
    std::function<void()> m_reconnect;
    std::function<QString(int)> m_detail;
};
