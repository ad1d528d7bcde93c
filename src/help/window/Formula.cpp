/*
 * Turns a small TeX-like markup into a tree of boxes, measures the tree once and paints it scaled
 * into a rectangle. Parser reads the string into nested FormulaNodes: rows of text runs,
 * fractions, scripts, integrals and delimited groups. Layout then walks the tree, setting each
 * node's size, width, ascent and descent. Paint walks it again and places children at offsets
 * computed from those same measures, so the placement arithmetic in the two must stay in step.
 * Formula owns the root and computes a scale that only ever shrinks for a given box. It centres
 * the drawing there.
 */
#include "help/window/Formula.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <vector>

namespace morvex {

// One box of the layout: its size comes from its kind, its content and its font size.
struct FormulaNode {
    enum class Kind { Text, Row, Fraction, Scripts, Integral, Delimited };
    Kind kind = Kind::Row;
    QString text;        // Text: the run; Delimited: the opening and closing characters
    bool italic = false; // Text only
    // Children by kind: a Row has any number; a Fraction has numerator then denominator; Scripts
    // has base, superscript, subscript; an Integral has lower then upper bound; Delimited has one
    // content row. An absent script is an empty Row.
    std::vector<FormulaNode> children;

    // Set by the layout, in pixels at the node's size.
    double size = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

namespace {

using Kind = FormulaNode::Kind;

// Scripts and integral limits are laid out at 0.7 of the parent's size, and the integral sign at
// 1.5 times it. At the base of 14 pixels a script is 9.8 pixels and a script of a script 6.86.
constexpr double BasePixels = 14;
constexpr double ScriptScale = 0.7;
constexpr double IntegralScale = 1.5;
// Air between a formula and the edges of its box.
constexpr double Margin = 3;

// The pixel size is rounded to the nearest whole pixel and never goes below 1, so 9.8 becomes 10
// while the layout keeps the unrounded value. The family list falls through common serif fonts.
QFont FormulaFont(double pixels, bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    font.setItalic(italic);
    return font;
}

bool IsLatinLetter(QChar c)
{
    // Only ASCII letters are italic by default. Digits, operators and Greek letters such as θ stay
    // upright.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

class Parser {
public:
    explicit Parser(const QString& markup) : s_(markup) {}

    // With inGroup set, the closing brace belongs to this row and is consumed. At top level the
    // brace is left unread and parsing stops, dropping the rest of the markup. A group that is
    // never closed simply runs to the end of the string.
    FormulaNode parseRow(bool inGroup)
    {
        FormulaNode row;
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == QLatin1Char('}')) {
                if (inGroup)
                    ++pos_;
                break; // a stray closing brace ends the formula
            }
            if (c == QLatin1Char('{')) {
                ++pos_;
                row.children.push_back(parseRow(true));
            } else if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
                ++pos_;
                attachScript(row, c == QLatin1Char('^'));
            } else if (c == QLatin1Char('\\') && pos_ + 1 < s_.size()) {
                parseCommand(row, s_[pos_ + 1]);
            } else {
                appendChar(row, c, IsLatinLetter(c));
                ++pos_;
            }
        }
        return row;
    }

private:
    // The next argument: a braced group or one character.
    FormulaNode argument()
    {
        // At the end of the markup a missing argument becomes an empty row, which lays out with
        // zero width, ascent and descent.
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('{')) {
            ++pos_;
            return parseRow(true);
        }
        FormulaNode row;
        if (pos_ < s_.size()) {
            appendChar(row, s_[pos_], IsLatinLetter(s_[pos_]));
            ++pos_;
        }
        return row;
    }

    void parseCommand(FormulaNode& row, QChar command)
    {
        // Skips the backslash and the command letter, so the arguments read next start right after
        // them.
        pos_ += 2;
        FormulaNode node;
        switch (command.toLatin1()) {
        case 'f':
            node.kind = Kind::Fraction;
            node.children.push_back(argument());
            node.children.push_back(argument());
            break;
        case 'i':
            node.kind = Kind::Integral;
            node.children.push_back(argument()); // lower bound
            node.children.push_back(argument()); // upper bound
            break;
        case 'p':
        case 'b':
        case 'a':
            node.kind = Kind::Delimited;
            // node.text holds the opening and closing characters, used by index 0 and 1 in Layout
            // and Paint. \p gives parentheses, \b square brackets and \a vertical bars.
            node.text = command == QLatin1Char('p') ? QStringLiteral("()")
                : command == QLatin1Char('b')       ? QStringLiteral("[]")
                                                    : QStringLiteral("||");
            node.children.push_back(argument());
            break;
        // \r splices its argument's nodes into the current row instead of adding a box. Only the
        // argument's direct children are set upright, so letters nested inside a fraction or
        // script within it stay italic.
        case 'r': {
            FormulaNode upright = argument();
            for (FormulaNode& child : upright.children)
                child.italic = false;
            row.children.insert(row.children.end(), upright.children.begin(), upright.children.end());
            return;
        }
        // Any other character after a backslash is kept as an upright character. So \{ gives a
        // literal brace and \x an upright x.
        default:
            appendChar(row, command, false);
            return;
        }
        row.children.push_back(std::move(node));
    }

