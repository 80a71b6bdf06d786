// The Measurements window: search, sort, open in the viewer, import, a damaged catalogue.
#include "app/CatalogueSettings.h"
#include "app/ui/Seleccioport.h"
#include "loggers/Catalogue.h"
#include "loggers/ui/MeasurementsWindow.h"
#include "tests/support/CatalogueFixtures.h"
#include "tests/support/LoggerFixtures.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestRig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Catalogue;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected non-empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts from a new SQLite catalogue under the rig's base folder, holding five imported
// loggers and two site names, and every window under test opens that same catalogue by its URL.
class MeasurementsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        url = sqliteUrl(QDir(rig.base()).filePath(QStringLiteral("catalogue.sqlite")));
        // This store is local to SetUp, so the window opens the catalogue on its own later.
        Store store(url);
        ASSERT_EQ(store.open(), Status::Ok);
        // The loggers are dated one month apart, from 2024-01-01 to 2024-05-01, with locations
        // "Block 0" to "Block 4".
        for (int i = 0; i < 5; ++i) {
            const ImportResult r = store.importBytes(
                makeLogger(QDate(2024, 1, 1).addMonths(i), QStringLiteral("Block %1").arg(i), 4, i),
                {});
            // Every import must be new, so ids[i] holds the entry of "Block i" in import order.
            ASSERT_EQ(r.kind, ImportResult::Added);
            ids << r.id;
        }
        // Only the second and fourth entries get a site; the other three keep an empty one.
        store.setDetails(ids[1], QStringLiteral("Torre Nord"), {}, {});
        store.setDetails(ids[3], QStringLiteral("Torre Nord"), {}, {});
    }

    void search(MeasurementsWindow &window)
    {
        // Processing events lets queued model updates reach the view before rows are counted.
        window.search();
        QApplication::processEvents();
    }

    // Counts the rows of the model the view shows, which is what sorting and filtering act on.
    int shownRows(MeasurementsWindow &window) { return window.table()->model()->rowCount(); }

    TestRig rig;
    Url url;
    QList<qint64> ids;
};

TEST_F(MeasurementsTest, SearchesSortsAndOpensAnEntryInItsViewer)
{
    int openedModel = 0;
    QByteArray openedBytes;
    MeasurementsWindow window(rig.context, url, [&](int model, const QString &path) {
        openedModel = model;
        openedBytes = readAll(path);
    });
    // The table is only filled once the catalogue is open, and all five entries are shown
    // unfiltered.
    ASSERT_TRUE(window.openCatalogue());
    EXPECT_EQ(shownRows(window), 5);

    // Lower-case "torre" finds the two "Torre Nord" entries, so the text search ignores case.
    window.SearchText->setText(QStringLiteral("torre"));
    search(window);
    EXPECT_EQ(shownRows(window), 2);
    window.SearchText->clear();
    // From 2024-03-01 keeps March, April and May: 3 of the 5.
    window.FromDate->setDate(QDate(2024, 3, 1));
    search(window);
    EXPECT_EQ(shownRows(window), 3);
    // Setting the minimum date lifts the date filter, so the sorts below see all five entries
    // again.
    window.FromDate->setDate(window.FromDate->minimumDate());
    search(window);

    // Every column sorts; the newest first by date.
    QTableView *table = window.table();
    // May 2024 is the newest date, which belongs to "Block 4".
    table->sortByColumn(MeasurementsModel::Date, Qt::DescendingOrder);
    EXPECT_EQ(table->model()->index(0, MeasurementsModel::Location).data().toString(),
              QStringLiteral("Block 4"));
    // In descending order the two "Torre Nord" sites come before the three empty ones.
    table->sortByColumn(MeasurementsModel::Site, Qt::DescendingOrder);
    EXPECT_EQ(table->model()->index(0, MeasurementsModel::Site).data().toString(),
              QStringLiteral("Torre Nord"));

    table->sortByColumn(MeasurementsModel::Date, Qt::AscendingOrder);
    // In ascending date order row 2 is "Block 2", the entry of ids[2].
    table->selectRow(2);
    const QModelIndex cell = table->model()->index(2, 0);
    // Emitting the signal directly runs the open handler without mouse events; the handler
    // receives a model number and the path of a file written from the entry.
    Q_EMIT table->doubleClicked(cell);
    EXPECT_EQ(openedModel, 44);
    // A second store reads the catalogue independently to get the bytes the entry holds.
    Store store(url);
    ASSERT_EQ(store.open(), Status::Ok);
    EXPECT_EQ(openedBytes, store.fileBytes(ids[2]));

    // The details of the one selected entry are edited in place and found by the search.
    window.SiteEdit->setText(QStringLiteral("Escola Nova"));
    window.NotesEdit->setPlainText(QStringLiteral("splitter replaced"));
    // Saving writes both fields to the entry still selected, ids[2], and the search below finds it
    // through the notes text.
    window.SaveDetails->click();
    window.SearchText->setText(QStringLiteral("splitter"));
    search(window);
    ASSERT_EQ(shownRows(window), 1);
    EXPECT_EQ(window.table()->model()->index(0, MeasurementsModel::Site).data().toString(),
              QStringLiteral("Escola Nova"));
}

