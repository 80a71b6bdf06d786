#include "link/FailureDetail.h"

#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/PortCheck.h"
#include "link/PortMap.h"
#include "link/SerialDevice.h"

#include <QCoreApplication>

namespace FailureDetail {

namespace {

// A meter answers "*?VE" within milliseconds; the user waits for this look on top of the failure.
constexpr uint32_t kLookTimeout = 1000;

// "COM3 (/dev/ttyUSB0)", or "COM3" when nothing maps it.
QString where(const Finding &finding)
{
    const QString com = QStringLiteral("COM%1").arg(finding.com);
    return finding.device.isEmpty() ? com : com + QStringLiteral(" (") + finding.device + ')';
}

// The meter's answer to "*?VE" at `baud`; whether any byte came back at all goes to `heard`.
bool answersAt(PortSerie &port, const RunSettings &settings, int baud, bool &heard)
{
    if (port.Open(settings.ActivePort, baud, SerialDevice::NoParity, 8, SerialDevice::TwoStopBits)
        != 0)
        return false;
    const quint64 before = port.BytesReceived();
    const uint32_t timeout = port.Timeout();
    port.SetTimeout(kLookTimeout);
    QByteArray answer;
    const bool answered = port.Transact("*?VE", &answer) >= 0 && answer.startsWith("*VE");
    port.SetTimeout(timeout);
    heard = heard || port.BytesReceived() != before;
    port.Close();
    return answered;
}

} // namespace

bool isLinkFailure(int code)
{
    return code == ResultCode::CommunicationError || code == ResultCode::UnableToOpenCommunication
           || code == ResultCode::NotFreePort
           || (code >= ResultCode::AnswerTooLong && code <= ResultCode::OpenFailed);
}

Finding examine(PortSerie &port, const RunSettings &settings)
{
    Finding finding;
    finding.com = settings.ActivePort.toInt();
    finding.device = port.portMap().devicePath(finding.com);
    finding.baud = settings.ActiveBaud;
    finding.otherBaud = settings.ActiveBaud == 57600 ? 19200 : 57600;
    port.Close();

    switch (PortCheck::probe(finding.device)) {
    case PortCheck::State::NoDevice:
        finding.seen = Seen::NoPort;
        return finding;
    case PortCheck::State::Missing:
        finding.seen = Seen::Vanished;
        return finding;
    case PortCheck::State::Busy:
        finding.seen = Seen::Busy;
        return finding;
    case PortCheck::State::NoPermission:
        finding.seen = Seen::NoPermission;
        return finding;
    case PortCheck::State::Free:
        break;
    }

    bool heard = false;
    if (answersAt(port, settings, finding.baud, heard))
        finding.seen = Seen::AnswersNow;
    else if (answersAt(port, settings, finding.otherBaud, heard))
        finding.seen = Seen::OtherRate;
    else
        finding.seen = heard ? Seen::NoAnswer : Seen::NoByte;
    return finding;
}

QString text(const Finding &finding, PortSerie::MeterChange change)
{
    QString seen;
    QString next;
    switch (finding.seen) {
    case Seen::NoByte:
        //: Under a link failure: %1 the port ("COM3 (/dev/ttyUSB0)"), %2 and %3 rates in baud.
        seen = QCoreApplication::translate("FailureDetail",
                                           "No byte at all came back on %1 at %2 baud, nor at %3.")
                   .arg(where(finding))
                   .arg(finding.baud)
                   .arg(finding.otherBaud);
        next = QCoreApplication::translate(
            "FailureDetail",
            "Check that the meter is switched on and its cable plugged in, then try again.");
        break;
    case Seen::OtherRate:
        //: Under a link failure: %1 the port, %2 the rate the meter answers at, %3 the rate used.
        seen = QCoreApplication::translate("FailureDetail",
                                           "The meter on %1 answers at %2 baud only, not at %3.")
                   .arg(where(finding))
                   .arg(finding.otherBaud)
                   .arg(finding.baud);
        //: %1 is a rate in baud.
        next = QCoreApplication::translate(
                   "FailureDetail",
                   "Choose %1 baud in General Settings, or press Model to search the meter again.")
                   .arg(finding.otherBaud);
        break;
    case Seen::NoAnswer:
        //: Under a link failure: %1 the port, %2 and %3 rates in baud.
        seen = QCoreApplication::translate(
                   "FailureDetail",
                   "Bytes came back on %1 at %2 or %3 baud, but no answer of a meter.")
                   .arg(where(finding))
                   .arg(finding.baud)
                   .arg(finding.otherBaud);
        next = QCoreApplication::translate(
            "FailureDetail",
            "Check that the meter, and no other device, is on this port; press Model to "
            "search it.");
        break;
    case Seen::Vanished:
        //: Under a link failure: %1 the port.
        seen
            = QCoreApplication::translate("FailureDetail", "%1 is gone: the adapter was unplugged.")
                  .arg(where(finding));
        next = QCoreApplication::translate(
            "FailureDetail", "Plug the adapter in again and press Model to find the meter.");
        break;
    case Seen::NoPort:
        //: Under a link failure: %1 the port ("COM3").
        seen = QCoreApplication::translate("FailureDetail", "%1 is no port of this system.")
                   .arg(where(finding));
        next = QCoreApplication::translate(
            "FailureDetail", "Plug the adapter in and press Model to find the meter.");
        break;
    case Seen::Busy:
        //: Under a link failure: %1 the port.
        seen = QCoreApplication::translate("FailureDetail", "Another program holds %1.")
                   .arg(where(finding));
        next = QCoreApplication::translate(
            "FailureDetail", "Close the other program that uses the port, then try again.");
        break;
    case Seen::NoPermission:
        //: Under a link failure: %1 the port.
        seen = QCoreApplication::translate("FailureDetail", "This user may not open %1.")
                   .arg(where(finding));
#if defined(Q_OS_LINUX)
        //: "dialout" is the name of a system group and stays as it is.
        next = QCoreApplication::translate("FailureDetail",
                                           "Add your user to the dialout group and log in again.");
#else
        next = QCoreApplication::translate("FailureDetail",
                                           "Ask the administrator for access to the port.");
#endif
        break;
    case Seen::AnswersNow:
        //: Under a link failure: %1 the port.
        seen = QCoreApplication::translate(
                   "FailureDetail",
                   "The meter on %1 answers again now: the link was lost for a while.")
                   .arg(where(finding));
        next = QCoreApplication::translate("FailureDetail", "Try again.");
        break;
    }

    QString changed;
    switch (change) {
    case PortSerie::MeterChange::None:
        changed = QCoreApplication::translate("FailureDetail", "Nothing in the meter was changed.");
        break;
    case PortSerie::MeterChange::PlansPartlyWritten:
        changed = QCoreApplication::translate("FailureDetail",
                                              "The meter's channel plans were partly written.");
        next += ' '
            + QCoreApplication::translate("FailureDetail",
                                          "Send the group again once the meter answers.");
        break;
    case PortSerie::MeterChange::ProgramErased:
        changed = QCoreApplication::translate(
            "FailureDetail", "The meter's program was erased; the meter waits in its loader.");
        next += ' '
            + QCoreApplication::translate(
                    "FailureDetail",
                    "Once the meter answers, run the upgrade again from UpGrade Firmware: it "
                    "finishes from the loader.");
        break;
    }
    return seen + ' ' + changed + ' ' + next;
}

QString forCode(int code, PortSerie &port, const RunSettings &settings)
{
    if (!isLinkFailure(code))
        return {};
    return text(examine(port, settings), port.LastMeterChange());
}

void wire(Messages &messages, PortSerie &port, const RunSettings &settings)
{
    messages.setFailureDetail(
        [&port, &settings](int code) { return forCode(code, port, settings); });
}

} // namespace FailureDetail
