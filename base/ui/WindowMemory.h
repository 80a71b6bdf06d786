// Every window of the program opens where, and as large as, it was last closed.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Watches the application's windows: a program window (a class of ours, not a toolkit dialog or
// message box) takes its remembered geometry as it is first shown and stores it as it hides.
// Kept in an INI file of its own, apart from st.stg, one group per window class.
class WindowMemory : public QObject
{
    Q_OBJECT
public:
    explicit WindowMemory(const QString &storeFile, QObject *parent = nullptr);

    // The per-user file the program uses: <config folder>/kaviro-remote/windows.ini.
    static QString defaultStoreFile();

    // Where a window remembered at `saved` on the screen named `screenName` should open: on
    // that screen when it is still there and holds the window, else on any screen that does;
    // an empty position (size only) when the window would lie off every screen.
    static QRect placement(const QRect &saved, const QString &screenName, bool &positioned);

    void restore(QWidget *window) const;
    void store(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_storeFile;
};
