#include "link/Identification.h"

#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answers.h"
#include "link/Commands.h"
#include "link/Models.h"
#include "link/PortCheck.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QByteArray kReset = "*RS";

// "COM5-COM9, COM12" for the numbers in ascending order.
QString comRanges(const QList<int> &numbers)
{
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        parts << (i == j ? QStringLiteral("COM%1").arg(sorted[i])
                         : QStringLiteral("COM%1-COM%2").arg(sorted[i]).arg(sorted[j]));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

Identification::Identification(PortSerie &port, RunSettings &settings, IdentificationView &view,
                               Pump pump)
    : m_port(port), m_settings(settings), m_view(view), m_pump(std::move(pump))
{
}

QString Identification::decodeModelName(const QByteArray &answer)
{
    return QString::fromLatin1(Answers::text(answer, 3));
}

Identification::State Identification::stateOf(const QByteArray &answer)
{
    if (answer.startsWith("*VELOADER"))
        return State::Loader;
    if (answer.startsWith("*VEBOOT"))
        return State::Boot;
    if (answer.startsWith("*VEVERSION"))
        return State::Version;
    return State::Other;
}

int Identification::DetectModel()
{
    for (int resets = 0;;) {
        QByteArray answer;
        const int asked = m_port.TransactRetry(Commands::kVersionQuery, &answer, 2);
        m_answered = asked >= 0;
        const State state = asked >= 0 ? stateOf(answer) : State::Other;
        switch (state) {
        case State::Loader:
        case State::Version: {
            if (m_port.Transact(Commands::kModelQuery, &answer) < 0)
                return ResultCode::NotRecognized;
            const QString name = decodeModelName(answer);
            if (const int code = Models::codeOf(name)) {
                m_settings.ModelCode = code;
                m_view.showModelLabel(modelLabelText(name));
            }
            return 1;
        }
        case State::Boot:
            // A meter that keeps coming back in boot state would otherwise be reset forever.
            if (resets >= kMaxResets || m_port.Transact(kReset) < 0)
                return ResultCode::NoMainProgram;
            ++resets;
            continue;
        case State::Other:
            return ResultCode::NotRecognized;
        }
    }
}

int Identification::SearchPort()
{
    const QString startPort = m_settings.ActivePort;
    const int startBaud = m_settings.ActiveBaud;
    m_report.clear();
    QList<int> noDevice;

    // A meter usually stays on the adapter it answered on: trying that one first saves the
    // time-outs of every silent port before it.
    QList<int> order;
    bool known = false;
    const int last = startPort.toInt(&known);
    if (known && last >= 1)
        order << last;
    for (const int p : m_port.portMap().searchOrder(kLastPort)) {
        if (!order.contains(p))
            order << p;
    }

    // A silent port keeps the link waiting for seconds: the wait window and its Cancel must
    // live through it.
    ScopedWaitHooks hooks(m_port, {m_pump, [this] { return m_view.cancelRequested(); }});
    const auto cancelled = [&] {
        if (!m_view.cancelRequested())
            return false;
        m_port.Close();
        m_settings.ActivePort = startPort;
        m_settings.ActiveBaud = startBaud;
        return true;
    };

    for (const int p : order) {
        pumpIfSet(m_pump);
        if (cancelled())
            return ResultCode::UserBreak;
        const QString com = QStringLiteral("COM%1").arg(p);
        const QString device = m_port.portMap().devicePath(p);
        const QString where = device.isEmpty() ? com : com + QStringLiteral(" (") + device + ')';
        m_settings.ActivePort = QString::number(p);
        pumpIfSet(m_pump);
        if (m_port.OpenActive() != 0) {
            m_view.showPortLabel(com, true);
            const auto why = PortCheck::explainFailedOpen(device);
            if (why == PortCheck::State::NoDevice) {
                noDevice << p;
            } else {
                QString line = where + QStringLiteral(": ") + PortCheck::stateText(why);
                if (const QString hint = PortCheck::stateHint(why); !hint.isEmpty())
                    line += QStringLiteral(" - ") + hint;
                m_report << line;
            }
            continue;
        }
        m_view.showPortLabel(com, false);
        pumpIfSet(m_pump);

        const int firstBaud = m_settings.ActiveBaud;
        int result = DetectModel();
        bool answered = m_answered;
        if (cancelled())
            return ResultCode::UserBreak;
        if (result < 0 && result != ResultCode::NoMainProgram) {
            m_settings.ActiveBaud = m_settings.ActiveBaud == 57600 ? 19200 : 57600;
            m_port.OpenActive();
            result = DetectModel();
            answered = answered || m_answered;
            if (cancelled())
                return ResultCode::UserBreak;
        }
        if (result == ResultCode::NoMainProgram || result == 1) {
            // Found: every later exchange opens the port itself, and meanwhile it stays free
            // for the command line tool or another program.
            m_port.Close();
            return result;
        }
        QString line;
        if (answered)
            //: A line of the search's report: %1 is a port ("COM3 (/dev/ttyUSB0)"), %2 and %3
            //: the rates in baud it was tried at.
            line = QCoreApplication::translate(
                "Identification", "%1: answered at %2 or %3, but not as a known meter");
        else
            //: A line of the search's report: %1 is a port ("COM3 (/dev/ttyUSB0)"), %2 and %3
            //: the rates in baud it was tried at.
            line = QCoreApplication::translate("Identification",
                                               "%1: opened but silent at %2 and %3");
        m_report << line.arg(where, QString::number(firstBaud),
                             QString::number(m_settings.ActiveBaud));
    }
    if (!noDevice.isEmpty())
        //: The last line of the search's report: the ports with no device, "COM5-COM9, COM12".
        m_report << QCoreApplication::translate("Identification", "No device: %1")
                        .arg(comRanges(noDevice));
    m_port.Close();
    // The port and rate that worked last stay: a meter switched off for a moment is found there
    // again by the next job, without another search.
    m_settings.ActivePort = startPort;
    m_settings.ActiveBaud = startBaud;
    m_view.showModelLabel(modelLabelText({}));
    return ResultCode::NoMeterFound;
}

QString Identification::modelLabelText(const QString &modelName)
{
    if (modelName.isEmpty())
        //: The model label before a model is known.
        return QCoreApplication::translate("Identification", "Model:");
    //: The model label: %1 is the model's name, "KAVIRO-12 LT".
    return QCoreApplication::translate("Identification", "Model: %1").arg(modelName);
}