TEST_F(MeasurementsTest, ImportsFilesAndFoldersListingWhatIsNoLogger)
{
    // No open handler is needed, since nothing is opened here.
    MeasurementsWindow window(rig.context, url, {});
    ASSERT_TRUE(window.openCatalogue());
    const QString folder = QDir(rig.base()).filePath(QStringLiteral("drop"));
    QDir().mkpath(folder);
    // The temporary QFile creates an empty file and closes it at once; this empty file is what the
    // import must report.
    QFile(QDir(folder).filePath(QStringLiteral("a.log"))).open(QIODevice::WriteOnly);
    {
        QFile f(QDir(folder).filePath(QStringLiteral("b.log")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kType3Logger);
    }
    // Importing a folder takes the files inside it: one logger is added, giving 5 + 1 = 6 rows,
    // and one message lists the file that is no logger.
    window.importPaths({folder});
    EXPECT_EQ(shownRows(window), 6);
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    EXPECT_TRUE(rig.interaction.messages.front().details.contains(QLatin1String("a.log")));
    // Again: nothing new.
    window.importPaths({folder});
    EXPECT_EQ(shownRows(window), 6);
}

TEST_F(MeasurementsTest, ADamagedCatalogueIsOfferedToBeKeptAsideForANewOne)
{
    const QString path = QDir(rig.base()).filePath(QStringLiteral("broken.sqlite"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 3000 bytes of 'z' cannot be opened as an SQLite catalogue.
        f.write(QByteArray(3000, 'z'));
    }
    // Declining the offer makes opening fail and leaves the damaged file as it was.
    rig.interaction.answers = {Interaction::Answer::No};
    {
        MeasurementsWindow window(rig.context, sqliteUrl(path), {});
        EXPECT_FALSE(window.openCatalogue());
    }
    EXPECT_EQ(readAll(path), QByteArray(3000, 'z'));

    // Accepting renames the damaged file to "broken.damaged-" followed by a suffix, and opens a
    // new empty catalogue at the old path.
    rig.interaction.answers = {Interaction::Answer::Yes};
    MeasurementsWindow window(rig.context, sqliteUrl(path), {});
    EXPECT_TRUE(window.openCatalogue());
    EXPECT_EQ(shownRows(window), 0);
    const QStringList aside = QDir(rig.base()).entryList({QStringLiteral("broken.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(QDir(rig.base()).filePath(aside.first())), QByteArray(3000, 'z'));
}

} // namespace

namespace {

TEST(CatalogueSettingsTest, GeneralSettingsKeepsTheCatalogueChoicesOnOk)
{
    QTemporaryDir config;
    // Pointing XDG_CONFIG_HOME at a temporary folder keeps the stored settings of this test apart
    // from the user's; recording is on by default.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TestRig rig;
    EXPECT_TRUE(storedCatalogueChoice().record);
    {
        TPortComunicacio dialog(rig.settings, rig.interaction);
        dialog.RecordLoggers->setChecked(false);
        dialog.Technician->setText(QStringLiteral("Marta Puig"));
        dialog.CatalogueUrl->setText(QStringLiteral("postgres:/nothing"));
        // A URL that cannot be parsed keeps the dialog open, shows exactly one message and stores
        // nothing.
        dialog.OK->click();
        // A URL that is none is said, and nothing is kept.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(rig.interaction.messages.size(), 1u);
        EXPECT_TRUE(storedCatalogueChoice().record);
        // A server URL is accepted, and only then are all the dialog's choices stored.
        dialog.CatalogueUrl->setText(QStringLiteral("postgresql://marta@db.example.org/team"));
        dialog.OK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const CatalogueChoice choice = storedCatalogueChoice();
    EXPECT_FALSE(choice.record);
    EXPECT_EQ(choice.technician, QStringLiteral("Marta Puig"));
    // With recording off and a server chosen, the recorder settings still carry the default local
    // catalogue path.
    const CatalogueRecorder::Settings settings = recorderSettings();
    EXPECT_FALSE(settings.enabled);
    EXPECT_TRUE(settings.catalogue.isServer());
    EXPECT_EQ(settings.catalogue.host, QStringLiteral("db.example.org"));
    // Received loggers wait in the file of this computer meanwhile.
    EXPECT_EQ(settings.local.path, defaultCataloguePath());
}

} // namespace
