// The entry boxes on their own: the keys each admits, the ranges the coefficient boxes check when
// they are left, and the overshoot and iteration boxes keeping their values for later restores.
#include "mainwindow/Morv.h"

#include "display/CoefficientChecks.h"
#include "display/KeyFilter.h"
#include "display/NumberText.h"
#include "mainwindow/BoxEvents.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLineEdit>

using namespace morvex;

// Returns true when KeyAccepted admits the key for this filter. Otherwise it beeps and sets
// KeyAscii to 0, so the caller's key is dropped, and returns false. LimitKeyPress relies on that
// result to tell whether the box's text may have changed.
bool Morv::FilterKey(KeyFilter filter, int& KeyAscii)
{
    if (KeyAccepted(filter, static_cast<char32_t>(KeyAscii)))
        return true;
    platform().beep();
    KeyAscii = 0;
    return false;
}

// Passes the box and a message description to boxEvents_->refuse, titled "Morvex failure" with an
// exclamation icon. The message is converted from UTF-8 using its explicit size, so the
// string_view need not end in a null character.
void Morv::Refuse(QLineEdit* box, std::string_view message)
{
    boxEvents_->refuse(box, *platform().dialogs,
                       {QStringLiteral("Morvex failure"),
                        QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                        MessageIcon::Exclamation});
}

// EntryRefusal is given the entry kind, the box's numeric value and the control system from
// CheckedSettings. The box is refused only when a message comes back; an accepted value changes
// nothing here.
void Morv::CheckEntry(QLineEdit* box, CheckedEntry entry)
{
    if (const auto refusal = EntryRefusal(entry, ValueOf(box), CheckedSettings().system))
        Refuse(box, *refusal);
}

// This box and every box through txtTdf use KeyFilter::Real. The returned flag is ignored because
// zeroing the key is the whole effect.
void Morv::txtKp_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTheta_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTau_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTs_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtLambda_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtNoiseStandardDeviation_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtKc_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTi_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTd_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtA_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtVD_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtKD_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtDiffGain_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

void Morv::txtTdf_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Real, KeyAscii);
}

// From here through txtToleranceRequired the boxes use KeyFilter::Whole instead.
void Morv::txtTfil_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

void Morv::txtSettlingPercentage_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

void Morv::txtMVovershootMax_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

void Morv::txtPVovershootMax_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

void Morv::txtMaxIterations_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

void Morv::txtToleranceRequired_KeyPress(int& KeyAscii)
{
    FilterKey(KeyFilter::Whole, KeyAscii);
}

// Only A, VD, KD, DiffGain and SettlingPercentage are range-checked when left; the other
// coefficient boxes are not checked here.
void Morv::txtA_LostFocus()
{
    CheckEntry(txtA, CheckedEntry::A);
}

void Morv::txtVD_LostFocus()
{
    CheckEntry(txtVD, CheckedEntry::VD);
}

void Morv::txtKD_LostFocus()
{
    CheckEntry(txtKD, CheckedEntry::KD);
}

void Morv::txtDiffGain_LostFocus()
{
    CheckEntry(txtDiffGain, CheckedEntry::DiffGain);
}

void Morv::txtSettlingPercentage_LostFocus()
{
    CheckEntry(txtSettlingPercentage, CheckedEntry::SettlingPercentage);
}

// The value is kept only while the own method is checked. It is stored first and then written back
// in the "##0.00" pattern, so the box shows the same number that was saved.
void Morv::txtMVovershootMax_LostFocus()
{
    if (!OwnMethodChecked(*this))
        return;
    SavedSettings.SavedMVovershootMax = ValueOf(txtMVovershootMax);
    SetText(txtMVovershootMax, FormatNumber(SavedSettings.SavedMVovershootMax, "##0.00"));
}

// Unlike the MV box, an empty PV box is left as it is, and SavedPVovershootMax keeps its earlier
// value.
void Morv::txtPVovershootMax_LostFocus()
{
    if (!OwnMethodChecked(*this) || txtPVovershootMax->text().isEmpty())
        return;
    SavedSettings.SavedPVovershootMax = ValueOf(txtPVovershootMax);
    SetText(txtPVovershootMax, FormatNumber(SavedSettings.SavedPVovershootMax, "##0.00"));
}

// This box and the tolerance box store on every leave, with no method check and no reformatting.
void Morv::txtMaxIterations_LostFocus()
{
    SavedSettings.SavedMaxIterations = ValueOf(txtMaxIterations);
}

void Morv::txtToleranceRequired_LostFocus()
{
    SavedSettings.SavedToleranceRequired = ValueOf(txtToleranceRequired);
}

void Morv::txtTs_LostFocus() {}
