#include "app/Console.h"

#include <QtGlobal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

namespace {

// The console's code page before the program changed it; 0 when unchanged.
UINT previousCodePage = 0;

void restore()
{
    if (previousCodePage != 0)
        SetConsoleOutputCP(previousCodePage);
    previousCodePage = 0;
}

BOOL WINAPI onBreak(DWORD)
{
    restore();
    return FALSE; // and the usual end of the program
}

} // namespace

ConsoleUtf8::ConsoleUtf8()
{
    const UINT current = GetConsoleOutputCP();
    // 0: no console (output into a file or a pipe), where the bytes go through unchanged.
    if (current == 0 || current == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8))
        return;
    previousCodePage = current;
    SetConsoleCtrlHandler(onBreak, TRUE);
}

ConsoleUtf8::~ConsoleUtf8()
{
    if (previousCodePage == 0)
        return;
    restore();
    SetConsoleCtrlHandler(onBreak, FALSE);
}
void printForUser(const QString &text, bool error)
{
    const auto length = static_cast<DWORD>(text.size());
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    DWORD done = 0;
    DWORD mode = 0;
    HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE) {
        if (GetConsoleMode(out, &mode)) {
            WriteConsoleW(out, wide, length, &done, nullptr);
            return;
        }
        if (GetFileType(out) != FILE_TYPE_UNKNOWN) {
            const QByteArray bytes = text.toUtf8();
            WriteFile(out, bytes.constData(), static_cast<DWORD>(bytes.size()), &done, nullptr);
            return;
        }
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            // The shell has shown its prompt already: the text starts on a line of its own.
            const QString shown = QStringLiteral("\r\n") + text;
            WriteConsoleW(console, shown.utf16(), static_cast<DWORD>(shown.size()), &done,
                          nullptr);
            CloseHandle(console);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    const std::wstring message = text.toStdWString();
    MessageBoxW(nullptr, message.c_str(), L"kaviro-remote",
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
#else
ConsoleUtf8::ConsoleUtf8() = default;
ConsoleUtf8::~ConsoleUtf8() = default;

void printForUser(const QString &text, bool error)
{
    std::fputs(text.toLocal8Bit().constData(), error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
}
#endif
