// The Selection Folder dialog: a folder chosen from a list of folders.
#include "app/ui/Folder.h"

#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

// Each list item keeps its absolute path under this role, because its shown text is indented and
// holds only the last name.
constexpr int kPathRole = Qt::UserRole;

// The drive (or file system root) a path lies on.
QString rootOf(const QString &path)
{
    QDir dir(path);
    // cdUp fails at the top and leaves dir there, e.g. "/home/u" ends at "/".
    while (dir.cdUp()) { }
    return dir.absolutePath();
}

} // namespace

TSelectionFolder::TSelectionFolder(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectionFolder"));
    setWindowTitle(tr("Selection Folder"));
    setFixedSize(297, 329);
    Look::dressWindow(this, Look::kPanelColour);

    Directory = new QListWidget(this);
    Directory->setObjectName(QStringLiteral("Directory"));
    Directory->setGeometry(8, 8, 281, 249);
    connect(Directory, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { DirectoryDblClick(item); });

    SeleccioDirectory = new QComboBox(this);
    SeleccioDirectory->setObjectName(QStringLiteral("SeleccioDirectory"));
    SeleccioDirectory->setGeometry(8, 263, 281, 22);
    for (const QFileInfo &drive : QDir::drives())
        SeleccioDirectory->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));
    // activated fires only on the user's choice, not on the setCurrentIndex in showDrive, so
    // showing the drive never reopens a folder.
    connect(SeleccioDirectory, &QComboBox::activated, this,
            [this](int index) { SeleccioDirectoryChange(index); });

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setToolTip(tr("Take the folder shown"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(132, 295, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setToolTip(tr("Close without choosing"));
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(214, 295, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    fitTexts(this);
    SetFolder(QDir::currentPath());
}

void TSelectionFolder::SetFolder(const QString &path)
{
    QString candidate = QDir::fromNativeSeparators(path);
    if (candidate.isEmpty())
        candidate = QDir::currentPath();
    // Climb to the first folder that can be shown.
    for (QFileInfo info(candidate); !openFolder(info.absoluteFilePath());) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath()) {
            openFolder(QDir::currentPath());
            break;
        }
        info = QFileInfo(parent);
    }
    showDrive();
}

QString TSelectionFolder::GetFolder() const
{
    // m_folder is held with '/' separators and converted only here.
    return QDir::toNativeSeparators(m_folder);
}

void TSelectionFolder::DirectoryDblClick(QListWidgetItem *item)
{
    if (item)
        openFolder(item->data(kPathRole).toString());
}

void TSelectionFolder::SeleccioDirectoryChange(int index)
{
    // The drive text is native, so it is converted back before opening.
    openFolder(QDir::fromNativeSeparators(SeleccioDirectory->itemText(index)));
    // A drive that cannot be read leaves both lists where they were.
    showDrive();
}

bool TSelectionFolder::openFolder(const QString &path)
{
    const QFileInfo info(path);
    // Returns before anything changes, so m_folder and the list keep the last folder that opened.
    if (!info.isDir() || !info.isReadable())
        return false;
    // cleanPath drops "." and ".." parts and a trailing separator.
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    m_folder = folder;

    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    Directory->clear();

    QStringList ancestors;
    // Builds the chain from the root down: "/home/u" gives "/", "/home", "/home/u".
    for (QDir dir(folder);;) {
        ancestors.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &ancestor : std::as_const(ancestors)) {
        // A root keeps its whole native path (such as "C:\"); any other folder shows only its
        // name, indented three spaces per level.
        const QString name = QDir(ancestor).isRoot() ? QDir::toNativeSeparators(ancestor)
                                                     : QFileInfo(ancestor).fileName();
        auto *item = new QListWidgetItem(openIcon, QString(depth * 3, QLatin1Char(' ')) + name);
        item->setData(kPathRole, ancestor);
        Directory->addItem(item);
        ++depth;
    }
    // The open folder, the last ancestor, is the selected row.
    Directory->setCurrentRow(Directory->count() - 1);

    const QStringList children
        = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(closedIcon, QString(depth * 3, QLatin1Char(' ')) + child);
        item->setData(kPathRole, QDir(folder).filePath(child));
        Directory->addItem(item);
    }
    return true;
}

void TSelectionFolder::showDrive()
{
    const int index = SeleccioDirectory->findText(QDir::toNativeSeparators(rootOf(m_folder)),
                                                  Qt::MatchFixedString);
    if (index >= 0)
        SeleccioDirectory->setCurrentIndex(index);
}
