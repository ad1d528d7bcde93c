/*
 * Builds a help window from a HelpPage. The constructor turns each label and button item into a
 * widget and keeps lines and formulas to paint. It then runs the page's addContent, shrinks
 * design-font labels until they fit, gives each formula table one scale, moves Greek-letter labels
 * into their text's gaps and places the window. paintEvent draws from lines_ and formulas_, which
 * are filled during construction. Close, Escape and the title-bar close all end in unload_, which
 * does the hiding and deleting.
 */
#include "help/window/HelpWindow.h"

#include "platform/Colours.h"
#include "platform/DesignFont.h"
#include "platform/Twips.h"
#include "platform/WindowPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace morvex {

namespace {

// Every help window's outer width in twips; Form_Load passes it with the page's own outer height.
constexpr int OuterWidth = 9720;
// The Close button's size in twips, placed at the page's closeLeft and closeTop.
constexpr int CloseWidth = 855;
constexpr int CloseHeight = 375;
// fitLabelFonts shrinks a label's font by this many points at a time, and stops at
// MinimumLabelPoints even if the text still does not fit.
constexpr double LabelPointStep = 0.25;
constexpr double MinimumLabelPoints = 6;

// The "A" and "B" headings of a coefficient table are a serif italic at 12.75 points; the row
// names of a table picture are in the formulas' serif.
QFont SerifFont(bool italic)
{
    // The families are tried in order, with the serif style hint as the fallback when none of them
    // is installed.
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(italic ? 12.75 : 10.5);
    font.setItalic(italic);
    return font;
}

// The first colour flag set wins, in the order Blue, Red, Green; a style with none of them gets
// code zero.
ColourCode TextColour(unsigned style)
{
    if (style & Blue)
        return 0xFF0000;
    if (style & Red)
        return 0x0000FF;
    if (style & Green)
        return 0x00FF00;
    return 0x000000;
}

// A gap that a text leaves for a Greek letter: three or more blanks.
std::vector<qsizetype> GapStarts(const QString& text)
{
    // Each run of three or more blanks counts once: after a match the loop skips the whole run, so
    // the next search starts past it. For "deadtime (   ) and lag (   ):" the result is the two
    // positions just after each "(", while a double blank is no gap.
    std::vector<qsizetype> starts;
    const QString gap = QStringLiteral("   ");
    for (qsizetype at = text.indexOf(gap); at >= 0; at = text.indexOf(gap, at)) {
        starts.push_back(at);
        while (at < text.size() && text[at] == QLatin1Char(' '))
            ++at;
    }
    return starts;
}

bool IsGreekLetter(const QString& text)
{
    // A single character in the Unicode Greek and Coptic block, U+0370 to U+03FF; θ and τ qualify,
    // and any longer text does not.
    return text.size() == 1 && text[0].unicode() >= 0x370 && text[0].unicode() < 0x400;
}

// Whether the label shows its whole text within its place.
bool Fits(const QLabel* label, const QFont& font)
{
    // The tall rectangle leaves the height unbounded, so the text wraps at the label's width as it
    // will be shown, shaped by the label's own alignment and word wrap.
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 100000),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
    return needed.width() <= label->width() && needed.height() <= label->height();
}

QRectF TwipsRectF(const HelpItem& item)
{
    // Pixels are kept fractional here, unlike the integer TwipsRect used for widget geometry, so
    // formula boxes keep their exact twip places.
    return QRectF(item.x / double(TwipsPerPixel), item.y / double(TwipsPerPixel), item.width / double(TwipsPerPixel),
                  item.height / double(TwipsPerPixel));
}

// Where a picture's formula and the image under it go: within its border, so that the border and
// the table line it lies on stay whole.
QRectF FormulaArea(const HelpWindow::PlacedFormula& placed)
{
    // A one-pixel inset on every side, inside the 1-pixel border that paintEvent draws at the
    // box's edge.
    return (placed.item.style & Bordered) ? placed.box.adjusted(1, 1, -1, -1) : placed.box;
}

} // namespace

