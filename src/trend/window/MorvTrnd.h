#pragma once
// The trend window: the tuning handed over by "Copy to trend", the plot ranges and the two
// pictures of a simulated run. Controls, menus and handlers keep the names the rest of the
// system knows them by. The window is loaded by the first "Copy to trend" and unloaded by its
// "Close"; its variables outlive it (TrendWindowVariables).
#include "display/CoefficientChecks.h"
#include "display/KeyFilter.h"
#include "mainwindow/MenuItem.h"
#include "model/SystemPreset.h"
#include "platform/Colours.h"
#include "trend/sim/PlotRangeChecks.h"
#include "trend/sim/TraceColours.h"
#include "trend/sim/TrendEmulation.h"
#include "trend/sim/TrendPlotInputs.h"
#include "trend/sim/TrendWindowVariables.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <array>
#include <optional>
#include <string_view>

class Morv;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace morvex {
class BoxEvents;
class TwipCanvas;
} // namespace morvex

class MorvTrnd : public QMainWindow {
    Q_OBJECT
public:
    // The name under which the main window's LoadedWindows holds it.
    static constexpr const char* WindowName = "MorvTrnd";

    MorvTrnd(Morv& main, morvex::TrendWindowVariables& variables);

    // The plot's stop flag: "Continue", or "Stop" once "Stop" is clicked.
    QString Tag = QStringLiteral("Continue");

    // Place and outer size in twips, title and menu bar included.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    morvex::TraceColours& TraceColour;
    // What the plot and the controller emulations share, and the criteria of the last plot.
    morvex::TrendRunState& RunState;

    // ---- Model, tuning and coefficient boxes ---------------------------------------------------
    QLineEdit* txtKp = nullptr;
    QLineEdit* txtTheta = nullptr;
    QLineEdit* txtTau = nullptr;
    QLineEdit* txtTs = nullptr;
    QLineEdit* txtKc = nullptr;
    QLineEdit* txtTi = nullptr;
    QLineEdit* txtTd = nullptr;
    QLineEdit* txtA = nullptr;
    QLineEdit* txtVD = nullptr;
    QLineEdit* txtKD = nullptr;
    QLineEdit* txtTfil = nullptr;
    QLineEdit* txtTdf = nullptr;
    QLineEdit* txtDiffGain = nullptr;
    QLabel* lblKc = nullptr;
    QLabel* lblA = nullptr;
    QLabel* lblVD = nullptr;
    QLabel* lblKD = nullptr;
    QLabel* lblTfil = nullptr;
    QLabel* lblTdf = nullptr;
    QLabel* lblDiffGain = nullptr;

    // ---- Noise, plot ranges, time axis and results ---------------------------------------------
    QLineEdit* txtNoiseStandardDeviation = nullptr;
    QRadioButton* Option1 = nullptr; // noise off
    QRadioButton* optNoiseOn = nullptr;
    QLineEdit* txtPVupper = nullptr;
    QLineEdit* txtPVlower = nullptr;
    QLineEdit* txtMVupper = nullptr;
    QLineEdit* txtMVlower = nullptr;
    QLineEdit* txtStartTime = nullptr;
    QLineEdit* txtEndTime = nullptr;
    QLabel* lblTrendScale = nullptr;
    QLineEdit* txtPenalty = nullptr;
    QLabel* lblPenalty = nullptr;
    QLineEdit* txtMVovershoot = nullptr;
    QLineEdit* txtPVovershoot = nullptr;

    // ---- Pictures, cursor readouts and buttons -------------------------------------------------
    morvex::TwipCanvas* picPV = nullptr;
    morvex::TwipCanvas* picMV = nullptr;
    QLineEdit* txtTrendTime = nullptr;
    QLineEdit* txtValue = nullptr;
    QPushButton* cmdPlot = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdClose = nullptr;

    // ---- Menus ---------------------------------------------------------------------------------
    QMenu* Process = nullptr;
    QMenu* System = nullptr;
    QMenu* Algorithm = nullptr;
    QMenu* Interaction = nullptr;
    QMenu* ProportionalAction = nullptr;
    QMenu* DerivativeAction = nullptr;
    QMenu* ActionsIncluded = nullptr;
    QMenu* Disturbance = nullptr;
    QMenu* Method = nullptr;
    QMenu* Criterion = nullptr;
    QMenu* Units = nullptr;
    QMenu* ProportionalActionUnits = nullptr;
    QMenu* IntegralActionUnits = nullptr;
    QMenu* DerivativeActionUnits = nullptr;
    QMenu* Trends = nullptr;
    std::array<QMenu*, morvex::TrendTraceCount> TraceMenus{}; // SPtrend ... PIaction

