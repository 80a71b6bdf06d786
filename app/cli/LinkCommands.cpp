#include "app/cli/Cli.h"

#include "link/Dades.h"
#include "link/Identification.h"
#include "link/Models.h"

namespace {

// The labels the main window would show, kept for the final line.
class TerminalView final : public IdentificationView
{
public:
    void showModelLabel(const QString &text) override { m_model = text; }
    QString modelLabel() const override { return m_model; }

private:
    QString m_model = QStringLiteral("Model:");
};

QString stateName(int identifyResult)
{
    if (identifyResult == 103)
        return QStringLiteral("boot");
    if (Models::isLoaderState(identifyResult))
        return QStringLiteral("loader");
    if (Models::isVersionState(identifyResult))
        return QStringLiteral("version");
    return QStringLiteral("unknown");
}

} // namespace

int searchCommand(Cli &cli, const QStringList &)
{
    TerminalView view;
    // Making the toolbox puts the link in the flow mode every exchange expects.
    Dades dades(cli.port, cli.settings);
    Identification identification(cli.port, cli.settings, view);
    const int result = identification.SearchPort();
    if (result == 1) {
        cli.out << "COM" << cli.settings.ActivePort << "-> " << view.modelLabel() << Qt::endl;
        return 0;
    }
    // The main window reports a search that found nothing as "Not recognized equipment".
    return cli.finish(result == -1 ? -253 : result);
}

int identifyCommand(Cli &cli, const QStringList &args)
{
    if (!readLinkOptions(cli, args)) {
        cli.out << "usage: kaviro-cli identify [--port N] [--baud 19200|57600]" << Qt::endl;
        return 1;
    }
    Dades dades(cli.port, cli.settings);
    const int result = dades.Identify();
    if (result < 0)
        return cli.finish(result);
    const int model = Models::modelOfIdentifyResult(result);
    cli.out << "Identify = " << result << ", model "
            << (model ? Models::name(model) : QStringLiteral("unknown")) << ", state "
            << stateName(result) << Qt::endl;
    return result == 20 ? 1 : 0;
}

int countPlansCommand(Cli &cli, const QStringList &args)
{
    if (!readLinkOptions(cli, args)) {
        cli.out << "usage: kaviro-cli count-plans [--port N] [--baud 19200|57600]" << Qt::endl;
        return 1;
    }
    Dades dades(cli.port, cli.settings);
    const int result = dades.CountPlans();
    if (result < 0)
        return cli.finish(result);
    cli.out << "Channel plans: " << result << Qt::endl;
    return 0;
}