    static void appendChar(FormulaNode& row, QChar c, bool italic)
    {
        // Consecutive characters of the same slant merge into one text run. So "abc" is one node,
        // while "a2" is two because the digit is upright.
        if (!row.children.empty() && row.children.back().kind == Kind::Text && row.children.back().italic == italic) {
            row.children.back().text += c;
            return;
        }
        FormulaNode text;
        text.kind = Kind::Text;
        text.text = c;
        text.italic = italic;
        row.children.push_back(std::move(text));
    }

    // A script belongs to the last character or box before it.
    void attachScript(FormulaNode& row, bool superscript)
    {
        // From a run of several letters only the last character becomes the base, so in ab^{2}
        // only b is raised. A one-character run or any box is moved whole into the scripts node.
        // With nothing before the script, the base is an empty row.
        FormulaNode base;
        if (!row.children.empty()) {
            FormulaNode& last = row.children.back();
            if (last.kind == Kind::Text && last.text.size() > 1) {
                base.kind = Kind::Text;
                base.italic = last.italic;
                base.text = last.text.right(1);
                last.text.chop(1);
            } else {
                base = std::move(last);
                row.children.pop_back();
            }
        }
        FormulaNode scripts;
        if (base.kind == Kind::Scripts) {
            scripts = std::move(base); // x_{p}^{2}: both scripts on one base
        } else {
            scripts.kind = Kind::Scripts;
            scripts.children.resize(3);
            scripts.children[0] = std::move(base);
        }
        // A second script of the same kind on one base replaces the first, since the same slot is
        // overwritten.
        scripts.children[superscript ? 1 : 2] = argument();
        row.children.push_back(std::move(scripts));
    }

    // A reference, so the markup must outlive the parser. Formula's constructor meets this because
    // the parser is used up within that call.
    const QString& s_;
    qsizetype pos_ = 0;
};

QRectF TightRect(const QString& text, double pixels, bool italic)
{
    return QFontMetricsF(FormulaFont(pixels, italic)).tightBoundingRect(text);
}

// Room for one delimiter: its own width and a little air on the content's side.
double DelimiterSide(QChar c, double size)
{
    return QFontMetricsF(FormulaFont(size, false)).horizontalAdvance(QString(c)) + 0.08 * size;
}

// Height of the fraction bar and minus sign above the baseline.
double Axis(double size)
{
    // At 14 pixels the axis lies 4.2 pixels above the baseline. Fractions and integrals centre on
    // it.
    return 0.3 * size;
}

