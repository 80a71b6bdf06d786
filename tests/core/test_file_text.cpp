// Names and paths outside the ANSI code page in the program's own files, a st.stg the
// older program wrote in the ANSI code page, and CSV as a spreadsheet reads it. Run on Linux and
// under Wine.

#include "app/SettingsFile.h"
#include "base/Csv.h"
#include "link/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileText, SettingsKeepPathsOutsideTheAnsiCodePage)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = QDir(tmp.path()).filePath("st.stg");
    SettingsFile::Values written {"57", QString::fromUtf8("C:\\Users\\Łukasz\\Channel"),
                                  QString::fromUtf8("C:\\Users\\Дмитрий\\Version"),
                                  QString::fromUtf8("D:\\Temp ß€")};
    ASSERT_TRUE(SettingsFile::write(path, written));
    EXPECT_TRUE(fileBytes(path).contains("LIBRARY=C:\\Users\\\xc5\x81ukasz\\Channel\r\n"))
        << "written as UTF-8";
    SettingsFile::Values read;
    ASSERT_TRUE(SettingsFile::read(path, read));
    EXPECT_EQ(read.port, "57");
    EXPECT_EQ(read.library, written.library);
    EXPECT_EQ(read.version, written.version);
    EXPECT_EQ(read.temp, written.temp);
}

TEST(FileText, AnOldAnsiSettingsFileStillReads)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = QDir(tmp.path()).filePath("st.stg");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Windows-1252, as the older program wrote it on a Western European PC.
        file.write("#=====================================\r\nPORT=3\r\n"
                   "LIBRARY=C:\\Users\\J\xf6rg\\Canales\r\nTEMP=C:\\Temp \x80\r\n[END]\r\n");
    }
    SettingsFile::Values read;
    ASSERT_TRUE(SettingsFile::read(path, read));
    EXPECT_EQ(read.port, "3");
    EXPECT_EQ(read.library, QString::fromUtf8("C:\\Users\\Jörg\\Canales"));
    EXPECT_EQ(read.temp, QString::fromUtf8("C:\\Temp €"));
}

TEST(FileText, DecodesUtf8ElseAnsi)
{
    EXPECT_EQ(fromFileText("plain"), "plain");
    EXPECT_EQ(fromFileText("\xd0\x94\xd0\xbc"), QString::fromUtf8("Дм"));
    EXPECT_EQ(fromFileText("Se\xf1or"), QString::fromUtf8("Señor"));
    EXPECT_EQ(toFileText(QString::fromUtf8("Łukasz")), QByteArray("\xc5\x81ukasz"));
}

// The viewer's export and the catalogue's wrote CSV by two rules (the catalogue left a ";"
// unquoted and trimmed line ends away); both now write by this one.
TEST(Csv, OneRuleForEveryField)
{
    struct Case
    {
        const char *value;
        char separator;
        QByteArray field;
    };
    const Case cases[] = {
        {"plain", ',', "plain"},
        {"  blanks\t", ',', "blanks"},
        {"a,b", ';', "\"a,b\""},
        {"a;b", ';', "\"a;b\""},
        {"a;b", ',', "a;b"},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Csv::field(QString::fromUtf8(c.value), c.separator), c.field) << c.value;
    EXPECT_EQ(Csv::line({"a", "b c", ""}, ';'), "a;b c;\r\n");

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(Csv::write(path, "x\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\xEF\xBB\xBFx\r\n") << "a byte order mark first";
    EXPECT_FALSE(Csv::write(QDir(dir.path()).filePath(QStringLiteral("gone/out.csv")), "x"));
}

} // namespace
