// The trend window's boxes, labels, noise switch, pictures and buttons as designed (places in
// twips on the window's surface).
#include "trend/window/MorvTrnd.h"

#include "platform/Colours.h"
#include "platform/ControlDesign.h"
#include "platform/DesignFont.h"
#include "platform/TwipCanvas.h"
#include "platform/Twips.h"
#include "trend/sim/TrendReadout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace morvex;

namespace {

using namespace morvex::design;

// Every button shares this left edge and width, so the five form one column and differ only in
// their tops, which run 480 twips apart (1080, 1560, 2040, 2520, 3000).
constexpr int ButtonLeft = 8400;
constexpr int ButtonWidth = 1095;
// This is the width of each noise option; the second option starts one width plus 45 twips after
// the first.
constexpr int OptionWidth = 735;

// In tab order.
const BoxDesign<MorvTrnd> boxDesigns[] = {
    {&MorvTrnd::txtKp, "txtKp", 120, 480, 735, "", Shown, "process gain"},
    {&MorvTrnd::txtTheta, "txtTheta", 120, 1680, 735, "", Shown, "process deadtime (minutes)"},
    {&MorvTrnd::txtTau, "txtTau", 120, 2880, 735, "", Shown, "process lag (minutes)"},
    {&MorvTrnd::txtTs, "txtTs", 120, 4080, 735, "", Shown, "controller scan interval (seconds)"},
    {&MorvTrnd::txtKc, "txtKc", 540, 480, 735, "", Shown, "controller gain"},
    {&MorvTrnd::txtTi, "txtTi", 540, 1680, 735, "", Shown, "controller integral time (minutes)"},
    {&MorvTrnd::txtTd, "txtTd", 540, 2880, 735, "", Shown, "controller derivative time (minutes)"},
    {&MorvTrnd::txtA, "txtA", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtVD, "txtVD", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtKD, "txtKD", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtTfil, "txtTfil", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtTdf, "txtTdf", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtDiffGain, "txtDiffGain", 540, 4440, 735, "", Shown, nullptr},
    {&MorvTrnd::txtNoiseStandardDeviation, "txtNoiseStandardDeviation", 660, 6300, 735, "0", Shown,
     "standard deviation of noise"},
    {&MorvTrnd::txtPVupper, "txtPVupper", 960, 120, 735, "200", Shown, "upper limit of PV trend range"},
    {&MorvTrnd::txtPVlower, "txtPVlower", 3195, 120, 735, "0", Shown, "lower limit of PV trend range"},
    {&MorvTrnd::txtMVupper, "txtMVupper", 3720, 120, 735, "200", Shown, "upper limit of MV trend range"},
    {&MorvTrnd::txtMVlower, "txtMVlower", 5835, 120, 735, "0", Shown, "lower limit of MV trend range"},
    {&MorvTrnd::txtStartTime, "txtStartTime", 6270, 720, 735, "0", Disabled, "trend start time"},
    {&MorvTrnd::txtEndTime, "txtEndTime", 6270, 7920, 735, "", Shown, "trend end time"},
    {&MorvTrnd::txtPenalty, "txtPenalty", 300, 5280, 1095, "", Disabled, "integral over time of absolute error"},
    {&MorvTrnd::txtMVovershoot, "txtMVovershoot", 300, 6720, 1095, "", Disabled,
     "manipulated variable overshoot (% of steady state change)"},
    {&MorvTrnd::txtPVovershoot, "txtPVovershoot", 300, 8160, 1095, "", Disabled,
     "process variable overshoot (% of steady state change)"},
    {&MorvTrnd::txtTrendTime, "txtTrendTime", 6240, 2520, TrendTimeBoxWidth, "", Hidden | WhiteBack | PlainFont, nullptr},
    {&MorvTrnd::txtValue, "txtValue", 1440, TrendValueLeft, TrendValueBoxWidth, "", Hidden | WhiteBack | PlainFont, nullptr},
};

// One label as designed, with top, left and width in twips on the surface, in the same order the
// box designs use. lblA through lblDiffGain all share one place, as txtA through txtDiffGain do,
// so which one is seen depends on the handlers that show and hide them, as the Algorithm items do
// for a.
struct LabelDesign {
    QLabel* MorvTrnd::*label; // nullptr: a caption no code changes
    const char* name;
    int top;
    int left;
    int width;
    const char* caption; // UTF-8: the Greek letters are written as themselves
    unsigned flags;
    const char* toolTip;
};

// The penalty label's caption here is only its first one, because ShowCriterion replaces it with
// the caption of the chosen criterion.
const LabelDesign labelDesigns[] = {
    {nullptr, "lblKp", 150, 120, 300, "Kp", RightAligned, nullptr},
    {nullptr, "lblTheta", 150, 1320, 300, "θ", RightAligned, nullptr},
    {nullptr, "lblTau", 150, 2520, 300, "τ", RightAligned, nullptr},
    {nullptr, "lblTs", 150, 3720, 300, "ts", RightAligned, nullptr},
    {&MorvTrnd::lblKc, "lblKc", 570, 120, 300, "Kc", RightAligned, nullptr},
    {nullptr, "lblTi", 570, 1320, 300, "Ti", RightAligned, nullptr},
    {nullptr, "lblTd", 570, 2520, 300, "Td", RightAligned, nullptr},
    {&MorvTrnd::lblA, "lblA", 570, 3600, 780, "a", RightAligned, nullptr},
    {&MorvTrnd::lblVD, "lblVD", 570, 3600, 780, "VD", RightAligned, nullptr},
    {&MorvTrnd::lblKD, "lblKD", 570, 3600, 780, "KD", RightAligned, nullptr},
    {&MorvTrnd::lblTfil, "lblTfil", 570, 3600, 780, "Tfil", RightAligned, nullptr},
    {&MorvTrnd::lblTdf, "lblTdf", 570, 3600, 780, "Tdf", RightAligned, nullptr},
    {&MorvTrnd::lblDiffGain, "lblDiffGain", 570, 3600, 780, "DiffGain", RightAligned, nullptr},
    {&MorvTrnd::lblPenalty, "lblPenalty", 45, 5107, 1440, "ITAE (%)", Shown, "integral over time of absolute error"},
    {nullptr, "lblMVovershoot", 45, 6547, 1440, "MV overshoot (%)", Shown, "MV overshoot (% of steady state change)"},
    {nullptr, "lblPVovershoot", 45, 7987, 1440, "PV overshoot (%)", Shown, "PV overshoot (% of steady state change)"},
    {nullptr, "lblNoise", 690, 5520, 495, "noise", RightAligned, nullptr},
    {nullptr, "lblSigma", 690, 6015, 255, "σ", Shown, nullptr},
    {nullptr, "lblNoisePercent", 690, 7080, 255, "%", Bold, nullptr},
    {nullptr, "lblPVupperPercent", 990, 870, 195, "%", Bold, nullptr},
    {nullptr, "lblPVlowerPercent", 3225, 870, 195, "%", Bold, nullptr},
    {nullptr, "lblMVupperPercent", 3750, 870, 195, "%", Bold, nullptr},
    {nullptr, "lblMVlowerPercent", 5865, 870, 195, "%", Bold, nullptr},
    {nullptr, "lblPVtrend", 2040, 120, 900, "SP and PV", Shown, nullptr},
    {nullptr, "lblMVtrend", 4680, 120, 900, "MV", Shown, nullptr},
    {&MorvTrnd::lblTrendScale, "lblTrendScale", 6300, 8700, 735, "minutes", LeftAligned, nullptr},
};

// One push button; left and width are not stored here because every button takes ButtonLeft and
// ButtonWidth.
struct ButtonDesign {
    QPushButton* MorvTrnd::*button;
    const char* name;
    const char* caption;
    int top;
    unsigned flags;
    const char* toolTip;
};

const ButtonDesign buttonDesigns[] = {
    {&MorvTrnd::cmdPlot, "cmdPlot", "Plot", 1080, Shown, "trends selected controller response"},
    {&MorvTrnd::cmdRefresh, "cmdRefresh", "Refresh", 1560, Shown, "clears previously drawn trends"},
    {&MorvTrnd::cmdRestore, "cmdRestore", "Restore", 2040, Shown, "restores original process model and tuning"},
    {&MorvTrnd::cmdStop, "cmdStop", "Stop", 2520, Disabled, "stops trending"},
    {&MorvTrnd::cmdClose, "cmdClose", "Close", 3000, Shown, "returns to tuning module"},
};

// Both pictures share left, width and height, so only the top is given per picture.
struct PictureDesign {
    TwipCanvas* MorvTrnd::*picture;
    const char* name;
    int top;
};

constexpr int PictureLeft = 1080;
constexpr int PictureWidth = 7215;
// With tops 960 and 3600, the PV picture reaches 960 + 2655 = 3615 twips, so the MV picture begins
// 15 twips above the PV picture's bottom edge.
constexpr int PictureHeight = 2655;

// Each row names the field it fills; the order is only the order of creation.
const PictureDesign pictureDesigns[] = {
    {&MorvTrnd::picPV, "picPV", 960},
    {&MorvTrnd::picMV, "picMV", 3600},
};

} // namespace