HelpWindow::HelpWindow(const HelpPage& page, Platform& platform, std::function<void()> unload, QWidget* parent)
    : QWidget(parent), page_(page), platform_(platform), unload_(std::move(unload))
{
    setObjectName(QString::fromLatin1(page.name));
    setWindowTitle(QString::fromUtf8(page.caption));
    // Only a title is shown, plus the system menu and close button when the page asks for a
    // control box; closeEvent routes that button to Close.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (page.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAutoFillBackground(true);
    SetBackColor(this, Colour::LightGrey);
    setFont(DesignFont(false));

    // Items are handled in page order, and that order matters for Greek letters: each joins the
    // most recent gapped label before it and fills that label's gaps in turn. A Greek letter that
    // comes before any gapped label stays where the page put it.
    for (const HelpItem& item : page.items) {
        switch (item.kind) {
        case HelpItemKind::Label: {
            QLabel* label = AddLabel(this, item);
            if (!GapStarts(label->text()).empty())
                gapped_.push_back({label, {}});
            else if (IsGreekLetter(label->text()) && !gapped_.empty())
                gapped_.back().letters.push_back(label);
            break;
        }
        case HelpItemKind::Line:
            lines_.push_back(item);
            break;
        case HelpItemKind::Formula:
            // Formula is move-only, so the temporary is moved into the vector; its scale stays 1
            // until scaleFormulaTables runs.
            formulas_.push_back({item, TwipsRectF(item), Formula(QString::fromUtf8(item.text))});
            break;
        case HelpItemKind::Button: {
            auto* button = new QPushButton(QString::fromUtf8(item.text), this);
            button->setObjectName(QString::fromLatin1(item.name));
            button->setGeometry(TwipsRect(item.x, item.y, item.width, item.height));
            button->setHidden((item.style & Hidden) != 0);
            break;
        }
        }
    }

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(TwipsRect(page.closeLeft, page.closeTop, CloseWidth, CloseHeight));
    SetBackColor(cmdClose, Colour::WindowBackground);
    connect(cmdClose, &QPushButton::clicked, this, &HelpWindow::cmdClose_Click);

    // The order of these steps matters. addContent's labels exist before fitLabelFonts, so they
    // are fitted too. Greek letters are placed after fitting because placement uses each text's
    // final font. The window is placed last.
    if (page.addContent)
        page.addContent(*this);
    fitLabelFonts();
    scaleFormulaTables();
    placeGreekLetters();
    Form_Load();
}

QLabel* HelpWindow::AddLabel(QWidget* parent, const HelpItem& item)
{
    // Word wrap is always on. Serif labels (row names) are centred vertically, and every other
    // label is top aligned.
    auto* label = new QLabel(QString::fromUtf8(item.text), parent);
    label->setGeometry(TwipsRect(item.x, item.y, item.width, item.height));
    label->setWordWrap(true);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (item.style & Centred)
        alignment = Qt::AlignHCenter;
    else if (item.style & RightAligned)
        alignment = Qt::AlignRight;
    label->setAlignment(alignment | ((item.style & Serif) ? Qt::AlignVCenter : Qt::AlignTop));
    // SerifItalic takes precedence over Serif in choosing the size: both give a serif font, italic
    // at 12.75 points, upright at 10.5.
    QFont font = (item.style & (SerifItalic | Serif)) ? SerifFont((item.style & SerifItalic) != 0)
                                                        : DesignFont((item.style & Bold) != 0);
    font.setUnderline((item.style & Underlined) != 0);
    label->setFont(font);
    SetForeColor(label, TextColour(item.style));
    label->setHidden((item.style & Hidden) != 0);
    return label;
}

// Our sans font runs wider than the one the places were designed for: each label takes the
// largest size, at most the design size, at which it shows its whole text.
void HelpWindow::fitLabelFonts()
{
    // Only labels still in the design family are fitted, so serif headings and row names keep
    // their fixed sizes. findChildren searches recursively, so labels that addContent put on
    // nested widgets are included.
    const QString designFamily = DesignFont(false).family();
    const double designSize = DesignFont(false).pointSizeF();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->font().family() != designFamily)
            continue;
        QFont font = label->font();
        font.setPointSizeF(designSize);
        // Each label restarts from the design size, not its current one, and drops 0.25 points at
        // a time: with a design size of 9, a label that first fits at 8.5 tries 9, 8.75, then 8.5.
        while (font.pointSizeF() > MinimumLabelPoints && !Fits(label, font))
            font.setPointSizeF(font.pointSizeF() - LabelPointStep);
        label->setFont(font);
    }
}

