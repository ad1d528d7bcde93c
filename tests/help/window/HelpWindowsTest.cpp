// The help windows as a user reaches them: through the main window's Help menu.
#include "help/window/HelpWindow.h"
#include "mainwindow/Morv.h"
#include "platform/ScriptedPlatform.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace morvex;

namespace {

// item is the Morv menu item that opens the window, and name is the key for LoadedWindows. shot
// goes into the screenshot file names. texts holds some label texts that must appear whole.
struct HelpCase {
    MenuItem Morv::*item;
    const char* name;
    const char* shot;
    const char* caption;
    int clientHeight; // outer height less title bar and border, in pixels
    QPoint closePlace; // twips
    std::vector<const char*> texts;
};

const std::vector<HelpCase>& HelpCases()
{
    // Built once on first use and shared by every test. Each of the ten help windows appears once.
    static const std::vector<HelpCase> cases = {
        {&Morv::HelpProcess, "MorvProcess", "process", "Process", tw(7320 - 405), {8640, 6360},
         {"Self-regulating", "Integrating", "θ", "τ",
          "Making an open loop step change to the MV in an integrating process will cause the PV to ramp. Typical "
          "examples include level and many pressure controlllers."}},
        {&Morv::HelpAlgorithm, "MorvAlgorithm", "algorithm", "Control algorithm", tw(7320 - 405), {8640, 6360},
         {"unmodified", "modified", "ideal", "series (interactive)", "parallel"}},
        {&Morv::ControlSystem, "MorvSystem", "system", "Control system", tw(9000 - 405), {8520, 8040},
         {"system", "units", "Eurotherm (T640, T630 and T103)", "Honeywell TDC3000 (HPM) and Experion",
          "minutes or seconds", "PB%"}},
        {&Morv::HelpCriteria, "MorvCriteria", "criteria", "Tuning Criteria", tw(7320 - 405), {8640, 6360},
         {"integral over time of square of error", "quarter decay ratio",
          "(second peak is a quarter of the height of the first)", "SP", "PV"}},
        {&Morv::HelpVossmere, "MorvVossmere", "vossmere", "Vossmere Tuning Method", tw(7320 - 405), {8640, 6360},
         {"- no limit on the range of tuning constants which may be used"}},
        {&Morv::HelpIMC, "MorvIMC", "imc", "IMC Tuning Method", tw(7320 - 405), {8640, 6360},
         {"The resulting tuning can be known as 'IMC' (internal model control) or 'lambda' tuning. The tuning "
          "equations, depending on the developer, vary slightly but those used here are shown below."}},
        {&Morv::HelpSmithMurrill, "MorvSM", "sm", "Smith, Murrill et al Tuning Method", tw(7320 - 405), {8640, 6360},
         {"SP change (Rovira, Murrill and Smith)", "load change (Lopez, Miller, Smith and Murrill)", "A", "B", "ITAE",
          "P + I", "0.902", "-0.985", "1.006"}},
        {&Morv::HelpCC, "MorvCC", "cc", "Cohen-Coon Tuning Method", tw(7320 - 405), {8640, 6360},
         {"Kc", "Ti", "Td", "P only", "P + I", "PID"}},
        {&Morv::HelpZNopen, "MorvZNopen", "znopen", "Ziegler-Nichols (open loop) Tuning Method", tw(7320 - 405),
         {8640, 6360}, {"originally published", "self- regulating", "integrating"}},
        {&Morv::HelpZNclosed, "MorvZNclosed", "znclosed", "Ziegler-Nichols (closed loop) Tuning Method",
         tw(7320 - 405), {8640, 6360}, {"self-regulating process", "integrating process"}},
    };
    return cases;
}

// findChildren searches the whole tree, so labels inside child widgets count too.
std::vector<std::string> LabelTexts(const QWidget* window)
{
    std::vector<std::string> texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    // Only an exact match counts, so each expected text must be a label's whole text.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Labels in the application font may be at most this size. The shrink test steps up from a smaller
// size by 0.25 pt.
constexpr double DesignPoints = 8.25;

// Whether the label's text, wrapped at the label's width, lies within the label in this font.
bool LinesFit(const QLabel* label, const QFont& font)
{
    // The height of 100000 leaves room for any number of lines, so only the width decides where
    // the text wraps.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 100000),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
    return needed.width() <= label->width() && needed.height() <= label->height();
}

// Whether the label shows its whole text: its lines fit, or the ink of its one top-aligned line
// does (a large serif heading in a low place).
bool ShowsWholeText(const QLabel* label)
{
    if (LinesFit(label, label->font()))
        return true;
    const QFontMetrics metrics(label->font());
    // The tight bounding rect measures the glyphs' ink, relative to the baseline.
    const QRect ink = metrics.tightBoundingRect(label->text());
    // The baseline of a top-aligned line lies one ascent below the top, so ascent + ink.bottom is
    // how far the ink reaches down the label.
    return (label->alignment() & Qt::AlignTop) && ink.width() <= label->width()
        && metrics.ascent() + ink.bottom() <= label->height();
}

// A θ or τ that fills a gap in a text takes that text's size.
bool IsGreekLetter(const QLabel* label)
{
    // U+0370 to U+03FF is the Greek and Coptic block. Such a letter follows its text's size, so
    // the shrink test exempts it.
    return label->text().size() == 1 && label->text()[0].unicode() >= 0x370 && label->text()[0].unicode() < 0x400;
}

// scripted is declared before window, so it is built first, as window's initializer needs its
// platform.
class HelpWindowsTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};

