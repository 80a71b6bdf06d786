// Pictures of the channel plan editor for review: a plan of digital, analogue and switched-off
// channels with either model family, the modulation menu open, and the current cell reached
// with the keyboard. Run it under a display (for
// example xvfb-run) so that the pop-up menu is drawn; the output folder is the first argument.

#include "app/ui/QtInteraction.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "plans/Ch6File.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/PlanGrid.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

void pressCell(TChannelPlan &editor, int column, int row)
{
    PlanGrid *grid = editor.grid();
    QWidget *widget = grid->cellWidget(column, row);
    const QPoint centre = grid->cellRect(column, row).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(
            type, QPointF(centre), QPointF(widget->mapToGlobal(centre)), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    shots::settle();
}

Channel makeChannel(const char *name, const char *fAnlg, const char *fDig, const char *status,
                    const char *mode, const char *mod)
{
    Channel channel = Channel::defaults();
    channel.field(ColName) = QLatin1String(name);
    channel.field(ColFAnlg) = QLatin1String(fAnlg);
    channel.field(ColFDig) = QLatin1String(fDig);
    channel.field(ColStatus) = QLatin1String(status);
    channel.field(ColMode) = QLatin1String(mode);
    channel.field(ColMod) = QLatin1String(mod);
    return channel;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = shots::outputFolder(argc, argv);

    QTemporaryDir folder;
    shots::Program program(folder.path());
    RunSettings &settings = program.settings;
    settings.ChannelDirectory = folder.path();
    AppContext &context = program.context;

    ChannelPlan plan;
    plan.name = QStringLiteral("CABLE");
    plan.audioMode = QStringLiteral("FM");
    plan.audioFrequency = QStringLiteral("5.50");
    plan.channels = {
        makeChannel("C21", "471.25", "474.00", "ON", "DIGITAL", "QAM64"),
        makeChannel("C22", "479.25", "482.00", "ON", "ANALOG", "QAM64"),
        makeChannel("C23", "487.25", "490.00", "OFF", "DIGITAL", "QAM256"),
        makeChannel("S10", "175.25", "178.00", "ON", "DIGITAL", "QAM64"),
        makeChannel("E5", "175.25", "178.00", "OFF", "ANALOG", "QAM16"),
    };
    plan.channels[3].field(ColAnnex) = QStringLiteral("B"); // the narrowed modulation menu
    plan.channels[3].field(ColSR) = QStringLiteral("5057");
    plan.channelCount = static_cast<int>(plan.channels.size());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cable.ch6"));
    if (!Ch6File::save(path, plan, false))
        return 1;

    bool ok = true;
    for (const int model : {44, 45}) {
        settings.ModelCode = model;
        TChannelPlan editor(context);
        editor.openFile(path);
        editor.show();
        shots::settle();
        pressCell(editor, ColName, 2); // shows the selected row
        const QString name = model == 44 ? QStringLiteral("editor-larger-family.png")
                                         : QStringLiteral("editor-smaller-family.png");
        ok = shots::save(editor.grab().toImage(), QDir(out).filePath(name)) && ok;
        if (model == 44) {
            pressCell(editor, ColMod, 4);
            shots::settle();
            // The pop-up is a window of its own: take the screen around the editor.
            const QRect area = editor.frameGeometry().united(
                editor.openMenu() ? editor.openMenu()->geometry() : QRect());
            const QPixmap screen
                = editor.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            ok = shots::save(screen.toImage(), QDir(out).filePath("editor-modulation-menu.png"))
                && ok;
            if (QMenu *menu = editor.openMenu())
                menu->close();
        }
        if (model == 44) {
            // Without the mouse: from the name of channel 2, two cells right and one down.
            pressCell(editor, ColName, 2);
            editor.activateWindow();
            editor.grid()->setFocus();
            for (const int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(editor.grid(), &press);
            }
            shots::settle();
            ok = shots::save(editor.grab().toImage(), QDir(out).filePath("plan-grid-keyboard.png"))
                && ok;
        }
        editor.hide();
    }
    return ok ? 0 : 1;
}
