#include "app/ui/UserGuide.h"

#include "base/Interaction.h"
#include "base/RunSettings.h"
#include "base/ui/FitTexts.h"
#include "link/WorkFiles.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TUserGuide::TUserGuide(const QString &languageCode, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UserGuide"));
    setWindowTitle(tr("User Guide"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setOpenExternalLinks(true);
    Text->setSource(QUrl(QStringLiteral("qrc") + guideResource(languageCode)));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text, 1);
    layout->addWidget(buttons);
    resize(640, 560);
}

QString TUserGuide::guideResource(const QString &languageCode)
{
    const QString own = QStringLiteral(":/help/guide-%1.html").arg(languageCode);
    return QFile::exists(own) ? own : QStringLiteral(":/help/guide-en.html");
}

TFileFolders::TFileFolders(const RunSettings &settings, Interaction &interaction, QWidget *parent)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_open(
          [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
    setObjectName(QStringLiteral("FileFolders"));
    setWindowTitle(tr("Where Are My Files?"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_folders = {
        //: The folder of the settings, the received loggers and the print files.
        {tr("Base folder: settings, received loggers, print files"),
         WorkFiles::dir(settings.BaseDirectory, WorkFiles::BaseDir)},
        {tr("Channel plan library"), settings.ChannelDirectory},
        //: The folder of the group editor's working copies.
        {tr("Temporary folder: working copies"), settings.TempDirectory},
        {tr("Firmware folder"), settings.VersionDirectory},
    };
    auto *grid = new QGridLayout;
    for (int row = 0; row < m_folders.size(); ++row) {
        auto *name = new QLabel(
            QStringLiteral("<b>%1</b>").arg(m_folders[row].name.toHtmlEscaped()), this);
        auto *path = new QLabel(QDir::toNativeSeparators(m_folders[row].path), this);
        path->setObjectName(QStringLiteral("Path%1").arg(row));
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *open = new QPushButton(tr("&Open %1").arg(row + 1), this);
        open->setObjectName(QStringLiteral("Open%1").arg(row));
        open->setAutoDefault(false);
        connect(open, &QPushButton::clicked, this, [this, row] { openFolder(row); });
        OpenButtons << open;
        grid->addWidget(name, 2 * row, 0, 1, 2);
        grid->addWidget(path, 2 * row + 1, 0);
        grid->addWidget(open, 2 * row + 1, 1);
    }
    grid->setColumnStretch(0, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    fitTexts(this);
}

void TFileFolders::openFolder(int row)
{
    if (row < 0 || row >= m_folders.size())
        return;
    const QString path = m_folders[row].path;
    QDir().mkpath(path);
    if (!m_open(path))
        m_interaction.showMessage(
            windowTitle(),
            tr("No file manager opened the folder. It is:\n%1").arg(QDir::toNativeSeparators(path)),
            Interaction::Icon::Information);
}
