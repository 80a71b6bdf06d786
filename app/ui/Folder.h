// The Selection Folder dialog: a folder chosen from a list of folders.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;

// "Selection Folder": a folder list showing the open folder's ancestors and its subfolders, and
// a drive list under it. Only a double click opens a folder; OK gives the folder that is open.
class TSelectionFolder : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TSelectionFolder)

public:
    explicit TSelectionFolder(QWidget *parent = nullptr);

    // Opens the folder, or its nearest existing ancestor when it is gone.
    void SetFolder(const QString &path);
    // The open folder as a full path, native separators.
    QString GetFolder() const;

    void DirectoryDblClick(QListWidgetItem *item);
    void SeleccioDirectoryChange(int index);

    QListWidget *Directory = nullptr;
    QComboBox *SeleccioDirectory = nullptr;

private:
    // False, changing nothing, when the folder cannot be listed.
    bool openFolder(const QString &path);
    void showDrive();

    QString m_folder;
};
