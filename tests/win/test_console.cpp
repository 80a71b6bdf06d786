// kaviro-cli and kaviro-remote in a Windows console: Spanish and Catalan texts readable whatever
// the console's code page, the code page as it was afterwards, and kaviro-remote's --help and
// option errors printed though it is a window program. Built for Windows only (tests/win/).

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

QString besideTests(const char *name)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QDir::toNativeSeparators(
        QFileInfo(QString::fromWCharArray(path)).dir().filePath(QString::fromLatin1(name)));
}

// Runs the command line with the console's screen as its output and returns what the screen
// then shows.
QString runOnConsole(const QString &commandLine)
{
    SECURITY_ATTRIBUTES inherit {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return {};
    CONSOLE_SCREEN_BUFFER_INFO info;
    GetConsoleScreenBufferInfo(screen, &info);
    const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterW(screen, L' ', cells, {0, 0}, &done);
    SetConsoleCursorPosition(screen, {0, 0});

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = screen;
    startup.hStdError = screen;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process {};
    std::wstring line = commandLine.toStdWString();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        CloseHandle(screen);
        return {};
    }
    WaitForSingleObject(process.hProcess, 60000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    std::wstring text(cells, L' ');
    ReadConsoleOutputCharacterW(screen, text.data(), cells, {0, 0}, &done);
    CloseHandle(screen);
    return QString::fromStdWString(text).simplified();
}

class WinConsole : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test command runs these on a terminal of their own, and fails them without one.
        if (GetConsoleOutputCP() == 0 && !AllocConsole())
            FAIL() << "no console to test with: run on a terminal (scripts/windows.sh does)";
        // The code page of a Western European cmd window.
        SetConsoleOutputCP(850);
    }
};

TEST_F(WinConsole, CommandLineSpanishIsNotReadInCodePage850AndTheCodePageComesBack)
{
    const QString shown
        = runOnConsole('"' + besideTests("kaviro-cli.exe") + QStringLiteral("\" --lang es --help"));
    EXPECT_TRUE(shown.contains("kaviro-cli")) << shown.left(300).toStdString();
    // "ó" is C3 B3 in UTF-8: read as code page 850 it shows as "├│". (Wine's console on a
    // terminal decodes in the ANSI code page whatever the output code page, "Ã³": only a real
    // console shows the accents; see the README's checklist.)
    EXPECT_FALSE(shown.contains(QString::fromUtf8("├"))) << "UTF-8 read as code page 850";
    EXPECT_EQ(GetConsoleOutputCP(), 850u);
}

TEST_F(WinConsole, WindowProgramPrintsItsHelpAndOptionErrors)
{
    const QString program = '"' + besideTests("kaviro-remote.exe") + '"';
    const QString help = runOnConsole(program + QStringLiteral(" --help"));
    EXPECT_TRUE(help.contains("kaviro-remote [--base-dir DIR]")) << help.left(300).toStdString();
    const QString error = runOnConsole(program + QStringLiteral(" --lang xx"));
    EXPECT_TRUE(error.startsWith("kaviro-remote: ")) << error.left(300).toStdString();
    EXPECT_EQ(GetConsoleOutputCP(), 850u);
}

TEST(WinProgramOutput, VersionIntoAPipe)
{
    QProcess program;
    program.start(besideTests("kaviro-remote.exe"), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("kaviro-remote "));
}

} // namespace
