#include "app/cli/Cli.h"

int imageCommand(Cli &cli, const QStringList &)
{
    cli.out << "image: not built yet" << Qt::endl;
    return 1;
}
