#pragma once

#include <QString>

// While it lives, the console shows the program's output, which is UTF-8, as UTF-8. On Windows
// the console's output code page is switched to UTF-8 and put back afterwards (also on Ctrl+C),
// as cmd and PowerShell otherwise show Spanish and Catalan texts garbled. Elsewhere nothing.
class ConsoleUtf8
{
public:
    ConsoleUtf8();
    ~ConsoleUtf8();
    ConsoleUtf8(const ConsoleUtf8 &) = delete;
    ConsoleUtf8 &operator=(const ConsoleUtf8 &) = delete;
};

// Prints text for the user of a window program started from a console: to its output when that
// is a console, a file or a pipe; on Windows, where a window program has no console of its own,
// to the console it was started from, else in a message box. `error` picks stderr and the box's
// icon.
void printForUser(const QString &text, bool error);
