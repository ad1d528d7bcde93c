#pragma once
// The main window: settings menus, model and result boxes, and the buttons of a tuning request.
// Controls, menus and handlers keep the names the rest of the system knows them by.
#include "database/TuningDatabase.h"
#include "display/CoefficientChecks.h"
#include "display/KeyFilter.h"
#include "engine/TuningResult.h"
#include "engine/TuningSnapshot.h"
#include "hostcopy/transfer/HostPlantWindow.h"
#include "hostcopy/transfer/LoopTuningStore.h"
#include "hostcopy/transfer/PlantFrames.h"
#include "mainwindow/MenuItem.h"
#include "model/ModelRun.h"
#include "model/SavedSettings.h"
#include "model/SearchLimitRules.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"
#include "model/SystemPreset.h"
#include "model/SimulationSetup.h"
#include "model/SimulationState.h"
#include "platform/LoadedWindows.h"
#include "platform/Platform.h"
#include "trend/sim/TrendWindowVariables.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <map>
#include <string_view>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace morvex {
class BoxEvents;
struct HelpPage;
} // namespace morvex

class Morv : public QMainWindow {
    Q_OBJECT
public:
    explicit Morv(morvex::Platform platform = morvex::QtPlatform(), QWidget* parent = nullptr);

    // Message boxes, beep, yield and program end of this window and the windows it opens.
    morvex::Platform& platform() { return platform_; }

    // The windows loaded besides this one (help windows, "MorvTrnd"), by name.
    morvex::LoadedWindows LoadedWindows;

    // The trend window's variables, which outlive its "Close"; kept here because this window
    // lives for the whole program. Only the trend window reads and writes them.
    morvex::TrendWindowVariables TrendVariables;

    // ---- Window --------------------------------------------------------------------------------
    // Busy flag of tuning: "Stop", or "Tune" while the own method's search runs.
    QString Tag = QStringLiteral("Stop");

    // Place and outer size in twips, title and menu bar included.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setTwipsGeometry(int left, int top, int width, int height);

    // ---- Panel and boxes -----------------------------------------------------------------------
    QWidget* picDisplay = nullptr;
    QLineEdit* txtCallSource = nullptr;
    QLineEdit* txtKp = nullptr;
    QLineEdit* txtTheta = nullptr;
    QLineEdit* txtTau = nullptr;
    QLineEdit* txtTs = nullptr;
    QLineEdit* txtLambda = nullptr;
    QLineEdit* txtSettlingPercentage = nullptr;
    QLineEdit* txtNoiseStandardDeviation = nullptr;
    QLineEdit* txtPmin = nullptr;
    QLineEdit* txtImin = nullptr;
    QLineEdit* txtDmin = nullptr;
    QLineEdit* txtMVovershootMax = nullptr;
    QLineEdit* txtPVovershootMax = nullptr;
    QLineEdit* txtMaxIterations = nullptr;
    QLineEdit* txtToleranceRequired = nullptr;
    QLineEdit* txtPmax = nullptr;
    QLineEdit* txtImax = nullptr;
    QLineEdit* txtDmax = nullptr;
    QLineEdit* txtMVovershoot = nullptr;
    QLineEdit* txtPVovershoot = nullptr;
    QLineEdit* txtIterations = nullptr;
    QLineEdit* txtToleranceActual = nullptr;
    QLineEdit* txtKc = nullptr;
    QLineEdit* txtTi = nullptr;
    QLineEdit* txtTd = nullptr;
    QLineEdit* txtPenalty = nullptr;
    QLineEdit* txtA = nullptr;
    QLineEdit* txtVD = nullptr;
    QLineEdit* txtKD = nullptr;
    QLineEdit* txtTfil = nullptr;
    QLineEdit* txtTdf = nullptr;
    QLineEdit* txtDiffGain = nullptr;

    // ---- Labels --------------------------------------------------------------------------------
    QLabel* lblKp = nullptr;
    std::map<int, QLabel*> Label;
    std::array<QLabel*, 2> lblLambda{};
    QLabel* lblSettlingPercentage = nullptr;
    std::array<QLabel*, 3> lblNoise{};
    std::array<QLabel*, 2> lblKc{};
    std::array<QLabel*, 2> lblTi{};
    std::array<QLabel*, 2> lblTd{};
    QLabel* lblA = nullptr;
    QLabel* lblTdf = nullptr;
    QLabel* lblVD = nullptr;
    QLabel* lblKD = nullptr;
    QLabel* lblTfil = nullptr;
    QLabel* lblDiffGain = nullptr;

