/*
 * Cuts RTF bytes into tokens, using one view of what is left that shrinks from the front as pieces
 * are taken. A call to next() tries text first, so what remains is then the end, a brace or a
 * control word. Malformed input is not rejected but cut as far as it goes, and End repeats once
 * the bytes run out.
 */
#include "richtext/rtf_tokenizer.h"

#include <algorithm>
#include <charconv>

namespace velquin::richtext {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView rtf) : rest_(rtf.data(), size_t(rtf.size())) {}

RtfToken RtfTokenizer::next() {
    using enum RtfToken::Kind;
    if (QByteArray text = takeText(); !text.isEmpty())
        return {.kind = Text, .bytes = std::move(text)};
    if (rest_.empty())
        return {};
    if (const char brace = rest_.front(); brace != '\\') {
        rest_.remove_prefix(1);
        return {.kind = brace == '{' ? GroupStart : GroupEnd};
    }

    RtfWord word = takeWord();
    // In "{\*\generator x}" the word returned is generator, marked ignorable. If no word follows
    // \*, the "*" itself carries the mark.
    if (word.name == "*") {
        skipLineEnds();
        if (rest_.starts_with('\\'))
            word = takeWord();
        word.ignorable = true;
    }
    if (word.name != "bin")
        return {.kind = Word, .word = word};

    // Raw data may contain braces and backslashes, so it is taken by count. substr shortens a
    // count that runs past the end, and a negative one becomes 0.
    const std::string_view data = rest_.substr(0, size_t(std::max(word.value(), 0)));
    rest_.remove_prefix(data.size());
    return {.kind = Binary, .bytes = QByteArray(data.data(), qsizetype(data.size()))};
}

// Escaped and plain bytes go into one token, because a double-byte character may be half of each.
QByteArray RtfTokenizer::takeText() {
    QByteArray text;
    while (!rest_.empty() && rest_.front() != '{' && rest_.front() != '}') {
        size_t length = 1;
        if (const char c = rest_.front(); c != '\\') {
            if (!isLineEnd(c) && c != '\0')
                text += c;
        } else if (rest_.starts_with("\\'")) {
            const std::string_view digits = rest_.substr(2, 2);
            unsigned char byte = 0;
            const char* end =
                std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
            if (byte != 0)
                text += char(byte);
            // 4 with both digits present. Otherwise only what is valid goes: \'5g consumes three
            // characters, and \'zz two, which leaves "zz" as text.
            length = size_t(end - rest_.data());
        } else if (rest_.size() > 1 && (rest_[1] == '\\' || rest_[1] == '{' || rest_[1] == '}')) {
            text += rest_[1];
            length = 2;
        } else {
            break;
        }
        rest_.remove_prefix(length);
    }
    return text;
}

RtfWord RtfTokenizer::takeWord() {
    rest_.remove_prefix(1);
    const auto letters = size_t(std::ranges::find_if_not(rest_, isLetter) - rest_.begin());
    // A symbol takes one character, and a backslash at the very end gives an empty name.
    RtfWord word{.name = rest_.substr(0, std::max<size_t>(letters, 1))};
    rest_.remove_prefix(word.name.size());
    if (letters > 0) {
        word.parameter = takeParameter();
        // Just one blank belongs to the word; a second one is text.
        if (rest_.starts_with(' '))
            rest_.remove_prefix(1);
    } else if (!word.name.empty() && isLineEnd(word.name.front())) {
        word.name = "par";
    }
    return word;
}

std::optional<int> RtfTokenizer::takeParameter() {
    int value = 0; // Stays so if the number is out of range.
    // A '-' without digits parses as nothing and is left behind as text.
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
    if (end == rest_.data())
        return std::nullopt;
    rest_.remove_prefix(size_t(end - rest_.data()));
    return value;
}

void RtfTokenizer::skipLineEnds() {
    while (!rest_.empty() && isLineEnd(rest_.front()))
        rest_.remove_prefix(1);
}

} // namespace velquin::richtext