    // The action is triggered, and pending events are run so the window loads and shows. The
    // window is then looked up under its case's name. An item not in HelpCases gives nullptr.
    QWidget* Open(MenuItem Morv::*item)
    {
        (window.*item).action()->trigger();
        QApplication::processEvents();
        for (const HelpCase& c : HelpCases())
            if (c.item == item)
                return window.LoadedWindows.find(QString::fromLatin1(c.name));
        return nullptr;
    }

    // Returns null when the window has no child named cmdClose.
    static QPushButton* Close(QWidget* help) { return help->findChild<QPushButton*>(QStringLiteral("cmdClose")); }
};

TEST_F(HelpWindowsTest, EachHelpItemShowsItsWindowBesideTheMainWindowAndCloseUnloadsIt)
{
    window.show();
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.name);
        // The QPointer turns null when the widget is deleted, which the later checks rely on.
        QPointer<QWidget> help = Open(c.item);
        ASSERT_TRUE(help);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->isModal());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(help->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(help->pos(), QPoint(0, 0));
        // The width is the same for every window; only the height comes from the case.
        EXPECT_EQ(help->size(), QSize(tw(9720 - 120), c.clientHeight));
        EXPECT_FALSE(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const std::vector<std::string> texts = LabelTexts(help);
        for (const char* text : c.texts)
            EXPECT_TRUE(Contains(texts, text)) << text;
        QPushButton* close = Close(help);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close");
        EXPECT_EQ(close->geometry(), TwipsRect(c.closePlace.x(), c.closePlace.y(), 855, 375));
        // MORVEX_SHOTS_DIR must be defined at build time. The grab is saved per window for
        // inspection.
        EXPECT_TRUE(help->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/help-%1.png").arg(QLatin1String(c.shot))));

        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(window.LoadedWindows.isLoaded(QString::fromLatin1(c.name)));
        EXPECT_FALSE(help && help->isVisible());
        // Running the pending deferred deletes lets the next check tell a window that was deleted
        // after closing from one that was only hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(help);
    }
}

// The bounding box of the dark pixels of an area: the drawn glyphs, bars and signs.
QRect InkWithin(const QImage& image, const QRect& area)
{
    // A pixel counts as ink when its grey level is below 128. An area with no such pixel gives an
    // empty rect.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The window's own painting, without the labels and buttons on it.
QImage OwnPainting(QWidget* window)
{
    QImage image(window->size(), QImage::Format_RGB32);
    // Without the DrawChildren flag only the window's own background and painting are rendered, so
    // labels do not mask the formulas and table lines.
    window->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// The formula drawn by itself at full size, as the measure its drawing in the window is taken by.
QRect InkAtFullSize(const Formula& formula)
{
    QImage image(1000, 400, QImage::Format_RGB32);
    // The white fill leaves only the formula's own pixels dark for InkWithin.
    image.fill(Qt::white);
    QPainter painter(&image);
    formula.paint(painter, image.rect(), Qt::transparent, 1.0);
    painter.end();
    return InkWithin(image, image.rect());
}

struct DrawnFormula {
    std::string text;
    QRect box;
    QRect ink;       // in the window
    QRect fullSize;  // drawn alone at full size
};

// Heights in pixels that may part only by the rounding of glyph edges, and the room a formula
// that sets its table's size leaves in its box: its margin and the air beside its outer glyphs.
constexpr int InkRounding = 2;
constexpr int FillingRoom = 10;

TEST_F(HelpWindowsTest, TheFormulasOfATableAreDrawnAtOneSizeTheLargestAtWhichEachStaysInItsBox)
{
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.name);
        auto* help = qobject_cast<HelpWindow*>(Open(c.item));
        ASSERT_NE(help, nullptr);
        const QImage painted = OwnPainting(help);
        EXPECT_TRUE(painted.save(QStringLiteral(MORVEX_SHOTS_DIR "/help-formulas-%1.png").arg(QLatin1String(c.shot))));

        // Formulas are grouped by their table number, so each table is judged on its own.
        std::map<int, std::vector<DrawnFormula>> tables;
        for (const HelpWindow::PlacedFormula& placed : help->formulas()) {
            // toAlignedRect rounds outward to whole pixels, so the box never loses a partly
            // covered pixel.
            const QRect box = placed.box.toAlignedRect();
            // Two pixels in, clear of a border or a table line along the box's edge.
            const QRect inside = box.adjusted(2, 2, -2, -2);
            DrawnFormula drawn{placed.item.text, box, InkWithin(painted, inside), InkAtFullSize(placed.formula)};
            SCOPED_TRACE(drawn.text);
            ASSERT_FALSE(drawn.ink.isEmpty());
            // The extra pixel of inset requires a clear pixel between the ink and the two-pixel
            // margin.
            EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(drawn.ink)) << "the formula runs out of its box";
            tables[placed.item.table].push_back(std::move(drawn));
        }
        for (const auto& [table, drawn] : tables) {
            SCOPED_TRACE(::testing::Message() << "table " << table);
            // The tallest formula gives the table's size most finely.
            const DrawnFormula& tallest
                = *std::max_element(drawn.begin(), drawn.end(), [](const DrawnFormula& a, const DrawnFormula& b) {
                      return a.fullSize.height() < b.fullSize.height();
                  });
            // For example, a tallest formula 40 pixels high alone and 30 in the window gives a
            // size of 0.75. A 20-pixel formula in the same table must then be drawn 15 ± 2 pixels
            // high.
            const double size = tallest.ink.height() / double(tallest.fullSize.height());
            bool fullSize = true;
            int leastRoom = std::numeric_limits<int>::max();
            for (const DrawnFormula& formula : drawn) {
                SCOPED_TRACE(formula.text);
                EXPECT_NEAR(formula.ink.height(), size * formula.fullSize.height(), InkRounding)
                    << "drawn at another size than " << tallest.text;
                // Stays true only if no formula in the table is drawn smaller than its full size.
                fullSize = fullSize && std::abs(formula.ink.height() - formula.fullSize.height()) <= InkRounding;
                // The least spare room, in width or in height, over the table's boxes.
                leastRoom = std::min({leastRoom, formula.box.width() - formula.ink.width(),
                                      formula.box.height() - formula.ink.height()});
            }
            // A shrunk table must have some formula that fills its box to within FillingRoom.
            // Otherwise a larger size would still fit.
            EXPECT_TRUE(fullSize || leastRoom <= FillingRoom)
                << "drawn smaller than needed: " << leastRoom << " pixels to spare in the fullest box";
        }
    }
}

