/*
 * Builds the control-system help page. GridAndHeadings supplies the fixed text, headings and
 * ruling lines of the page. AddSystemRows is passed into the HelpPage as well; when called, it
 * adds one row per SystemRows entry to a HelpWindow. Each row gets a label, three Qt push buttons
 * and three unit labels. Each button opens an information message box showing its row's title and
 * the note for that column.
 */
#include "help/window/HelpContent.h"
#include "help/window/HelpWindow.h"
#include "help/window/SystemNotes.h"
#include "platform/Twips.h"

#include <QPushButton>

#include <algorithm>
#include <climits>
#include <string>

namespace morvex {

namespace {

constexpr int FirstRowTop = 1560;
// The last of the 13 rows starts at 1560 + 12 * 480 = 7320, and the grid's bottom rule is at 7800.
constexpr int RowPitch = 480;
// The row label and the unit labels sit 120 below the row's top, inside the 495-tall button band.
constexpr int LabelDrop = 120;
// Indexed by column (algorithm, P action, D action), matching the order of SystemRow::captions and
// notes.
constexpr std::array<const char*, 3> ButtonSuffixes = {"Algorithm", "Paction", "Daction"};
constexpr std::array<int, 3> ButtonLefts = {4200, 5160, 6000};
constexpr std::array<int, 3> ButtonWidths = {975, 855, 855};
constexpr std::array<int, 3> UnitLefts = {6840, 7680, 8520};

std::vector<HelpItem> GridAndHeadings()
{
    std::vector<HelpItem> items{
        Label(360, 120, 9015, 855,
              "Although tuning for the 'standard' algorithm will work in well in most vendor-specific versions of PID "
              "control, the package does permit tuning to be determined for the more common systems. Some systems do "
              "not support all the options allowed in this package. Those options that are supported are described "
              "below. More details on configuring vendor-specific algorithms are given by clicking on the appropriate "
              "command button."),
        Label(360, 1200, 3615, 255, "system", Centred),
        Label(4200, 1200, 975, 255, "algorithm", Centred),
        Label(5160, 1200, 855, 255, "P action", Centred),
        Label(6000, 1200, 855, 255, "D action", Centred),
        Label(6840, 1080, 2535, 255, "units", Centred),
        Label(6840, 1350, 855, 255, "P", Centred),
        Label(7680, 1350, 855, 255, "I", Centred),
        Label(8520, 1350, 855, 255, "D", Centred),
        Line(6840, 1320, 9360, 1320),
    };
    // The rule at 1545 sits just above the first row. After it comes one rule every 480, matching
    // RowPitch.
    for (int y : {1080, 1545, 2040, 2520, 3000, 3480, 3960, 4440, 4920, 5400, 5880, 6360, 6840, 7320, 7800})
        items.push_back(Line(360, y, 9360, y));
    for (int x : {360, 4185, 5160, 6000, 6840, 9360})
        items.push_back(Line(x, 1080, x, 7800));
    for (int x : {7680, 8520})
        items.push_back(Line(x, 1320, x, 7800));
    return items;
}

// The unit labels of a row; the two-line "minutes or seconds" sit higher, and Contronic's P lower.
HelpItem UnitLabel(const SystemRow& row, int column, int labelTop)
{
    const char* unit = row.units[column];
    // Compares text rather than pointers, so the literal in SystemRows need not be the same
    // object.
    const bool twoLines = std::string(unit) == "minutes or seconds";
    // A two-line label starts 90 higher and is 495 tall instead of 255.
    int top = twoLines ? labelTop - 90 : labelTop;
    if (column == 0 && std::string(row.key) == "Contronic")
        top += 30;
    return Label(UnitLefts[column], top, 855, twoLines ? 495 : 255, unit, Centred);
}

// A caption too wide for its button breaks onto a second line at the blank that fits best, as
// the buttons were designed to show it.
QString Caption(const QPushButton* button, const QString& caption)
{
    const QFontMetrics metrics = button->fontMetrics();
    // Measured in the button's pixels, keeping 8 clear of its width.
    const int room = button->width() - 8;
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    QString best = caption;
    int widest = INT_MAX;
    // Each blank is tried as the break, and the split whose longer half is narrowest wins. Because
    // the test is strict, a tie keeps the earlier blank. A caption with no blank is returned
    // unchanged even if it is too wide.
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at >= 0; at = caption.indexOf(QLatin1Char(' '), at + 1)) {
        const int longer = std::max(metrics.horizontalAdvance(caption.left(at)),
                                    metrics.horizontalAdvance(caption.mid(at + 1)));
        if (longer < widest) {
            widest = longer;
            best = caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1);
        }
    }
    return best;
}

void AddSystemRows(HelpWindow& window)
{
    for (std::size_t r = 0; r < SystemRows.size(); ++r) {
        const SystemRow& row = SystemRows[r];
        const int top = FirstRowTop + static_cast<int>(r) * RowPitch;
        HelpWindow::AddLabel(&window, Label(480, top + LabelDrop, 3375, 255, row.system));
        for (int column = 0; column < 3; ++column) {
            auto* button = new QPushButton(&window);
            button->setObjectName(QStringLiteral("cmd%1%2").arg(QLatin1String(row.key), QLatin1String(ButtonSuffixes[column])));
            // The geometry is set before the caption because Caption measures against the button's
            // current width.
            button->setGeometry(TwipsRect(ButtonLefts[column], top, ButtonWidths[column], 495));
            button->setText(Caption(button, QString::fromUtf8(row.captions[column])));
            const QString title = QString::fromUtf8(row.title);
            const QString note = QString::fromUtf8(row.notes[column]);
            // The title and note are copied into the lambda. The window is the button's parent and
            // the connection's context, so the lambda cannot outlive it.
            QObject::connect(button, &QPushButton::clicked, &window, [&window, title, note] {
                window.platform().dialogs->inform(title, note, MessageIcon::Information);
            });
            HelpWindow::AddLabel(&window, UnitLabel(row, column, top + LabelDrop));
        }
    }
}

} // namespace

const HelpPage& SystemPage()
{
    // Built once on first call. AddSystemRows is stored alongside the fixed items.
    static const HelpPage page{"MorvSystem", "Control system", 9000, 8520, 8040, false, GridAndHeadings(),
                               AddSystemRows};
    return page;
}

} // namespace morvex
