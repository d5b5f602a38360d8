#include "richtext/clipboard.h"
#include "richtext/notation.h"
#include "richtext/picture.h"
#include "richtext/rtf.h"
#include "support/libre_office.h"
#include "word_test.h"

#include <QFileInfo>
#include <QTest>

#include <gmock/gmock.h>

namespace velquin::standin {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class WordFiles : public StandinWordTest {
protected:
    /// Some of everything that a text can hold.
    void writeSample() {
        const office::Caret caret(document);
        office::insertRtfViaFile(caret, folder, richtext::fromNotation(u"水是H_{2}O，{\\}"));
        // Centring goes to the paragraph with the formula text, and the new paragraph is set back
        // to the left, so the sample holds two alignments that a copy could mix up.
        selection.paragraphFormat().setAlignment(word::Alignment::Center);
        selection.typeParagraph();
        selection.paragraphFormat().setAlignment(word::Alignment::Left);
        // The rule comes before the number, which it makes an exact height of 24 points.
        selection.paragraphFormat().setLineSpacingRule(word::LineSpacing::Exactly);
        selection.paragraphFormat().setLineSpacing(24);
        office::insertWordField(caret, folder, richtext::fromNotation(u"EQ \\F(x^{2},2)"), {});
        office::typeTwoLinesInOne(caret, "14", "6");
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        office::insertCentredPicture(
            caret, folder.writeScratch(store::Scratch::Picture, richtext::encodePng(image)));
        addField("PAGE");
        selection.font().setBold(true);
        selection.font().setSpacing(1);
        selection.typeText("粗\t体");
    }

    // Compares description and raw text first, so that a difference ends the check with readable
    // values and the loop can index the copy by the positions of the text.
    void expectSameText(const Fragment& copy, const Fragment& text) const {
        ASSERT_EQ(test::describe(copy), test::describe(text));
        ASSERT_EQ(rawText(copy), rawText(text));
        for (int position = 0; position < text.size(); ++position) {
            EXPECT_TRUE(copy[position].format == text[position].format) << position;
            // Paragraph settings are compared at paragraph marks alone; at other characters a
            // difference in them is let pass.
            EXPECT_TRUE(text[position].code != mark::paragraph ||
                        copy[position].paragraph == text[position].paragraph);
        }
    }

    // Reads the document that is active at the time of the call, so after an open or an add it
    // gives the new one.
    Fragment activeText() const { return standinDocument().body()->text(); }
};

TEST_F(WordFiles, TextSurvivesSavingTheClipboardAndATemplate) {
    writeSample();
    const Fragment sample = activeText();
    document.content().copy();
    session.objTemplate().autoTextEntries().add("得 分", document.content());
    session.objTemplate().save();
    document.saveAs(folder.file("卷.rtf"), word::SaveFormat::RichText);
    // The source is closed before the trips back, so the clipboard and the AutoText entry must
    // hold the text on their own.
    document.closeUnsaved();

    application.documents().open(folder.file("卷.rtf"));
    expectSameText(activeText(), sample);

    application.documents().add().content().paste();
    // The new document keeps its own last paragraph mark behind the pasted text, which brings a
    // mark too. The copy is therefore one longer than the sample, and that last mark is left out.
    expectSameText(activeText().first(activeText().size() - 1), sample);

    const word::Range where = application.documents().add().range(0, 0);
    // Inserted at 0, the text must end at its own length, so the returned range covers exactly
    // what was added.
    EXPECT_EQ(session.findAutoTextEntry("得 分")->insert(where).end(), sample.size());
    expectSameText(activeText().first(activeText().size() - 1), sample);
}

TEST_F(WordFiles, LibreOfficeReadsWhatIsSaved) {
    writeSample();
    // Flat ODF is a single XML text, so the result can be searched for attributes and elements
    // without unpacking.
    const std::string read = test::convertWithLibreOffice(saveCopy(), "fodt").toStdString();
    EXPECT_THAT(read, HasSubstr("水是"));
    // A subscript may be written as "sub" or as a negative percentage; either way the letters are
    // 58% of the normal size.
    EXPECT_THAT(read, ContainsRegex("text-position=\"(sub|-[0-9]+%) 58%\""));
    EXPECT_THAT(read, HasSubstr("text-align=\"center\""));
    EXPECT_THAT(read, HasSubstr("text-combine=\"lines\""));
    EXPECT_THAT(read, HasSubstr("<text:page-number"));
    EXPECT_THAT(read, HasSubstr("<draw:image"));
}

TEST_F(WordFiles, AFormulaComesBackAsAPictureThatCanBeCroppedToIt) {
    const auto across = [&] {
        return selection.information(word::Information::HorizontalPositionOnPage);
    };
    addField(R"(EQ \F(a+b,2))");
    const double right = across();
    // Extending by one takes in the whole field, and the position then read is its left edge, so
    // the difference is the width of the formula.
    selection.moveLeft(1, word::Movement::Extend);
    const double width = right - across();
    selection.cut();
    selection.pasteSpecial(word::PasteAs::MetafilePicture, word::Placement::InLine);
    selection.moveLeft(1, word::Movement::Extend);
    ASSERT_EQ(selection.type(), word::SelectionType::InlineShape);

    const word::InlineShape picture = selection.inlineShapes().item(1);
    EXPECT_GT(picture.width(), 400);
    // The pasted picture is far wider than the formula. Were it 415 wide and the formula 20,
    // cropping 395 off the right would leave 20, and doubling that would give 40, the 2 * width
    // expected of the metafile below.
    picture.pictureFormat().setCropRight(picture.width() - width);
    picture.setWidth(picture.width() * 2);
    selection.wholeStory();
    selection.cut();
    EXPECT_EQ(body(), "");
    // The handle outlives the picture that was cut, and using it must fail rather than give an old
    // width.
    EXPECT_THROW(picture.width(), office::Error);

    const QByteArray metafile = richtext::clipboard::metafile();
    EXPECT_NEAR(richtext::naturalSize(metafile).width(), 2 * width, 0.2);
    const QImage image = richtext::decodePicture(metafile);
    // Counts the dark pixels in each row, with or without gaps between them, and keeps the highest
    // count. Letters darken a small part of a row, the fraction's rule nearly the whole of it.
    int longestStroke = 0;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        longestStroke = std::max(longestStroke, dark);
    }
    EXPECT_GT(longestStroke, image.width() * 0.8) << "the fraction's rule spans the picture";
}

