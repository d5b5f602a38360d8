#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string_view>

namespace velquin::richtext {

/// A control word such as `\fs24`, or a control symbol such as `\~`.
struct RtfWord {
    std::string_view name; ///< Points into the document.
    std::optional<int> parameter;
    bool ignorable = false; ///< It follows `\*`: a reader that does not know it skips its group.

    int value() const { return parameter.value_or(0); }
    /// For switches: `\b` and `\b1` are on, `\b0` is off.
    bool isOn() const { return parameter != 0; }
};

struct RtfToken {
    enum class Kind { End, GroupStart, GroupEnd, Word, Text, Binary };

    Kind kind = Kind::End;
    RtfWord word;
    QByteArray bytes; ///< Of text, unescaped but still in its code page, or of `\bin` data.
};

/// Splits RTF into tokens. Any bytes will do; they must outlive the tokenizer.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView rtf = {});

    RtfToken next();

private:
    QByteArray takeText();
    RtfWord takeWord();
    std::optional<int> takeParameter();
    void skipLineEnds();

    std::string_view rest_;
};

} // namespace velquin::richtext
