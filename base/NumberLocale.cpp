// The process-wide number format.
#include "base/NumberLocale.h"

#include <QLocale>
#include <clocale>

void usePointDecimalSeparator()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}
