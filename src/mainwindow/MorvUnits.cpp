// The Units menu: each item converts what its column shows (the result after asking, the limits
// always), recomputes the column's search limits and renames the column.
#include "mainwindow/Morv.h"

#include "display/NumberText.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"
#include "mainwindow/UnitItemGroup.h"
#include "mainwindow/UnitsQuestion.h"

#include <QLabel>
#include <QLineEdit>

using namespace morvex;

namespace {

// The two lines of a column's caption, upper line first, as SetCaptions puts them on the column's
// two labels.
struct UnitCaptions {
    const char* upper;
    const char* lower;
};

// Indexed by UnitItem.
constexpr std::array<UnitCaptions, UnitItemCount> UnitItemCaptions{{
    {"controller", "gain (Kc)"},
    {"proportional", "band (%)"},
    {"integral time", "(Ti minutes)"},
    {"integral time", "repeats/minute"},
    {"integral time", "(Ti seconds)"},
    {"derivative time", "(Td minutes)"},
    {"derivative time", "repeats/minute"},
    {"derivative time", "(Td seconds)"},
}};

// Member pointers into Morv, so that ApplyUnit reaches any column's result box and caption labels
// through one path. keptZeroStandIn is handed to ConvertShownPair with the limits.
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

} // namespace

void Morv::ApplyUnit(UnitItem item)
{
    const UnitItemPlace& layout = UnitItemPlaces[static_cast<std::size_t>(item)];
    const ColumnLayout& column = ColumnLayouts[static_cast<std::size_t>(layout.column)];
    // A column with no mark counts as already showing the item's unit, so nothing is converted.
    // For example, TiSeconds clicked while TiMinutes is marked converts from Minutes to Seconds.
    const DisplayUnit oldUnit = CheckedUnit(*this, UnitItems, layout.column).value_or(layout.unit);
    // Only the proportional column stops on a repeated choice. The time columns still reload their
    // limits and rename the column when their own item is chosen again.
    if (layout.column == LimitColumn::Proportional && oldUnit == layout.unit)
        return;

    QLineEdit* result = this->*column.result;
    // The result is converted only when its box holds text and the user answers Yes. The limits
    // are converted regardless.
    if (!result->text().isEmpty() && AnswersYesToConvert(*platform().dialogs, layout.column))
        SetText(result, ConvertResultText(oldUnit, layout.unit, result->text().toStdString()));

    // A blanked pair shows nothing; its kept values are what it will show again.
    const LimitPairControls& pair = LimitPairOf(layout.column);
    // The pair shown, or the kept pair when it is blanked, is converted and saved. Reading
    // KeptPair afterwards then gives the limits in the new unit.
    if (oldUnit != layout.unit) {
        const ValuePair kept = ConvertShownPair(oldUnit, layout.unit, ShownOrKeptPair(*this, layout.column),
                                                column.keptZeroStandIn);
        SavedSettings.*pair.savedLower = kept.lo;
        SavedSettings.*pair.savedUpper = kept.hi;
    }
    const ValuePair kept = KeptPair(*this, layout.column);
    // A blanked pair keeps its boxes empty, and only its saved values change.
    if (LimitPairLive(*this, layout.column)) {
        SetText(this->*pair.lower, GeneralText(kept.lo));
        SetText(this->*pair.upper, GeneralText(kept.hi));
    }

    // The mark moves before StorePair, whose units come from CheckedSettings().
    CheckUnitItem(*this, UnitItems, item);
    StorePair(SearchLimits, layout.column, CheckedSettings().units, kept, 0);
    // With Parallel checked the parallel limits are stored again from the new pair.
    if (Parallel.isChecked())
        StoreParallelLimits();
    const UnitCaptions& captions = UnitItemCaptions[static_cast<std::size_t>(item)];
    SetCaptions(this->*column.labels, captions.upper, captions.lower);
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
