#include "plans/FieldCheck.h"

#include "base/ResultCode.h"
#include "plans/ChannelPlan.h"

#include <optional>

namespace {

// A plain decimal number: an optional sign, digits and at most one point, at least one digit.
// Exponents, blanks, "inf" and the like are not numbers a cell can hold.
std::optional<double> decimalValue(const QString &text)
{
    bool digit = false;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else if (i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+')))
            continue;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return text.toDouble();
}

bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_'
        || u == '-' || u == ' ';
}

int checkRange(const QString &text, double low, double high, int code)
{
    const auto value = decimalValue(text);
    return value && *value >= low && *value <= high ? 0 : code;
}

} // namespace

int checkField(const QString &text, int column)
{
    switch (column) {
    case ColName:
        if (text.isEmpty() || text.size() > 4)
            return ResultCode::IncorrectChannelName;
        for (QChar c : text) {
            if (!isNameCharacter(c))
                return ResultCode::IncorrectChannelName;
        }
        return 0;
    case ColFAnlg:
    case ColFDig:
        return checkRange(text, 5, 863, ResultCode::IncorrectFrequency);
    case ColOffset:
        return checkRange(text, -2, 2, ResultCode::IncorrectOffset);
    case ColBW:
        return checkRange(text, 0.3, 9.9, ResultCode::IncorrectBandwidth);
    case ColSR:
        return checkRange(text, 1000, 7200, ResultCode::IncorrectSymbolRate);
    default:
        return 0;
    }
}

QString formatField(const QString &text, int column)
{
    int decimals = -1;
    if (column == ColFAnlg || column == ColFDig)
        decimals = 2;
    else if (column == ColOffset || column == ColBW)
        decimals = 1;
    else if (column == ColSR)
        decimals = 0;
    const auto value = decimalValue(text);
    if (decimals < 0 || !value)
        return text;
    QString canonical = QString::number(*value, 'f', decimals);
    // A small negative value rounds to zero: "-0.0" is no text a user would expect.
    if (canonical.startsWith(QLatin1Char('-')) && canonical.toDouble() == 0)
        canonical.remove(0, 1);
    return canonical;
}
