// The Process and Disturbance menus: the Kp label, the lag box, and under the own method the
// overshoot limits that the process and disturbance use.
#include "mainwindow/Morv.h"

#include "mainwindow/MorvItemGroups.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLabel>
#include <QLineEdit>

using namespace morvex;

namespace {

void PutInUse(Morv& window, KeptBox kept)
{
    PutKeptBoxInUse(window, kept, Colour::White);
}

// Passes keepValue as true, so a box still in use has its value saved before it is cleared, and
// PutInUse can bring that value back.
void Blank(Morv& window, KeptBox kept)
{
    BlankKeptBox(window, kept, Colour::LightGrey, true);
}

} // namespace

// The overshoot limits are put back only under the own method: the MV limit always, and the PV
// limit only with a set-point change.
void Morv::SelfRegulating_Click()
{
    CheckOnly(*this, ProcessItems, ProcessType::SelfRegulating);
    lblKp->setText(QStringLiteral("Kp"));
    SetBackColor(txtTau, Colour::WindowBackground);
    txtTau->setEnabled(true);
    if (!OwnMethodChecked(*this))
        return;
    PutInUse(*this, KeptBox::MVovershootMax);
    if (ChangeSP.isChecked())
        PutInUse(*this, KeptBox::PVovershootMax);
}

// Unlike the other handlers here, this one blanks the limits whatever the method: the MV limit
// under a set-point change, and the PV limit under a load change.
void Morv::Integrating_Click()
{
    CheckOnly(*this, ProcessItems, ProcessType::Integrating);
    lblKp->setText(QStringLiteral("Kp (/minute)"));
    txtTau->clear();
    SetBackColor(txtTau, Colour::LightGrey);
    txtTau->setEnabled(false);
    if (ChangeSP.isChecked())
        Blank(*this, KeptBox::MVovershootMax);
    if (ChangeLoad.isChecked())
        Blank(*this, KeptBox::PVovershootMax);
}

void Morv::ChangeSP_Click()
{
    CheckOnly(*this, DisturbanceItems, DisturbanceType::ChangeSP);
    if (!OwnMethodChecked(*this))
        return;
    PutInUse(*this, KeptBox::PVovershootMax);
    if (Integrating.isChecked())
        Blank(*this, KeptBox::MVovershootMax);
}

// A load change uses only the MV limit, so the PV limit is blanked even for a self-regulating
// process.
void Morv::ChangeLoad_Click()
{
    CheckOnly(*this, DisturbanceItems, DisturbanceType::ChangeLoad);
    if (!OwnMethodChecked(*this))
        return;
    PutInUse(*this, KeptBox::MVovershootMax);
    Blank(*this, KeptBox::PVovershootMax);
}
