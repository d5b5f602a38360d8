/*
 * Puts a term and then a shortcut into the input line through its target: the term replaces the
 * selected "b" and keeps its subscript, while the shortcut goes in as its literal source text.
 */
#include "richtext/notation.h"
#include "slides/slide_term_target.h"
#include "widgets/rich_box.h"

#include <gtest/gtest.h>

namespace velquin::slides {
namespace {

TEST(SlideTerms, GoInPlaceOfTheLinesSelectionAndAShortcutAsPlainText) {
    widgets::RichBox line("txtInput");
    line.setContent(richtext::RichText(u"abc"));
    line.select(1, 1);
    SlideTermTarget target(line);
    target.putTerm(richtext::fromNotation(u"H_{2}O"));
    EXPECT_EQ(richtext::toNotation(line.content()), "aH_{2}Oc");

    target.putShortcut(R"({\rtf1 x})", richtext::fromNotation(u"CO_{2}"));
    EXPECT_EQ(line.toPlainText(), R"(aH2O{\rtf1 x}c)");
}

} // namespace
} // namespace velquin::slides
