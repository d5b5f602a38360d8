#include "richtext/rtf.h"
#include "word_test.h"

#include <QRegularExpression>

namespace velquin::standin {
namespace {

using WordText = StandinWordTest;
using word::Movement;
using word::Unit;

TEST_F(WordText, EditsAndMovesAsWordDoes) {
    const QString file = folder.writeScratch(store::Scratch::RichText,
                                             richtext::writeRtf(richtext::RichText(u"文件")));
    // In these cases a line break given as "\r\n" makes one paragraph, and a character of two
    // UTF-16 units goes in one backspace. From a selection the first step only collapses it, so
    // moving right by 2 from «a» ends after b. Extending works from a fixed end: 2 left and 1
    // right from after b selects b alone. Moves and ranges beyond the text stop at its end.
    const struct {
        QString before;
        std::function<void()> step;
        QString after;
    } cases[] = {
        {"a«b»c", [&] { selection.setText("xy"); }, "a«xy»c"},
        {"a«b»c", [&] { selection.typeText("x\r\ny"); }, "ax\ny|c"},
        {"a|c", [&] { selection.insertFile(file); }, "a文件\n|c"},
        {"a|c", [&] { selection.range().setText("b"); }, "a|bc"},
        {"a|c", [&] { selection.remove(); }, "a|"},
        {"ac|", [&] { selection.remove(); }, "ac|"},
        {"|ac", [&] { selection.typeBackspace(); }, "|ac"},
        {"a𠀀|", [&] { selection.typeBackspace(); }, "a|"},
        {"a\nb", [&] { selection.wholeStory(), selection.remove(); }, "|"},
        {"a«bc»d", [&] { selection.moveLeft(1); }, "a|bcd"},
        {"«a»bcd", [&] { selection.moveRight(2); }, "ab|cd"},
        {"a|b", [&] { selection.moveRight(9); }, "ab|"},
        {"ab|c",
         [&] { selection.moveLeft(2, Movement::Extend), selection.moveRight(1, Movement::Extend); },
         "a«b»c"},
        {"a\nb|c\nd",
         [&] { selection.endKey(Unit::Line), selection.homeKey(Unit::Line, Movement::Extend); },
         "a\n«bc»\nd"},
        {"a|b", [&] { selection.setRange(7, 9); }, "ab|"},
    };
    // The body is set anew for each case, so none depends on the one before.
    for (const auto& [before, step, after] : cases) {
        setBody(before);
        step();
        EXPECT_EQ(bodyWithSelection(), after) << before.toStdString();
    }
}

TEST_F(WordText, InsertsAFileOnlyIfToldNotToAskAndWithOrWithoutItsLastMark) {
    const QString file = folder.writeScratch(store::Scratch::RichText,
                                             richtext::writeRtf(richtext::RichText(u"文件")));
    // Passes named arguments straight on, so that ConfirmConversions can be left out.
    const auto insert = [&](std::vector<office::NamedValue> named) {
        office::Value(selection).toObject()->invoke(
            {.member = "InsertFile", .positional = {file}, .named = std::move(named)});
    };
    setBody("a|c");
    EXPECT_THROW(insert({}), office::Error);
    EXPECT_THROW(insert({{"ConfirmConversions", true}}), office::Error);
    EXPECT_THROW(insert({{"ConfirmConversions", false}, {"Range", "start"}}), office::Error);
    // The three refused calls must not have touched the text or the caret.
    EXPECT_EQ(bodyWithSelection(), "a|c");

    standinOffice.leeway().insertedFileDropsFinalMark = true;
    // With this leeway the paragraph mark at the end of the file stays out, so "c" follows in the
    // same paragraph; without it the result would be "a文件\nc".
    insert({{"ConfirmConversions", false}});
    EXPECT_EQ(body(), "a文件c");
}

TEST_F(WordText, RangesFollowTheirTextButDoNotGrowAtTheirEnd) {
    setBody("甲a/b乙");
    // Covers "a/b". The replacement inside makes it one longer, so it ends at 5. The text put in
    // at 5 stays outside, and removing the first character moves the range to 0 to 4.
    const word::Range range = document.range(1, 4);
    document.range(2, 3).setText(",,");
    document.range(5, 5).setText(")");
    document.range(0, 1).remove();
    EXPECT_EQ(range.text(), "a,,b");
    // Adding through the range itself does extend it, unlike text inserted by another range at its
    // end.
    range.insertAfter("c");
    EXPECT_EQ(range.text(), "a,,bc");
    document.content().remove();
    EXPECT_EQ(range.end(), 0);
    EXPECT_EQ(document.content().text(), "\r");
    // The emptied document still has its last paragraph mark, a length of 1, so 2 is out of range.
    EXPECT_THROW(document.range(0, 2), office::Error);
}

TEST_F(WordText, AFormatSetAtTheCaretHoldsForWhatIsTypedThereOnly) {
    setBody("H|O");
    // With nothing selected the format waits at the caret. It holds for both characters typed
    // next.
    selection.font().setSubscript(true);
    selection.typeText("2");
    selection.typeText("3");
    selection.font().setSize(20);
    // Moving away drops the size of 20 before anything is typed with it, which is why the whole
    // text still reports 10.5.
    selection.moveRight(1);
    selection.typeText("!");
    EXPECT_EQ(body(), "H_{23}O!");
    EXPECT_EQ(document.content().font().size(), 10.5);

    document.range(0, 1).font().setSize(14);
    // Word's value for a property that differs within the range, here 14 for the first character
    // and 10.5 for the rest.
    EXPECT_EQ(document.content().font().size(), 9999999);
    EXPECT_THROW(selection.font().setSize(0), office::Error);
}

TEST_F(WordText, AFieldIsMadeFromTheSelectionAndCountsItsMarks) {
    setBody("甲«a,b)»乙");
    application.insertFieldChars();
    EXPECT_EQ(fieldCodes(), QStringList{" a,b) "});
    // The character in front, the field's begin mark and the space after it count one each, so the
    // caret is at 3, before the former selection.
    EXPECT_EQ(selection.start(), 3);
    selection.typeBackspace();
    selection.typeText(R"(EQ \F()");
    selection.fields().toggleShowCodes();
    // With the codes hidden, one step passes over the rest of the field.
    selection.moveRight(1);
    EXPECT_EQ(bodyWithSelection(), R"(甲{EQ \F(a,b)}|乙)");
    // One for the character in front, two for the field's marks, ten for the code and one for the
    // space behind it make 14. Positions count the code even where the text leaves it out.
    EXPECT_EQ(selection.start(), 14);
    EXPECT_EQ(document.content().text(), "甲乙\r");

    // The first backspace after a field selects it and the second deletes it, so a whole formula
    // is not lost to one key.
    selection.typeBackspace();
    EXPECT_EQ(bodyWithSelection(), R"(甲«{EQ \F(a,b)}»乙)");
    selection.typeBackspace();
    EXPECT_EQ(bodyWithSelection(), "甲|乙");

    standinOffice.leeway().runRefusesCommands = true;
    EXPECT_THROW(application.insertFieldChars(), office::Error);
}

TEST_F(WordText, FieldsAreAddedWithTheArgumentsThatWordDocuments) {
    // Straight to the served object, so that any argument can be left out or be wrong.
    const auto add = [this](std::vector<office::Value> positional,
                            std::vector<office::NamedValue> named = {}) {
        office::Value(selection.fields())
            .toObject()
            ->invoke({.member = "Add", .positional = std::move(positional), .named = named});
    };
    // Without the last argument the code gets the switch that keeps formatting; false leaves it
    // off. With neither type nor text, just the two spaces that surround a code remain.
    const std::tuple<std::vector<office::Value>, std::vector<office::NamedValue>, QString>
        accepted[] = {
            {{}, {{"Text", "PAGE"}}, R"( PAGE \* MERGEFORMAT )"},
            {{word::FieldType::Empty, "EQ x", false}, {}, " EQ x "},
            {{office::Value(), office::Value(), false}, {}, "  "},
        };
    // The entry is copied because the range is put in front of its arguments. The range comes from
    // the body just set, as the one of the round before is out of date.
    for (auto [after, named, code] : accepted) {
        setBody("甲«乙»丙");
        after.insert(after.begin(), selection.range());
        add(after, named);
        EXPECT_EQ(fieldCodes(), QStringList{code});
        EXPECT_EQ(body().remove(QRegularExpression("\\{.*\\}")), "甲丙") << code.toStdString();
    }

    setBody("甲|");
    const office::Value here = selection.range();
    // Refused are a call without a range, text in place of the range, a type given as 33 without
    // more, and an argument of an unknown name.
    const std::pair<std::vector<office::Value>, std::vector<office::NamedValue>> refused[] = {
        {{}, {{"Text", "PAGE"}}},
        {{"甲"}, {}},
        {{here, 33}, {}},
        {{here}, {{"Code", "PAGE"}}},
    };
    for (const auto& call : refused)
        EXPECT_THROW(add(call.first, call.second), office::Error) << &call - refused;
    EXPECT_EQ(body(), "甲");
}

TEST_F(WordText, AnAddedFieldTakesFormattedTextIntoItsCode) {
    setBody("H2O|");
    document.range(1, 2).font().setSubscript(true);
    const word::Field field = selection.fields().add(selection.range(), "EQ x");
    EXPECT_EQ(body(), "H_{2}O{EQ x}");
    // The text replaces the code with its subscript kept, and the two insertions then complete the
    // formula around it.
    field.code().setFormattedText(document.range(0, 3).formattedText());
    field.code().insertBefore(R"(EQ \F()");
    field.code().insertAfter(",2)");
    field.setShowCodes(true);
    EXPECT_EQ(body(), R"(H_{2}O{!EQ \F(H_{2}O,2)})");

    // The code holds its own copy of the text, so removing the source leaves the formula whole.
    document.range(0, 3).remove();
    field.setShowCodes(false);
    field.update();
    EXPECT_EQ(body(), R"({EQ \F(H_{2}O,2)})");
    document.content().setText({});
    // Emptying the document removes the field, and its handle fails from then on.
    EXPECT_THROW(field.code(), office::Error);
}

TEST_F(WordText, AFieldIsNeverTornApart) {
    addField(R"(EQ \R(2))");
    selection.typeText("乙丙");
    // The range starts inside the field's code and ends just before the last character. The field
    // goes as a whole, its part outside the range included, and takes the character after it
    // along.
    document.range(4, selection.start() - 1).remove();
    EXPECT_EQ(body(), "丙");
}

TEST_F(WordText, PageFieldsFollowThePagesAndUnlinkToTheirResults) {
    addField(R"(EQ \R(2))");
    addField("PAGE");
    document.range(0, 0).setText(QString(60, '\n'));
    // The breaks have pushed the field to the second page, yet its result stays 1 until the fields
    // are updated.
    EXPECT_EQ(body().trimmed(), R"({EQ \R(2)}{PAGE=1})");
    document.content().fields().update();
    document.content().fields().unlink();
    // Unlinking turns the page number into plain text. The equation has no text as its result and
    // remains a field.
    EXPECT_EQ(body().trimmed(), R"({EQ \R(2)}2)");
}

TEST_F(WordText, WhatHasBeenClosedFails) {
    // Gives no value if the call succeeds, so a call that wrongly works does not equal any reason.
    const auto reasonOf =
        [](const std::function<void()>& call) -> std::optional<office::Error::Reason> {
        try {
            call();
            return std::nullopt;
        } catch (const office::Error& error) {
            return error.reason();
        }
    };
    using enum office::Error::Reason;
    const word::Font font = document.content().font();
    const word::Template user = document.attachedTemplate();
    document.closeUnsaved();
    EXPECT_EQ(reasonOf([&] { font.setBold(true); }), Gone);
    EXPECT_EQ(reasonOf([&] { selection.typeText("x"); }), Gone);
    EXPECT_EQ(reasonOf([&] { user.save(); }), Gone);
    // Word is still running but has no document left, so it refuses; after quitting the same
    // object is gone.
    EXPECT_EQ(reasonOf([&] { application.selection(); }), Refused);
    application.quitUnsaved();
    EXPECT_EQ(reasonOf([&] { application.documents(); }), Gone);
    EXPECT_FALSE(backend.attach(office::Program::Word));
}

} // namespace
} // namespace velquin::standin
