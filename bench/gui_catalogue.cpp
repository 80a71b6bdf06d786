// The measurement catalogue at its size: 10,000 loggers of 140 channels imported into SQLite, one
// transaction each; a search with a text and a date range over them; the Measurements window
// opened on them; and the file's bytes per channel. Each figure fails when out of bounds.
//   bench_gui_catalogue [OUT-FOLDER [LOGGERS]]
// With an output folder (and a display, for example xvfb-run) it also saves the pictures of the
// window, a comparison, a trend and General Settings there: measurements.png, comparison.png,
// trend.png, general-settings.png.

#include "app/ui/QtInteraction.h"
#include "app/ui/Seleccioport.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "loggers/Catalogue.h"
#include "loggers/ui/MeasurementsWindow.h"
#include "tests/support/CatalogueFixtures.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

using namespace Catalogue;

namespace {

constexpr int kChannels = 140;
const QStringList kSites = {
    QStringLiteral("Torre Àgora"),     QStringLiteral("Hotel Miramar"),
    QStringLiteral("Escola Vella"),    QStringLiteral("Residencial Sol"),
    QStringLiteral("Mercat Central"),  QStringLiteral("Poliesportiu"),
    QStringLiteral("Edifici Llevant"), QStringLiteral("Casal d'Avis"),
};

bool report(const char *what, double value, double bound, const char *unit)
{
    const bool ok = value <= bound;
    std::printf("%-58s %10.2f %s (bound %.0f %s) %s\n", what, value, unit, bound, unit,
                ok ? "ok" : "OUT OF BOUNDS");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shots::useSystemLanguage(app);
    const bool pictures = argc > 1;
    const int loggers = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalogue.sqlite"));

    // The files as the meter's download writes them; made before the clock starts.
    QList<Logger> decoded;
    decoded.reserve(loggers);
    for (int i = 0; i < loggers; ++i) {
        // One day each: no two loggers alike, as no two received ones are.
        const QDate date = QDate(2000, 1, 1).addDays(qint64(i) * std::max(1, 10000 / loggers));
        Logger logger;
        const QByteArray bytes
            = makeLogger(date, QStringLiteral("Block %1").arg(i % 40), kChannels, i, i % 55);
        if (!decodeLogger(bytes, 0, logger, nullptr))
            return 2;
        logger.entry.site = kSites.at(i % kSites.size());
        logger.entry.customer = QStringLiteral("Customer %1").arg(i % 25);
        logger.entry.technician = QStringLiteral("Marta");
        logger.entry.receivedAt = QStringLiteral("2025-01-01T10:00:00Z");
        decoded.append(std::move(logger));
    }

    bool ok = true;
    {
        Store store(sqliteUrl(path));
        if (store.open() != Status::Ok)
            return 2;
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpu = std::clock();
        for (const Logger &logger : std::as_const(decoded)) {
            if (store.importLogger(logger).kind != ImportResult::Added) {
                std::printf("import failed: %s\n", qPrintable(store.errorText()));
                std::printf("(logger %s)\n", qPrintable(logger.entry.date.toString(Qt::ISODate)));
                return 2;
            }
        }
        const double seconds = timer.elapsed() / 1000.0;
        std::printf("%d loggers of %d channels\n", loggers, kChannels);
        ok &= report("import into SQLite, one transaction each", seconds, 60, "s");
        // On a busy machine the wall time says little; the processor time says what it costs.
        std::printf("  (processor time %.2f s)\n", double(std::clock() - cpu) / CLOCKS_PER_SEC);

        Filter filter;
        filter.text = QStringLiteral("block 17");
        filter.from = QDate(2021, 1, 1);
        filter.to = QDate(2021, 12, 31);
        timer.restart();
        const int found = static_cast<int>(store.list(filter).size());
        ok &= report("search: a text and a date range", timer.nsecsElapsed() / 1e6, 100, "ms");
        std::printf("  (%d found)\n", found);
    }
    const double perChannel = double(QFileInfo(path).size()) / (double(loggers) * kChannels);
    ok &= report("catalogue file per channel", perChannel, 200, "bytes");

    shots::Program program(dir.path());
    RunSettings &settings = program.settings;
    QtInteraction &interaction = program.interaction;
    AppContext &context = program.context;

    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu = std::clock();
    MeasurementsWindow window(context, sqliteUrl(path), {});
    if (!window.openCatalogue())
        return 2;
    window.show();
    QApplication::processEvents();
    ok &= report("Measurements window open on them", timer.elapsed() / 1000.0, 1, "s");
    std::printf("  (processor time %.2f s)\n", double(std::clock() - cpu) / CLOCKS_PER_SEC);

    if (pictures) {
        const QString out = shots::outputFolder(argc, argv);
        // Two visits of one site, a year apart, a few channels changed: what the window is for.
        Store &store = *window.store();
        QList<qint64> visits;
        for (int v = 0; v < 4; ++v) {
            QByteArray bytes = makeLogger(QDate(2022 + v, 3, 14), QStringLiteral("Roof"), 24, 7);
            // Levels drift down over the years; one channel gone, one new.
            for (int c = 0; c < 5; ++c)
                bytes.replace(QByteArray::number(50 + (c * 7 + 21) % 40) + ",",
                              QByteArray::number(50 + (c * 7 + 21) % 40 - v * 2 - (v == 3) * 3)
                                  + ",");
            if (v == 3) {
                bytes.replace("CH30", "CH60");
            }
            const ImportResult r = store.importBytes(bytes, {});
            if (r.kind != ImportResult::Added)
                return 2;
            store.setDetails(r.id, QStringLiteral("Escola Nova"), QStringLiteral("Ajuntament"),
                             v == 3 ? QStringLiteral("Amplifier replaced") : QString());
            visits << r.id;
        }
        // The first months of 2025 of every site, the last visit of the school chosen.
        window.FromDate->setDate(QDate(2025, 1, 1));
        window.ToDate->setDate(QDate(2025, 4, 30));
        shots::settle(40);
        QAbstractItemModel *rows = window.table()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, MeasurementsModel::Site).data().toString()
                == QLatin1String("Escola Nova"))
                window.table()->selectRow(row);
        window.resize(1100, 560);
        shots::settle();
        ok &= shots::save(window.grab().toImage(),
                          QDir(out).filePath(QStringLiteral("measurements.png")));

