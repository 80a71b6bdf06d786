#include "app/InteractiveSearch.h"

#include "app/SettingsFile.h"
#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/MessageText.h"
#include "base/Messages.h"
#include "base/ProgramTitle.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Identification.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString notRecognized()
{
    //: The main window's model label after a search that found no meter it knows.
    return QCoreApplication::translate("InteractiveSearch", "Model: NOT RECOGNIZED");
}

// Puts the window back as it was even when something escapes the search, so the user is never
// left with every command greyed out.
class SearchLock
{
public:
    explicit SearchLock(SearchView &view)
        : m_view(view)
    {
        m_view.showWait(true);
        m_view.enableCommands(false);
    }
    ~SearchLock()
    {
        hideWait();
        m_view.enableCommands(true);
    }
    void hideWait()
    {
        if (m_waitShown)
            m_view.showWait(false);
        m_waitShown = false;
    }

private:
    SearchView &m_view;
    bool m_waitShown = true;
};

} // namespace

bool rememberPort(const RunSettings &settings)
{
    return SettingsFile::writePort(
        QDir(settings.BaseDirectory).filePath(QLatin1String(SettingsFile::kFileName)),
        settings.ActivePort);
}

// When no port answered: the things a first start most often lacks.
static QString whatToCheck()
{
    QStringList lines;
    lines << QCoreApplication::translate("InteractiveSearch", "No meter answered. Check that:")
          << QCoreApplication::translate(
                 "InteractiveSearch", "\u2022 the meter is switched on and shows its main screen;")
          << QCoreApplication::translate(
                 "InteractiveSearch",
                 "\u2022 the cable is plugged in at both ends (a USB adapter is among the ports);")
          << QCoreApplication::translate(
                 "InteractiveSearch",
                 "\u2022 its port opens: the details list every port tried and what happened;");
#ifdef Q_OS_LINUX
    lines << QCoreApplication::translate("InteractiveSearch",
                                         "\u2022 your user is in the dialout group, which may "
                                         "open serial ports (then log in again).");
#endif
    return lines.join(QLatin1Char('\n'));
}

int runInteractiveSearch(AppContext &context, SearchView &view)
{
    const QString modelBefore = view.modelLabel();
    const QString portBefore = view.portLabel();
    const bool portFailedBefore = view.portLabelFailed();
    SearchLock lock(view);
    //: The main window's model label while the ports are searched.
    view.showModelLabel(QCoreApplication::translate("InteractiveSearch", "Searching ..."));

    Identification identification(context.port, context.settings, view, context.pump);
    const int result = identification.SearchPort();
    lock.hideWait();

    switch (result) {
    case ResultCode::UserBreak:
        view.showModelLabel(modelBefore);
        view.showPortLabel(portBefore, portFailedBefore);
        break;
    case ResultCode::NoMainProgram:
        view.enableManualModel(true);
        view.showModelLabel(notRecognized());
        context.messages.ShowMessageCode(ResultCode::NoMainProgram);
        break;
    case ResultCode::NoMeterFound: {
        QStringList report = identification.report();
        // A meter found before keeps its port and model: switched off for a moment, it is
        // found there by the next job without another search.
        const bool knewMeter = modelBefore != Identification::modelLabelText({})
                               && modelBefore != notRecognized() && !modelBefore.isEmpty();
        if (knewMeter) {
            view.showModelLabel(modelBefore);
            view.showPortLabel(portBefore, portFailedBefore);
            //: Under the search's report: %1 a port ("COM3"), %2 a rate in baud.
            report << QCoreApplication::translate(
                          "InteractiveSearch",
                          "The program keeps %1 at %2 baud, where the meter answered last: the "
                          "next job looks for it there.")
                          .arg(QStringLiteral("COM") + context.settings.ActivePort)
                          .arg(context.settings.ActiveBaud);
        } else {
            view.showPortLabel(QStringLiteral("COM ?"), false);
            view.showModelLabel(notRecognized());
            view.enableManualModel(true);
        }
        // What to check comes with the code, the ports tried and what each did under it.
        context.interaction.showMessage(
            QCoreApplication::translate("Messages", "Message"),
            composedMessage(ResultCode::NotRecognized) + QStringLiteral("\n\n") + whatToCheck(),
            report.join('\n'),
            Interaction::Icon::Error);
        break;
    }
    case 1:
        view.enableManualModel(false);
        rememberPort(context.settings);
        context.interaction.showMessage(QString::fromLatin1(kProgramTitle),
                                        QStringLiteral("COM") + context.settings.ActivePort
                                            + QStringLiteral("-> ") + view.modelLabel(),
                                        Interaction::Icon::None);
        break;
    }
    return result;
}
