#include "office/document_operations.h"
#include "office/drop_point.h"
#include "richtext/notation.h"
#include "richtext/picture.h"
#include "standin/word/viewport.h"
#include "support/word_fixture.h"

namespace velquin::office {
namespace {

using richtext::fromNotation;

class DocumentOperations : public testing::TestWithParam<test::OfficeWay>, public test::WordRig {
protected:
    // The behaviour has to be set before a test sends its first call to Word.
    DocumentOperations() { standinOffice.leeway() = GetParam().leeway; }

    Caret caret() { return Caret(session.activeDocument()); }

    // 40 pixels at 96 dpi are 30 points, so the width is natural and the height alone is varied
    // through the stored resolution.
    QString pictureFile(double height) const {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        richtext::setNaturalSize(image, {30, height});
        return folder.writeScratch(store::Scratch::Bitmap, richtext::encodeBmp(image));
    }

    // The text expected in the body, and the call that writes it at a given caret.
    struct Operation {
        QString written;
        std::function<void(const Caret&)> run;
    };

    // The empty fragment and the empty field are edge cases: the first must still remove the
    // selection, the second leaves a field without code.
    const std::vector<Operation> operations{
        {"H_{2}O", [this](auto& at) { insertRtfViaFile(at, folder, fromNotation(u"H_{2}O")); }},
        {"a\nb\n", [this](auto& at) { insertRtfViaFile(at, folder, fromNotation(u"a\nb\n")); }},
        {"", [this](auto& at) { insertRtfViaFile(at, folder, {}); }},
        {R"({EQ \F(1,2)})", [](auto& at) { insertWordField(at, R"(EQ \F(1,2))"); }},
        {R"({EQ \F(H_{2},2)})",
         [this](auto& at) {
             insertWordField(at, folder, fromNotation(uR"(EQ \F(H_{2},2))"), UpdateField::No);
         }},
        {"{PAGE=1}",
         [this](auto& at) {
             insertWordField(at, folder, fromNotation(u"PAGE"), UpdateField::Yes);
         }},
        {"{}", [this](auto& at) { insertWordField(at, folder, {}, UpdateField::Yes); }},
        {"▣", [this](auto& at) { insertCentredPicture(at, pictureFile(20)); }},
        {"〔235  92〕", [](auto& at) { typeTwoLinesInOne(at, "235", "92"); }},
    };
};

TEST_P(DocumentOperations, WriteInPlaceOfTheSelectionAndLeaveTheCaretAfterIt) {
    // %1 stands for the written text. The last place selects a paragraph mark too, so 乙 must join
    // the line of 甲.
    const std::pair<QString, QString> places[] = {{"|", "%1|"},
                                                  {"甲|乙", "甲%1|乙"},
                                                  {"甲«旧»乙", "甲%1|乙"},
                                                  {"甲\n|\n乙", "甲\n%1|\n乙"},
                                                  {"甲«旧\n»乙", "甲%1|乙"}};
    for (const auto& [written, run] : operations) {
        for (const auto& [before, after] : places) {
            setBody(before);
            // The caret is fetched anew after each setBody(), so that it belongs to the selection
            // just made.
            run(caret());
            EXPECT_EQ(bodyWithSelection(), after.arg(written));
        }
    }
}

TEST_P(DocumentOperations, ReplaceASelectionThatHoldsTheFinalParagraphMark) {
    for (const auto& [written, run] : operations) {
        setBody("旧的");
        // The whole story includes the last paragraph mark, which Word does not let go; the result
        // must not gain an extra empty paragraph from it.
        caret().selection.wholeStory();
        run(caret());
        EXPECT_EQ(bodyWithSelection(), written + '|');
    }
}

TEST_P(DocumentOperations, WriteAllOrNothingWhicheverCallFails) {
    for (const auto& [written, run] : operations) {
        std::optional<Caret> at;
        bool returned = false;
        test::forEachFailingCall(
            backend,
            [&] {
                setBody("甲|乙");
                // Taken during the preparation, so that the step under test consists of the
                // operation's own calls.
                at.emplace(caret());
            },
            [&] { returned = attempt([&] { run(*at); }); },
            [&] {
                // The return value decides which body is right: a reported failure must leave the
                // old text and caret, with no half-written remains.
                const QString expected = returned ? "甲" + written + "|乙" : "甲|乙";
                EXPECT_EQ(bodyWithSelection(), expected);
            });
    }
}

TEST_P(DocumentOperations, CentreAPictureOnTheLineButNotWhatIsTypedNext) {
    // The picture is lowered by half of what it exceeds 10 points, cut to whole points: 20 gives
    // -5, 15 gives -2 and 11 gives 0. A lower picture, such as 9, is not raised.
    for (const auto& [height, position] : {std::pair{20, -5}, {10, 0}, {9, 0}, {15, -2}, {11, 0}}) {
        setBody("");
        insertCentredPicture(caret(), pictureFile(height));
        caret().selection.typeText("x");
        const standin::Story& story = *standinDocument().body();
        EXPECT_EQ(story[0].format.position, position) << height;
        // The text typed next must not inherit the lowered position.
        EXPECT_EQ(story[1].format.position, 0);
    }
}

TEST_P(DocumentOperations, MapADropPointOntoTheCaretsPageAtAnyZoom) {
    setBody("甲|");
    const Caret at = caret();
    const word::Window window = at.document.activeWindow();
    window.view().zoom().setPercentage(200);
    // Taken while the selection is a bare caret; the case with two selected lines below reuses
    // this screen point.
    const QPoint caretOnScreen = window.getPoint(at.selection.range()).topLeft();

    // The caret is 90 + 10.5 points from the page's edge, and 160 pixels are 60 points here.
    EXPECT_EQ(dropPointToPage(at, {caretOnScreen + QPoint(160, 80), {-10, -20}}).value().corner,
              QPointF(100 + 60 - 5, 72 + 30 - 10));
    EXPECT_FALSE(dropPointToPage(at, {{5, 5}}));

    at.selection.setText("乙\r丙");
    EXPECT_EQ(dropPointToPage(at, {caretOnScreen}).value().corner, QPointF(100, 72))
        << "with two lines selected";
}

TEST_P(DocumentOperations, LeaveAViewThatStaysAndBringBackOneThatMovesByTheLineAtItsTop) {
    setBody("|" + test::numberedLines(300));
    const Caret at = caret();
    const word::Window window = at.document.activeWindow();
    const double line = window.getPoint(at.selection.range()).height();
    const auto scrolled = [this] { return standin::Viewport(standinDocument()).scrolled().y(); };
    const auto scrollTo = [this](double pixels) {
        standin::Viewport pages(standinDocument());
        pages.scrollToShare({0, pixels / pages.extent().height()});
    };
    const standin::Viewport pages(standinDocument());
    // Adding the scrolled distance makes this a place in the whole document, which stays valid
    // however the view is scrolled later.
    const double thirdPage = pages.pageToView(2).map(QPointF()).y() + pages.scrolled().y();
    const double pixelsPerPoint = pages.place().pixelsPerPoint;
    const DropPoint drop{pages.place().view.center()};

    struct Case {
        const char* name;
        double top;  ///< In points down the third page.
        double move; ///< In pixels, while the view is kept.
        bool byLine; ///< Or by the percentage.
    };
    const Case cases[] = {
        {"a line at the top, the view moved far", 100, -2000, true},
        {"a line at the top, the view moved a little", 130, -4, true},
        {"the margin at the top", 20, 3000, false},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(it.name);
        scrollTo(thirdPage + it.top * pixelsPerPoint);
        const double before = scrolled();
        const int percent = window.verticalPercentScrolled();
        // Empties the record of calls, so that the check below sees what keepView() did and not
        // the preparation.
        backend.reset();
        { const auto kept = keepView(at, drop); }
        EXPECT_EQ(scrolled(), before);
        EXPECT_FALSE(backend.calls().contains("Window.VerticalPercentScrolled="));

        {
            const auto kept = keepView(at, drop);
            // The view is moved while the guard is alive; the end of the block destroys it, and
            // that is when the view is brought back.
            scrollTo(before + it.move);
        }
        if (it.byLine) {
            // Restoring by line may miss by up to one line, but never by more than the move
            // itself: after a move of 4 pixels, at most 4.
            EXPECT_LE(std::abs(scrolled() - before), std::min(line, std::abs(it.move)));
        } else {
            // 20 points down the page is still above the text, which starts at 72, so no line can
            // serve as the mark and the percentage has to agree instead.
            EXPECT_EQ(window.verticalPercentScrolled(), percent);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Office, DocumentOperations, test::eachOfficeWay(), test::officeWayName);

} // namespace
} // namespace velquin::office
