#pragma once

// The program's texts, and Qt's own, in one language while this lives; English again after it.

#include "app/Language.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class TextsInLanguage
{
public:
    explicit TextsInLanguage(const QString &code)
        : m_installed(installTranslators(*QCoreApplication::instance(), code))
    { }
    ~TextsInLanguage() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); }
    TextsInLanguage(const TextsInLanguage &) = delete;
    TextsInLanguage &operator=(const TextsInLanguage &) = delete;

    bool installed() const { return m_installed; }

private:
    bool m_installed;
};