        ComparisonDialog comparison(store, visits.at(2), visits.at(3), &window);
        comparison.show();
        shots::settle();
        ok &= shots::save(comparison.grab().toImage(),
                          QDir(out).filePath(QStringLiteral("comparison.png")));
        comparison.close();

        TrendDialog trendDialog(store, QStringLiteral("Escola Nova"), &window);
        trendDialog.choose(QStringLiteral("Escola Nova"), QStringLiteral("CH22"));
        trendDialog.show();
        shots::settle();
        ok &= shots::save(trendDialog.grab().toImage(),
                          QDir(out).filePath(QStringLiteral("trend.png")));
        trendDialog.close();

        // General Settings with its catalogue choices.
        settings.ChannelDirectory = QDir(dir.path()).filePath(QStringLiteral("Channel"));
        settings.VersionDirectory = QDir(dir.path()).filePath(QStringLiteral("Version"));
        settings.TempDirectory = QDir(dir.path()).filePath(QStringLiteral("Temp"));
        const SystemPortMap ports {settings};
        TPortComunicacio general(settings, interaction, &ports);
        general.Technician->setText(QStringLiteral("Marta Puig"));
        general.show();
        shots::settle();
        ok &= shots::save(general.grab().toImage(),
                          QDir(out).filePath(QStringLiteral("general-settings.png")));
    }
    return ok ? 0 : 1;
}
