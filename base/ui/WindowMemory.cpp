#include "base/ui/WindowMemory.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace {

const char *const kRestored = "kaviroGeometryRestored";
// The rectangle a window was given when it was restored: a size that comes back within a pixel
// of it (a scaled screen rounds the size the window system reports) is stored as it was.
const char *const kRestoredRect = "kaviroRestoredRect";

QString key(const QWidget *window)
{
    const QVariant own = window->property(WindowMemory::kWindowKey);
    if (own.isValid())
        return own.toString();
    return QString::fromLatin1(window->metaObject()->className());
}

bool withinAPixel(const QRect &a, const QRect &b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1
        && std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

// The frame the window system puts around the window; before the window is mapped a frame is
// not known yet, and a title strip of the style's height is assumed.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->testAttribute(Qt::WA_WState_Created) && frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    return QMargins(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

const QScreen *screenFor(const QWidget *window)
{
    if (const QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// Only the program's own windows: toolkit dialogs and boxes place themselves.
bool isProgramWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget || !widget->isWindow())
        return false;
    if (widget->property(WindowMemory::kWindowKey).isValid())
        return true;
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    const QByteArray name(widget->metaObject()->className());
    return !name.startsWith('Q');
}

// The part of a window that has to be on a screen for it to be reached: its title strip.
QRect grip(const QRect &rect)
{
    return QRect(rect.topLeft(), QSize(rect.width(), std::min(rect.height(), 32)));
}

} // namespace

WindowMemory::WindowMemory(const QString &storeFile, QObject *parent)
    : QObject(parent)
    , m_storeFile(storeFile)
{ }

QString WindowMemory::defaultStoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kaviro-remote/windows.ini");
}

QRect WindowMemory::placement(const QRect &saved, const QString &screenName, bool &positioned)
{
    positioned = false;
    const auto holds = [&saved](const QScreen *screen) {
        return screen->availableGeometry().intersects(grip(saved));
    };
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen->name() == screenName && holds(screen)) {
            positioned = true;
            return saved;
        }
    }
    for (const QScreen *screen : screens) {
        if (holds(screen)) {
            positioned = true;
            return saved;
        }
    }
    return QRect(QPoint(), saved.size());
}

QRect WindowMemory::fitted(const QRect &wanted, const QMargins &frame, const QRect &available)
{
    const QRect room = available.marginsRemoved(frame);
    QRect rect(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    rect.moveLeft(std::clamp(rect.left(), room.left(), room.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), room.top(), room.bottom() + 1 - rect.height()));
    return rect;
}

void WindowMemory::fitToScreen(QWidget *window, const QScreen *screen)
{
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins frame = frameOf(window);
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    const QSize least = window->minimumSize();
    if (least.width() > room.width() || least.height() > room.height())
        window->setMinimumSize(least.boundedTo(room));
    const QRect rect = fitted(window->geometry(), frame, screen->availableGeometry());
    if (rect != window->geometry())
        window->setGeometry(rect);
}

void WindowMemory::restore(QWidget *window) const
{
    QSettings settings(m_storeFile, QSettings::IniFormat);
    settings.beginGroup(key(window));
    const QRect saved = settings.value(QStringLiteral("geometry")).toRect();
    const QString screenName = settings.value(QStringLiteral("screen")).toString();
    const bool maximised = settings.value(QStringLiteral("maximised"), false).toBool();
    for (QSplitter *splitter : window->findChildren<QSplitter *>()) {
        const QByteArray state
            = settings.value(QStringLiteral("splitter/") + splitter->objectName()).toByteArray();
        if (!splitter->objectName().isEmpty() && !state.isEmpty())
            splitter->restoreState(state);
    }
    settings.endGroup();
    if (!saved.isValid()) {
        fitToScreen(window, screenFor(window));
        return;
    }
    bool positioned = false;
    QRect rect = placement(saved, screenName, positioned);
    const QScreen *screen = nullptr;
    if (positioned)
        screen = QGuiApplication::screenAt(grip(rect).center());
    if (!screen)
        screen = screenFor(window);
    if (!positioned && screen)
        rect.moveCenter(screen->availableGeometry().center());
    // The normal place first, so that leaving the maximised state comes back to it.
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    // Sizes below the window's minimum (or any size of a fixed window) are bounded by Qt.
    window->setGeometry(rect);
    fitToScreen(window, screen);
    window->setProperty(kRestoredRect, window->geometry());
    // Maximised once it is on screen, so that its normal place is the one just given.
    if (maximised)
        QMetaObject::invokeMethod(
            window, [window] { window->setWindowState(window->windowState() | Qt::WindowMaximized); },
            Qt::QueuedConnection);
}

void WindowMemory::store(QWidget *window) const
{
    QSettings settings(m_storeFile, QSettings::IniFormat);
    settings.beginGroup(key(window));
    const bool maximised = window->isMaximized();
    QRect rect = maximised ? window->normalGeometry() : window->geometry();
    const QRect restored = window->property(kRestoredRect).toRect();
    if (restored.isValid() && withinAPixel(rect, restored))
        rect = restored;
    if (rect.isValid())
        settings.setValue(QStringLiteral("geometry"), rect);
    for (const QSplitter *splitter : window->findChildren<QSplitter *>())
        if (!splitter->objectName().isEmpty())
            settings.setValue(QStringLiteral("splitter/") + splitter->objectName(),
                              splitter->saveState());
    settings.setValue(QStringLiteral("maximised"), maximised);
    if (const QScreen *screen = window->screen())
        settings.setValue(QStringLiteral("screen"), screen->name());
    settings.endGroup();
}

bool WindowMemory::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
        && isProgramWindow(watched)) {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !window->property(kRestored).toBool()) {
            window->setProperty(kRestored, true);
            restore(window);
        } else if (event->type() == QEvent::Hide && window->property(kRestored).toBool()
                   && !window->isMinimized()) {
            store(window);
        }
    }
    return QObject::eventFilter(watched, event);
}
