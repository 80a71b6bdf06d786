// What Windows reads from the programs' own resources: the manifest and the version information.
// Built for Windows only (tests/win/); the programs are beside the tests.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

QString besideTests(const char *name)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path)).dir().filePath(QString::fromLatin1(name));
}

QByteArray manifestOf(const QString &program)
{
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return {};
    QByteArray text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = LoadResource(module, found))
            text = QByteArray(static_cast<const char *>(LockResource(loaded)),
                              static_cast<qsizetype>(SizeofResource(module, found)));
    }
    FreeLibrary(module);
    return text;
}

QString versionValue(const QString &program, const wchar_t *name)
{
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return {};
    QByteArray data(static_cast<qsizetype>(size), '\0');
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data()))
        return {};
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.constData(), key.c_str(), &value, &length) || length == 0)
        return {};
    return QString::fromWCharArray(static_cast<const wchar_t *>(value));
}

TEST(WinResources, ManifestAndVersionOfEachProgram)
{
    for (const char *name : {"kaviro-remote.exe", "kaviro-cli.exe"}) {
        SCOPED_TRACE(name);
        const QString program = besideTests(name);
        ASSERT_TRUE(QFileInfo::exists(program));
        const QByteArray manifest = manifestOf(program);
        // Windows 10 and 11.
        EXPECT_TRUE(manifest.contains("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"));
        EXPECT_TRUE(manifest.contains(">PerMonitorV2</dpiAwareness>"));
        EXPECT_TRUE(manifest.contains(">true</longPathAware>"));
        EXPECT_TRUE(manifest.contains(">UTF-8</activeCodePage>"));
        EXPECT_EQ(versionValue(program, L"ProductName"), "kaviro-remote");
        EXPECT_EQ(versionValue(program, L"ProductVersion"), QStringLiteral(KAVIRO_VERSION));
        EXPECT_EQ(versionValue(program, L"CompanyName"), "kaviro-remote maintainers");
        EXPECT_FALSE(versionValue(program, L"FileDescription").isEmpty());
    }
}

} // namespace
