#include "help/window/QuarterDecayPanel.h"

#include "help/demo/QuarterDecayDemo.h"
#include "help/window/HelpWindow.h"
#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QFrame>

namespace morvex {

void AddQuarterDecayPanel(HelpWindow& window)
{
    auto* panel = new QFrame(&window);
    panel->setObjectName(QStringLiteral("picQuarterDecay"));
    panel->setGeometry(TwipsRect(240, 3240, 4215, 3375));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    SetBackColor(panel, Colour::LightGrey);

    for (const HelpItem& item : {
             Label(1440, 60, 1335, 255, "quarter decay ratio", Centred | Underlined),
             Label(2520, 1800, 1215, 615, "(second peak is a quarter of the height of the first)"),
             Label(3240, 2640, 255, 255, "SP", Red | Bold | RightAligned),
             Label(3240, 2880, 255, 255, "PV", Green | Bold | RightAligned),
         })
        HelpWindow::AddLabel(panel, item);
}

} // namespace morvex
