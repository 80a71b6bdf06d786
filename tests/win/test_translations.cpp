// Qt's own texts in Spanish and Catalan from the files the release brings beside the program:
// Qt's folder is the build machine's there. Built for Windows only (tests/win/).

#include "app/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(WinTranslations, QtsOwnTextsComeFromBesideTheProgram)
{
    const struct
    {
        const char *code;
        const char *cancel;
    } cases[] = {{"es", "Cancelar"}, {"ca", "Cancel\xc2\xb7la"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(installTranslators(*qApp, QString::fromLatin1(c.code)));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel))
            << c.code;
        qDeleteAll(qApp->findChildren<QTranslator *>());
    }
}
