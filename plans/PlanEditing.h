// The channel plan editor's rules for a channel's cells: what is typed, what a press or menu sets.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace PlanEditing {

// A cell of the edited channel's row and the text it gets.
struct CellChange
{
    int column;
    QString text;

    bool operator==(const CellChange &other) const = default;
};

// The text of the row's cell in a column (ChannelColumn).
using RowCells = std::function<QString(int column)>;

// The columns typed into the cell; the others are set by a press or a menu.
bool isTypedColumn(int column);
// Whether the modulation menu offers the modulation to a channel of this annex: Annex B carries
// QAM64 and QAM256 only.
bool offersModulation(const QString &annex, const QString &modulation);
// The text a press leaves in a status (ON, OFF) or mode (DIGITAL, ANALOG) cell; the text
// unchanged in other columns.
QString pressed(int column, const QString &text);
// What a choice from the Annex, modulation or attenuator menu writes in the row: the value, and
// with Annex B its symbol rate and a modulation it carries.
QList<CellChange> menuChoice(int column, const QString &value, const RowCells &row);
// The frequency an edit of the column recomputes from the other one: the analogue carrier from a
// digital centre and back, through the bandwidth; none for other columns.
QList<CellChange> coupledFrequency(int column, const RowCells &row);

} // namespace PlanEditing
