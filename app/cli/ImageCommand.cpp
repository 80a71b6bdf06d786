#include "app/cli/Cli.h"
#include "base/ResultCode.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/PlanImage.h"

#include <QDir>
#include <QFileInfo>

// Does what "Transmit" does before anything goes on the line: the group read from the library
// into working copies, joined, converted to the image and to the flash commands.
int imageCommand(Cli &cli, const QStringList &args)
{
    if (args.size() != 1) {
        cli.out << usageText({QStringLiteral("kaviro-cli image GROUP.tx6")}) << Qt::endl;
        return 1;
    }
    // A bare name is looked for in the library, where the group editor opens group files.
    QString groupPath = args.first();
    if (!QFileInfo::exists(groupPath) && QFileInfo(groupPath).fileName() == groupPath)
        groupPath = QDir(cli.settings.ChannelDirectory).filePath(groupPath);

    ChannelPlanGroup group(cli.settings);
    QString groupName;
    int result = group.readGroupFile(groupPath, group.libraryNames(), groupName);
    if (result == 0 && !QFileInfo::exists(groupPath))
        return cli.finishMissingFile(groupPath);
    if (result == 0)
        // A group file that cannot be opened is worth saying so here.
        result = ResultCode::FileNotUsable;
    if (result > 0 && group.isEmpty())
        result = ResultCode::NoChannelPlan;
    if (result > 0)
        result = group.buildCombinedFile(group.combinedFilePath());
    if (result > 0)
        result = PlanImage::buildImageFile(cli.settings, group.combinedFilePath());
    if (result > 0)
        result = PlanImage::writeFlashCommandFile(cli.settings, group.combinedFilePath());
    group.clear();
    if (result <= 0)
        return cli.finish(result);

    const QString commandFile = WorkFiles::setExtension(group.combinedFilePath(), 0);
    TextReader in(commandFile);
    int lines = 0;
    QByteArray piece;
    while (in.readPiece(1024, piece))
        lines += piece.endsWith('\n') ? 1 : 0;
    //: %1 is the file of flash commands, %2 how many lines it holds.
    cli.out << Cli::tr("%1: %2 lines")
                   .arg(QDir::toNativeSeparators(commandFile), QString::number(lines))
            << Qt::endl;
    return 0;
}
