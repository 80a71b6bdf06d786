// The channel plan editor's rules for a channel's cells, without the window: presses, menu
// choices and the frequency an edit recomputes.

#include "plans/ChannelPlan.h"
#include "plans/PlanEditing.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using PlanEditing::CellChange;

PlanEditing::RowCells rowOf(const QMap<int, QString> &cells)
{
    return [cells](int column) {
        return cells.value(column);
    };
}

TEST(PlanEditing, APressTurnsStatusAndModeOver)
{
    struct Case
    {
        int column;
        const char *before;
        const char *after;
    };
    for (const Case &c : {Case {ColStatus, "ON", "OFF"}, Case {ColStatus, "OFF", "ON"},
                          Case {ColStatus, "", "ON"}, Case {ColMode, "DIGITAL", "ANALOG"},
                          Case {ColMode, "ANALOG", "DIGITAL"}, Case {ColMode, "x", "DIGITAL"},
                          Case {ColName, "C21", "C21"}, Case {ColAnnex, "B", "B"}}) {
        EXPECT_EQ(PlanEditing::pressed(c.column, QString::fromLatin1(c.before)),
                  QString::fromLatin1(c.after))
            << c.column << " " << c.before;
    }
    for (int column = 1; column <= kChannelFields; ++column) {
        const bool typed = column == ColName || column == ColFAnlg || column == ColFDig
            || column == ColOffset || column == ColBW || column == ColSR;
        EXPECT_EQ(PlanEditing::isTypedColumn(column), typed) << column;
    }
}

TEST(PlanEditing, AnnexBKeepsTheRowToWhatItCarries)
{
    struct Case
    {
        const char *name;
        int column;
        QString value;
        QString modulation;
        QList<CellChange> changes;
    };
    const std::vector<Case> cases = {
        {"annex B over QAM16",
         ColAnnex,
         "B",
         "QAM16",
         {{ColAnnex, "B"}, {ColSR, "5057"}, {ColMod, "QAM64"}}},
        {"annex B over QAM256", ColAnnex, "B", "QAM256", {{ColAnnex, "B"}, {ColSR, "5057"}}},
        {"annex B over no modulation",
         ColAnnex,
         "B",
         "",
         {{ColAnnex, "B"}, {ColSR, "5057"}, {ColMod, "QAM64"}}},
        {"annex C", ColAnnex, "C", "QAM16", {{ColAnnex, "C"}}},
        {"a modulation", ColMod, "QAM128", "QAM16", {{ColMod, "QAM128"}}},
        {"an attenuator", ColAtt, "0dB", "QAM16", {{ColAtt, "0dB"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanEditing::menuChoice(c.column, c.value, rowOf({{ColMod, c.modulation}})),
                  c.changes);
    }
    EXPECT_TRUE(PlanEditing::offersModulation("B", "QAM64"));
    EXPECT_TRUE(PlanEditing::offersModulation("B", "QAM256"));
    EXPECT_FALSE(PlanEditing::offersModulation("B", "QAM16"));
    EXPECT_TRUE(PlanEditing::offersModulation("DVB", "QAM16"));
    EXPECT_TRUE(PlanEditing::offersModulation("C", "QPSK"));
}

TEST(PlanEditing, AnEditedFrequencyOrBandwidthMovesTheOtherFrequency)
{
    const auto row = [](const char *mode) {
        return rowOf({{ColMode, mode}, {ColFAnlg, "471.25"}, {ColFDig, "474.00"}, {ColBW, "8.0"}});
    };
    struct Case
    {
        const char *name;
        int column;
        const char *mode;
        int changed; // 0: none
    };
    for (const Case &c : {Case {"carrier", ColFAnlg, "ANALOG", ColFDig},
                          Case {"centre", ColFDig, "ANALOG", ColFAnlg},
                          Case {"bandwidth, digital", ColBW, "DIGITAL", ColFAnlg},
                          Case {"bandwidth, analogue", ColBW, "ANALOG", ColFDig},
                          Case {"name", ColName, "DIGITAL", 0}}) {
        SCOPED_TRACE(c.name);
        const QList<CellChange> changes = PlanEditing::coupledFrequency(c.column, row(c.mode));
        if (c.changed == 0) {
            EXPECT_TRUE(changes.isEmpty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes[0].column, c.changed);
        // 8 MHz channels: the carrier sits 2.75 MHz below the centre.
        EXPECT_EQ(changes[0].text, c.changed == ColFDig ? "474.00" : "471.25");
    }
}

} // namespace
