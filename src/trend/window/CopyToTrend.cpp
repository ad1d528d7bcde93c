// "Copy to trend": the main window's settings checked against the last tuning, then its check
// marks, enabled states and boxes handed over to the trend window, which it loads and shows.
#include "mainwindow/Morv.h"

#include "mainwindow/BoxValues.h"
#include "mainwindow/MorvSnapshotBoxes.h"
#include "platform/Colours.h"
#include "trend/sim/CopyToTrendReview.h"
#include "trend/sim/TrendRunLength.h"
#include "trend/window/MorvTrnd.h"
#include "trend/window/MorvTrndItemGroups.h"
#include "trend/window/PenaltyCaptions.h"
#include "trend/window/TrendBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace morvex;

namespace {

// How an item's enabled state follows the main window.
enum class Enabling {
    Unchanged,
    AsMain,      // enabled as the main window's item is
    WhenChecked, // enabled exactly when checked: only the tuned choice can be made again
};

// One check mark to hand over: member pointers into the main and trend windows, applied to the two
// window objects in CopyMarks, plus how the trend item's enabled state is set.
struct MarkCopy {
    MenuItem Morv::*from;
    MenuItem MorvTrnd::*to;
    Enabling enabling;
};

// In the order the marks are handed over.
const MarkCopy MarkCopies[] = {
    {&Morv::SelfRegulating, &MorvTrnd::SelfRegulating, Enabling::Unchanged},
    {&Morv::Integrating, &MorvTrnd::Integrating, Enabling::Unchanged},
    {&Morv::Standard, &MorvTrnd::Standard, Enabling::WhenChecked},
    {&Morv::ABBMOD300, &MorvTrnd::ABBMOD300, Enabling::WhenChecked},
    {&Morv::ABB800xA, &MorvTrnd::ABB800xA, Enabling::WhenChecked},
    {&Morv::Emerson, &MorvTrnd::Emerson, Enabling::WhenChecked},
    {&Morv::Eurotherm, &MorvTrnd::Eurotherm, Enabling::WhenChecked},
    {&Morv::Foxboro, &MorvTrnd::Foxboro, Enabling::WhenChecked},
    {&Morv::Contronic, &MorvTrnd::Contronic, Enabling::WhenChecked},
    {&Morv::Melody, &MorvTrnd::Melody, Enabling::WhenChecked},
    {&Morv::HoneywellTDC2000, &MorvTrnd::HoneywellTDC2000, Enabling::WhenChecked},
    {&Morv::HoneywellAM, &MorvTrnd::HoneywellAM, Enabling::WhenChecked},
    {&Morv::HoneywellHPM, &MorvTrnd::HoneywellHPM, Enabling::WhenChecked},
    {&Morv::Siemens, &MorvTrnd::Siemens, Enabling::WhenChecked},
    {&Morv::Valmet, &MorvTrnd::Valmet, Enabling::WhenChecked},
    {&Morv::Yokogawa, &MorvTrnd::Yokogawa, Enabling::WhenChecked},
    {&Morv::Interactive, &MorvTrnd::Interactive, Enabling::AsMain},
    {&Morv::NonInteractive, &MorvTrnd::NonInteractive, Enabling::AsMain},
    {&Morv::Parallel, &MorvTrnd::Parallel, Enabling::AsMain},
    {&Morv::ProportionalOnError, &MorvTrnd::ProportionalOnError, Enabling::AsMain},
    {&Morv::ProportionalOnPV, &MorvTrnd::ProportionalOnPV, Enabling::AsMain},
    {&Morv::DerivativeOnError, &MorvTrnd::DerivativeOnError, Enabling::AsMain},
    {&Morv::DerivativeOnPV, &MorvTrnd::DerivativeOnPV, Enabling::AsMain},
    {&Morv::PID, &MorvTrnd::PID, Enabling::WhenChecked},
    {&Morv::PI, &MorvTrnd::PI, Enabling::WhenChecked},
    {&Morv::Ponly, &MorvTrnd::Ponly, Enabling::WhenChecked},
    {&Morv::Ionly, &MorvTrnd::Ionly, Enabling::WhenChecked},
    {&Morv::ChangeSP, &MorvTrnd::ChangeSP, Enabling::Unchanged},
    {&Morv::ChangeLoad, &MorvTrnd::ChangeLoad, Enabling::Unchanged},
    {&Morv::Vossmere, &MorvTrnd::Vossmere, Enabling::WhenChecked},
    {&Morv::IMC, &MorvTrnd::IMC, Enabling::WhenChecked},
    {&Morv::SmithMurrill, &MorvTrnd::SmithMurrill, Enabling::WhenChecked},
    {&Morv::CohenCoon, &MorvTrnd::CohenCoon, Enabling::WhenChecked},
    {&Morv::ZieglerNicholsOpen, &MorvTrnd::ZieglerNicholsOpen, Enabling::WhenChecked},
    {&Morv::ZieglerNicholsClosed, &MorvTrnd::ZieglerNicholsClosed, Enabling::WhenChecked},
    {&Morv::IAE, &MorvTrnd::IAE, Enabling::Unchanged},
    {&Morv::ISE, &MorvTrnd::ISE, Enabling::Unchanged},
    {&Morv::ITAE, &MorvTrnd::ITAE, Enabling::Unchanged},
    {&Morv::ITSE, &MorvTrnd::ITSE, Enabling::Unchanged},
    {&Morv::SettlingTime, &MorvTrnd::SettlingTime, Enabling::Unchanged},
    {&Morv::QuarterDecay, &MorvTrnd::DecayRatio, Enabling::Unchanged},
    {&Morv::Gain, &MorvTrnd::Gain, Enabling::WhenChecked},
    {&Morv::PB, &MorvTrnd::PB, Enabling::WhenChecked},
    {&Morv::TiMinutes, &MorvTrnd::TiMinutes, Enabling::WhenChecked},
    {&Morv::TiRepeats, &MorvTrnd::TiRepeats, Enabling::WhenChecked},
    {&Morv::TiSeconds, &MorvTrnd::TiSeconds, Enabling::WhenChecked},
    {&Morv::TdMinutes, &MorvTrnd::TdMinutes, Enabling::WhenChecked},
    {&Morv::TdRepeats, &MorvTrnd::TdRepeats, Enabling::WhenChecked},
    {&Morv::TdSeconds, &MorvTrnd::TdSeconds, Enabling::WhenChecked},
};

// Pairs a trend menu item with the caption its label shows while that item is checked.
struct CaptionOfItem {
    MenuItem MorvTrnd::*item;
    const char* caption;
};

// Kc while Gain is checked, PB while PB is checked.
const CaptionOfItem GainCaptions[] = {
    {&MorvTrnd::Gain, "Kc"},
    {&MorvTrnd::PB, "PB"},
};

// The caption of the checked item's row; with none checked the label keeps its caption.
template <std::size_t N>
void CaptionByCheckedItem(MorvTrnd& trend, QLabel* label, const CaptionOfItem (&rows)[N])
{
    // There is no break, so if several rows were checked the last one's caption would stay.
    for (const CaptionOfItem& row : rows)
        if ((trend.*row.item).isChecked())
            label->setText(QString::fromLatin1(row.caption));
}

// A main-window box whose text is copied unchanged into the trend window's box for the same role.
struct BoxCopy {
    QLineEdit* Morv::*from;
    QLineEdit* MorvTrnd::*to;
};

const BoxCopy TextCopies[] = {
    {&Morv::txtKp, &MorvTrnd::txtKp},
    {&Morv::txtTheta, &MorvTrnd::txtTheta},
    {&Morv::txtTau, &MorvTrnd::txtTau},
    {&Morv::txtTs, &MorvTrnd::txtTs},
    {&Morv::txtNoiseStandardDeviation, &MorvTrnd::txtNoiseStandardDeviation},
};

// A controller coefficient box with its label in both windows; the visibility of both and the box
// text are copied.
struct CoefficientCopy {
    QLineEdit* Morv::*fromBox;
    QLabel* Morv::*fromLabel;
    QLineEdit* MorvTrnd::*toBox;
    QLabel* MorvTrnd::*toLabel;
};

const CoefficientCopy CoefficientCopies[] = {
    {&Morv::txtA, &Morv::lblA, &MorvTrnd::txtA, &MorvTrnd::lblA},
    {&Morv::txtVD, &Morv::lblVD, &MorvTrnd::txtVD, &MorvTrnd::lblVD},
    {&Morv::txtKD, &Morv::lblKD, &MorvTrnd::txtKD, &MorvTrnd::lblKD},
    {&Morv::txtTfil, &Morv::lblTfil, &MorvTrnd::txtTfil, &MorvTrnd::lblTfil},
    {&Morv::txtTdf, &Morv::lblTdf, &MorvTrnd::txtTdf, &MorvTrnd::lblTdf},
    {&Morv::txtDiffGain, &Morv::lblDiffGain, &MorvTrnd::txtDiffGain, &MorvTrnd::lblDiffGain},
};

// A result box the settings use takes the main window's text; one they do not is put out of use.
void CopyTuningBox(const QLineEdit* from, QLineEdit* to, bool used)
{
    // Out of use is applied without copying any text, so the trend box does not take the main
    // window's value.
    if (!used) {
        PutOutOfUse(to);
        return;
    }
    PutInUse(to, from->text());
}

// Copies every mark in MarkCopies order, then sets the penalty and gain captions from the trend
// window's newly copied marks, so the captions match what was handed over.
void CopyMarks(const Morv& main, MorvTrnd& trend)
{
    for (const MarkCopy& copy : MarkCopies) {
        const MenuItem& from = main.*copy.from;
        MenuItem& to = trend.*copy.to;
        to.setChecked(from.isChecked());
        if (copy.enabling == Enabling::AsMain)
            to.setEnabled(from.isEnabled());
        else if (copy.enabling == Enabling::WhenChecked)
            to.setEnabled(from.isChecked());
    }
    // CheckedOf yields nothing when no criterion item is checked, and the penalty label then keeps
    // its caption. The criterion indexes PenaltyCaptions directly.
    if (const auto criterion = CheckedOf<TuningCriterion>(trend, TrendCriterionItems))
        trend.lblPenalty->setText(QString::fromLatin1(PenaltyCaptions[static_cast<std::size_t>(*criterion)]));
    CaptionByCheckedItem(trend, trend.lblKc, GainCaptions);
}

// Enables only the trend process type that matches the main window, so the type cannot be switched
// there. Also sets which overshoot boxes are in use for that type and disturbance.
void CopyProcessType(const Morv& main, MorvTrnd& trend, bool trendVisible)
{
    const bool selfRegulating = main.SelfRegulating.isChecked();
    const bool setPointChange = main.ChangeSP.isChecked();
    trend.SelfRegulating.setEnabled(selfRegulating);
    trend.Integrating.setEnabled(!selfRegulating);
    if (selfRegulating) {
        trend.txtTau->setEnabled(true);
        SetWindowColours(trend.txtTau);
        SetOvershootInUse(trend.txtMVovershoot, true);
        // PV overshoot is in use only for a set-point change, whatever the process type.
        SetOvershootInUse(trend.txtPVovershoot, setPointChange);
    } else {
        PutOutOfUse(trend.txtTau);
        // An integrating process uses MV overshoot only for a load change; a self-regulating one
        // always uses it.
        SetOvershootInUse(trend.txtMVovershoot, !setPointChange);
        SetOvershootInUse(trend.txtPVovershoot, setPointChange);
    }
    // Default MV ranges are written only while the trend window is hidden, so limits typed into an
    // open window survive a new hand-over.
    if (!trendVisible) {
        trend.txtMVupper->setText(selfRegulating ? QStringLiteral("200") : QStringLiteral("100"));
        trend.txtMVlower->setText(selfRegulating ? QStringLiteral("0") : QStringLiteral("-100"));
    }
}

void CopyCoefficients(const Morv& main, MorvTrnd& trend)
{
    for (const CoefficientCopy& copy : CoefficientCopies) {
        const QLineEdit* from = main.*copy.fromBox;
        QLineEdit* to = trend.*copy.toBox;
        // isHidden reads the box's own flag; isVisible would also be false while any ancestor of
        // the box is hidden.
        to->setVisible(!from->isHidden());
        // Only the A box takes the main window's enabled state; the other boxes keep theirs.
        if (copy.toBox == &MorvTrnd::txtA)
            to->setEnabled(from->isEnabled());
        (trend.*copy.toLabel)->setVisible(!(main.*copy.fromLabel)->isHidden());
        to->setText(from->text());
    }
}

// Takes theta, tau and ts from the main window's boxes, stores the proposed run length in the main
// window's simulation set-up, and shows it as the trend window's end time and unit.
void ProposeRunLength(Morv& main, MorvTrnd& trend)
{
    const std::int32_t runLength =
        TrendRunLength(main.SelfRegulating.isChecked() ? ProcessType::SelfRegulating : ProcessType::Integrating,
                       ValueOf(main.txtTheta), ValueOf(main.txtTau), ValueOf(main.txtTs));
    main.SimulationSetup.RunLength = runLength;
    const TrendEndTime endTime = EndTimeOf(runLength);
    SetText(trend.txtEndTime, endTime.text);
    trend.lblTrendScale->setText(QString::fromStdString(endTime.scale));
}

void HandOver(Morv& main, MorvTrnd& trend)
{
    // Read before any change, since the window is shown only after the hand-over; this tells a
    // window already open from one about to be shown.
    const bool trendVisible = trend.isVisible();
    CopyMarks(main, trend);
    for (const BoxCopy& copy : TextCopies)
        (trend.*copy.to)->setText((main.*copy.from)->text());
    CopyProcessType(main, trend, trendVisible);
    CopyTuningBox(main.txtKc, trend.txtKc, !main.Ionly.isChecked());
    CopyTuningBox(main.txtTi, trend.txtTi, !main.Ponly.isChecked());
    CopyTuningBox(main.txtTd, trend.txtTd, main.PID.isChecked());
    CopyCoefficients(main, trend);
    // A run length is proposed only when the window is not yet shown, so an end time the user
    // changed in an open window stays.
    if (!trendVisible)
        ProposeRunLength(main, trend);
}

// Returns the registered trend window, or creates, registers and returns a new one. The registered
// callback reaches the window through a QPointer, so it does nothing once the window is gone.
MorvTrnd& LoadedTrendWindow(Morv& main)
{
    const QString name = QString::fromLatin1(MorvTrnd::WindowName);
    if (auto* loaded = qobject_cast<MorvTrnd*>(main.LoadedWindows.find(name)))
        return *loaded;
    auto* trend = new MorvTrnd(main, main.TrendVariables);
    main.LoadedWindows.add(name, trend, [window = QPointer<MorvTrnd>(trend)] {
        if (window)
            window->Tag = QStringLiteral("Stop");
    });
    return *trend;
}

QString Text(std::string_view text)
{
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* RefusalFocusOf(Morv& main, RefusalFocus focus)
{
    // Tune, and any value not listed, puts the focus on the Tune button.
    switch (focus) {
    case RefusalFocus::Kp:
        return main.txtKp;
    case RefusalFocus::Tau:
        return main.txtTau;
    case RefusalFocus::Tune:
        break;
    }
    return main.cmdTune;
}

void ZeroIfEmpty(QLineEdit* box)
{
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
}

} // namespace

// Fills empty model boxes with 0 so the review reads numbers. It then reviews the settings against
// the last tuning and asks each warning question. Only after that does it load the trend window,
// hand the settings over and show it.
void Morv::cmdTrend_Click()
{
    ZeroIfEmpty(txtKp);
    ZeroIfEmpty(txtTheta);
    // Lambda is filled only when IMC is checked, and tau only for a self-regulating process;
    // otherwise an empty box stays empty.
    if (IMC.isChecked())
        ZeroIfEmpty(txtLambda);
    if (SelfRegulating.isChecked())
        ZeroIfEmpty(txtTau);
    ZeroIfEmpty(txtTs);

    const CopyToTrendReview review = ReviewCopyToTrend(CheckedSettings(), SnapshotBoxesOf(*this), TuningSnapshot);
    // A refusal puts the focus on the box at fault before the message, and nothing is loaded or
    // handed over.
    if (review.refusal) {
        RefusalFocusOf(*this, review.refusal->focus)->setFocus(Qt::OtherFocusReason);
        platform().dialogs->inform(QStringLiteral("Trend failure"), Text(review.refusal->message),
                                   MessageIcon::Exclamation);
        return;
    }
    // Each question defaults to No, and the first answer other than Yes ends the click before the
    // trend window is loaded.
    for (std::string_view question : review.questions) {
        cmdTune->setFocus(Qt::OtherFocusReason);
        if (!platform().dialogs->askYes(QStringLiteral("Trend warning"), Text(question),
                                        MessageIcon::Information, MessageAnswer::No))
            return;
    }

    // Loading comes after the review, so a refused or declined copy creates no window.
    MorvTrnd& trend = LoadedTrendWindow(*this);
    HandOver(*this, trend);
    // The window has no minimise button, but a window manager may minimise it all the same.
    trend.setWindowState(trend.windowState() & ~Qt::WindowMinimized);
    trend.show();
    trend.raise();
    trend.activateWindow();
    // Clears the overshoot and penalty results so none from an earlier plot appear beside the
    // handed-over settings.
    trend.Form_Activate();
}
