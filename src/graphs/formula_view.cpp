/*
 * Lays out a name and a formula in one row and paints it centred in the widget. Each paint event
 * builds a fresh layout from the stored name and terms: texts and fraction bars are placed one
 * after another on a base line that starts at x = 0. The running width is the place of the next
 * piece and, at the end, the total. Painting comes last because centring needs that total.
 */
#include "graphs/formula_view.h"

#include "richtext/fonts.h"
#include "richtext/notation.h"
#include "widgets/look.h"

#include <QPainter>
#include <QRegularExpression>

namespace velquin::graphs {
namespace {

using richtext::Script;

// Shares of the font's size. Heights are above the base line.
constexpr double scriptSize = 0.7;
constexpr double superscriptHeight = 0.38;
constexpr double subscriptHeight = -0.2;
constexpr double barHeight = 0.28;
constexpr double numeratorHeight = 0.62;
constexpr double denominatorHeight = -0.78;
constexpr double barOverhang = 0.12;
constexpr double gapAfterName = 0.7;
constexpr double wholeHeight = 2.7;

/// Text and fraction bars, laid out to the right from the start of a base line.
class Setting {
public:
    explicit Setting(double em) : em_(em) {}

    double width() const { return width_; }

    // Painter coordinates grow downward, so a height above the base line becomes a negative y.
    void addText(const QString& text, const QFont& font, double height = 0) {
        texts_.push_back({{width_, -height * em_}, text, font});
        width_ += QFontMetricsF(font).horizontalAdvance(text);
    }

    void addSpace(double share) { width_ += share * em_; }

    void addTerm(const Term& term) {
        if (term.denominator.isEmpty()) {
            addNotation(term.text, 0);
            return;
        }
        // Both parts are measured first so that each can be centred on the bar. With em 20 and
        // widths 10 and 30, the bar is 30 + 2 * 0.12 * 20 = 34.8 long; the numerator starts 12.4
        // and the denominator 2.4 after the start.
        const double upper = widthOf(term.text);
        const double lower = widthOf(term.denominator);
        const double start = width_;
        const double bar = std::max(upper, lower) + 2 * barOverhang * em_;
        width_ = start + (bar - upper) / 2;
        addNotation(term.text, numeratorHeight);
        width_ = start + (bar - lower) / 2;
        addNotation(term.denominator, denominatorHeight);
        // The end must lie past the whole bar before the bar and the next term use it.
        width_ = start + bar;
        bars_.append({start, -barHeight * em_, width_, -barHeight * em_});
    }

    void paint(QPainter& painter) const {
        for (const auto& [position, text, font] : texts_) {
            painter.setFont(font);
            painter.drawText(position, text);
        }
        painter.drawLines(bars_);
    }

private:
    struct Text {
        QPointF position;
        QString text;
        QFont font;
    };

    // Uses a throwaway setting, so that measuring splits the text and picks fonts just as drawing
    // does.
    double widthOf(const QString& notation) const {
        Setting alone(em_);
        alone.addNotation(notation, 0);
        return alone.width();
    }

    void addNotation(const QString& notation, double height) {
        // Three letters in a row name a function; any other letter is a variable.
        static const QRegularExpression token(R"([a-z]{3}|(?<variable>\p{L})|.)");
        for (const richtext::Run& run : richtext::fromNotation(notation).runs()) {
            const Script script = run.format.script;
            // Adds to the caller's height: a superscript in a numerator sits at 0.62 + 0.38 = 1
            // em.
            const double shift = script == Script::Superscript ? superscriptHeight
                                 : script == Script::Subscript ? subscriptHeight
                                                               : 0;
            QFont font(richtext::fontFamilies("Times New Roman"));
            font.setPixelSize(qRound(script == Script::Normal ? em_ : em_ * scriptSize));
            for (const QRegularExpressionMatch& match : token.globalMatch(run.text)) {
                // The pieces of a run share this font, so italics are set for each: "sinx" gives
                // an upright "sin" and an italic "x".
                font.setItalic(match.hasCaptured(u"variable"));
                addText(match.captured(), font, height + shift);
            }
        }
    }

    double em_;
    double width_ = 0;
    std::vector<Text> texts_;
    QList<QLineF> bars_;
};

} // namespace

void FormulaView::setFormula(const QString& name, const Formula& formula) {
    name_ = name;
    formula_ = formula;
    setAccessibleName(name);
    update();
}

QSize FormulaView::sizeHint() const {
    // fontInfo() gives pixels even for a font set in points, where font().pixelSize() is -1.
    return {0, qRound(wholeHeight * fontInfo().pixelSize())};
}

void FormulaView::paintEvent(QPaintEvent*) {
    const double em = fontInfo().pixelSize();
    Setting setting(em);
    setting.addText(name_, font());
    setting.addSpace(gapAfterName);
    for (const Term& term : formula_)
        setting.addTerm(term);

    QPainter painter(this);
    painter.setPen(widgets::colors::blue);
    painter.translate(qRound((width() - setting.width()) / 2), qRound(height() / 2.0 + em / 3));
    setting.paint(painter);
}

} // namespace velquin::graphs
