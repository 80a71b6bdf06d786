#include "base/ui/FitTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace {

// Room kept between a control and its right-hand neighbour or its parent's edge.
constexpr int kGap = 4;

bool inLayout(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && inLayout(item->layout(), widget))
            return true;
    }
    return false;
}

bool placedByHand(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && !widget->isWindow()
        && !(parent->layout() && inLayout(parent->layout(), widget));
}

QString shownText(QString text)
{
    // "&&" shows one "&"; a single "&" marks the accelerator and takes no room.
    text.replace(QLatin1String("&&"), QChar(u'\x01'));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(u'\x01'), QLatin1Char('&'));
}

bool sameRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Lays out again the hand-placed controls of `parent` (its own first, deepest first) and returns
// how much wider `parent` must become to hold them.
int fitChildren(QWidget *parent)
{
    struct Child
    {
        QWidget *widget;
        QRect old;
        int need = 0; // how much wider the control becomes
        int push = 0; // how much of that moves what stands to its right
        int shift = 0;
    };
    QList<Child> children;
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->isWindow())
            continue;
        const int grown = fitChildren(widget);
        if (!placedByHand(widget)) {
            // A layout gives a control at least its minimum width; one given a fixed width keeps
            // it unless its text needs more.
            const bool fixedWidth = widget->minimumWidth() == widget->maximumWidth();
            const int text
                = std::max(textWidthNeeded(widget),
                           widget->layout() ? widget->layout()->minimumSize().width() : 0);
            if (fixedWidth && text > widget->minimumWidth())
                widget->setFixedWidth(std::max(text, widget->minimumWidth() + grown));
            else if (grown > 0)
                widget->setMinimumWidth(widget->width() + grown);
            continue;
        }
        int need = std::max(grown, textWidthNeeded(widget) - widget->width());
        if (widget->layout())
            need = std::max(need, widget->layout()->minimumSize().width() - widget->width());
        children.append({widget, widget->geometry(), std::max(0, need)});
    }

    // A control first takes the free room beside it on its own row.
    for (Child &child : children) {
        if (child.need == 0)
            continue;
        const int end = child.old.x() + child.old.width();
        int limit = parent->width() - kGap;
        for (const Child &other : children) {
            if (&other != &child && other.old.x() >= end - 1 && sameRow(other.old, child.old))
                limit = std::min(limit, other.old.x() - kGap);
        }
        child.push = std::max(0, child.need - std::max(0, limit - end));
    }

    // Everything right of a control that pushes moves by as much, whatever its row, so the
    // columns of a form stay aligned.
    std::sort(children.begin(), children.end(),
              [](const Child &a, const Child &b) { return a.old.x() < b.old.x(); });
    for (Child &child : children) {
        for (const Child &left : children) {
            if (left.old.x() >= child.old.x())
                break;
            if (left.old.x() + left.old.width() <= child.old.x() + 1)
                child.shift = std::max(child.shift, left.shift + left.push);
        }
    }

    int oldEnd = 0;
    int newEnd = 0;
    for (const Child &child : children) {
        oldEnd = std::max(oldEnd, child.old.x() + child.old.width());
        if (child.need || child.shift) {
            child.widget->setGeometry(child.old.x() + child.shift, child.old.y(),
                                      child.old.width() + child.need, child.old.height());
        }
        newEnd = std::max(newEnd, child.widget->x() + child.widget->width());
    }
    if (children.isEmpty() || newEnd == oldEnd)
        return 0;
    const int margin = std::clamp(parent->width() - oldEnd, 0, 2 * kGap);
    return std::max(0, newEnd + margin - parent->width());
}

} // namespace

int textWidthNeeded(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        if (button->text().isEmpty())
            return 0;
        // The style's own size hint adds a minimum width; only the text and its frame count.
        const QStyle *style = button->style();
        int width = widestLine(button->fontMetrics(), shownText(button->text()));
        if (!button->icon().isNull())
            width += button->iconSize().width() + kGap;
        if (button->menu())
            width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        return width
            + 2
            * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    }
    if (const auto *tool = qobject_cast<const QToolButton *>(control)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return 0;
        return tool->sizeHint().width();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        // A list to choose from shows its longest choice whole; a typed text may scroll.
        return combo->isEditable() || combo->count() == 0 ? 0 : combo->sizeHint().width();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        if (box->title().isEmpty())
            return 0;
        int width = box->fontMetrics().horizontalAdvance(shownText(box->title())) + 4 * kGap;
        if (box->isCheckable())
            width += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + kGap;
        return width;
    }
    return 0;
}

void fitTexts(QWidget *window)
{
    const int extra = fitChildren(window);
    const int needed = std::max(window->width() + extra,
                                window->layout() ? window->layout()->minimumSize().width() : 0);
    if (needed <= window->width())
        return;
    if (window->minimumWidth() == window->maximumWidth()) {
        window->setFixedWidth(needed);
        return;
    }
    if (window->minimumWidth() > 0)
        window->setMinimumWidth(window->minimumWidth() + needed - window->width());
    window->resize(needed, window->height());
}

QList<QWidget *> clippedTexts(QWidget *window)
{
    QList<QWidget *> clipped;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const int needed = textWidthNeeded(widget);
        if (needed == 0)
            continue;
        const QWidget *parent = widget->parentWidget();
        const bool outside
            = parent && widget->x() + std::min(needed, widget->width()) > parent->width();
        if (needed > widget->width() + 1 || outside)
            clipped.append(widget);
    }
    return clipped;
}
