// Pictures of "New from Band Table" for review: the dialog with two tables chosen for a digital
// plan, and the editor holding the plan it filled. The windows speak the system's language; the
// pictures are named after it ("band-table-dialog.png", "es-band-table-dialog.png"). Run it under
// a display (for example xvfb-run); the output folder is the first argument.

#include "app/ui/QtInteraction.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/NewFromBandTable.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shots::useSystemLanguage(app);
    const QString out = shots::outputFolder(argc, argv);
    const QString language = systemLanguage();
    const QString prefix = language.isEmpty() || language.startsWith(QLatin1String("en"))
        ? QString()
        : language.left(2) + QLatin1Char('-');

    QTemporaryDir folder;
    shots::Program program(folder.path());
    RunSettings &settings = program.settings;
    settings.ChannelDirectory = folder.path();
    AppContext &context = program.context;

    bool ok = true;
    TChannelPlan editor(context);
    editor.openNewPlan();
    editor.setBandTableDialog([&](TNewFromBandTable &dialog) {
        dialog.chooseRange(QStringLiteral("eu-vhf"), QStringLiteral("5"), QStringLiteral("12"));
        dialog.chooseRange(QStringLiteral("eu-uhf"), QStringLiteral("21"), QStringLiteral("60"));
        dialog.setDigital(true);
        dialog.show();
        shots::settle();
        ok = shots::save(dialog.grab().toImage(),
                         QDir(out).filePath(prefix + QStringLiteral("band-table-dialog.png")))
            && ok;
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    editor.show();
    shots::settle();
    editor.findChild<QPushButton *>(QStringLiteral("NewFromBandTable"))->click();
    shots::settle();
    ok = shots::save(editor.grab().toImage(),
                     QDir(out).filePath(prefix + QStringLiteral("band-table-plan.png")))
        && ok;
    return ok ? 0 : 1;
}
