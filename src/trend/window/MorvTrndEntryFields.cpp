// The trend window's entry boxes: the keys each admits and the checks when the user leaves them.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/BoxEvents.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"

#include <QLineEdit>

#include <optional>
#include <utility>

using namespace morvex;

namespace {

// One row of the box table gives the box, the keys it admits and at most one check on leaving it.
// No row sets both optional fields; if one did, attachEntryBoxes would keep only the order check,
// since it assigns lostFocus second.
struct EntryBox {
    QLineEdit* MorvTrnd::*box;
    KeyFilter filter;
    std::optional<CheckedEntry> coefficient = std::nullopt;
    std::optional<OrderedBox> ordered = std::nullopt;
};

// The noise box takes every key, and the boxes written by code only take none; they are not here.
const EntryBox EntryBoxes[] = {
    {&MorvTrnd::txtKp, KeyFilter::Real},
    {&MorvTrnd::txtTheta, KeyFilter::Real},
    {&MorvTrnd::txtTau, KeyFilter::Real},
    {&MorvTrnd::txtTs, KeyFilter::Real},
    {&MorvTrnd::txtKc, KeyFilter::Real},
    {&MorvTrnd::txtTi, KeyFilter::Real},
    {&MorvTrnd::txtTd, KeyFilter::Real},
    {&MorvTrnd::txtA, KeyFilter::Real, CheckedEntry::A},
    {&MorvTrnd::txtVD, KeyFilter::Real, CheckedEntry::VD},
    {&MorvTrnd::txtKD, KeyFilter::Real, CheckedEntry::KD},
    {&MorvTrnd::txtTdf, KeyFilter::Real, CheckedEntry::Tdf},
    {&MorvTrnd::txtDiffGain, KeyFilter::Real, CheckedEntry::DiffGain},
    {&MorvTrnd::txtTfil, KeyFilter::Whole},
    {&MorvTrnd::txtPVupper, KeyFilter::SignedReal, std::nullopt, OrderedBox::PVupper},
    {&MorvTrnd::txtPVlower, KeyFilter::SignedReal, std::nullopt, OrderedBox::PVlower},
    {&MorvTrnd::txtMVupper, KeyFilter::SignedReal, std::nullopt, OrderedBox::MVupper},
    {&MorvTrnd::txtMVlower, KeyFilter::SignedReal, std::nullopt, OrderedBox::MVlower},
    {&MorvTrnd::txtEndTime, KeyFilter::Real, std::nullopt, OrderedBox::EndTime},
    {&MorvTrnd::txtStartTime, KeyFilter::Real, std::nullopt, OrderedBox::StartTime},
};

// The box left and the lower and upper end of its pair.
struct OrderedPair {
    // The box is the one the user left and the one a refusal is shown against; lower and upper are
    // the two boxes read for the comparison.
    QLineEdit* MorvTrnd::*box;
    QLineEdit* MorvTrnd::*lower;
    QLineEdit* MorvTrnd::*upper;
};

// Maps each box to its pair: for example, PVlower gives box txtPVlower, lower txtPVlower and upper
// txtPVupper. StartTime falls out of the switch to the final return, which also catches any value
// not listed.
OrderedPair PairOf(OrderedBox box)
{
    switch (box) {
    case OrderedBox::PVupper:
        return {&MorvTrnd::txtPVupper, &MorvTrnd::txtPVlower, &MorvTrnd::txtPVupper};
    case OrderedBox::PVlower:
        return {&MorvTrnd::txtPVlower, &MorvTrnd::txtPVlower, &MorvTrnd::txtPVupper};
    case OrderedBox::MVupper:
        return {&MorvTrnd::txtMVupper, &MorvTrnd::txtMVlower, &MorvTrnd::txtMVupper};
    case OrderedBox::MVlower:
        return {&MorvTrnd::txtMVlower, &MorvTrnd::txtMVlower, &MorvTrnd::txtMVupper};
    case OrderedBox::EndTime:
        return {&MorvTrnd::txtEndTime, &MorvTrnd::txtStartTime, &MorvTrnd::txtEndTime};
    case OrderedBox::StartTime:
        break;
    }
    return {&MorvTrnd::txtStartTime, &MorvTrnd::txtStartTime, &MorvTrnd::txtEndTime};
}

// Copies by explicit length, because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// BoxEvents is a child of the window, so Qt deletes it with the window. Every listed box gets a
// key handler, but only boxes with a coefficient or order check also get a lost-focus handler.
void MorvTrnd::attachEntryBoxes()
{
    boxEvents_ = new BoxEvents(this);
    for (const EntryBox& entry : EntryBoxes) {
        QLineEdit* box = this->*entry.box;
        BoxEventHandlers handlers;
        // The filter is captured by value from the row, so each box keeps its own.
        handlers.keyPress = [this, filter = entry.filter](int& KeyAscii) { KeyPress(filter, KeyAscii); };
        if (entry.coefficient)
            handlers.lostFocus = [this, box, checked = *entry.coefficient] { CheckCoefficient(box, checked); };
        if (entry.ordered)
            handlers.lostFocus = [this, ordered = *entry.ordered] { CheckOrder(ordered); };
        boxEvents_->attach(box, std::move(handlers));
    }
}

void MorvTrnd::KeyPress(KeyFilter filter, int& KeyAscii)
{
    // An accepted key passes through with KeyAscii unchanged.
    if (KeyAccepted(filter, static_cast<char32_t>(KeyAscii)))
        return;
    main_.platform().beep();
    KeyAscii = 0;
}

void MorvTrnd::Refuse(QLineEdit* box, const QString& title, std::string_view message)
{
    boxEvents_->refuse(box, *main_.platform().dialogs, {title, Text(message), MessageIcon::Exclamation});
}

// Contronic takes precedence if both it and Melody are checked; with Emerson checked, for
// instance, Standard is passed.
void MorvTrnd::CheckCoefficient(QLineEdit* box, CheckedEntry entry)
{
    // Only Contronic and Melody check VD; any other system leaves it unchecked.
    const ControlSystemType system = Contronic.isChecked() ? ControlSystemType::Contronic
                                     : Melody.isChecked()  ? ControlSystemType::Melody
                                                           : ControlSystemType::Standard;
    // EntryRefusal yields a message to show, or nothing, in which case the value is accepted
    // without a word.
    if (const auto refusal = EntryRefusal(entry, ValueOf(box), system))
        Refuse(box, QStringLiteral("Morvex failure"), *refusal);
}

void MorvTrnd::CheckOrder(OrderedBox ordered)
{
    const OrderedPair pair = PairOf(ordered);
    // Both ends are read as they stand when the box is left, so leaving txtPVlower compares it
    // with the current txtPVupper, and the message is raised against the box just left.
    if (const auto refusal = OrderRefusal(ordered, ValueOf(this->*pair.lower), ValueOf(this->*pair.upper)))
        Refuse(this->*pair.box, QStringLiteral("Trend results"), *refusal);
}
