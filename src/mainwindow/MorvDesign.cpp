// The main window's panel, boxes, labels, buttons and plant frames as designed (places in twips).
#include "mainwindow/Morv.h"

#include "platform/Colours.h"
#include "platform/ControlDesign.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace morvex;

namespace {

using namespace morvex::design;

// All five buttons share this top and width; their lefts step by 1560 twips (960, 2520, 4080,
// 5640, 7200), leaving 105 twips between one button's right edge and the next.
constexpr int ButtonTop = 3600;
constexpr int ButtonWidth = 1455;

// In tab order: row by row, left to right.
const BoxDesign<Morv> boxDesigns[] = {
    {&Morv::txtCallSource, "txtCallSource", 360, 0, 2175, "unknown", Hidden | Disabled | LeftAligned | WhiteBack,
     "location of controller"},
    {&Morv::txtKp, "txtKp", 360, 2400, 975, "", Shown, nullptr},
    {&Morv::txtTheta, "txtTheta", 360, 3480, 975, "", Shown, nullptr},
    {&Morv::txtTau, "txtTau", 360, 4560, 975, "", Shown, nullptr},
    {&Morv::txtTs, "txtTs", 360, 5640, 975, "", Shown, nullptr},
    {&Morv::txtLambda, "txtLambda", 360, 6840, 975, "", Hidden, nullptr},
    {&Morv::txtSettlingPercentage, "txtSettlingPercentage", 2400, 4800, 975, "98", Hidden, nullptr},
    {&Morv::txtNoiseStandardDeviation, "txtNoiseStandardDeviation", 360, 8040, 975, "", Shown,
     "standard deviation of noise"},
    {&Morv::txtPmin, "txtPmin", 1320, 1080, 1095, "", Shown, nullptr},
    {&Morv::txtImin, "txtImin", 1320, 2280, 1095, "", Shown, nullptr},
    {&Morv::txtDmin, "txtDmin", 1320, 3480, 1095, "", Shown, nullptr},
    {&Morv::txtMVovershootMax, "txtMVovershootMax", 1320, 5640, 735, "", Shown, nullptr},
    {&Morv::txtPVovershootMax, "txtPVovershootMax", 1320, 6480, 735, "", Shown, nullptr},
    {&Morv::txtMaxIterations, "txtMaxIterations", 1320, 7440, 735, "", Shown, nullptr},
    {&Morv::txtToleranceRequired, "txtToleranceRequired", 1320, 8280, 735, "", Shown, nullptr},
    {&Morv::txtPmax, "txtPmax", 1680, 1080, 1095, "", Shown, nullptr},
    {&Morv::txtImax, "txtImax", 1680, 2280, 1095, "", Shown, nullptr},
    {&Morv::txtDmax, "txtDmax", 1680, 3480, 1095, "", Shown, nullptr},
    {&Morv::txtMVovershoot, "txtMVovershoot", 1680, 5640, 735, "", Disabled, nullptr},
    {&Morv::txtPVovershoot, "txtPVovershoot", 1680, 6480, 735, "", Disabled, nullptr},
    {&Morv::txtIterations, "txtIterations", 1680, 7440, 735, "", Disabled, nullptr},
    {&Morv::txtToleranceActual, "txtToleranceActual", 1680, 8280, 735, "", Disabled, nullptr},
    {&Morv::txtKc, "txtKc", 2040, 1080, 1095, "", Shown, nullptr},
    {&Morv::txtTi, "txtTi", 2040, 2280, 1095, "", Shown, nullptr},
    {&Morv::txtTd, "txtTd", 2040, 3480, 1095, "", Shown, nullptr},
    {&Morv::txtPenalty, "txtPenalty", 2160, 7440, 1575, "", Disabled, nullptr},
    {&Morv::txtA, "txtA", 2400, 3840, 735, "0.1", Hidden, nullptr},
    {&Morv::txtVD, "txtVD", 2400, 3840, 735, "2", Hidden, nullptr},
    {&Morv::txtKD, "txtKD", 2400, 3840, 735, "10", Hidden, nullptr},
    {&Morv::txtTfil, "txtTfil", 2400, 3840, 735, "0", Hidden, nullptr},
    {&Morv::txtTdf, "txtTdf", 2400, 3840, 735, "10", Hidden, nullptr},
    {&Morv::txtDiffGain, "txtDiffGain", 2400, 3840, 735, "5", Hidden, nullptr},
};

// A label is reached through a function returning a reference, not through a member pointer,
// because many labels live in the Label map or in small arrays that a member pointer cannot index.
struct LabelDesign {
    // Calling it with w.Label[7] inserts key 7 into the map on first use, and the returned
    // reference is then assigned the new label.
    QLabel*& (*slot)(Morv&);
    const char* name;
    int top;
    int left;
    int width;
    const char* caption; // UTF-8: the Greek letters are written as themselves
    // Bits such as Shown, Hidden, LeftAligned, Bold and Opaque, combined with |.
    unsigned flags;
};

// Created in this order, after the boxes; labels given one place, such as lblA and lblTdf at top
// 2400 and left 3480, overlap, and which one is seen depends on which is shown.
const LabelDesign labelDesigns[] = {
    {[](Morv& w) -> QLabel*& { return w.lblKp; }, "lblKp", 120, 2400, 975, "Kp", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[7]; }, "Label(7)", 120, 3480, 255, "θ", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[23]; }, "Label(23)", 120, 3720, 735, "(minutes)", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[8]; }, "Label(8)", 120, 4560, 255, "τ", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[5]; }, "Label(5)", 120, 4800, 735, "(minutes)", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[9]; }, "Label(9)", 120, 5640, 975, "ts (seconds)", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblLambda[0]; }, "lblLambda(0)", 120, 6840, 255, "λ", Hidden},
    {[](Morv& w) -> QLabel*& { return w.lblLambda[1]; }, "lblLambda(1)", 120, 7080, 735, "(minutes)",
     Hidden | LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.lblSettlingPercentage; }, "lblSettlingPercentage", 2160, 4800, 975,
     "settling %", Hidden},
    {[](Morv& w) -> QLabel*& { return w.lblNoise[1]; }, "lblNoise(1)", 120, 8040, 255, "σ", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblNoise[0]; }, "lblNoise(0)", 120, 8280, 495, "noise", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.lblNoise[2]; }, "lblNoise(2)", 120, 8760, 255, "%", Bold},
    {[](Morv& w) -> QLabel*& { return w.lblKc[0]; }, "lblKc(0)", 840, 1080, 1095, "controller", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblKc[1]; }, "lblKc(1)", 1080, 1080, 1095, "gain (Kc)", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblTi[0]; }, "lblTi(0)", 840, 2280, 1095, "integral time", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblTi[1]; }, "lblTi(1)", 1080, 2280, 1095, "(Ti minutes)", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblTd[0]; }, "lblTd(0)", 840, 3480, 1095, "derivative time", Shown},
    {[](Morv& w) -> QLabel*& { return w.lblTd[1]; }, "lblTd(1)", 1080, 3480, 1095, "(Td minutes)", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[2]; }, "Label(2)", 885, 5640, 1455, "overshoot", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[16]; }, "Label(16)", 1080, 5640, 735, "MV", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[15]; }, "Label(15)", 1080, 6360, 735, "PV", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[0]; }, "Label(0)", 1080, 7440, 735, "iterations", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[1]; }, "Label(1)", 1080, 8280, 735, "tolerance", Shown},
    {[](Morv& w) -> QLabel*& { return w.Label[13]; }, "Label(13)", 1320, 360, 735, "minimum", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[3]; }, "Label(3)", 1680, 360, 735, "maximum", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[4]; }, "Label(4)", 1320, 4920, 735, "maximum", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[14]; }, "Label(14)", 1680, 4920, 735, "actual", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[24]; }, "Label(24)", 2040, 360, 735, "result", LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.Label[18]; }, "Label(18)", 2160, 6240, 1215, "penalty function",
     LeftAligned},
    {[](Morv& w) -> QLabel*& { return w.lblA; }, "lblA", 2400, 3480, 375, "a", Hidden | Opaque},
    {[](Morv& w) -> QLabel*& { return w.lblTdf; }, "lblTdf", 2400, 3480, 375, "Tdf", Hidden | Opaque},
    {[](Morv& w) -> QLabel*& { return w.lblVD; }, "lblVD", 2430, 3480, 375, "VD", Hidden | Opaque},
    {[](Morv& w) -> QLabel*& { return w.lblKD; }, "lblKD", 2430, 3480, 375, "KD", Hidden | Opaque},
    {[](Morv& w) -> QLabel*& { return w.lblTfil; }, "lblTfil", 2430, 3480, 375, "Tfil", Hidden | Opaque},
    {[](Morv& w) -> QLabel*& { return w.lblDiffGain; }, "lblDiffGain", 2400, 3120, 735, "DiffGain",
     Hidden | Opaque},
};

