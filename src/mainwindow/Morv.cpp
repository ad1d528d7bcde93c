/*
 * Builds the main window, sets its start values and closes the program. The constructor makes a
 * central surface, lets buildMenus, buildPanel, buildButtons and buildPlantFrames create the
 * controls, connects the handlers and calls Form_Load last. Form_Load moves controls, shrinks the
 * window and seeds the kept settings, search limits and simulation setup. Tag is the shared busy
 * flag: any value but "Stop" shows the wait cursor on a mouse move, and "Tune" makes Close refuse.
 * The Close button and a close request from the window system both go through cmdClose_Click.
 */
#include "mainwindow/Morv.h"

#include "display/NumberText.h"
#include "platform/Colours.h"
#include "platform/EventHook.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace morvex;

namespace {

// Design size in twips; Form_Load replaces it with 9720 by 4800 before the constructor returns.
constexpr int DesignWidth = 18960;
constexpr int DesignHeight = 9885;

QString BoxText(double value)
{
    return QString::fromStdString(GeneralText(value));
}

} // namespace

// MorvTrnd comes last, after the ten other names.
const std::array<const char*, 11> Morv::CloseUnloadOrder = {
    "MorvProcess", "MorvSystem", "MorvAlgorithm", "MorvCriteria", "MorvVossmere", "MorvIMC",
    "MorvSM",      "MorvCC",     "MorvZNopen",    "MorvZNclosed", "MorvTrnd",
};

Morv::Morv(Platform platform, QWidget* parent) : QMainWindow(parent), platform_(std::move(platform))
{
    setObjectName(QStringLiteral("Morv"));
    setWindowTitle(QStringLiteral("Morvex"));
    // Title only: no system menu, no minimise, maximise or close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setAutoFillBackground(true);
    SetBackColor(surface, Colour::LightGrey);
    // Mouse tracking delivers moves with no button held, so Form_MouseMove runs whenever the
    // pointer crosses the surface.
    surface->setMouseTracking(true);
    InstallEventHook(surface, QEvent::MouseMove, [this](QEvent*) {
        Form_MouseMove();
        return false;
    });
    setCentralWidget(surface);

    buildMenus();
    buildPanel();
    buildButtons();
    buildPlantFrames();
    setTwipsGeometry(0, 0, DesignWidth, DesignHeight);

    connect(cmdClose, &QPushButton::clicked, this, &Morv::cmdClose_Click);
    connect(cmdTrend, &QPushButton::clicked, this, &Morv::cmdTrend_Click);
    attachTuning();
    attachSettingsHandlers();
    attachHelpHandlers();
    attachHostCopy();

    // Last, because it moves labels, boxes and frames and writes into boxes that the build calls
    // above create.
    Form_Load();
}

void Morv::setTwipsGeometry(int left, int top, int width, int height)
{
    // Kept as given, so Left, Top, Width and Height return exactly the values last set.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PlaceWindow(this, left, top, width, height);
}

void Morv::Form_Load()
{
    setTwipsGeometry(0, 0, 9720, 4800);

    // The settling percentage takes the place of lambda; the method and criterion never show both.
    lblSettlingPercentage->move(tw(6840), tw(120));
    txtSettlingPercentage->move(tw(6840), tw(360));

    for (QGroupBox* frame : {fraDrum, fraHeater, fraH1Fuel, fraReactor, fraEffluent, fraCompressorFC18, fraCompressorASC,
                          fraDistillation, fraBoiler, fraOptimiser})
        frame->move(tw(240), tw(2880));

    // A kept value, the search limit that follows it (when there is one) and the box showing it.
    auto start = [](double& saved, double* limit, QLineEdit* box, double value) {
        // The saved value comes first; the limit and the box text are both copied from it.
        saved = value;
        if (limit)
            *limit = saved;
        box->setText(BoxText(saved));
    };
    morvex::SavedSettings& kept = SavedSettings;
    // The Pmin call leaves SavedPmin and SearchLimits.KcMin both 0.0001 and txtPmin showing it;
    // the overshoot, iteration and tolerance calls pass no limit, so only the kept value and its
    // box change.
    start(kept.SavedPmin, &SearchLimits.KcMin, txtPmin, 0.0001);
    start(kept.SavedPmax, &SearchLimits.KcMax, txtPmax, 1000);
    start(kept.SavedImin, &SearchLimits.TiMin, txtImin, 0.001);
    start(kept.SavedImax, &SearchLimits.TiMax, txtImax, 1000);
    start(kept.SavedDmin, &SearchLimits.TdMin, txtDmin, 0);
    start(kept.SavedDmax, &SearchLimits.TdMax, txtDmax, 100);
    start(kept.SavedMVovershootMax, nullptr, txtMVovershootMax, 15);
    start(kept.SavedPVovershootMax, nullptr, txtPVovershootMax, 100);
    start(kept.SavedMaxIterations, nullptr, txtMaxIterations, 500);
    start(kept.SavedToleranceRequired, nullptr, txtToleranceRequired, 7);

    // No limit box starts with its check skipped.
    LimitOrderSkipFlags.fill(false);

    SimulationSetup.OutputMin = -100;
    SimulationSetup.OutputMax = 100;
    SimulationSetup.PVMin = -100;
    SimulationSetup.PVMax = 100;
    SimulationSetup.DeadtimeBufferLength = 84000;
    SimulationSetup.StepsPerScan = 5;
    // The database grids are constants of the TuningDatabase itself.
}

void Morv::Form_MouseMove()
{
    // Any Tag other than "Stop", such as "Tune" during a search, shows the wait cursor; this
    // handler only ever sets it.
    if (Tag != QLatin1String("Stop"))
        setCursor(Qt::WaitCursor);
}

void Morv::cmdClose_Click()
{
    // A running search blocks closing: the message is shown and nothing is unloaded or ended.
    if (Tag == QLatin1String("Tune")) {
        platform_.dialogs->inform(QStringLiteral("PID Morvex"),
                                  QStringLiteral("To exit first wait for tuning to finish or click on Stop"),
                                  MessageIcon::Information);
        return;
    }
    for (const char* name : CloseUnloadOrder)
        LoadedWindows.unload(QString::fromLatin1(name));
    platform_.app->endProgram();
}

void Morv::closeEvent(QCloseEvent* event)
{
    // Skipped when the application is already ending, so the unload pass is not run again.
    if (!platform_.app->isEnding())
        cmdClose_Click();
    // Asked again after the click: when tuning refused the close, the program is not ending, so
    // the event is ignored and the window stays.
    if (platform_.app->isEnding())
        event->accept();
    else
        event->ignore();
}