// Builds the pictures, labels, boxes, noise options and buttons as children of the central widget,
// which must already be set, so Qt's parent ownership deletes them with the window. The member
// pointers in the design tables put each created control into its field, where the handlers reach
// it by name.
void MorvTrnd::buildControls()
{
    QWidget* surface = centralWidget();
    // Pictures first, so that the readouts and boxes placed over their edges stay in front.
    for (const PictureDesign& design : pictureDesigns) {
        auto* picture = new TwipCanvas(surface);
        picture->setObjectName(QString::fromLatin1(design.name));
        picture->setGeometry(TwipsRect(PictureLeft, design.top, PictureWidth, PictureHeight));
        picture->setBackColour(Colour::LightGrey);
        picture->setTrendGrid(true);
        // Stores the picture in picPV or picMV through the member pointer of its row.
        this->*design.picture = picture;
    }

    for (const LabelDesign& design : labelDesigns) {
        QLabel* label =
            MakeLabel(surface, design.name, design.top, design.left, design.width, design.caption, design.flags);
        if (design.toolTip)
            label->setToolTip(QString::fromUtf8(design.toolTip));
        // Only labels whose caption or visibility code changes are kept in a field; the rest are
        // reachable only by object name.
        if (design.label)
            this->*design.label = label;
    }
    // The boxes take their initial text, flags and tool tips from boxDesigns, so txtStartTime and
    // the three result boxes start disabled, and txtTrendTime and txtValue start hidden.
    BuildBoxes(*this, surface, boxDesigns);

    // Both options have the surface as parent, and QRadioButton is auto-exclusive by default, so
    // checking one clears the other. Checking Option1 therefore starts the window with noise off.
    Option1 = new QRadioButton(QStringLiteral("off"), surface);
    optNoiseOn = new QRadioButton(QStringLiteral("on"), surface);
    // Walks left to right: "off" sits at 7440 and "on" at 7440 + 735 + 45 = 8220.
    int optionLeft = 7440;
    for (QRadioButton* option : {Option1, optNoiseOn}) {
        option->setObjectName(option == Option1 ? QStringLiteral("Option1") : QStringLiteral("optNoiseOn"));
        option->setGeometry(TwipsRect(optionLeft, 660, OptionWidth, BoxHeight));
        option->setFont(DesignFont(false));
        optionLeft += OptionWidth + 45;
    }
    Option1->setChecked(true);

    // Stop starts disabled because no plot is running yet.
    for (const ButtonDesign& design : buttonDesigns)
        this->*design.button = MakeButton(surface, design.name, design.top, ButtonLeft, ButtonWidth, design.caption,
                                          design.flags, design.toolTip);
}