// A button carries only its left edge, since top and width come from ButtonTop and ButtonWidth,
// and each target is a plain member, so a member pointer is enough.
struct ButtonDesign {
    QPushButton* Morv::*button;
    const char* name;
    const char* caption;
    int left;
    unsigned flags;
    const char* toolTip;
};

// Only "Tune controller" and "Close" start usable; "Copy to PID" is the only button with a tool
// tip.
const ButtonDesign buttonDesigns[] = {
    {&Morv::cmdTune, "cmdTune", "Tune controller", 960, Shown, nullptr},
    {&Morv::cmdTrend, "cmdTrend", "Copy to trend", 2520, Disabled, nullptr},
    {&Morv::cmdCopy, "cmdCopy", "Copy to PID", 4080, Disabled, "copy selected tuning to controller"},
    {&Morv::cmdStop, "cmdStop", "Stop", 5640, Disabled, nullptr},
    {&Morv::cmdClose, "cmdClose", "Close", 7200, Shown, nullptr},
};

} // namespace

// Parents the panel to centralWidget(), so it must run after the constructor has set the surface.
void Morv::buildPanel()
{
    // The panel that holds every box and label.
    picDisplay = new QWidget(centralWidget());
    picDisplay->setObjectName(QStringLiteral("picDisplay"));
    picDisplay->setGeometry(TwipsRect(0, 120, 9495, 2775));
    // Without auto fill the panel would not paint the light grey set next.
    picDisplay->setAutoFillBackground(true);
    SetBackColor(picDisplay, Colour::LightGrey);

    // Created in table order; Qt's default focus chain follows creation order, so this order
    // becomes the tab order.
    BuildBoxes(*this, picDisplay, boxDesigns);

    // Labels are made after the boxes, and a later sibling stacks above an earlier one, which is
    // why the boxes are raised again below.
    for (const LabelDesign& design : labelDesigns)
        design.slot(*this) =
            MakeLabel(picDisplay, design.name, design.top, design.left, design.width, design.caption, design.flags);
    // A label never covers a box: where the places overlap (a coefficient label, "maximum",
    // "penalty function") the box with its border stays in front.
    for (const BoxDesign<Morv>& design : boxDesigns)
        (this->*design.box)->raise();
    // Captions designed for a narrower font would lose their last letters behind these boxes.
    FitBefore(Label[3], txtPmax);
    // Each caption ends 15 twips inside its box: Label(3) runs from 360 to 1095 against txtPmax at
    // 1080, and Label(4) from 4920 to 5655 against txtMVovershootMax at 5640.
    FitBefore(Label[4], txtMVovershootMax);
    // Label(18) runs from 6240 to 7455, against txtPenalty at 7440.
    FitBefore(Label[18], txtPenalty);
}

// Buttons sit on the central surface, not on picDisplay, so ButtonTop is measured from the
// surface's top and the buttons stay outside the panel.
void Morv::buildButtons()
{
    // Stores each new button in its member through the pointer, so the constructor's connects,
    // which run after this call, find them.
    for (const ButtonDesign& design : buttonDesigns)
        this->*design.button = MakeButton(centralWidget(), design.name, ButtonTop, design.left, ButtonWidth,
                                          design.caption, design.flags, design.toolTip);
}
