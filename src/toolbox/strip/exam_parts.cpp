/*
 * Puts stored AutoText entries into the session's target document. An ordinary part goes in at the
 * selection, while the sealing line goes into the header of the current page, with the screen
 * frozen, and the header style is cleared afterwards. An entry that is not found is passed over
 * without a message.
 */
#include "toolbox/strip/exam_parts.h"

#include "toolbox/strip/exam_entries.h"
#include "toolbox/strip/page_presets.h"

namespace velquin::toolbox {
namespace {

void placeSealingLine(office::WordSession& session, const word::Selection& header) {
    const auto entry = session.findAutoTextEntry(sealingLineEntry);
    if (!entry)
        return;
    const word::ShapeRange shapes = entry->insert(header.range()).shapeRange();
    // The origins come before `setLeft`, because Word measures the left edge from whichever origin
    // is in force.
    attempt([&] { shapes.setRelativeHorizontalPosition(word::RelativeTo::Page); });
    attempt([&] { shapes.setRelativeVerticalPosition(word::RelativeTo::Page); });
    shapes.setLeft(sealingLineLeft);
}

void clearShading(const word::Shading& shading) {
    attempt([&] { shading.setTexture(word::Texture::None); });
    attempt([&] { shading.setForegroundPatternColor(word::Color::Automatic); });
    shading.setBackgroundPatternColor(word::Color::Automatic);
}

void clearBorders(const word::Borders& borders) {
    using enum word::BorderSide;
    // Each side has its own `attempt`, so that one refusal does not keep the other borders.
    for (const word::BorderSide side : {Left, Right, Top, Bottom})
        attempt([&] { borders.item(side).setLineStyle(word::BorderStyle::None); });
    attempt([&] { borders.setDistanceFromTop(1); });
    attempt([&] { borders.setDistanceFromLeft(4); });
    attempt([&] { borders.setDistanceFromBottom(1); });
    attempt([&] { borders.setDistanceFromRight(4); });
    borders.setShadow(false);
}

void clearHeaderStyle(const word::Document& document) {
    // The header style's name in a Chinese Word. If the lookup fails, the style is left as it was.
    const word::Style style = document.styles().item("页眉");
    // Otherwise Word could write formatting done by hand in one header back into the style.
    attempt([&] { style.setAutomaticallyUpdate(false); });
    const word::ParagraphFormat format = style.paragraphFormat();
    // The outer `attempt` is for the bare last step of `clearShading`; the borders are cleared
    // even if that fails.
    attempt([&] { clearShading(format.shading()); });
    clearBorders(format.borders());
}

} // namespace

void insertExamPart(office::WordSession& session, const QString& entryName) {
    if (const auto entry = session.findAutoTextEntry(entryName))
        entry->insert(session.targetDocument().activeWindow().selection().range());
}

void insertSealingLine(office::WordSession& session) {
    const word::Document document = session.targetDocument();
    workUnseen(document, [&] {
        // A line that cannot be placed does not keep the header style from being cleared.
        attempt([&] {
            editPageFooter(
                document.activeWindow(), word::SeekView::CurrentPageHeader,
                [&](const word::Selection& header) { placeSealingLine(session, header); });
        });
        clearHeaderStyle(document);
    });
}

} // namespace velquin::toolbox