TEST_F(WordFiles, WhatCannotBeReadOrPastedLeavesTheDocumentAlone) {
    setBody("«甲»");
    const QString junk = folder.writeScratch(store::Scratch::Picture, "junk");
    // An empty clipboard leaves the paste below nothing to insert.
    richtext::clipboard::clear();
    EXPECT_THROW(selection.insertFile(junk), office::Error);
    EXPECT_THROW(selection.insertFile(folder.file("missing")), office::Error);
    EXPECT_THROW(selection.inlineShapes().addPicture(junk), office::Error);
    EXPECT_THROW(selection.paste(), office::Error);
    EXPECT_THROW(document.setAttachedTemplate(junk), office::Error);
    EXPECT_THROW(application.documents().open(junk), office::Error);
    EXPECT_EQ(bodyWithSelection(), "«甲»");
}

TEST_F(WordFiles, OpensAFileOnlyIfToldNotToAsk) {
    const QString file = folder.file("卷.rtf");
    store::writeFile(file, richtext::writeRtf(richtext::RichText(u"文件")));
    // Calls Open on the served object with named arguments, since the cases differ in which
    // arguments are left out altogether.
    const auto open = [&](std::vector<office::NamedValue> named) {
        office::Value(application.documents())
            .toObject()
            ->invoke({.member = "Open", .positional = {file}, .named = std::move(named)});
    };
    const struct {
        const char* told;
        std::vector<office::NamedValue> named;
        bool opens;
    } cases[] = {
        {"nothing", {}, false},
        {"to ask", {{"ConfirmConversions", true}}, false},
        {"to revert only", {{"Revert", true}}, false},
        {"not to ask", {{"ConfirmConversions", false}}, true},
        {"not to ask, and to revert", {{"ConfirmConversions", false}, {"Revert", true}}, true},
    };
    for (const auto& [told, named, opens] : cases) {
        // A fresh body for each case shows whether the call changed anything: it stays when the
        // open is refused and gives way to the file's text when it succeeds.
        setBody("甲");
        try {
            open(named);
            EXPECT_TRUE(opens) << "Word would ask, behind a dialog";
        } catch (const office::Error& error) {
            EXPECT_FALSE(opens);
            // Busy is the reason expected where Word would be waiting behind a dialog, as distinct
            // from a file that cannot be read.
            EXPECT_EQ(error.reason(), office::Error::Reason::Busy);
        }
        EXPECT_EQ(body(), opens ? "文件" : "甲") << "told " << told;
    }
}

TEST(WordOutput, MirrorsTheShownDocumentSoonAfterEachChange) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("out.rtf");
    // The variable has to be set before the rig is built, and is removed straight afterwards so
    // that rigs of later tests do not write to this path.
    qputenv("VELQUIN_STANDIN_OUT", path.toUtf8());
    test::WordRig rig;
    qunsetenv("VELQUIN_STANDIN_OUT");

    rig.setBody("shown");
    // The hidden document changes last, so a mirror that followed the latest change instead of the
    // shown document would hold the wrong text.
    rig.session.objWordApp().documents().addHidden().content().setText("hidden");
    // Writing happens a little after the change, so the events have to run until the file is
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }));
    EXPECT_THAT(store::readFile(path).toStdString(), HasSubstr("shown"));
}

} // namespace
} // namespace velquin::standin
