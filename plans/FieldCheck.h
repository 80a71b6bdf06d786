#pragma once

#include <QString>

// 0 when the text is acceptable in the column, otherwise the column's code: -33 name, -34
// frequency, -213 offset, -43 bandwidth, -71 symbol rate. A text that is not a number at all is
// refused with the column's range code. Columns set from fixed choices always pass.
int checkField(const QString &text, int column);

// Whether a key may put the character into the column as it is typed: the name's characters,
// and the characters of a number column's canonical text (a point where it has decimals, a minus
// where its range goes below zero). Columns set from fixed choices take any.
bool isTypedCharacter(QChar c, int column);

// The canonical text of a field that passed its check: "0.00" for the frequencies, "0.0" for
// offset and bandwidth, "0" for the symbol rate; other columns unchanged.
QString formatField(const QString &text, int column);
