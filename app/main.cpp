#include "app/Console.h"
#include "app/InstanceGuard.h"
#include "app/Language.h"
#include "app/ProgramOptions.h"
#include "app/StartupSettings.h"
#include "app/ui/InstanceDoorbell.h"
#include "app/ui/Program.h"
#include "app/ui/QtInteraction.h"
#include "base/Messages.h"
#include "base/NumberLocale.h"
#include "base/ProgramTitle.h"
#include "base/ResultCode.h"
#include "base/ui/WindowMemory.h"

#include <QApplication>
#include <QDir>
#include <exception>

namespace {

//: kaviro-remote --help below its usage lines. Keep the option names and the paths as they are,
//: and the lines below 90 characters; %1 is the per-user data folder.
const char *const kDescription = QT_TRANSLATE_NOOP(
    "ProgramUsage",
    "The PC program of the KAVIRO-12 and KAVIRO-6 signal-level meters. It keeps st.stg,\n"
    "ports/, the loader files and its working folders in the base directory: DIR when\n"
    "given; else the per-user data folder (%1) for an installed\n"
    "copy; else the current directory. --lang en|es|ca picks the language of this run.\n");

// The usage, with an option's error before it, in the run's language.
QString usage(const ProgramOptions &options)
{
    //: Before the syntax of the program, as "usage: kaviro-remote [--base-dir DIR]".
    const QString word = QCoreApplication::translate("ProgramUsage", "usage:");
    QString text = word + QStringLiteral(" kaviro-remote [--base-dir DIR] [--lang en|es|ca]\n")
        + QString(word.size() + 1, u' ') + QStringLiteral("kaviro-remote --version\n\n")
        + QCoreApplication::translate("ProgramUsage", kDescription)
              .arg(QDir::toNativeSeparators(userDataFolder()));
    if (!options.error.isEmpty())
        text.prepend(QStringLiteral("kaviro-remote: ") + translatedError(options) + u'\n');
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    // Answered before the window system is touched, so they work without a display. The
    // arguments as typed, whatever the code page (Qt reads Windows' own wide command line).
    ProgramOptions options;
    {
        QCoreApplication core(argc, argv);
        QStringList args = QCoreApplication::arguments().mid(1);
        options = takeProgramOptions(args);
        if (options.version) {
            printForUser(versionLine(QStringLiteral("kaviro-remote")) + u'\n', false);
            return 0;
        }
        if (!options.error.isEmpty() || options.help) {
            installTranslators(core, resolveLanguage(options.language, storedLanguageChoice(),
                                                     systemLanguage()));
            const bool error = !options.error.isEmpty();
            printForUser(usage(options), error);
            return error ? 2 : 0;
        }
    }

    QCoreApplication::setApplicationName(QStringLiteral("KV440"));
    ProgramApplication application(argc, argv);
    // After the application object, which takes the system's locale for everything.
    usePointDecimalSeparator();
    installTranslators(application,
                       resolveLanguage(options.language, storedLanguageChoice(), systemLanguage()));
    // Lets the desktop match the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("kaviro-remote"));

    const QString instanceName = QStringLiteral("OneOnlyKAVIRO12LT");
    InstanceGuard guard(instanceName);
    InstanceDoorbell doorbell(instanceName);
    if (!guard.acquire()) {
        // The window the user already has comes to the front first; the message then says why
        // this copy does not start.
        doorbell.ring();
        QtInteraction interaction;
        Messages(interaction).ShowMessageCode(ResultCode::AnotherInstance);
        return 1;
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));

    // Each window opens where it was last closed; kept apart from st.stg.
    WindowMemory windowMemory(WindowMemory::defaultStoreFile());
    application.installEventFilter(&windowMemory);

    try {
        Program program(chooseStartupFolders(options.baseDirectory, QDir::currentPath(),
                                             QCoreApplication::applicationDirPath()));
        program.MainWindow->show();
        doorbell.listen([&program] {
            QWidget *window = program.MainWindow.get();
            if (window->isMinimized())
                window->showNormal();
            window->raise();
            window->activateWindow();
            QApplication::alert(window);
        });
        return ProgramApplication::exec();
    } catch (const std::exception &error) {
        ProgramApplication::showException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ProgramApplication::showException(ProgramApplication::tr("Unknown exception"));
    }
    return 0;
}
