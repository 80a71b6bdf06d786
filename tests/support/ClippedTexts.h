#pragma once

// The controls of a window whose text is cut off, each named by its class, its text and the
// width it has and needs, so a failure says what to look at.

#include "base/ui/FitTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <string>

inline QString ownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    return {};
}

// Empty when nothing is cut off: one line a control otherwise.
inline std::string describeClippedTexts(QWidget *window)
{
    QStringList out;
    for (const QWidget *widget : clippedTexts(window)) {
        out << QStringLiteral("%1 \"%2\" is %3 wide and needs %4")
                   .arg(QLatin1String(widget->metaObject()->className()), ownText(widget))
                   .arg(widget->width())
                   .arg(textWidthNeeded(widget));
    }
    return out.join(u'\n').toStdString();
}
