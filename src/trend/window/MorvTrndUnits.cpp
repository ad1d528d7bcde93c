// The trend window's Units items: each moves its group's mark and, if the user agrees, converts
// the one value its box shows, so that the plotted tuning stays the same. They change no Enabled
// state: after a Siemens or Valmet preset the user can still go back to the units copied over.
#include "trend/window/MorvTrnd.h"

#include "display/DisplayUnits.h"
#include "display/NumberText.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"
#include "mainwindow/UnitItemGroup.h"
#include "mainwindow/UnitsQuestion.h"
#include "trend/window/MorvTrndItemGroups.h"

#include <QLineEdit>

using namespace morvex;

namespace {

// Indexed by LimitColumn: the box, and what a zero that cannot be inverted becomes.
constexpr std::array<QLineEdit* MorvTrnd::*, 3> ColumnBoxes{&MorvTrnd::txtKc, &MorvTrnd::txtTi, &MorvTrnd::txtTd};
constexpr std::array<double, 3> ZeroStandIns{10000, 200, 200};

} // namespace

void MorvTrnd::ApplyUnit(UnitItem item)
{
    const UnitItemPlace& layout = UnitItemPlaces[static_cast<std::size_t>(item)];
    const auto column = static_cast<std::size_t>(layout.column);
    const DisplayUnit from = CheckedUnit(*this, TrendUnitItems, layout.column).value_or(layout.unit);
    // A gain item already checked asks nothing; a time item asks even then, converting nothing.
    if (layout.column == LimitColumn::Proportional && from == layout.unit)
        return;

    QLineEdit* box = this->*ColumnBoxes[column];
    if (!box->text().isEmpty() && AnswersYesToConvert(*main_.platform().dialogs, layout.column) && from != layout.unit)
        SetText(box, GeneralText(ConvertShownValue(from, layout.unit, ValueOf(box), ZeroStandIns[column])));

    CheckUnitItem(*this, TrendUnitItems, item);
}

void MorvTrnd::Gain_Click()
{
    ApplyUnit(UnitItem::Gain);
}

void MorvTrnd::PB_Click()
{
    ApplyUnit(UnitItem::PB);
}

void MorvTrnd::TiMinutes_Click()
{
    ApplyUnit(UnitItem::TiMinutes);
}

void MorvTrnd::TiRepeats_Click()
{
    ApplyUnit(UnitItem::TiRepeats);
}

void MorvTrnd::TiSeconds_Click()
{
    ApplyUnit(UnitItem::TiSeconds);
}

void MorvTrnd::TdMinutes_Click()
{
    ApplyUnit(UnitItem::TdMinutes);
}

void MorvTrnd::TdRepeats_Click()
{
    ApplyUnit(UnitItem::TdRepeats);
}

void MorvTrnd::TdSeconds_Click()
{
    ApplyUnit(UnitItem::TdSeconds);
}
