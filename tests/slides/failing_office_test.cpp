#include "richtext/clipboard.h"
#include "slides/slide_line_fixture.h"
#include "store/program_folder.h"

#include <QDir>

namespace velquin::slides {
namespace {

struct Sweep {
    const char* name;
    const char* line;
    bool drawn = false;
    standin::Leeway office{};
};

// GoogleTest finds this by argument-dependent lookup and prints the line where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << sweep.line;
}

class FailingOffice : public testing::TestWithParam<Sweep> {
protected:
    /// The caret stands inside a text of the user's, who has something on the clipboard.
    static void prepare(SlideLineRig& rig) {
        rig.standinOffice.leeway() = GetParam().office;
        rig.connectors.drawBitmap({}, inputbar::documentDrawnMetrics);
        rig.connectors.settings = {.bApplyConnector = true, .bConnectorAsPic = GetParam().drawn};
        const standin::ShapePtr own = rig.addTextBox("前后");
        // The caret goes between the two characters of 前后, so text must be inserted and pictures
        // placed amid existing content, not at its end.
        rig.editor().selectText(*rig.editor().currentSlide(),
                                standin::SlideText::whole(own).at({1, 1}));
        richtext::clipboard::putRichText(richtext::RichText(u"the user's own"));
        rig.backend.reset();
    }
};

/// Whichever call fails, what has left the line is on the slide and what has not is not, so that a
/// second Enter completes the line. And Word can still be ended.
TEST_P(FailingOffice, LosesNothingAndLeavesNoDebris) {
    // No call fails in this rig, so its slide is the standard for the others. It has to be emptied
    // completely, or the comparison below would accept a loss.
    SlideLineRig sound;
    prepare(sound);
    sound.enter(GetParam().line);
    ASSERT_EQ(sound.lineText(), "");

    // Held as an optional so that it can be built anew for each failing call, with no state left
    // from the one before.
    std::optional<SlideLineRig> rig;
    test::forEachFailingCall(
        rig, prepare, [&] { rig->enter(GetParam().line); },
        [&] {
            // takeTexts() tells whether a message was shown. Without one the failure was got over
            // and the line must already be empty; with one, the second Enter sends just what is
            // still in the line.
            const bool stopped = !rig->dialogs.takeTexts().isEmpty();
            ASSERT_TRUE(stopped || rig->line.length() == 0);
            if (stopped)
                rig->pressEnter();
            ASSERT_EQ(rig->pieces(), sound.pieces());
            // Index 0 is the user's own box from prepare(), so the comparison starts behind it.
            // The pieces are compared first, so that an index fits both slides.
            for (std::size_t index = 1; index < sound.slideShapes().size(); ++index)
                EXPECT_NEAR(rig->box(index).left(), sound.box(index).left(), 5);

            rig->connectors.close();
            rig->session.end();
            EXPECT_TRUE(rig->standinOffice.words().empty());
        });
}

// The names become part of the test names, so they must differ and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Enter, FailingOffice,
    testing::Values(Sweep{"Paragraph", ""}, Sweep{"TextFieldAndBlank", "H_{2}@{PAGE}[3_]x^{2}"},
                    Sweep{"TextFieldAndBlankOtherwise", "H_{2}@{PAGE}[3_]x^{2}", false,
                          standin::Leeway::otherwise()},
                    Sweep{"Equation", "a[1/x^{2}]y"},
                    Sweep{"EquationOtherwise", "a[1/x^{2}]y", false, standin::Leeway::otherwise()},
                    Sweep{"Mark", "a[+3:Fe]b"}, Sweep{"TwoLines", "a[235:92]U"},
                    Sweep{"Picture", "a▣b"}, Sweep{"DesignedConnector", "a=b"},
                    Sweep{"DrawnConnector", "a<b 1>c", true},
                    Sweep{"TemplateConnector", "a<O_{2} 4b>c"}),
    [](const auto& sweep) { return sweep.param.name; });

struct FailingRendering : testing::Test, SlideLineRig {};

TEST_F(FailingRendering, AddsNoEarlierPicture) {
    enter("[1/2]");
    // Writing the file once reveals its path. A directory is then put in its place, so the next
    // rendering cannot write its metafile there.
    const QString scratch = folder.writeScratch(store::Scratch::Metafile, {});
    ASSERT_TRUE(QFile::remove(scratch) && QDir().mkdir(scratch));
    enter("a[3/4]b");
    // The one picture is that of [1/2] from the first Enter. Of the second line a has been sent,
    // while the code that failed and the text behind it stay in the line.
    EXPECT_EQ(pieces(), (QStringList{"▣", "a"}));
    EXPECT_EQ(lineText(), "[3/4]b");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{store::UnwritableFile(scratch).description()});
}

TEST_F(FailingRendering, OfAMarkIsReportedInWordsOwnWords) {
    backend.failMember("Selection.PasteSpecial");
    enter("[+2:Fe]");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.takeTexts().first().contains("Selection.PasteSpecial"));

    closePresentations();
    // With the presentation gone, the message must speak of the missing slide and no longer of the
    // failed call.
    pressEnter();
    EXPECT_EQ(dialogs.takeTexts(), QStringList{noSlideText});
}

} // namespace
} // namespace velquin::slides
