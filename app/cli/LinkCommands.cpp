#include "app/cli/Cli.h"

#include "app/InteractiveSearch.h"
#include "base/ResultCode.h"
#include "link/Identification.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/PortCheck.h"

#include <algorithm>

namespace {

// The labels the main window would show, kept for the final line.
class TerminalView final : public IdentificationView
{
public:
    void showModelLabel(const QString &text) override { m_model = text; }
    QString modelLabel() const override { return m_model; }

private:
    QString m_model = Identification::modelLabelText({});
};

QString stateName(int identifyResult)
{
    switch (Models::decodeIdentifyResult(identifyResult).state) {
    case Models::MeterState::Boot:
        //: The meter's state: it runs neither its loader nor its program.
        return Cli::tr("boot");
    case Models::MeterState::Loader:
        //: The meter's state: it runs the loader that takes a new program.
        return Cli::tr("loader");
    case Models::MeterState::Version:
        //: The meter's state: it runs its program.
        return Cli::tr("version");
    case Models::MeterState::Other:
        break;
    }
    //: The meter's state or model when it cannot be told.
    return Cli::tr("unknown");
}

} // namespace

int searchCommand(Cli &cli, const QStringList &)
{
    TerminalView view;
    // The flow mode every exchange expects.
    cli.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    Identification identification(cli.port, cli.settings, view);
    const int result = identification.SearchPort();
    if (result == 1) {
        rememberPort(cli.settings);
        cli.out << "COM" << cli.settings.ActivePort << "-> " << view.modelLabel() << Qt::endl;
        return 0;
    }
    // What the window's message shows under its details.
    if (result == ResultCode::NoMeterFound) {
        for (const QString &line : identification.report())
            cli.out << line << Qt::endl;
    }
    // The main window reports a search that found nothing as "Not recognized equipment".
    return cli.finish(result == ResultCode::NoMeterFound ? ResultCode::NotRecognized : result);
}

int identifyCommand(Cli &cli, const QStringList &args)
{
    if (!readLinkOptions(cli, args)) {
        cli.out << usageText(
            {QStringLiteral("kaviro-cli identify [--port N] [--baud 19200|57600]")})
                << Qt::endl;
        return 1;
    }
    MeterQueries queries(cli.port, cli.settings);
    const int result = queries.Identify();
    if (result < 0)
        return cli.finish(result);
    const int model = Models::modelOfIdentifyResult(result);
    //: %1 is the meter's answer as a number, %2 its model, %3 its state (boot, loader, ...).
    cli.out << Cli::tr("Identify = %1, model %2, state %3")
                   .arg(QString::number(result), model ? Models::name(model) : Cli::tr("unknown"),
                        stateName(result))
            << Qt::endl;
    return result == 20 ? 1 : 0;
}

int countPlansCommand(Cli &cli, const QStringList &args)
{
    if (!readLinkOptions(cli, args)) {
        cli.out << usageText(
            {QStringLiteral("kaviro-cli count-plans [--port N] [--baud 19200|57600]")})
                << Qt::endl;
        return 1;
    }
    MeterQueries queries(cli.port, cli.settings);
    const int result = queries.CountPlans();
    if (result < 0)
        return cli.finish(result);
    cli.out << Cli::tr("Channel plans: %1").arg(result) << Qt::endl;
    return 0;
}

int portsCommand(Cli &cli, const QStringList &args)
{
    if (!args.isEmpty()) {
        cli.out << usageText({QStringLiteral("kaviro-cli ports")}) << Qt::endl;
        return 1;
    }
    const auto ports = PortCheck::listPorts(cli.ports, Identification::kLastPort);
    if (ports.isEmpty()) {
        cli.out << Cli::tr("No serial port found.") << Qt::endl;
        return 0;
    }
    // One column for the devices, as wide as the longest path.
    qsizetype deviceWidth = 14;
    for (const auto &port : ports)
        deviceWidth = std::max(deviceWidth, port.device.size());
    for (const auto &port : ports) {
        QStringList adapter;
        for (const QString &field : {port.description, port.manufacturer})
            if (!field.isEmpty())
                adapter << field;
        if (!port.serialNumber.isEmpty())
            //: The serial number of a USB adapter.
            adapter << Cli::tr("serial %1").arg(port.serialNumber);
        if (!port.vidPid.isEmpty())
            adapter << QStringLiteral("USB ") + port.vidPid;
        cli.out << QStringLiteral("COM%1").arg(port.com).leftJustified(6) << ' '
                << port.device.leftJustified(deviceWidth) << ' ' << PortCheck::stateText(port.state);
        if (!adapter.isEmpty())
            cli.out << "  [" << adapter.join(QStringLiteral(", ")) << ']';
        cli.out << Qt::endl;
        if (const QString hint = PortCheck::stateHint(port.state); !hint.isEmpty())
            cli.out << "       " << hint << Qt::endl;
    }
    return 0;
}