    // ---- Buttons -------------------------------------------------------------------------------
    QPushButton* cmdTune = nullptr;
    QPushButton* cmdTrend = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdClose = nullptr;

    // ---- Plant frames of the copy to a host plant window (src/hostcopy/window) ----------------
    // Their option buttons and "Copy" and "Cancel" buttons are found by name in the frame.
    QGroupBox* fraH1Fuel = nullptr;
    QGroupBox* fraDrum = nullptr;
    QGroupBox* fraHeater = nullptr;
    QGroupBox* fraReactor = nullptr;
    QGroupBox* fraEffluent = nullptr;
    QGroupBox* fraOptimiser = nullptr;
    QGroupBox* fraCompressorFC18 = nullptr;
    QGroupBox* fraCompressorASC = nullptr;
    QGroupBox* fraBoiler = nullptr;
    QGroupBox* fraDistillation = nullptr;
    QGroupBox* frameOf(morvex::PlantFrameId id) const;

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
    QMenu* Iteration = nullptr;
    QMenu* Units = nullptr;
    QMenu* ProportionalActionUnits = nullptr;
    QMenu* IntegralActionUnits = nullptr;
    QMenu* DerivativeActionUnits = nullptr;
    QMenu* Help = nullptr;
    QMenu* HelpMethod = nullptr;

    // ---- Menu items ----------------------------------------------------------------------------
    MenuItem SelfRegulating, Integrating;
    MenuItem Standard, ABBMOD300, ABB800xA, Emerson, Eurotherm, Foxboro, Contronic, Melody, HoneywellTDC2000,
        HoneywellAM, HoneywellHPM, Siemens, Valmet, Yokogawa;
    MenuItem NonInteractive, Interactive, Parallel;
    MenuItem ProportionalOnError, ProportionalOnPV, DerivativeOnError, DerivativeOnPV;
    MenuItem PID, PI, Ponly, Ionly;
    MenuItem ChangeSP, ChangeLoad;
    MenuItem Vossmere, IMC, SmithMurrill, CohenCoon, ZieglerNicholsOpen, ZieglerNicholsClosed;
    MenuItem IAE, ISE, ITAE, ITSE, SettlingTime, QuarterDecay;
    MenuItem EstimateOnly, IterateAutoStart, IterateManualStart;
    MenuItem Gain, PB, TiMinutes, TiRepeats, TiSeconds, TdMinutes, TdRepeats, TdSeconds;
    MenuItem HelpProcess, HelpAlgorithm, ControlSystem, HelpCriteria, HelpVossmere, HelpIMC, HelpSmithMurrill, HelpCC,
        HelpZNopen, HelpZNclosed;

    // ---- Kept values ---------------------------------------------------------------------------
    morvex::SearchLimits SearchLimits;
    morvex::SavedSettings SavedSettings;
    morvex::LimitOrderSkipFlags LimitOrderSkipFlags{};
    morvex::SimulationSetup SimulationSetup;
    morvex::SimulationState SimulationState{SimulationSetup.DeadtimeBufferLength};
    morvex::BestTuning BestTuning;
    morvex::TuningDatabase TuningDatabase;

    // ---- Start-up, busy pointer and closing (Morv.cpp) -----------------------------------------
    void Form_Load();
    void Form_MouseMove();
    void cmdClose_Click();

    // Windows that "Close" unloads, in its order; one not loaded is passed over.
    static const std::array<const char*, 11> CloseUnloadOrder;

    // ---- Settings menus (MorvPresets.cpp, MorvAlgorithm.cpp, MorvMethod.cpp, MorvProcess.cpp, MorvUnits.cpp) ----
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
    void NonInteractive_Click();
    void Interactive_Click();
    void Parallel_Click();
    void ProportionalOnError_Click();
    void ProportionalOnPV_Click();
    void DerivativeOnError_Click();
    void DerivativeOnPV_Click();
    void PID_Click();
    void PI_Click();
    void Ponly_Click();
    void Ionly_Click();
    void txtTau_LostFocus();
    void txtTheta_LostFocus();
    void Vossmere_Click();
    void IMC_Click();
    void SmithMurrill_Click();
    void CohenCoon_Click();
    void ZieglerNicholsOpen_Click();
    void ZieglerNicholsClosed_Click();
    void IAE_Click();
    void ISE_Click();
    void ITAE_Click();
    void ITSE_Click();
    void SettlingTime_Click();
    void QuarterDecay_Click();
    void EstimateOnly_Click();
    void IterateAutoStart_Click();
    void IterateManualStart_Click();
    void SelfRegulating_Click();
    void Integrating_Click();
    void ChangeSP_Click();
    void ChangeLoad_Click();
    void Gain_Click();
    void PB_Click();
    void TiMinutes_Click();
    void TiRepeats_Click();
    void TiSeconds_Click();
    void TdMinutes_Click();
    void TdRepeats_Click();
    void TdSeconds_Click();

