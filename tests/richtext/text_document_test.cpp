/*
 * Moves rich text into a QTextDocument and back, and checks which fonts stand in for missing ones.
 * insertRichText() writes at a cursor, replacing its selection, while richTextOf() and
 * selectedRichText() read back. Positions must agree between both forms, because ranges are passed
 * across unchanged.
 */
#include "richtext/fonts.h"
#include "richtext/text_document.h"
#include "samples.h"
#include "support/printers.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace velquin::richtext {
namespace {

TEST(TextDocument, HoldsRichTextAtTheSamePositions) {
    const RichText text = sampleText();
    QTextDocument document;
    QTextCursor cursor(&document);
    insertRichText(cursor, text);
    EXPECT_EQ(richTextOf(document), text);
    // The last windows reach past the end of the text, so both sides have to cut them off alike.
    // Others begin or end inside the surrogate pair of 𠀀, as document positions count UTF-16
    // units.
    for (int start = 0; start < text.size(); ++start)
        EXPECT_EQ(richTextOf(document, start, start + 3), text.mid(start, 3)) << start;
}

TEST(TextDocument, ReplacingTheSelectionIsOneStepToUndo) {
    QTextDocument document("abc");
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    EXPECT_EQ(selectedRichText(cursor), RichText(u"b"));
    insertRichText(cursor, fromNotation(u"H_{2}"));
    EXPECT_EQ(richTextOf(document), fromNotation(u"aH_{2}c"));
    // Removing b and inserting the two differently formatted pieces must form one edit block;
    // otherwise a single undo() would stop halfway.
    document.undo();
    EXPECT_EQ(document.toPlainText(), "abc");
}

TEST(Fonts, AMissingFontIsShownInOneOfItsKind) {
    if (QFontDatabase::hasFamily("SimSun") || QFontDatabase::hasFamily("Times New Roman"))
        GTEST_SKIP() << "The fonts are not missing here.";
    // The kind has to hold across scripts: a Chinese character under Times New Roman still goes to
    // a serif face, not to the sans one that stands in for 黑体.
    const char* cases[][3] = {{"宋体", "水", "Noto Serif CJK SC"},
                              {"宋体", "H", "Noto Serif CJK SC"},
                              {"黑体", "水", "Noto Sans CJK SC"},
                              {"Times New Roman", "H", "Liberation Serif"},
                              {"Times New Roman", "水", "Noto Serif CJK SC"}};
    for (const auto& [name, text, family] : cases) {
        QTextLayout layout(text, fontOf({.fontName = name}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // value(0) gives an empty run when nothing was laid out, so the name comparison fails
        // instead of an index out of range.
        EXPECT_EQ(layout.glyphRuns().value(0).rawFont().familyName(), family) << name << text;
    }
}

} // namespace
} // namespace velquin::richtext