    // ---- Menu items ----------------------------------------------------------------------------
    MenuItem SelfRegulating, Integrating;
    MenuItem Standard, ABBMOD300, ABB800xA, Emerson, Eurotherm, Foxboro, Melody, Contronic, HoneywellTDC2000,
        HoneywellAM, HoneywellHPM, Siemens, Valmet, Yokogawa;
    MenuItem NonInteractive, Interactive, Parallel;
    MenuItem ProportionalOnError, ProportionalOnPV, DerivativeOnError, DerivativeOnPV;
    MenuItem PID, PI, Ponly, Ionly;
    MenuItem ChangeSP, ChangeLoad;
    MenuItem Vossmere, IMC, SmithMurrill, CohenCoon, ZieglerNicholsOpen, ZieglerNicholsClosed;
    MenuItem IAE, ISE, ITAE, ITSE, SettlingTime, DecayRatio;
    MenuItem Gain, PB, TiMinutes, TiRepeats, TiSeconds, TdMinutes, TdRepeats, TdSeconds;
    // The Trends items, SPblack ... PIexclude, by trace and by column of TraceItemColumns.
    std::array<std::array<MenuItem, morvex::TraceItemColumnCount>, morvex::TrendTraceCount> TraceItems;
    MenuItem& TraceItem(morvex::TrendTrace trace, std::size_t column);
    bool TraceExcluded(morvex::TrendTrace trace) const;

    // ---- Handlers ------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    // The pointer over the window's background or one of the controls that share this handler.
    void Form_MouseMove();
    void cmdClose_Click();
    // "Plot", "Stop" and "Refresh" (MorvTrndPlot.cpp).
    void cmdPlot_Click();
    void cmdStop_Click();
    void cmdRefresh_Click();
    // The pointer over a picture, at X, Y twips in it (MorvTrndReadout.cpp).
    void picPV_MouseMove(int Button, int Shift, float X, float Y);
    void picMV_MouseMove(int Button, int Shift, float X, float Y);
    void TraceItem_Click(morvex::TrendTrace trace, std::size_t column);
    // Reads the model, noise, scan interval, tuning and algorithm back from the main window
    // (MorvTrndRestore.cpp).
    void cmdRestore_Click();

    // ---- Entry boxes (MorvTrndEntryFields.cpp) -------------------------------------------------
    // A refused key beeps and is dropped (KeyAscii set to 0).
    void KeyPress(morvex::KeyFilter filter, int& KeyAscii);
    // On leaving a coefficient box: its range; VD's range belongs to the checked System item.
    void CheckCoefficient(QLineEdit* box, morvex::CheckedEntry entry);
    // On leaving a box of a plot range or of the time axis: the order of the pair's ends.
    void CheckOrder(morvex::OrderedBox box);

    // The System items put their control system's preset in force (MorvTrndPresets.cpp).
    void Standard_Click();
    void ABBMOD300_Click();
    void ABB800xA_Click();
    void Emerson_Click();
    void Eurotherm_Click();
    void Foxboro_Click();
    void Contronic_Click();
    void Melody_Click();
    void HoneywellTDC2000_Click();
    void HoneywellAM_Click();
    void HoneywellHPM_Click();
    void Siemens_Click();
    void Valmet_Click();
    void Yokogawa_Click();
    // Algorithm, Disturbance and Criterion items (MorvTrndAlgorithm.cpp); PI and P only have none.
    void NonInteractive_Click();
    void Interactive_Click();
    void Parallel_Click();
    void ProportionalOnError_Click();
    void ProportionalOnPV_Click();
    void DerivativeOnError_Click();
    void DerivativeOnPV_Click();
    void PID_Click();
    void Ionly_Click();
    void ChangeSP_Click();
    void ChangeLoad_Click();
    void IAE_Click();
    void ISE_Click();
    void ITAE_Click();
    void ITSE_Click();
    void SettlingTime_Click();
    void DecayRatio_Click();
    // Units items (MorvTrndUnits.cpp).
    void Gain_Click();
    void PB_Click();
    void TiMinutes_Click();
    void TiRepeats_Click();
    void TiSeconds_Click();
    void TdMinutes_Click();
    void TdRepeats_Click();
    void TdSeconds_Click();

protected:
    // The window has no close box; a close request from the window system acts as "Close".
    void closeEvent(QCloseEvent* event) override;

private:
    // The design of the window (MorvTrndDesign.cpp, MorvTrndMenus.cpp).
    void buildControls();
    void buildMenus();
    void attachPointerHandlers();
    void attachTraceItems();
    void attachEntryBoxes();
    void Refuse(QLineEdit* box, const QString& title, std::string_view message);
    void attachSettingsItems();
    void ApplyPreset(morvex::ControlSystemType system);
    void ApplyUnit(morvex::UnitItem item);
    void ShowCriterion(morvex::TuningCriterion criterion);
    // Form_Activate runs when the window becomes active coming from the main window or a help
    // window, not when one of its own message boxes closes or the user comes back from another
    // program.
    void attachActivation();
    void setTwipsGeometry(int left, int top, int width, int height);

    // What a plot reads of the window's boxes and check marks.
    morvex::TrendAlgorithm CheckedAlgorithm() const;
    morvex::TrendPlotInputs PlotInputs() const;
    morvex::TrendLiveInputs LiveInputs() const;
    QLineEdit* PlotBox(morvex::TrendPlotBox box) const;
    std::array<std::optional<morvex::ColourCode>, morvex::TrendTraceCount> ShownColours() const;
    // Disables what a running plot must not change, or enables it again.
    void setPlotting(bool plotting);
    // Shows the note of a plot that stopped early (none when empty) and the saturation notes.
    void endPlot(const morvex::TrendRunState& s, const std::string& stoppedNote);
    void attachPictureHandlers();
    void showReadout(double X, double Y, const QLineEdit* upper, const QLineEdit* lower, double offset);

    Morv& main_;
    morvex::BoxEvents* boxEvents_ = nullptr;
    QPointer<QWindow> lastActiveWindow_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};
