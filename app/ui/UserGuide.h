// The user guide shipped with the program, in the run's language, and where its files are.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class Interaction;
class QLabel;
class QPushButton;
class QTextBrowser;
struct RunSettings;

// The guide: HTML in the program's resources, one file per language ("en", "es", "ca").
class TUserGuide : public QDialog
{
    Q_OBJECT
public:
    explicit TUserGuide(const QString &languageCode, QWidget *parent = nullptr);

    // The resource of a language's guide; the English one for a language without its own.
    static QString guideResource(const QString &languageCode);

    QTextBrowser *Text = nullptr;
};

// "Where are my files?": the base, library, temporary and firmware folders, each with a button
// that opens it in the file manager or, where none opens it, says where it is.
class TFileFolders : public QDialog
{
    Q_OBJECT
public:
    TFileFolders(const RunSettings &settings, Interaction &interaction, QWidget *parent = nullptr);

    struct Folder
    {
        QString name;
        QString path;
    };
    const QList<Folder> &folders() const { return m_folders; }
    // By default the system's file manager; a test may answer instead.
    void setOpener(std::function<bool(const QString &path)> open) { m_open = std::move(open); }
    // Opens the folder of that row; tells where it is when nothing opens it.
    void openFolder(int row);

    QList<QPushButton *> OpenButtons;

private:
    Interaction &m_interaction;
    QList<Folder> m_folders;
    std::function<bool(const QString &)> m_open;
};
