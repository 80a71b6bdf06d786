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

// A column that holds a number: its range, the code of a value outside it, and the decimals
// of its canonical text.
struct NumberRule
{
    double low;
    double high;
    int code;
    int decimals;
};

std::optional<NumberRule> numberRule(int column)
{
    switch (column) {
    case ColFAnlg:
    case ColFDig:
        return NumberRule {5, 863, ResultCode::IncorrectFrequency, 2};
    case ColOffset:
        return NumberRule {-2, 2, ResultCode::IncorrectOffset, 1};
    case ColBW:
        return NumberRule {0.3, 9.9, ResultCode::IncorrectBandwidth, 1};
    case ColSR:
        return NumberRule {1000, 7200, ResultCode::IncorrectSymbolRate, 0};
    default:
        return std::nullopt;
    }
}

} // namespace

int checkField(const QString &text, int column)
{
    if (column == ColName) {
        if (text.isEmpty() || text.size() > 4)
            return ResultCode::IncorrectChannelName;
        for (QChar c : text) {
            if (!isNameCharacter(c))
                return ResultCode::IncorrectChannelName;
        }
        return 0;
    }
    const auto rule = numberRule(column);
    if (!rule)
        return 0;
    const auto value = decimalValue(text);
    return value && *value >= rule->low && *value <= rule->high ? 0 : rule->code;
}

bool isTypedCharacter(QChar c, int column)
{
    if (column == ColName)
        return isNameCharacter(c);
    const auto rule = numberRule(column);
    if (!rule)
        return true;
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c == QLatin1Char('.') && rule->decimals > 0)
        || (c == QLatin1Char('-') && rule->low < 0);
}

QString formatField(const QString &text, int column)
{
    const auto rule = numberRule(column);
    const int decimals = rule ? rule->decimals : -1;
    const auto value = decimalValue(text);
    if (decimals < 0 || !value)
        return text;
    QString canonical = QString::number(*value, 'f', decimals);
    // A small negative value rounds to zero: "-0.0" is no text a user would expect.
    if (canonical.startsWith(QLatin1Char('-')) && canonical.toDouble() == 0)
        canonical.remove(0, 1);
    return canonical;
}
