/*
 * Turns the code of an EQ field into one box by recursive descent. A sequence gathers characters,
 * nested fields and switches in a row; a switch reads its options, then its arguments as further
 * sequences, and has setSwitch arrange them. A single flag records failure and ends the loops, and
 * the reader then shows the error text instead of its formula.
 */
#include "standin/word/equation.h"

#include "standin/word/equation_forms.h"

namespace velquin::standin {
namespace {

// Counts nested fields and nested switches together, since both deepen the recursion.
constexpr int deepestNesting = 64;

/// Reads one field's code from left to right and sets it on the way.
class EquationReader {
public:
    EquationReader(const Fragment& text, const Field& field, int depth)
        : text_(text), position_(field.code().start), end_(field.code().end), depth_(depth) {}

    Box read() {
        CharacterFormat format = text_[position_].format;
        // Trailing blanks would otherwise be set as characters and widen the formula.
        while (end_ > position_ && text_[end_ - 1].code == u' ')
            --end_;
        skipBlanks();
        take(2); // "EQ"
        skipBlanks();
        const Box formula = sequence(false);
        // Only the error message uses this format; the formula's characters have their own.
        format.bold = true;
        return failed_ ? textBox("错误!", format) : formula;
    }

private:
    // Past the end this is a null character, which matches nothing that is looked for, so loops
    // stop there.
    QChar peek(int ahead = 0) const {
        return position_ + ahead < end_ ? QChar(text_[position_ + ahead].code) : QChar();
    }

    QString take(int count) {
        count = std::min(count, end_ - position_);
        return rawText(text_.mid(std::exchange(position_, position_ + count), count));
    }

    // Moves on only if the character matches; the call of take() is there for that effect.
    bool accept(QChar expected) { return peek() == expected && !take(1).isEmpty(); }

    void skipBlanks() {
        while (accept(' ')) {
        }
    }

    Box sequence(bool isArgument) {
        std::vector<Box> boxes;
        int parentheses = 0;
        while (position_ < end_ && !failed_) {
            const QChar next = peek();
            // The comma or parenthesis is left for formulaSwitch to read. Inner parentheses are
            // counted, so in "f(x,y),z" the first argument is "f(x,y)".
            if (isArgument && parentheses == 0 && (next == ',' || next == ')'))
                break;
            parentheses += (next == '(') - (next == ')');
            if (next == mark::fieldBegin)
                boxes.push_back(nestedField());
            else if (next == '\\' && peek(1) == '*')
                skipFormatSwitch();
            else if (accept('\\') && peek().isLetter())
                boxes.push_back(formulaSwitch());
            else if (position_ < end_)
                boxes.push_back(characterBox(text_, position_++));
        }
        return row(std::move(boxes));
    }

    Box nestedField() {
        const Field field = fieldFrom(text_, position_);
        position_ = field.end + 1;
        if (fieldKind(text_, field) != "EQ")
            return rowOf(text_.mid(field.result().start, field.result().length()));
        // Too deep a nesting fails this reader as well. Any other error in the inner field stays
        // there and shows as its own message within this formula.
        failed_ = depth_ >= deepestNesting;
        return failed_ ? Box{} : EquationReader(text_, field, depth_ + 1).read();
    }

    /// Such as \* jc2, which only Word's dialogs read.
    void skipFormatSwitch() {
        take(2);
        skipBlanks();
        const QChar closing = accept('"') ? '"' : ' ';
        while (position_ < end_ && !accept(closing))
            ++position_;
        skipBlanks();
    }

    QString optionValue() {
        // A backslash before anything but a letter escapes the value, so \bc\[ gives "[". Before a
        // letter it starts the next option: in \a\al\co2(x,y), "al" gets an empty value and "co"
        // gets "2".
        if (peek() == '\\' && !peek(1).isLetter())
            return take(2).mid(1);
        skipBlanks();
        QString number;
        while (peek().isDigit() || peek() == '-')
            number += take(1);
        skipBlanks();
        return number;
    }

    Box formulaSwitch() {
        EquationSwitch form{.letter = peek().toLower(), .format = text_[position_].format};
        // Signs that the switch adds are not set as superscript or subscript, even if its letter
        // is.
        form.format.script = richtext::Script::Normal;
        take(1);
        skipBlanks();
        while (accept('\\')) {
            const QString name = take(2).toLower();
            form.options[name] = optionValue();
            skipBlanks();
        }
        failed_ = !accept('(') || depth_ >= deepestNesting;
        ++depth_;
        // At least one argument is read after the parenthesis, though it may be an empty box. The
        // forms rely on this when they take the first argument or the widest.
        for (bool more = !failed_; more; more = !failed_ && accept(','))
            form.arguments.push_back(sequence(true));
        --depth_;
        // A missing closing parenthesis and a switch that setSwitch refuses fail alike.
        const auto box = !failed_ && accept(')') ? setSwitch(form) : std::nullopt;
        failed_ = !box;
        return box.value_or(Box{});
    }

    const Fragment& text_;
    int position_;
    int end_;
    int depth_;
    bool failed_ = false;
};

} // namespace

Box equationBox(const Fragment& text, const Field& field) {
    return EquationReader(text, field, 0).read();
}

} // namespace velquin::standin