// A line as drawn, in pixels: the first and last column (or row) that its pen covers, and the
// stretch it runs along.
struct DrawnLine {
    // first and last are the columns of a vertical line, or the rows of a horizontal one; from and
    // to give the stretch it runs along.
    bool vertical;
    int first;
    int last;
    int from;
    int to;
};

// A pen one pixel wide covers the pixels right of and below its line; a wider one straddles it.
DrawnLine Band(bool vertical, int at, int from, int to, int penWidth)
{
    // A 1-pixel pen at 10 covers 10 to 10. A 2-pixel pen at 10 covers 9 to 10.
    const int first = at - penWidth / 2;
    return {vertical, first, first + penWidth - 1, std::min(from, to), std::max(from, to)};
}

// The table lines of a window and the borders of its bordered pictures.
std::vector<DrawnLine> DrawnLines(const HelpWindow& help)
{
    std::vector<DrawnLine> lines;
    for (const HelpItem& line : help.lines()) {
        // Only the Thick style widens the pen, to 2 pixels.
        const int pen = (line.style & Thick) ? 2 : 1;
        // A line item keeps its end point in width and height, so equal x and width mark a
        // vertical line.
        if (line.x == line.width)
            lines.push_back(Band(true, tw(line.x), tw(line.y), tw(line.height), pen));
        else
            lines.push_back(Band(false, tw(line.y), tw(line.x), tw(line.width), pen));
    }
    for (const HelpWindow::PlacedFormula& placed : help.formulas()) {
        // Only bordered pictures add lines. Their four sides lie on the box's own edges with a
        // 1-pixel pen.
        if (!(placed.item.style & Bordered))
            continue;
        const QRect box = placed.box.toAlignedRect();
        lines.push_back(Band(true, box.left(), box.top(), box.bottom(), 1));
        lines.push_back(Band(true, box.right(), box.top(), box.bottom(), 1));
        lines.push_back(Band(false, box.top(), box.left(), box.right(), 1));
        lines.push_back(Band(false, box.bottom(), box.left(), box.right(), 1));
    }
    return lines;
}