    // ---- Entry boxes: key filters and checks on leaving (MorvEntryFields.cpp, MorvLimits.cpp) ----
    // The own method searches within the limits the boxes show, whichever settings item or leave
    // last wrote them: each limit box in use is tested as on leaving, its skip flag aside, and all
    // are then stored. False after a refusal.
    bool TakeSearchLimitsFromBoxes();
    // A key handler drops the typed character by setting KeyAscii to 0.
    void txtKp_KeyPress(int& KeyAscii);
    void txtTheta_KeyPress(int& KeyAscii);
    void txtTau_KeyPress(int& KeyAscii);
    void txtTs_KeyPress(int& KeyAscii);
    void txtLambda_KeyPress(int& KeyAscii);
    void txtNoiseStandardDeviation_KeyPress(int& KeyAscii);
    void txtKc_KeyPress(int& KeyAscii);
    void txtTi_KeyPress(int& KeyAscii);
    void txtTd_KeyPress(int& KeyAscii);
    void txtA_KeyPress(int& KeyAscii);
    void txtVD_KeyPress(int& KeyAscii);
    void txtKD_KeyPress(int& KeyAscii);
    void txtDiffGain_KeyPress(int& KeyAscii);
    void txtTdf_KeyPress(int& KeyAscii);
    void txtTfil_KeyPress(int& KeyAscii);
    void txtSettlingPercentage_KeyPress(int& KeyAscii);
    void txtMVovershootMax_KeyPress(int& KeyAscii);
    void txtPVovershootMax_KeyPress(int& KeyAscii);
    void txtMaxIterations_KeyPress(int& KeyAscii);
    void txtToleranceRequired_KeyPress(int& KeyAscii);
    void txtA_LostFocus();
    void txtVD_LostFocus();
    void txtKD_LostFocus();
    void txtDiffGain_LostFocus();
    void txtSettlingPercentage_LostFocus();
    void txtMVovershootMax_LostFocus();
    void txtPVovershootMax_LostFocus();
    void txtMaxIterations_LostFocus();
    void txtToleranceRequired_LostFocus();
    void txtTs_LostFocus();
    void txtPmin_GotFocus();
    void txtPmin_KeyPress(int& KeyAscii);
    void txtPmin_LostFocus();
    void txtPmax_GotFocus();
    void txtPmax_KeyPress(int& KeyAscii);
    void txtPmax_LostFocus();
    void txtImin_GotFocus();
    void txtImin_KeyPress(int& KeyAscii);
    void txtImin_LostFocus();
    void txtImax_GotFocus();
    void txtImax_KeyPress(int& KeyAscii);
    void txtImax_LostFocus();
    void txtDmin_GotFocus();
    void txtDmin_KeyPress(int& KeyAscii);
    void txtDmin_LostFocus();
    void txtDmax_GotFocus();
    void txtDmax_KeyPress(int& KeyAscii);
    void txtDmax_LostFocus();

    // ---- Help menu (MorvHelp.cpp): each shows its help window, modeless ---------------------------
    void HelpProcess_Click();
    void HelpAlgorithm_Click();
    void ControlSystem_Click();
    void HelpCriteria_Click();
    void HelpVossmere_Click();
    void HelpIMC_Click();
    void HelpSmithMurrill_Click();
    void HelpCC_Click();
    void HelpZNopen_Click();
    void HelpZNclosed_Click();