void Layout(FormulaNode& node, double size)
{
    node.size = size;
    switch (node.kind) {
    case Kind::Text: {
        const QFontMetricsF metrics(FormulaFont(size, node.italic));
        const QRectF tight = metrics.tightBoundingRect(node.text);
        // Italic runs get 0.08 of the size in extra width for the slant of their last letter. The
        // ascent is at least half the size, so low text such as a minus sign still gives scripts
        // and fractions room above it.
        node.width = metrics.horizontalAdvance(node.text) + (node.italic ? 0.08 * size : 0);
        node.ascent = std::max(-tight.top(), 0.5 * size);
        node.descent = std::max(tight.bottom(), 0.0);
        break;
    }
    case Kind::Row:
        // Every child is laid out at the row's own size. The row is as wide as its children
        // together, and as deep above and below as its deepest child.
        node.width = node.ascent = node.descent = 0;
        for (FormulaNode& child : node.children) {
            Layout(child, size);
            node.width += child.width;
            node.ascent = std::max(node.ascent, child.ascent);
            node.descent = std::max(node.descent, child.descent);
        }
        break;
    case Kind::Fraction: {
        FormulaNode& num = node.children[0];
        FormulaNode& den = node.children[1];
        Layout(num, size);
        Layout(den, size);
        // The numerator's lowest point sits one gap above the bar and the denominator's highest
        // point one gap below it. At 14 pixels, with axis 4.2 and gap 2.1, a numerator with ascent
        // 10 and descent 3 gives the fraction an ascent of 4.2 + 2.1 + 3 + 10 = 19.3.
        const double gap = 0.15 * size;
        // The extra 0.2 of the size leaves the bar, drawn 0.05 in from each edge, overhanging the
        // wider part by 0.05 on each side.
        node.width = std::max(num.width, den.width) + 0.2 * size;
        node.ascent = Axis(size) + gap + num.descent + num.ascent;
        node.descent = den.ascent + den.descent + gap - Axis(size);
        break;
    }
    case Kind::Scripts: {
        FormulaNode& base = node.children[0];
        FormulaNode& sup = node.children[1];
        FormulaNode& sub = node.children[2];
        Layout(base, size);
        Layout(sup, size * ScriptScale);
        Layout(sub, size * ScriptScale);
        // up and down are the same raises Paint applies to the scripts' baselines: at least 0.42
        // of the size above and 0.2 below the base's baseline. An empty script row has no
        // children, so it adds neither height nor depth.
        const double up = std::max(0.42 * size, base.ascent - 0.3 * size);
        const double down = std::max(0.2 * size, base.descent - 0.1 * size);
        node.width = base.width + std::max(sup.width, sub.width) + 0.05 * size;
        node.ascent = std::max(base.ascent, sup.children.empty() ? 0 : up + sup.ascent);
        node.descent = std::max(base.descent, sub.children.empty() ? 0 : down + sub.descent);
        break;
    }
    case Kind::Integral: {
        FormulaNode& lower = node.children[0];
        FormulaNode& upper = node.children[1];
        Layout(lower, size * ScriptScale);
        Layout(upper, size * ScriptScale);
        // The sign is measured at 1.5 times the size and is centred on the axis in Paint. Half its
        // tight height therefore reaches above and below the axis, with the limits adding to that.
        const QRectF sign = TightRect(QStringLiteral("∫"), size * IntegralScale, false);
        const double half = sign.height() / 2;
        node.width = QFontMetricsF(FormulaFont(size * IntegralScale, false)).horizontalAdvance(QStringLiteral("∫"))
            + std::max(lower.width, upper.width) + 0.2 * size;
        node.ascent = Axis(size) + half + 0.5 * upper.ascent;
        node.descent = half - Axis(size) + lower.descent + 0.2 * size;
        break;
    }
    case Kind::Delimited: {
        FormulaNode& content = node.children[0];
        Layout(content, size);
        node.width = content.width + DelimiterSide(node.text[0], size) + DelimiterSide(node.text[1], size);
        // The minimum of 0.75 of the size above and 0.2 below keeps delimiters around short
        // content from shrinking. The extra 0.05 each way is the room they stretch over beyond the
        // content.
        node.ascent = std::max(content.ascent, 0.75 * size) + 0.05 * size;
        node.descent = std::max(content.descent, 0.2 * size) + 0.05 * size;
        break;
    }
    }
}

void Paint(const FormulaNode& node, QPainter& painter, double x, double baseline);

// Draws a delimiter character stretched to span top..bottom.
void PaintDelimiter(QPainter& painter, QChar c, double size, double x, double width, double top, double bottom)
{
    // The glyph's tight height is stretched vertically to the span, and the glyph is centred
    // horizontally in the width set aside for it. A glyph 10 pixels tall over a 25-pixel span has
    // a stretch of 2.5.
    const double pixels = size;
    const QRectF glyph = TightRect(QString(c), pixels, false);
    const double stretch = (bottom - top) / glyph.height();
    const double advance = QFontMetricsF(FormulaFont(pixels, false)).horizontalAdvance(QString(c));
    painter.save();
    painter.setFont(FormulaFont(pixels, false));
    // Because the scale applies after the translation, a glyph point at y lands at top −
    // stretch·glyph.top + stretch·y. So the glyph's tight top edge falls exactly on top.
    painter.translate(x + (width - advance) / 2, top - stretch * glyph.top());
    painter.scale(1, stretch);
    painter.drawText(QPointF(0, 0), QString(c));
    painter.restore();
}

