// The Units menu: each item converts what its column shows (the result after asking, the limits
// always), recomputes the column's search limits and renames the column.
#include "mainwindow/Morv.h"

#include "display/NumberText.h"
#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"
#include "mainwindow/UnitsQuestion.h"

#include <QLabel>
#include <QLineEdit>

using namespace morvex;

namespace {

struct UnitItemLayout {
    LimitColumn column;
    DisplayUnit unit;
    const char* upperCaption;
    const char* lowerCaption;
};

// Indexed by UnitItem.
constexpr std::array<UnitItemLayout, UnitItemCount> UnitItemLayouts{{
    {LimitColumn::Proportional, DisplayUnit::Gain, "controller", "gain (Kc)"},
    {LimitColumn::Proportional, DisplayUnit::PB, "proportional", "band (%)"},
    {LimitColumn::Integral, DisplayUnit::Minutes, "integral time", "(Ti minutes)"},
    {LimitColumn::Integral, DisplayUnit::Repeats, "integral time", "repeats/minute"},
    {LimitColumn::Integral, DisplayUnit::Seconds, "integral time", "(Ti seconds)"},
    {LimitColumn::Derivative, DisplayUnit::Minutes, "derivative time", "(Td minutes)"},
    {LimitColumn::Derivative, DisplayUnit::Repeats, "derivative time", "repeats/minute"},
    {LimitColumn::Derivative, DisplayUnit::Seconds, "derivative time", "(Td seconds)"},
}};

struct ColumnLayout {
    QLineEdit* Morv::*result;
    std::array<QLabel*, 2> Morv::*labels;
    double keptZeroStandIn; // the kept limit that stands for a zero that cannot be inverted
};

// Indexed by LimitColumn.
constexpr std::array<ColumnLayout, 3> ColumnLayouts{{
    {&Morv::txtKc, &Morv::lblKc, 10000},
    {&Morv::txtTi, &Morv::lblTi, 200},
    {&Morv::txtTd, &Morv::lblTd, 100},
}};

std::optional<UnitItem> CheckedUnitItem(const Morv& window, LimitColumn column)
{
    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemLayouts[i].column == column && (window.*UnitItems[i]).isChecked())
            return static_cast<UnitItem>(i);
    }
    return std::nullopt;
}

void CheckUnitItem(Morv& window, UnitItem item)
{
    const LimitColumn column = UnitItemLayouts[static_cast<std::size_t>(item)].column;
    for (std::size_t i = 0; i < UnitItemCount; ++i) {
        if (UnitItemLayouts[i].column == column)
            (window.*UnitItems[i]).setChecked(i == static_cast<std::size_t>(item));
    }
}

} // namespace

void Morv::ApplyUnit(UnitItem item)
{
    const UnitItemLayout& layout = UnitItemLayouts[static_cast<std::size_t>(item)];
    const ColumnLayout& column = ColumnLayouts[static_cast<std::size_t>(layout.column)];
    const std::optional<UnitItem> oldItem = CheckedUnitItem(*this, layout.column);
    const DisplayUnit oldUnit = oldItem ? UnitItemLayouts[static_cast<std::size_t>(*oldItem)].unit : layout.unit;
    if (layout.column == LimitColumn::Proportional && oldUnit == layout.unit)
        return;

    QLineEdit* result = this->*column.result;
    if (!result->text().isEmpty() && AnswersYesToConvert(*platform().dialogs, layout.column))
        result->setText(QString::fromStdString(
            ConvertResultText(oldUnit, layout.unit, result->text().toStdString())));

    // A blanked pair shows nothing; its kept values are what it will show again.
    const LimitPairControls& pair = LimitPairOf(layout.column);
    if (oldUnit != layout.unit) {
        const ValuePair kept = ConvertShownPair(oldUnit, layout.unit, ShownOrKeptPair(*this, layout.column),
                                                column.keptZeroStandIn);
        SavedSettings.*pair.savedLower = kept.lo;
        SavedSettings.*pair.savedUpper = kept.hi;
    }
    const ValuePair kept = KeptPair(*this, layout.column);
    if (LimitPairLive(*this, layout.column)) {
        (this->*pair.lower)->setText(QString::fromStdString(GeneralText(kept.lo)));
        (this->*pair.upper)->setText(QString::fromStdString(GeneralText(kept.hi)));
    }

    CheckUnitItem(*this, item);
    StorePair(SearchLimits, layout.column, CheckedSettings().units, kept, 0);
    if (Parallel.isChecked())
        StoreParallelLimits();
    SetCaptions(this->*column.labels, layout.upperCaption, layout.lowerCaption);
}

void Morv::Gain_Click()
{
    ApplyUnit(UnitItem::Gain);
}

void Morv::PB_Click()
{
    ApplyUnit(UnitItem::PB);
}

void Morv::TiMinutes_Click()
{
    ApplyUnit(UnitItem::TiMinutes);
}

void Morv::TiRepeats_Click()
{
    ApplyUnit(UnitItem::TiRepeats);
}

void Morv::TiSeconds_Click()
{
    ApplyUnit(UnitItem::TiSeconds);
}

void Morv::TdMinutes_Click()
{
    ApplyUnit(UnitItem::TdMinutes);
}

void Morv::TdRepeats_Click()
{
    ApplyUnit(UnitItem::TdRepeats);
}

void Morv::TdSeconds_Click()
{
    ApplyUnit(UnitItem::TdSeconds);
}
