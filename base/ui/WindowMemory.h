// Every window of the program opens where, and as large as, it was last closed, and within the
// screen it opens on.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

class QScreen;
class QWidget;

// Watches the application's windows: a program window (a class of ours, not a toolkit dialog or
// message box, or a window that names its own key in the property kWindowKey) takes its
// remembered geometry as it is first shown and stores it as it hides. Kept in an INI file of its
// own, apart from st.stg, one group per window class. Every program window, remembered or not,
// is fitted into the available area of the screen it opens on.
class WindowMemory : public QObject
{
    Q_OBJECT
public:
    // A window whose class has no name of its own (no Q_OBJECT) opts in by this property.
    static constexpr const char *kWindowKey = "kaviroWindowKey";

    explicit WindowMemory(const QString &storeFile, QObject *parent = nullptr);

    // The per-user file the program uses: <config folder>/kaviro-remote/windows.ini.
    static QString defaultStoreFile();

    // Where a window remembered at `saved` on the screen named `screenName` should open: on
    // that screen when it is still there and holds the window, else on any screen that does;
    // an empty position (size only) when the window would lie off every screen.
    static QRect placement(const QRect &saved, const QString &screenName, bool &positioned);

    // `wanted` (the inside of a window, without its frame) made to fit `available` with its
    // frame: the size bounded first, then the place moved as little as needed.
    static QRect fitted(const QRect &wanted, const QMargins &frame, const QRect &available);

    // Fits a window into the available area of its screen (lowering its least size when the
    // screen is smaller than that); used as every program window is first shown.
    static void fitToScreen(QWidget *window, const QScreen *screen);

    void restore(QWidget *window) const;
    void store(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_storeFile;
};
