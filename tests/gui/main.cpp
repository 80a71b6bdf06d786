// The window tests' program: headless unless a display is asked for, English, and numbers
// with a point, as the programs set them.
#include "base/NumberLocale.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The programs the tests start speak English, whatever the tester's own language; a test of
    // another language says so in the child's environment.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
    // What the programs the tests start receive goes into a catalogue of the run's, never into
    // the tester's own.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // Window tests run headless unless a display is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the programs' start-up does: numbers with a point, whatever the tester's language.
    usePointDecimalSeparator();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