    // ---- Closed-loop model run (MorvModelRun.cpp) ----------------------------------------------
    // The settings as the menus' check marks hold them; no criterion while none is checked.
    morvex::TuningSettings CheckedSettings() const;
    // Runs one trial of the search and shows it in the result, penalty and overshoot boxes. Kc, Ti
    // and Td of 0 or less come back as 0.01. Throws morvex::ArithmeticFault.
    void ModelRun(double& KcTrial, double& TiTrial, double& TdTrial, double& PenaltyTrial, double& MVovershootTrial,
                  double& PVovershootTrial);
    // What a model run reads of the boxes and menus, as they stand.
    morvex::ModelRunInputs ModelRunInputsOfBoxes() const;
    // Shows a trial's run in the result, penalty and overshoot boxes.
    void ShowTrial(const morvex::TuningSettings& settings, double KcTrial, double TiTrial, double TdTrial,
                   const morvex::ModelRunResult& run);

    // ---- Tuning request (MorvTune.cpp, TuningRequest.cpp) ---------------------------------------
    morvex::TuningResult TuningResult;
    morvex::EstimatedOvershoots EstimatedOvershoots;
    morvex::TuningSnapshot TuningSnapshot;

    void cmdTune_Click();
    void cmdStop_Click();
    // "Copy to trend" (src/trend/window/CopyToTrend.cpp).
    void cmdTrend_Click();
    void cmdStop_MouseMove();
    void EnterBusyState();
    void LeaveBusyState();
    // Ends a request whose search failed: the window is usable again and "Unexpected error" shown.
    void ReportUnexpectedError();
    // Ends a search without a result: the window is usable again, the copy buttons stay disabled.
    void EndFailedSearch();

    // ---- Copy to a host plant window (src/hostcopy/window) --------------------------------------
    // The host plant window this one copies to; none in the program itself. Without one, "Copy to
    // PID" stays disabled.
    void setHost(morvex::IHostPlantWindow* host);
    // The host's only way to tell where the controller is; nothing else writes txtCallSource.
    void hostSetCallSource(const QString& location);
    void cmdCopy_Click();
    // "Copy" and "Cancel" of every plant frame (cmdDrumTransfer_Click, cmdDrumCancel_Click, ...).
    void PlantFrameTransfer_Click(morvex::PlantFrameId id);
    void PlantFrameCancel_Click(morvex::PlantFrameId id);
    // The distillation loops' tuning as the host showed it after the last copy to each.
    morvex::LoopTuningStore LoopTuningStore;

protected:
    // The window has no close box; a close request from the window system acts as "Close".
    void closeEvent(QCloseEvent* event) override;

private:
    // The design of the window (MorvDesign.cpp, MorvMenus.cpp).
    void buildPanel();
    void buildButtons();
    void buildPlantFrames();
    void attachHostCopy();
    void buildMenus();
    void attachTuning();
    void setSettingsMenusEnabled(bool enabled);

    // ---- Settings menus and entry boxes (MorvSettingsEvents.cpp and the files of their handlers) ----
    void attachSettingsHandlers();
    void attachHelpHandlers();
    // The page's window, loaded if it is not; a loaded one keeps its place and content.
    QWidget* LoadHelpWindow(const morvex::HelpPage& page);
    void ShowHelpWindow(const morvex::HelpPage& page);
    void ApplyPreset(morvex::ControlSystemType system);
    void CheckAlgorithmType(morvex::AlgorithmType type);
    void StoreParallelLimits();
    void ApplyActions(morvex::ActionsIncluded actions);
    void ApplyMethod(morvex::TuningMethod method);
    void ApplyCriterion(morvex::TuningCriterion criterion);
    void ApplyUnit(morvex::UnitItem item);
    // Beeps and drops a key the filter refuses; true when the key is accepted.
    bool FilterKey(morvex::KeyFilter filter, int& KeyAscii);
    void CheckEntry(QLineEdit* box, morvex::CheckedEntry entry);
    // The box takes the focus back, selects its text and shows the message.
    void Refuse(QLineEdit* box, std::string_view message);
    bool& SkipCheck(morvex::LimitBox box);
    void LimitGotFocus(morvex::LimitBox box);
    void LimitKeyPress(morvex::LimitBox box, int& KeyAscii);
    void LimitLostFocus(morvex::LimitBox box);
    morvex::BoxEvents* boxEvents_ = nullptr;
    morvex::IHostPlantWindow* host_ = nullptr;
    // The box of each limit pair that the user was in last, the minimum until he enters one: an
    // inverted pair is refused there at "Tune controller", as his leave of it would refuse it.
    std::array<morvex::LimitBox, 3> lastLimitEntered_{morvex::LimitBox::Pmin, morvex::LimitBox::Imin,
                                                      morvex::LimitBox::Dmin};

    morvex::Platform platform_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};
