// The trend window's Units items: each moves its group's mark and, if the user agrees, converts
// the one value its box shows, so that the plotted tuning stays the same. They change no Enabled
// state: after a Siemens or Valmet preset the user can still go back to the units copied over.
#include "trend/window/MorvTrnd.h"

#include "display/DisplayUnits.h"
#include "display/NumberText.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"
#include "mainwindow/UnitsQuestion.h"
#include "trend/window/MorvTrndItemGroups.h"

#include <QLineEdit>

using namespace morvex;

namespace {

struct UnitItemLayout {
    LimitColumn column;
    DisplayUnit unit;
};

// Indexed by UnitItem.
constexpr std::array<UnitItemLayout, UnitItemCount> UnitItemLayouts{{
    {LimitColumn::Proportional, DisplayUnit::Gain},
    {LimitColumn::Proportional, DisplayUnit::PB},
    {LimitColumn::Integral, DisplayUnit::Minutes},
    {LimitColumn::Integral, DisplayUnit::Repeats},
    {LimitColumn::Integral, DisplayUnit::Seconds},
    {LimitColumn::Derivative, DisplayUnit::Minutes},
    {LimitColumn::Derivative, DisplayUnit::Repeats},
    {LimitColumn::Derivative, DisplayUnit::Seconds},
}};

// Indexed by LimitColumn: the box, and what a zero that cannot be inverted becomes.
constexpr std::array<QLineEdit* MorvTrnd::*, 3> ColumnBoxes{&MorvTrnd::txtKc, &MorvTrnd::txtTi, &MorvTrnd::txtTd};
constexpr std::array<double, 3> ZeroStandIns{10000, 200, 200};

std::optional<DisplayUnit> CheckedUnit(const MorvTrnd& window, LimitColumn column)
{
    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemLayouts[i].column == column && (window.*TrendUnitItems[i]).isChecked())
            return UnitItemLayouts[i].unit;
    }
    return std::nullopt;
}

} // namespace

void MorvTrnd::ApplyUnit(UnitItem item)
{
    const UnitItemLayout& layout = UnitItemLayouts[static_cast<std::size_t>(item)];
    const auto column = static_cast<std::size_t>(layout.column);
    const DisplayUnit from = CheckedUnit(*this, layout.column).value_or(layout.unit);
    // A gain item already checked asks nothing; a time item asks even then, converting nothing.
    if (layout.column == LimitColumn::Proportional && from == layout.unit)
        return;

    QLineEdit* box = this->*ColumnBoxes[column];
    if (!box->text().isEmpty() && AnswersYesToConvert(*main_.platform().dialogs, layout.column) && from != layout.unit)
        box->setText(QString::fromStdString(
            GeneralText(ConvertShownValue(from, layout.unit, ValueOf(box), ZeroStandIns[column]))));

    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemLayouts[i].column == layout.column)
            (this->*TrendUnitItems[i]).setChecked(i == static_cast<std::size_t>(item));
    }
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
