// The typed layer on the COM back end, with the stand-in at the other end.

#include "office/com/com_backend.h"
#include "office/com/dispatch_object.h"
#include "office/com/processes.h"
#include "office/document_operations.h"
#include "office/powerpoint.h"
#include "richtext/clipboard.h"
#include "richtext/picture.h"
#include "standin/office.h"
#include "support/printers.h"
#include "windows/served_dispatch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velquin::office::com {
namespace {

using namespace std::chrono_literals;

/// Uses every kind of argument that Word is given.
void writeAndDraw(const word::Application& application) {
    const word::Document document = application.documents().add();
    const Caret caret(document);
    caret.selection.typeText("氢气");
    // The \r is the paragraph mark that ends even a document of one line.
    EXPECT_EQ(document.content().text(), "氢气\r");
    insertWordField(caret, R"(EQ \F(1,2))");
    EXPECT_GT(document.activeWindow().getPoint(document.range(0, 1)).height(), 0);

    const word::Shapes shapes = document.shapes();
    const word::Shape curve = shapes.addCurve({{10, 20}, {20, 30}, {30, 40}, {70, 50}});
    // The points run from x = 10 to x = 70.
    EXPECT_EQ(curve.width(), 60);
    const word::Shape line = shapes.addLine({0, 0, 10, 10});
    shapes.range({curve.name(), line.name()}).group();
    // Two shapes went into the group, which now counts as one.
    EXPECT_EQ(shapes.items().size(), 1U);
    EXPECT_THROW(shapes.item("none"), Error);
    // Leaves no document behind, so the function can run twice on one application and do the same
    // work.
    document.closeUnsaved();
}

// Runs the same work twice and measures only the second pass, when the ids of the names should
// already be known to the client. The office and the server are declared outside the inner block
// because they must outlive the application.
TEST(ServedWord, AMemberCostsOneCallOnceWarmAndNoReferenceIsKept) {
    standin::Office office(standin::Office::Windows::None);
    test::DispatchServer server;
    int invokes = 0;
    server.onInvoke = [&](std::string_view) { ++invokes; };
    {
        const word::Application application(connect(
            std::make_shared<Apartment>(1s), server.toDispatch(office.create(Program::Word))));
        application.setVisible(true);
        writeAndDraw(application);
        // Look-ups up to here belong to the first pass and are subtracted below; invokes simply
        // starts again from zero.
        const int coldLookUps = server.lookUpCount();
        invokes = 0;
        writeAndDraw(application);

        // With 200 invokes and 10 further look-ups this gives 210 / 200 = 1.05; more than 20
        // look-ups would break the limit.
        const double calls = double(invokes + server.lookUpCount() - coldLookUps) / invokes;
        std::printf("%.2f calls for each of %d members used (goal: at most 1.1)\n", calls, invokes);
        EXPECT_LE(calls, 1.1);
    }
    // Checked after the block, when the application and everything reached from it have let go.
    EXPECT_EQ(server.servedCount(), 0);
}

/// Word and PowerPoint in processes of their own.
class OfficeProcess : public testing::Test {
protected:
    void SetUp() override {
        if (!test::isWine())
            GTEST_SKIP() << "This would end the machine's real Office.";
        const QString server = QCoreApplication::applicationDirPath() + "/office_server.exe";
        // The same server is copied under both names, and each copy registers itself. The names
        // matter again in TearDown, which ends processes by them.
        for (const char* name : executables) {
            ASSERT_TRUE(QFile::copy(server, folder_.file(name)));
            ASSERT_EQ(QProcess::execute(folder_.file(name), {"/RegServer"}), 0);
        }
    }

    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp has skipped, so the check is needed here too.
        if (test::isWine())
            std::ranges::for_each(executables, terminateProcesses);
    }

    // Reads a harmless property as a probe; nullopt means that Word answered.
    static std::optional<Error::Reason> failureOf(const word::Application& application) {
        try {
            application.visible();
            return std::nullopt;
        } catch (const Error& error) {
            return error.reason();
        }
    }

