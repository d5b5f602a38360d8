#include "toolbox/strip/clean_ups.h"

#include "office/word_options.h"

#include <QCoreApplication>

#include <ranges>

namespace velquin::toolbox {
namespace {

constexpr int longestReversal = 32767;

auto keepCaret(const word::Selection& selection) {
    return Restore([selection, start = selection.start()] { selection.setRange(start, start); });
}

void replaceAll(const word::Selection& selection, const QString& findText,
                const QString& replaceText) {
    const word::Find find = selection.find();
    find.prepare(findText, word::FindWrap::Continue);
    find.replacement().setText(replaceText);
    find.execute(word::Replace::All);
}

/// Deletes a paragraph that is only blanks and its mark, and else the blanks at its start.
void trimParagraph(const word::Range& paragraph) {
    const QString text = paragraph.text();
    int blanks = 0;
    while (blanks < text.size() && text[blanks] == u' ')
        ++blanks;
    const bool looksEmpty = text.sliced(blanks) == u"\r";
    if (!looksEmpty && blanks == 0)
        return;

    // The text shows neither an equation nor the anchor of a shape.
    const int start = paragraph.start();
    if (looksEmpty && paragraph.end() - start == text.size() && paragraph.shapeRange().count() == 0)
        return paragraph.remove();
    paragraph.setRange(start, start + blanks);
    if (blanks > 0 && paragraph.text() == text.first(blanks))
        paragraph.remove();
}

/// False if there is nothing to reverse.
bool selectTextToReverse(const word::Selection& selection) {
    const word::SelectionType type = selection.type();
    if (type == word::SelectionType::Normal)
        return true;
    if (selection.information(word::Information::FrameIsSelected) == 0)
        return false;
    if (type == word::SelectionType::Shape)
        selection.shapeRange().item(1).textFrame().textRange().select();
    else
        selection.wholeStory();
    return true;
}

/// Word would take a lone letter for a word, and add or remove blanks around it.
auto suspendSmartCutPaste(const word::Application& application) {
    const word::Options options(application);
    const bool wasOn = options.smartCutPaste();
    options.setSmartCutPaste(false);
    return Restore([options, wasOn] { options.setSmartCutPaste(wasOn); });
}

} // namespace

void replaceAllInDocument(const word::Selection& selection, const QString& findText,
                          const QString& replaceText) {
    const auto caret = keepCaret(selection);
    replaceAll(selection, findText, replaceText);
}

void unlinkAllFields(const word::Selection& selection) {
    const auto caret = keepCaret(selection);
    selection.wholeStory();
    selection.fields().unlink();
}

void deleteEmptyLines(const word::Document& document, const word::Selection& selection) {
    const auto caret = keepCaret(selection);
    attempt([&] { replaceAll(selection, " ", {}); });
    // The windows may repaint, but no click may close one under our feet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const std::vector<word::Paragraph> paragraphs = document.paragraphs().items();
    for (const word::Paragraph& paragraph : paragraphs | std::views::reverse)
        attempt([&] { trimParagraph(paragraph.range()); });
}

void reverseSelectedText(const word::Selection& selection, const word::Application& application) {
    if (!selectTextToReverse(selection))
        return;
    const int start = selection.start();
    int end = std::min(selection.end(), selection.paragraphs().item(1).range().end() - 1);
    const auto caret = keepCaret(selection);
    if (end - start > longestReversal)
        return;

    const auto plainPasting = suspendSmartCutPaste(application);
    // The first character of what is still unreversed goes behind the rest of that.
    while (true) {
        selection.setRange(start, start);
        selection.moveRight(1, word::Movement::Extend);
        const int length = selection.end() - start;
        if (length <= 0 || start + length >= end)
            return;
        selection.cut();
        end -= length;
        const auto putBack = [&] {
            selection.setRange(end, end);
            selection.paste();
        };
        if (!attempt(putBack))
            putBack();
    }
}

} // namespace velquin::toolbox
