#include "firmware/UpgradeFileCommand.h"

#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString upgradeFileFilter(int modelCode)
{
    switch (modelCode) {
    case 40:
        return QStringLiteral("Kaviro-12 Veltano/S (*.k1l)|*.k1l");
    case 41:
        return QStringLiteral("Kaviro-6 Veltano/S (*.k6l)|*.k6l");
    case 42:
        return QStringLiteral("Kaviro-12 Veltano (*.k1v)|*.k1v");
    case 43:
        return QStringLiteral("Kaviro-6 Veltano (*.k6v)|*.k6v");
    case 44:
        return QStringLiteral("Kaviro-12 LT (*.k1lt)|*.k1lt");
    case 45:
        return QStringLiteral("Kaviro-6 LT (*.k6lt)|*.k6lt");
    }
    return {};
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

    const QString target = QDir(folder).filePath(QFileInfo(picked).fileName());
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
    if (result == 1 && copiedName)
        *copiedName = QFileInfo(target).fileName();
    context.messages.ShowMessageCode(result);
    return result;
}