// The lines that close a cell: on each side the nearest that runs past the point.
struct Cell {
    DrawnLine left;
    DrawnLine right;
    DrawnLine top;
    DrawnLine bottom;

    QRect inside() const
    {
        // The cell's inside runs from just past the inner edge of each line to just before the
        // next.
        return QRect(QPoint(left.last + 1, top.last + 1), QPoint(right.first - 1, bottom.first - 1));
    }
};

std::optional<Cell> CellAround(const std::vector<DrawnLine>& lines, QPoint point)
{
    std::optional<DrawnLine> sides[4]; // left, right, top, bottom
    for (const DrawnLine& line : lines) {
        const int across = line.vertical ? point.x() : point.y();
        const int along = line.vertical ? point.y() : point.x();
        // A line that does not reach past the point along its length cannot close the cell on that
        // side.
        if (along < line.from || along > line.to)
            continue;
        // A line is before the point only when it lies wholly left of or above it. A line covering
        // the point's own column or row counts as after.
        const bool before = line.last < across;
        std::optional<DrawnLine>& side = sides[(line.vertical ? 0 : 2) + (before ? 0 : 1)];
        // The nearest line before is the one with the largest last pixel; the nearest after is the
        // one with the smallest first.
        if (!side || (before ? line.last > side->last : line.first < side->first))
            side = line;
    }
    // Unless lines close the point on all four sides it stands in no cell, and the caller skips
    // it.
    if (!sides[0] || !sides[1] || !sides[2] || !sides[3])
        return std::nullopt;
    return Cell{*sides[0], *sides[1], *sides[2], *sides[3]};
}

// The pixels of a cell's side that are not the line colour, over the side's whole length from
// corner to corner.
int BrokenPixels(const QImage& image, const DrawnLine& side, const Cell& cell)
{
    // Each side runs from the first pixel of one crossing line to the last of the other, so a gap
    // at a corner counts.
    const int from = side.vertical ? cell.top.first : cell.left.first;
    const int to = side.vertical ? cell.bottom.last : cell.right.last;
    int broken = 0;
    for (int across = side.first; across <= side.last; ++across)
        for (int along = from; along <= to; ++along)
            if (image.pixel(side.vertical ? QPoint(across, along) : QPoint(along, across)) != QColor(Qt::black).rgb())
                ++broken;
    return broken;
}

TEST_F(HelpWindowsTest, EachFormulaInATableStaysInsideItsCellAndTheCellsLinesStayWhole)
{
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.name);
        auto* help = qobject_cast<HelpWindow*>(Open(c.item));
        ASSERT_NE(help, nullptr);
        const QImage painted = OwnPainting(help);
        const std::vector<DrawnLine> lines = DrawnLines(*help);
        for (const HelpWindow::PlacedFormula& placed : help->formulas()) {
            SCOPED_TRACE(placed.item.text);
            // The box's centre picks the cell, so a formula whose box crosses a line is judged by
            // the cell holding its middle.
            const std::optional<Cell> cell = CellAround(lines, placed.box.center().toPoint());
            if (!cell)
                continue; // a formula that stands in the text, in no table
            const QRect inside = cell->inside();
            const QRect ink = InkWithin(painted, inside);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(ink))
                << "the formula touches its cell's lines: ink " << ink.left() << ".." << ink.right() << " x "
                << ink.top() << ".." << ink.bottom() << " in " << inside.left() << ".." << inside.right() << " x "
                << inside.top() << ".." << inside.bottom();
            for (const DrawnLine& side : {cell->left, cell->right, cell->top, cell->bottom})
                EXPECT_EQ(BrokenPixels(painted, side, *cell), 0)
                    << (side.vertical ? "column " : "row ") << side.first << " of the cell's lines is covered";
        }
    }
}

