#include "app/InstanceGuard.h"
#include "app/Messages.h"
#include "app/ProgramTitle.h"
#include "app/ui/Program.h"
#include "app/ui/QtInteraction.h"

#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("KV440"));
    ProgramApplication application(argc, argv);

    InstanceGuard guard(QStringLiteral("OneOnlyKAVIRO12LT"));
    if (!guard.acquire()) {
        QtInteraction interaction;
        Messages(interaction).ShowMessageCode(-255);
        return 1;
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));

    try {
        Program program(QCoreApplication::applicationDirPath());
        program.MainWindow->show();
        return ProgramApplication::exec();
    } catch (const std::exception &error) {
        ProgramApplication::showException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ProgramApplication::showException(QStringLiteral("Unknown exception"));
    }
    return 0;
}
