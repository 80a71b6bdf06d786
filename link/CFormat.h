#pragma once

#include <QByteArray>

// One number as C's printf writes it with `format` ("%.2f", "%.1f"): an exact half goes to the
// even digit (471.125 gives "471.12"), as in the files the meter's other tools write. Qt's own
// formatting rounds such a half away from zero, so a value would differ in its last digit.
QByteArray cFormat(const char *format, double value);
