#include "base/ui/WindowMemory.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

const char *const kRestored = "kaviroGeometryRestored";

QString key(const QWidget *window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

// Only the program's own windows: toolkit dialogs and boxes place themselves.
bool isProgramWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget || !widget->isWindow())
        return false;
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

void WindowMemory::restore(QWidget *window) const
{
    QSettings settings(m_storeFile, QSettings::IniFormat);
    settings.beginGroup(key(window));
    const QRect saved = settings.value(QStringLiteral("geometry")).toRect();
    const QString screen = settings.value(QStringLiteral("screen")).toString();
    settings.endGroup();
    if (!saved.isValid())
        return;
    bool positioned = false;
    const QRect rect = placement(saved, screen, positioned);
    // Sizes below the window's minimum (or any size of a fixed window) are bounded by Qt.
    if (positioned)
        window->setGeometry(rect);
    else
        window->resize(rect.size());
}

void WindowMemory::store(QWidget *window) const
{
    QSettings settings(m_storeFile, QSettings::IniFormat);
    settings.beginGroup(key(window));
    settings.setValue(QStringLiteral("geometry"), window->geometry());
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
