/*
 * Builds the trend results window, a title-only top-level window over the main window, and routes
 * its events. The window's colours and run state are references into TrendWindowVariables, so they
 * outlive it. Closing goes through the main window's registry instead of destroying the widget.
 * Moving the pointer over the background or the listed controls hides the two readout boxes.
 * Regaining the focus from the main window, or another window named in its unload order, clears
 * the overshoot and penalty boxes. Trace items act as one radio row per trace.
 */
#include "trend/window/MorvTrnd.h"

#include "mainwindow/Morv.h"
#include "platform/Colours.h"
#include "platform/EventHook.h"
#include "platform/TwipCanvas.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace morvex;

namespace {

// The window's design size in twips.
constexpr int DesignWidth = 9720;
constexpr int DesignHeight = 7320;

// The main window and the help windows, from which coming back to this window activates it.
bool ActivatesTrendWindow(const QWindow* window)
{
    // Matches the window that had the focus to its top-level widget. It then accepts the main
    // window, or any name in CloseUnloadOrder other than this window's own.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != window)
            continue;
        const QString name = widget->objectName();
        if (name == QLatin1String("Morv"))
            return true;
        for (const char* loaded : Morv::CloseUnloadOrder)
            if (name == QLatin1String(loaded) && name != QLatin1String(MorvTrnd::WindowName))
                return true;
    }
    return false;
}

} // namespace

MorvTrnd::MorvTrnd(Morv& main, TrendWindowVariables& variables)
    : QMainWindow(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      TraceColour(variables.TraceColour), RunState(*variables.RunState), main_(main)
{
    // The flags above: title only, with no system menu, no minimise, maximise or close box.
    setObjectName(QString::fromLatin1(WindowName));
    setWindowTitle(QStringLiteral("Trend results"));

    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setAutoFillBackground(true);
    SetBackColor(surface, Colour::LightGrey);
    setCentralWidget(surface);

    buildMenus();
    buildControls();

    connect(cmdClose, &QPushButton::clicked, this, &MorvTrnd::cmdClose_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &MorvTrnd::cmdRestore_Click);
    connect(cmdPlot, &QPushButton::clicked, this, &MorvTrnd::cmdPlot_Click);
    connect(cmdStop, &QPushButton::clicked, this, &MorvTrnd::cmdStop_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &MorvTrnd::cmdRefresh_Click);
    attachPictureHandlers();
    attachPointerHandlers();
    attachTraceItems();
    attachEntryBoxes();
    attachSettingsItems();
    attachActivation();

    // Form_Load runs last, once the menus, controls and handlers exist.
    Form_Load();
}

void MorvTrnd::setTwipsGeometry(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    PlaceWindow(this, left, top, width, height);
}

void MorvTrnd::Form_Load()
{
    // Every load starts at the top-left corner at design size; setTwipsGeometry keeps the twips
    // values as well as placing the window.
    setTwipsGeometry(0, 0, DesignWidth, DesignHeight);
    LoadTraceColours(TraceColour);
}

void MorvTrnd::Form_Activate()
{
    txtPVovershoot->clear();
    txtMVovershoot->clear();
    txtPenalty->clear();
}

void MorvTrnd::attachActivation()
{
    lastActiveWindow_ = QGuiApplication::focusWindow();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* active) {
        const QPointer<QWindow> before = lastActiveWindow_;
        lastActiveWindow_ = active;
        // Only focus arriving from the main window or a listed window clears the results; focus
        // coming from any other window, or from none, does not.
        if (active && active == windowHandle() && before && ActivatesTrendWindow(before))
            Form_Activate();
    });
}

void MorvTrnd::Form_MouseMove()
{
    unsetCursor();
    txtTrendTime->hide();
    txtValue->hide();
}

void MorvTrnd::attachPointerHandlers()
{
    // The window's background and the controls that share its handler; the other controls pass
    // their moves to the background or have none.
    QWidget* const controls[] = {centralWidget(), cmdPlot, cmdRefresh, cmdRestore, cmdStop, cmdClose,
                                 txtKp, txtTheta, txtTau, txtTs, txtKc, txtTi, txtTd, txtTfil,
                                 txtPVupper, txtPVlower, txtMVupper, txtMVlower, txtEndTime};
    for (QWidget* widget : controls) {
        widget->setMouseTracking(true);
        // Returning false lets the move reach the control as well.
        InstallEventHook(widget, QEvent::MouseMove, [this](QEvent*) {
            Form_MouseMove();
            return false;
        });
    }
}

void MorvTrnd::cmdClose_Click()
{
    // Closing unloads through the main window's registry rather than closing this widget.
    main_.LoadedWindows.unload(QString::fromLatin1(WindowName));
}

void MorvTrnd::closeEvent(QCloseEvent* event)
{
    // Unloading hides the window itself; a "Close" that is disabled (during a plot) refuses.
    event->ignore();
    if (cmdClose->isEnabled())
        cmdClose_Click();
}

MenuItem& MorvTrnd::TraceItem(TrendTrace trace, std::size_t column)
{
    // .at throws std::out_of_range for a trace or column past the table instead of reading beyond
    // it.
    return TraceItems.at(static_cast<std::size_t>(trace)).at(column);
}

bool MorvTrnd::TraceExcluded(TrendTrace trace) const
{
    return TraceItems.at(static_cast<std::size_t>(trace)).at(ExcludeColumn).isChecked();
}

void MorvTrnd::attachTraceItems()
{
    for (std::size_t t = 0; t < TrendTraceCount; ++t)
        for (std::size_t column = 0; column < TraceItemColumnCount; ++column)
            TraceItems[t][column].onClick(
                [this, t, column] { TraceItem_Click(static_cast<TrendTrace>(t), column); });
}

void MorvTrnd::TraceItem_Click(TrendTrace trace, std::size_t column)
{
    // Checks only the clicked column and unchecks the others, so each trace has exactly one
    // choice; the colour choice then follows it.
    for (std::size_t other = 0; other < TraceItemColumnCount; ++other)
        TraceItem(trace, other).setChecked(other == column);
    ChooseTraceItem(TraceColour, trace, column);
}
