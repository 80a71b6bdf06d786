// The channel plan editor's rules for a channel's cells.
#include "plans/PlanEditing.h"

#include "link/Answers.h"
#include "plans/ChannelPlan.h"

namespace PlanEditing {

namespace {

const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");
const QString kDigital = QStringLiteral("DIGITAL");
const QString kAnalog = QStringLiteral("ANALOG");
const QString kAnnexB = QStringLiteral("B");

// Both offersModulation and menuChoice use this one test, so the modulation that a choice of Annex
// B writes is always one the menu then offers.
bool isAnnexBModulation(const QString &modulation)
{
    return modulation == QLatin1String("QAM64") || modulation == QLatin1String("QAM256");
}

} // namespace

bool isTypedColumn(int column)
{
    return column == ColName || column == ColFAnlg || column == ColFDig || column == ColOffset
        || column == ColBW || column == ColSR;
}

// Only the annex text "B" restricts the menu: "DVB", "C" or an empty annex offer every modulation,
// while with "B" a row's QAM16 is not offered.
bool offersModulation(const QString &annex, const QString &modulation)
{
    return annex != kAnnexB || isAnnexBModulation(modulation);
}

QString pressed(int column, const QString &text)
{
    // Any text but "ON" becomes "ON", so an empty or unknown status turns on at the first press;
    // the mode cell works the same way with "DIGITAL".
    if (column == ColStatus)
        return text == kOn ? kOff : kOn;
    if (column == ColMode)
        return text == kDigital ? kAnalog : kDigital;
    return text;
}

QList<CellChange> menuChoice(int column, const QString &value, const RowCells &row)
{
    // The chosen value always comes first. Example: choosing B on a QAM16 row gives Annex B, S.R.
    // 5057 and Mod QAM64; on a QAM256 row it gives only the first two.
    QList<CellChange> changes {{column, value}};
    if (column == ColAnnex && value == kAnnexB) {
        changes.append({ColSR, QStringLiteral("5057")});
        // Keep the row to a combination its own modulation menu offers; an empty or unknown
        // modulation is none of them either.
        if (!isAnnexBModulation(row(ColMod)))
            changes.append({ColMod, QStringLiteral("QAM64")});
    }
    return changes;
}

QList<CellChange> coupledFrequency(int column, const RowCells &row)
{
    const auto fromCentre = [&] {
        return CellChange {ColFAnlg,
                           ChannelFrequency::otherFrequency(row(ColFDig), row(ColBW), true)};
    };
    const auto fromCarrier = [&] {
        return CellChange {ColFDig,
                           ChannelFrequency::otherFrequency(row(ColFAnlg), row(ColBW), false)};
    };
    if (column == ColFAnlg)
        return {fromCarrier()};
    if (column == ColFDig)
        return {fromCentre()};
    if (column == ColBW)
        return {row(ColMode) == kDigital ? fromCentre() : fromCarrier()};
    return {};
}

} // namespace PlanEditing
