/*
 * Builds the open dialog's filter for a model's firmware files and runs "Add Upgrade File": the
 * firmware folder is made, the user picks a file through the interaction layer, a name already in
 * the folder or an unreadable source is refused, and the file is copied as text. Each outcome of a
 * pick, success included, is shown through ShowMessageCode before being returned.
 */
#include "firmware/UpgradeFileCommand.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Models.h"
#include "link/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString upgradeFileFilter(int modelCode)
{
    const QString extension = Models::firmwareExtension(modelCode);
    if (extension.isEmpty())
        return {};
    // For an extension "k1l" this gives "<filter name> (*.k1l)|*.k1l": the text before the bar,
    // the pattern after it.
    const QString mask = QStringLiteral("*.") + extension;
    return Models::upgradeFilterName(modelCode) + QStringLiteral(" (") + mask + QStringLiteral(")|")
        + mask;
}

int addUpgradeFile(AppContext &context, QString *copiedName)
{
    const QString folder = context.settings.VersionDirectory;
    // A dialog asked to open in a folder that is not there opens somewhere else.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    Interaction::FileDialog dialog;
    dialog.title = QCoreApplication::translate("UpgradeFileCommand", "Add Upgrade File");
    dialog.directory = folder;
    dialog.filter = upgradeFileFilter(context.settings.ModelCode);
    dialog.mustExist = true;
    const QString picked = context.interaction.openFile(dialog);
    if (picked.isEmpty())
        return 0;

    // Only the picked file's name is kept, so the copy always lands in the firmware folder
    // wherever the source was.
    const QString target = QDir(folder).filePath(QFileInfo(picked).fileName());
    // 1 is the success code; it stays unless one of the checks below replaces it.
    int result = 1;
    if (QFileInfo::exists(target)) {
        result = ResultCode::FileAlreadyExists;
    } else if (QFile source(picked); !source.open(QIODevice::ReadOnly)) {
        result = ResultCode::UnableToOpenFile;
    } else {
        source.close();
        QDir().mkpath(folder);
        if (!copyTextFile(picked, target)) {
            // An empty leftover would make the next attempt report "File Already Exists".
            QFile::remove(target);
            result = ResultCode::UnableToSaveFile;
        }
    }
    // The name is reported only after a copy went through.
    if (result == 1 && copiedName)
        *copiedName = QFileInfo(target).fileName();
    // The success code 1 is shown too, not only the failures.
    context.messages.ShowMessageCode(result);
    return result;
}
