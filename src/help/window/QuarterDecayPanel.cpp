#include "help/window/QuarterDecayPanel.h"

#include "help/demo/QuarterDecayDemo.h"
#include "help/window/HelpWindow.h"
#include "platform/Colours.h"
#include "platform/TwipCanvas.h"
#include "platform/Twips.h"

#include <QFrame>

namespace morvex {

namespace {

constexpr ColourCode BrightGreen = 0x00FF00;
constexpr ColourCode BrightRed = 0x0000FF;

// Each series as it is drawn: segment by segment, the PV's before the SP's, in one batch of lines.
void DrawDemonstration(TwipCanvas& canvas)
{
    const QuarterDecayRun run = RunQuarterDecay();
    const auto pv = DecayTrace(run.PV);
    const auto sp = DecayTrace(run.SP);
    canvas.beginLines();
    for (int i = 1; i < DecaySamples; ++i) {
        canvas.line(pv[i - 1].x, pv[i - 1].y, pv[i].x, pv[i].y, BrightGreen);
        canvas.line(sp[i - 1].x, sp[i - 1].y, sp[i].x, sp[i].y, BrightRed);
    }
    canvas.endLines();
}

} // namespace

void AddQuarterDecayPanel(HelpWindow& window)
{
    // The place includes the thin border; the drawing surface's twips start inside it.
    auto* border = new QFrame(&window);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    border->setGeometry(TwipsRect(240, 3240, 4215, 3375));

    auto* canvas = new TwipCanvas(border);
    canvas->setObjectName(QStringLiteral("picQuarterDecay"));
    canvas->setGeometry(border->rect().adjusted(1, 1, -1, -1));
    canvas->setBackColour(Colour::LightGrey);

    for (const HelpItem& item : {
             Label(1440, 60, 1335, 255, "quarter decay ratio", Centred | Underlined),
             Label(2520, 1800, 1215, 615, "(second peak is a quarter of the height of the first)"),
             Label(3240, 2640, 255, 255, "SP", Red | Bold | RightAligned),
             Label(3240, 2880, 255, 255, "PV", Green | Bold | RightAligned),
         })
        HelpWindow::AddLabel(canvas, item);
    canvas->drawLine(2760, 2760, 3120, 2760, BrightRed);
    canvas->drawLine(2760, 3000, 3120, 3000, BrightGreen);

    // The canvas keeps what is drawn, so nothing needs to yield for it to show; a yield here
    // could let "Close" delete the window before its load ends.
    DrawDemonstration(*canvas);
}

} // namespace morvex
