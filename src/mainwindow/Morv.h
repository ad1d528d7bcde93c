#pragma once
// The main window: settings menus, model and result boxes, and the buttons of a tuning request.
// Controls, menus and handlers keep the names the rest of the system knows them by.
#include "database/TuningDatabase.h"
#include "engine/TuningResult.h"
#include "engine/TuningSnapshot.h"
#include "mainwindow/MenuItem.h"
#include "model/SavedSettings.h"
#include "model/SearchLimits.h"
#include "model/Settings.h"
#include "model/SimulationSetup.h"
#include "model/SimulationState.h"
#include "platform/LoadedWindows.h"
#include "platform/Platform.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <map>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Morv : public QMainWindow {
    Q_OBJECT
public:
    explicit Morv(morvex::Platform platform = morvex::QtPlatform(), QWidget* parent = nullptr);

    // Message boxes, beep, yield and program end of this window and the windows it opens.
    morvex::Platform& platform() { return platform_; }

    // The windows loaded besides this one (help windows, "MorvTrnd"), by name.
    morvex::LoadedWindows LoadedWindows;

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

    // ---- Plant frames (filled by the copy to a host plant) -------------------------------------
    QFrame* fraH1Fuel = nullptr;
    QFrame* fraDrum = nullptr;
    QFrame* fraHeater = nullptr;
    QFrame* fraReactor = nullptr;
    QFrame* fraEffluent = nullptr;
    QFrame* fraOptimiser = nullptr;
    QFrame* fraCompressorFC18 = nullptr;
    QFrame* fraCompressorASC = nullptr;
    QFrame* fraBoiler = nullptr;
    QFrame* fraDistillation = nullptr;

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

    // ---- Closed-loop model run (MorvModelRun.cpp) ----------------------------------------------
    // The settings as the menus' check marks hold them; no criterion while none is checked.
    morvex::TuningSettings CheckedSettings() const;
    // Runs one trial of the search and shows it in the result, penalty and overshoot boxes. Kc, Ti
    // and Td of 0 or less come back as 0.01. Throws morvex::ArithmeticFault.
    void ModelRun(double& KcTrial, double& TiTrial, double& TdTrial, double& PenaltyTrial, double& MVovershootTrial,
                  double& PVovershootTrial);

    // ---- Tuning request (MorvTune.cpp, TuningRequest.cpp) ---------------------------------------
    morvex::TuningResult TuningResult;
    morvex::EstimatedOvershoots EstimatedOvershoots;
    morvex::TuningSnapshot TuningSnapshot;

    void cmdTune_Click();
    void cmdStop_Click();
    void cmdStop_MouseMove();
    void EnterBusyState();
    void LeaveBusyState();
    // Ends a request whose search failed: the window is usable again and "Unexpected error" shown.
    void ReportUnexpectedError();

protected:
    // The window has no close box; a close request from the window system acts as "Close".
    void closeEvent(QCloseEvent* event) override;

private:
    // The design of the window (MorvDesign.cpp, MorvMenus.cpp).
    void buildPanel();
    void buildButtons();
    void buildPlantFrames();
    void buildMenus();
    void attachTuning();
    void setSettingsMenusEnabled(bool enabled);

    morvex::Platform platform_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};