TEST_F(HelpWindowsTest, EachLabelIsShrunkFromTheDesignSizeOnlyAsFarAsItsOwnTextNeeds)
{
    // The application font's family marks the labels held to the design size.
    const QString designFamily = QApplication::font().family();
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.name);
        QWidget* help = Open(c.item);
        ASSERT_NE(help, nullptr);
        for (const QLabel* label : help->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // Every label must show its whole text, in whatever font it uses.
            EXPECT_TRUE(ShowsWholeText(label));
            if (label->font().family() != designFamily)
                continue; // the serif headings and row names keep their own sizes
            EXPECT_LE(label->font().pointSizeF(), DesignPoints);
            if (label->font().pointSizeF() < DesignPoints && !IsGreekLetter(label)) {
                QFont larger = label->font();
                // If the label would still fit 0.25 pt larger, it was shrunk further than its text
                // needs.
                larger.setPointSizeF(label->font().pointSizeF() + 0.25);
                EXPECT_FALSE(LinesFit(label, larger)) << "at " << label->font().pointSizeF() << " pt";
            }
        }
    }
}

TEST_F(HelpWindowsTest, AShownWindowIsNotLoadedAgainAndAReopenedOneStartsAtTheTopLeft)
{
    QWidget* first = Open(&Morv::HelpAlgorithm);
    first->move(200, 150);
    // Opening a window that is already shown returns the same widget and leaves it where it was
    // moved.
    EXPECT_EQ(Open(&Morv::HelpAlgorithm), first);
    EXPECT_EQ(first->pos(), QPoint(200, 150));

    Close(first)->click();
    QWidget* second = Open(&Morv::HelpAlgorithm);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // After Close, opening the window loads it again at the top left, not at the old place.
    EXPECT_EQ(second->pos(), QPoint(0, 0));
}

TEST_F(HelpWindowsTest, EscapeClosesEveryWindowAndOnlyTheOwnMethodsHasATitleBarClose)
{
    for (const HelpCase& c : HelpCases()) {
        SCOPED_TRACE(c.name);
        QWidget* help = Open(c.item);
        ASSERT_NE(help, nullptr);
        // Only the Vossmere window has a title-bar close hint.
        EXPECT_EQ(bool(help->windowFlags() & Qt::WindowCloseButtonHint), c.item == &Morv::HelpVossmere);
        // Escape sent to the Close button unloads each window.
        QTest::keyClick(Close(help), Qt::Key_Escape);
        EXPECT_FALSE(window.LoadedWindows.isLoaded(QString::fromLatin1(c.name)));
    }
    QWidget* vossmere = Open(&Morv::HelpVossmere);
    // The title-bar close unloads and hides the window just as the Close button does.
    vossmere->close(); // the title-bar close
    EXPECT_FALSE(window.LoadedWindows.isLoaded(QStringLiteral("MorvVossmere")));
    EXPECT_FALSE(vossmere->isVisible());
}

TEST_F(HelpWindowsTest, ProcessNeverShowsItsLastButton)
{
    QWidget* help = Open(&Morv::HelpProcess);
    auto* last = help->findChild<QPushButton*>(QStringLiteral("cmdLast"));
    ASSERT_NE(last, nullptr);
    // The button stays hidden both after the first load and after a second open of the window
    // already shown.
    EXPECT_TRUE(last->isHidden());
    Open(&Morv::HelpProcess);
    EXPECT_TRUE(last->isHidden());
}

TEST_F(HelpWindowsTest, MainWindowCloseUnloadsTheOpenHelpWindowsAndTheMenuStaysUsableWhileTuning)
{
    // While busy, the Help menu and its items stay enabled, and help windows still open.
    window.EnterBusyState();
    EXPECT_TRUE(window.Help->isEnabled());
    EXPECT_TRUE(window.HelpCriteria.action()->isEnabled());
    QPointer<QWidget> criteria = Open(&Morv::HelpCriteria);
    QPointer<QWidget> imc = Open(&Morv::HelpIMC);
    EXPECT_TRUE(criteria && imc);
    window.LeaveBusyState();

    // Closing the main window ends the application and unloads every help window. A pointer may
    // already be null there, hence the guarded checks.
    window.cmdClose->click();
    EXPECT_TRUE(scripted.app->isEnding());
    for (const HelpCase& c : HelpCases())
        EXPECT_FALSE(window.LoadedWindows.isLoaded(QString::fromLatin1(c.name))) << c.name;
    EXPECT_FALSE(criteria && criteria->isVisible());
    EXPECT_FALSE(imc && imc->isVisible());
}

} // namespace