    static constexpr const char* executables[] = {"WINWORD.EXE", "POWERPNT.EXE"};
    // Declared before folder_, which is built from its path, and so removed after it. TearDown has
    // ended the programs by then.
    QTemporaryDir directory_;
    store::ProgramFolder folder_{directory_.path()};
    ComBackend backend_{1s};
};

// Follows Word through its life: nothing to attach to, one shown instance, a second hidden one, a
// spell of being busy, and the end of both.
TEST_F(OfficeProcess, WordIsStartedFoundWorkedAndEnded) {
    EXPECT_EQ(backend_.attach(Program::Word), nullptr);
    const word::Application first(backend_.create(Program::Word));
    first.setVisible(true);
    EXPECT_TRUE(word::Application(backend_.attach(Program::Word)).visible());
    writeAndDraw(first);
    const word::Application second(backend_.create(Program::Word));
    EXPECT_FALSE(second.visible());

    // The mere presence of this file makes the server refuse calls. Once it is gone, the same
    // reference works again, so Busy must not be treated as final.
    store::writeFile(folder_.file("busy"), {});
    EXPECT_EQ(failureOf(first), Error::Reason::Busy);
    QFile::remove(folder_.file("busy"));
    EXPECT_EQ(failureOf(first), std::nullopt);

    // Reaches the hidden instance as well as the shown one, and references to either then report
    // Gone instead of Busy.
    backend_.closeAllWord();
    EXPECT_EQ(failureOf(first), Error::Reason::Gone);
    EXPECT_EQ(failureOf(second), Error::Reason::Gone);
    EXPECT_EQ(backend_.attach(Program::Word), nullptr);
}

TEST_F(OfficeProcess, AHiddenWordDoesNotMaskTheOneThatTheUserOpensLater) {
    const word::Application hidden(backend_.create(Program::Word));
    const auto findsShownWord = [this] {
        return word::Application(backend_.attach(Program::Word)).visible();
    };
    // So far the hidden instance is the only one, so attach() returns it.
    EXPECT_FALSE(findsShownWord());
    ASSERT_TRUE(QProcess::startDetached(folder_.file("WINWORD.EXE"), {}));
    // startDetached returns before the new Word can be found, hence the polling for up to 120,000
    // ms, or two minutes. Each try attaches afresh.
    EXPECT_TRUE(QTest::qWaitFor(findsShownWord, 120'000));
    // Shows that a different instance was found, and not the hidden one made visible.
    EXPECT_FALSE(hidden.visible());
}

// Sends text into Word, a drawing out of it, and the same drawing on into PowerPoint. The order
// counts, as each step uses what the one before left on the clipboard.
TEST_F(OfficeProcess, ContentTravelsByTheRealClipboard) {
    const word::Document document =
        word::Application(backend_.create(Program::Word)).documents().add();
    richtext::clipboard::putRichText(richtext::RichText(u"点燃"));
    document.content().paste();
    // trimmed() drops the closing paragraph mark.
    EXPECT_EQ(document.content().text().trimmed(), "点燃");

    document.shapes().addShape(AutoShape::Rectangle, {10, 10, 144, 72}).select();
    richtext::clipboard::refill([&] { document.activeWindow().selection().copy(); });
    const QSizeF size = richtext::naturalSize(richtext::clipboard::metafile());
    // The picture's size may differ a little from the shape's 144 by 72, so 3 units are allowed.
    EXPECT_NEAR(size.width(), 144, 3);
    EXPECT_NEAR(size.height(), 72, 3);

    const ppt::Application powerPoint(backend_.create(Program::PowerPoint));
    powerPoint.show();
    // The paste below goes to the selected slide, so there must be one first.
    powerPoint.presentations().add().slides().add(1, ppt::SlideLayout::Blank);
    // Attaching gives a second way to the PowerPoint created above, and the paste through it must
    // land in that presentation.
    const ppt::Application found(backend_.attach(Program::PowerPoint));
    EXPECT_NEAR(found.activeWindow().selection().slideRange().shapes().paste().width(), 144, 3);
}

} // namespace
} // namespace velquin::office::com
