/*
 * Checks CheckShapes one rule at a time against the few cells of kCells. The cells are laid out
 * and stored in a fresh TuningDatabase, then each case wraps its single Shape in a StatedLoader
 * and compares the number of breaches returned with the count it expects. A second test stores one
 * cell that breaks a shape marked soft, and the breach appears only when the last argument of
 * CheckShapes is true.
 */
#include "database/given/ShapeCheck.h"
#include "database/given/StatedCells.h"

#include <gtest/gtest.h>

namespace morvex::given {
namespace {

// Column ts/(60τ) = 0 of rows θ/τ 0 to 0.2: 5, 4, 4.5, 3, 2 and row 0 across: 5, 6, 1, 1, 1.
constexpr Stated kCells[] = {
    {Table::Kc, Run::Down, 0, 0, "5 4 4.5 3 2"},
    {Table::Kc, Run::Across, 0, 0.25, "6 1 1 1"},
    {Table::Kc, Run::Down, 0.05, 0.25, "1"},
};

struct Case {
    const char* name;
    Shape shape;
    // How many breaches CheckShapes must return for this shape alone.
    int breaches;
};

TEST(ShapeCheck, FindsEachKindOfBreachAndOnlyThose)
{
    // Each shape reads table, rule, θ/τ from and to, ts/(60τ) from and to, then the rule's
    // numbers. Down column 0 the values 5, 4, 4.5, 3, 2 rise once (4 to 4.5, by 0.5) and fall
    // three times. That gives Falls 1 breach unless row 0.1 is excepted, NeverFalls 3, and MaxRise
    // a pass at 0.5 but a breach at 0.4. At θ/τ 0.025 the geometric mean of 5 and 4 is √20 ≈
    // 4.4721, while the arithmetic 4.5 breaches.
    const Case cases[] = {
        {"bounds hold", {Table::Kc, Rule::Within, 0, 10, 0, 1, 1, 6}, 0},
        {"bounds break", {Table::Kc, Rule::Within, 0, 10, 0, 1, 1, 5}, 1},
        {"open cells only", {Table::Kc, Rule::OpenWithin, 0, 10, 0, 1, 100, 200}, 0},
        {"falls but once", {Table::Kc, Rule::Falls, 0, 0.2, 0, 0}, 1},
        {"the rise excepted", {Table::Kc, Rule::Falls, 0, 0.2, 0, 0, 0, 0, "0.1"}, 0},
        {"never falls", {Table::Kc, Rule::NeverFalls, 0, 0.2, 0, 0}, 3},
        {"largest rise", {Table::Kc, Rule::MaxRise, 0, 0.2, 0, 0, 0, 0.5}, 0},
        {"too large a rise", {Table::Kc, Rule::MaxRise, 0, 0.2, 0, 0, 0, 0.4}, 1},
        {"across", {Table::Kc, Rule::NeverRisesAcross, 0, 0, 0, 1}, 1},
        {"analog largest", {Table::Kc, Rule::FirstLargest, 0, 0}, 1},
        {"a later column above", {Table::Kc, Rule::Exceeds, 0, 0, 0, 0.25}, 0},
        {"a later column below", {Table::Kc, Rule::Exceeds, 0, 0, 0, 0.5}, 1},
        {"a later column level", {Table::Kc, Rule::NotBelow, 0, 0, 0.5, 0.75}, 0},
        {"count", {Table::Kc, Rule::Count, 0, 0, 0, 1, 3, 1}, 0},
        {"wrong count", {Table::Kc, Rule::Count, 0, 0, 0, 1, 2, 1}, 1},
        {"geometric estimate", {Table::Kc, Rule::Estimate, 0.025, 0.025, 0, 0, 4.4721, 0.0001}, 0},
        {"arithmetic is wrong", {Table::Kc, Rule::Estimate, 0.025, 0.025, 0, 0, 4.5, 0.0001}, 1},
        {"range reached", {Table::Kc, Rule::Reaches, 0, 0.2, 0, 0, 2, 5}, 0},
        {"range not reached", {Table::Kc, Rule::Reaches, 0, 0.2, 0, 0, 2, 6}, 1},
        {"empty cells may reach it", {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 2, 6}, 0},
    };
    TuningDatabase db;
    for (const StatedCell& cell : LayOut(kCells))
        TableOf(db, cell.table).store(cell.row, cell.column, cell.value);
    for (const Case& c : cases) {
        // A one-shape loader, so any breach found belongs to this case.
        const Shape shapes[] = {c.shape};
        const StatedLoader loader{"test", ActionsIncluded::PID, AlgorithmType::NonInteractive,
                                  ActionBasis::OnPV, ActionBasis::OnPV, DisturbanceType::ChangeSP,
                                  kPidTables, kCells, shapes};
        // Passing false leaves soft shapes out, as the second test shows.
        EXPECT_EQ(CheckShapes(loader, db, false).size(), static_cast<std::size_t>(c.breaches)) << c.name;
    }
}

TEST(ShapeCheck, LeavesSoftShapesToTheReport)
{
    // The final true marks the shape soft; the cell of 2 stored below lies outside its bounds of 0
    // to 1.
    constexpr Shape shapes[] = {{Table::Kc, Rule::Within, 0, 10, 0, 1, 0, 1, {}, true}};
    const StatedLoader loader{"test", ActionsIncluded::PID, AlgorithmType::NonInteractive, ActionBasis::OnPV,
                              ActionBasis::OnPV, DisturbanceType::ChangeSP, kPidTables, kCells, shapes};
    TuningDatabase db;
    db.KcTable.store(1, 1, 2);
    EXPECT_TRUE(CheckShapes(loader, db, false).empty());
    EXPECT_EQ(CheckShapes(loader, db, true).size(), 1u);
}

} // namespace
} // namespace morvex::given
