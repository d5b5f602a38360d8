/*
 * Finds and replaces plain text in a range's story, and splits a range into its paragraphs. A
 * caller sets the search text, the replacement and the wrapping first; Execute then collects the
 * matches and either moves the shared range onto one of them or replaces them all. Paragraphs are
 * worked out from the range again at each call, so they follow its moves.
 */
#include "standin/word/served_text.h"

#include "standin/word/field.h"

#include <ranges>

namespace velquin::standin {
namespace {

// Each code becomes a single character, so "a^pb" is three characters long. Other codes stay as
// they are written.
QString decoded(const Value& text) {
    return text.toString()
        .replace("^l", QChar(mark::lineBreak))
        .replace("^p", QChar(mark::paragraph));
}

// Writes into a string it shares with the ServedFind, so text set here reaches the search even if
// this object was fetched long before Execute.
struct ServedReplacement : ServedPart<Document> {
    ServedReplacement(Document& document, const std::shared_ptr<QString>& text)
        : ServedPart(document) {
        property("Text", {}, [text](const Value& value) { *text = decoded(value); });
    }
};

struct ServedParagraph : ServedRangePart {
    explicit ServedParagraph(std::shared_ptr<TextRange> text) : ServedRangePart(std::move(text)) {
        property("Range", [this] { return serveRange(range()); });
    }
};

} // namespace

ServedFind::ServedFind(std::shared_ptr<TextRange> range) : ServedRangePart(std::move(range)) {
    property("Text", {}, [this](const Value& text) { text_ = decoded(text); });
    property("Replacement",
             [this] { return std::make_shared<ServedReplacement>(owner(), replacement_); });
    property("Wrap", {}, [this](const Value& wrap) {
        wrap_ = oneOf(wrap, {word::FindWrap::Stop, word::FindWrap::Continue});
    });
    // These options have one possible value each, True here and False in the next loop. Setting it
    // is checked and changes nothing.
    for (const char* option : {"Forward", "MatchByte"})
        property(option, {}, [](const Value& on) { within(on.toBool(), true, true); });
    for (const char* option : {"Format", "MatchCase", "MatchWholeWord", "MatchWildcards",
                               "MatchSoundsLike", "MatchAllWordForms"})
        property(option, {}, [](const Value& on) { within(on.toBool(), false, false); });
    function("Execute", {"Replace"}, [this](const Arguments& arguments) {
        using enum word::Replace;
        return execute(oneOf(arguments.value("Replace", None), {None, All}));
    });
}

std::vector<Span> ServedFind::matches() const {
    const Story& story = *range().story();
    const Span own = range().span();
    // An insertion point searches from itself to the end of the story, a longer range only within
    // itself. Continue overrides both.
    Span searched = own.isEmpty() ? Span{own.start, story.size()} : own;
    if (wrap_ == word::FindWrap::Continue)
        searched = story.whole();

    // An index into this string has to be the same as the position in the story, since `start` is
    // used for both.
    const QString text = rawText(story.text());
    const std::vector<bool> hidden = hiddenByFields(story.text());
    const int length = static_cast<int>(text_.size());
    std::vector<Span> found;
    // An empty search text finds nothing, and a match has to end within the searched span.
    for (int start = searched.start; length > 0 && start + length <= searched.end; ++start) {
        if (!hidden[start] &&
            QStringView(text).sliced(start).startsWith(text_, Qt::CaseInsensitive)) {
            found.push_back({start, start + length});
            // Goes on after the match, so that matches never overlap: "aa" in "aaaa" gives {0, 2}
            // and {2, 4}, not {1, 3}.
            start += length - 1;
        }
    }
    return found;
}

bool ServedFind::execute(word::Replace replace) const {
    const std::vector<Span> found = matches();
    if (found.empty())
        return false;
    if (replace == word::Replace::None) {
        // Takes the first match at or after the start of the range, or else goes round to the
        // first one of all. With matches at 3 and 20, a start of 10 leads to 20 and a start of 25
        // to 3.
        const auto next = std::ranges::lower_bound(found, range().span().start, {}, &Span::start);
        range().setSpan(next == found.end() ? found.front() : *next);
        return true;
    }
    Story& story = *range().story();
    // From the last match to the first, because a replacement of another length shifts all that
    // follows it and would make the later spans wrong.
    for (const Span match : found | std::views::reverse) {
        // The paragraph's format is read from its last character and the character format from the
        // first one of the match, both before the match is replaced.
        const ParagraphFormat paragraph = story[story.paragraphAt(match.start).end - 1].paragraph;
        story.replace(match, toFragment(*replacement_, story[match.start].format, paragraph));
    }
    owner().markChanged();
    return true;
}

ServedParagraphs::ServedParagraphs(std::shared_ptr<TextRange> range)
    : ServedRangePart(std::move(range)) {
    property("Count", [this] { return static_cast<int>(spans().size()); });
    function("Item", {"Index"}, [this](const Arguments& arguments) {
        return serve(itemAt(spans(), arguments["Index"]));
    });
}

office::Array ServedParagraphs::enumerate() {
    requireAlive();
    office::Array paragraphs;
    for (const Span span : spans())
        paragraphs.push_back(serve(span));
    return paragraphs;
}

// Always gives at least one paragraph, even for an insertion point. With paragraphs {0, 5}, {5,
// 12} and {12, 20}, the range {3, 12} gives the first two, as it ends where the third begins.
std::vector<Span> ServedParagraphs::spans() const {
    const Story& story = *range().story();
    std::vector<Span> spans{story.paragraphAt(range().span().start)};
    while (spans.back().end < range().span().end)
        spans.push_back(story.paragraphAt(spans.back().end));
    return spans;
}

// Each paragraph gets a TextRange of its own, apart from the range of the collection.
Value ServedParagraphs::serve(Span paragraph) const {
    return std::make_shared<ServedParagraph>(
        std::make_shared<TextRange>(owner(), range().story(), paragraph));
}

} // namespace velquin::standin