void Paint(const FormulaNode& node, QPainter& painter, double x, double baseline)
{
    const double size = node.size;
    switch (node.kind) {
    case Kind::Text:
        painter.setFont(FormulaFont(size, node.italic));
        painter.drawText(QPointF(x, baseline), node.text);
        break;
    case Kind::Row:
        for (const FormulaNode& child : node.children) {
            Paint(child, painter, x, baseline);
            x += child.width;
        }
        break;
    case Kind::Fraction: {
        const FormulaNode& num = node.children[0];
        const FormulaNode& den = node.children[1];
        const double gap = 0.15 * size;
        // Screen y grows downward, so the bar sits the axis height above the baseline by
        // subtracting.
        const double bar = baseline - Axis(size);
        painter.save();
        painter.setPen(QPen(painter.pen().color(), std::max(1.0, 0.06 * size)));
        painter.drawLine(QPointF(x + 0.05 * size, bar), QPointF(x + node.width - 0.05 * size, bar));
        painter.restore();
        // These baselines put the numerator's lowest point one gap above the bar and the
        // denominator's highest point one gap below it. They mirror the ascent and descent
        // computed in Layout.
        Paint(num, painter, x + (node.width - num.width) / 2, bar - gap - num.descent);
        Paint(den, painter, x + (node.width - den.width) / 2, bar + gap + den.ascent);
        break;
    }
    case Kind::Scripts: {
        const FormulaNode& base = node.children[0];
        const FormulaNode& sup = node.children[1];
        const FormulaNode& sub = node.children[2];
        Paint(base, painter, x, baseline);
        const double scriptX = x + base.width + 0.03 * size;
        Paint(sup, painter, scriptX, baseline - std::max(0.42 * size, base.ascent - 0.3 * size));
        Paint(sub, painter, scriptX, baseline + std::max(0.2 * size, base.descent - 0.1 * size));
        break;
    }
    case Kind::Integral: {
        const FormulaNode& lower = node.children[0];
        const FormulaNode& upper = node.children[1];
        const double pixels = size * IntegralScale;
        const QRectF sign = TightRect(QStringLiteral("∫"), pixels, false);
        const double centre = baseline - Axis(size);
        // Choosing this baseline puts the middle of the sign's tight box on the axis.
        const double signBaseline = centre - (sign.top() + sign.bottom()) / 2;
        painter.setFont(FormulaFont(pixels, false));
        painter.drawText(QPointF(x, signBaseline), QStringLiteral("∫"));
        const double limitsX
            = x + QFontMetricsF(FormulaFont(pixels, false)).horizontalAdvance(QStringLiteral("∫")) + 0.05 * size;
        Paint(upper, painter, limitsX, signBaseline + sign.top() + 0.5 * upper.ascent);
        Paint(lower, painter, limitsX, signBaseline + sign.bottom() + 0.1 * size);
        break;
    }
    case Kind::Delimited: {
        const FormulaNode& content = node.children[0];
        // Each delimiter spans the node's full ascent and descent, including the 0.05 of the size
        // added in Layout.
        const double top = baseline - node.ascent;
        const double bottom = baseline + node.descent;
        const double open = DelimiterSide(node.text[0], size);
        PaintDelimiter(painter, node.text[0], size, x, open, top, bottom);
        Paint(content, painter, x + open, baseline);
        PaintDelimiter(painter, node.text[1], size, x + open + content.width, DelimiterSide(node.text[1], size), top,
                       bottom);
        break;
    }
    }
}

} // namespace

// The layout depends only on the markup and the base size, so it is done once, not per paint.
Formula::Formula(const QString& markup) : root_(std::make_unique<FormulaNode>(Parser(markup).parseRow(false)))
{
    // The tree is laid out at the base size only. paint scales the finished drawing instead of
    // laying it out again.
    Layout(*root_, BasePixels);
}
Formula::~Formula() = default;
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;

double Formula::fitScale(const QSizeF& box) const
{
    // An empty formula has zero width or height, so it gets a scale of 1, and paint then returns
    // on its empty rectangle.
    const double height = root_->ascent + root_->descent;
    if (root_->width <= 0 || height <= 0)
        return 1.0;
    // The scale only shrinks, never going above 1. The margin is taken on both sides horizontally
    // but only once vertically. Example: a formula 200 by 40 in a 150 by 60 box gives min(1,
    // 144/200, 57/40) = 0.72.
    return std::min({1.0, (box.width() - 2 * Margin) / root_->width, (box.height() - Margin) / height});
}

QRectF Formula::drawnRect(const QRectF& rect, double scale) const
{
    // The drawing is centred on rect. At a scale larger than fitScale's it can reach past rect.
    const QSizeF size(scale * root_->width, scale * (root_->ascent + root_->descent));
    return QRectF(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void Formula::paint(QPainter& painter, const QRectF& rect, const QColor& imageBack, double scale) const
{
    const QRectF drawn = drawnRect(rect, scale);
    if (drawn.isEmpty())
        return;
    // A fully transparent colour skips the fill. Otherwise the fill covers the drawing plus the
    // margin, clipped to rect.
    if (imageBack.alpha() > 0)
        painter.fillRect(drawn.adjusted(-Margin, -Margin, Margin, Margin).intersected(rect), imageBack);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The origin moves to the root's baseline at the drawing's left edge. The scale then applies
    // to everything Paint draws, fonts and pen widths included.
    painter.translate(drawn.left(), drawn.top() + scale * root_->ascent);
    painter.scale(scale, scale);
    Paint(*root_, painter, 0, 0);
    painter.restore();
}

} // namespace morvex