// The formulas of one table read as one set: they share the largest size at which each still
// fits its box.
void HelpWindow::scaleFormulaTables()
{
    // Formulas are grouped by table number, so every formula left at the default table 0 on a page
    // shares one scale with all the others there.
    std::map<int, double> tableScales;
    for (const PlacedFormula& placed : formulas_) {
        const double fit = placed.formula.fitScale(FormulaArea(placed).size());
        // try_emplace seeds a new table with this formula's fit, and the min then keeps the
        // smallest: fits of 0.9, 0.7 and 1 give the table 0.7.
        const auto found = tableScales.try_emplace(placed.item.table, fit).first;
        found->second = std::min(found->second, fit);
    }
    for (PlacedFormula& placed : formulas_)
        placed.scale = tableScales.at(placed.item.table);
}

// Each Greek letter sits in its gap where the text is actually laid out, so that it reads in
// place whatever the font's widths.
void HelpWindow::placeGreekLetters()
{
    for (const GappedText& gapped : gapped_) {
        // The text is laid out again with the label's font, width and word wrap, so that the gap
        // positions match what the label shows.
        const QString text = gapped.text->text();
        const std::vector<qsizetype> gaps = GapStarts(text);
        QTextLayout layout(text, gapped.text->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        double y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(gapped.text->width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        // The i-th letter fills the i-th gap; surplus letters or gaps are left as they are.
        for (std::size_t i = 0; i < gapped.letters.size() && i < gaps.size(); ++i) {
            // end moves past the whole blank run, so from and to are the x of the gap's first
            // blank and of the character after the run.
            qsizetype end = gaps[i];
            while (end < text.size() && text[end] == QLatin1Char(' '))
                ++end;
            const QTextLine line = layout.lineForTextPosition(int(gaps[i]));
            const double from = line.cursorToX(int(gaps[i]));
            const double to = line.cursorToX(int(end));
            QLabel* letter = gapped.letters[i];
            letter->setFont(gapped.text->font());
            letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The letter's label is its advance plus two pixels wide, centred on the gap's
            // midpoint and rounded to the nearest pixel. A gap from 100 to 118 with a 9-pixel
            // letter gives width 11 and x offset 109 − 5.5 + 0.5 = 104. Its top is the line's y,
            // and its height is the line height plus one.
            const int width = letter->fontMetrics().horizontalAdvance(letter->text()) + 2;
            letter->setGeometry(gapped.text->x() + int((from + to) / 2 - width / 2.0 + 0.5),
                                gapped.text->y() + int(line.y()), width, int(line.height()) + 1);
        }
    }
}

void HelpWindow::Form_Load()
{
    // Places the window at the screen's top left, 9720 twips wide and as tall as the page's
    // outerHeight.
    PlaceWindow(this, 0, 0, OuterWidth, page_.outerHeight);
}

void HelpWindow::cmdClose_Click()
{
    // Every way of closing ends here; unload_ must hide the window and delete it later.
    unload_();
}

void HelpWindow::paintEvent(QPaintEvent* event)
{
    // Lines are drawn before formulas, so a WhiteBack fill covers any table line under a box.
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const HelpItem& line : lines_) {
        // For a Line item, width and height hold the end point, not a size.
        painter.setPen(QPen(Qt::black, (line.style & Thick) ? 2 : 1));
        painter.drawLine(QPointF(tw(line.x), tw(line.y)), QPointF(tw(line.width), tw(line.height)));
    }
    for (const PlacedFormula& placed : formulas_) {
        if (placed.item.style & WhiteBack)
            painter.fillRect(placed.box, Qt::white);
        painter.setPen(Qt::black);
        // The border is drawn one pixel in from the right and bottom so a 1-pixel pen stays inside
        // the box, and FormulaArea keeps the formula clear of it.
        if (placed.item.style & Bordered)
            painter.drawRect(placed.box.adjusted(0, 0, -1, -1));
        // Without WhiteImage the image back is transparent, so no patch is painted and the box
        // behind shows through.
        const QColor imageBack = (placed.item.style & WhiteImage) ? QColor(Qt::white) : QColor(Qt::transparent);
        placed.formula.paint(painter, FormulaArea(placed), imageBack, placed.scale);
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape with any modifier held goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() emits clicked, so this reaches cmdClose_Click through the connection made in the
        // constructor.
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The title-bar close (only where the window has one) acts as "Close".
void HelpWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window itself and leaves that to unload_.
    event->ignore();
    cmdClose_Click();
}

} // namespace morvex
