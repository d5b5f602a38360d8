/*
 * Runs the program in-process against a simulated office and makes the disk full around single
 * steps. The pattern is the same throughout: a step fails, the files in the program's folder are
 * unchanged, the user is told, and the same step succeeds once there is room. The helper that
 * fills the disk takes the messages, so a test can go on from a clean record. The slide fixture
 * repeats the setup with the other edition, where results are shapes instead of text.
 */
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "richtext/picture.h"
#include "standin/powerpoint/application.h"
#include "standin/word/application.h"
#include "standin/word/viewport.h"
#include "store/categories.h"
#include "store/database.h"
#include "store/materials.h"
#include "store/terms.h"
#include "support/full_disk.h"
#include "support/printers.h"
#include "support/shape_view.h"
#include "widgets/rich_box.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTest>

namespace velquin::app {
namespace {

using test::child;
using test::shownWindow;

class OnAFullDisk : public test::ProgramTest {
protected:
    explicit OnAFullDisk(Edition tested = documentEdition()) : ProgramTest(std::move(tested)) {}
    // Starting happens here and not in the constructor, because ASSERT macros return from their
    // function and cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(start()); }

    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> contents;
        // Takes the files directly in the folder with their full contents; subfolders are not
        // entered.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            contents[name] = store::readFile(folder.file(name));
        return contents;
    }

    /// Returns what the user was told.
    QString leavesEveryFileAsItWas(const std::function<void()>& step) {
        const auto before = files();
        {
            const test::FullDisk full;
            step();
        }
        EXPECT_TRUE(files() == before);
        return dialogs.takeTexts().join('\n');
    }

    QString line() const { return bar().line().content().plainText(); }
};

/// Says which file it could not write, and asks for no document: one is open.
bool namesAFileOfTheFolder(const QString& told, const store::ProgramFolder& folder) {
    return told.startsWith("无法写入文件 " + folder.path());
}

TEST_F(OnAFullDisk, AFileIsNotReplacedHoweverLittleIsToBeWritten) {
    // A single byte can wait in a buffer until the file is flushed or closed, so its failure can
    // surface later than that of a large block. Both have to be reported.
    for (const int size : {1, 100'000}) {
        // Starts as true so that the test also fails if the step never gets as far as the attempt.
        bool written = true;
        leavesEveryFileAsItWas([&] {
            written =
                attempt([&] { store::writeFile(folder.userTemplate(), QByteArray(size, 'x')); });
        });
        EXPECT_FALSE(written) << size;
    }
}

TEST_F(OnAFullDisk, ALineThatCannotBeWrittenStaysUntilThereIsRoom) {
    // The first Return writes H2O while there is room. The second one, on the full disk, must
    // neither alter the text nor clear "O2" from the line, so that a bare Return is enough later.
    type(u"H2O«Return»O2");
    const QString told = leavesEveryFileAsItWas([this] { type(u"«Return»"); });
    EXPECT_TRUE(namesAFileOfTheFolder(told, folder)) << qPrintable(told);
    EXPECT_EQ(body(), "H_{2}O");
    EXPECT_EQ(line(), "O2");
    type(u"«Return»");
    EXPECT_EQ(body(), "H_{2}OO_{2}");
}

TEST_F(OnAFullDisk, ATermIsRefusedAndCanBeAddedLater) {
    type(u"XeF6");
    const QString told = leavesEveryFileAsItWas([this] { click("m_addIME"); });
    EXPECT_TRUE(told.contains("磁盘已满")) << qPrintable(told);
    click("m_addIME");
    // Return writes the line that was kept, and the quoted key then brings the same term back,
    // hence XeF6 twice. That proves the second click stored it.
    type(u"«Return»'xef6'«Return»");
    EXPECT_EQ(body(), "XeF_{6}XeF_{6}");
}

TEST_F(OnAFullDisk, APictureOrTermThatTheDiskOrABusyOfficeKeepsOutIsToldOfOnceAndGoesInLater) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray picture = richtext::encodePng(image);
    {
        store::Database cnDB(folder);
        store::Terms(cnDB).add({richtext::RichText(u"zz甲"), picture, {}});
        // First by name, and without an entry, so it goes in as its preview.
        store::Materials(cnDB).add(store::category::root, {picture, {}}, "0");
    }
    standin::Document& document = standinOffice.words().at(0)->activeDocument();
    // Maps a point on the first page to the view and adds the view's own position, which gives the
    // screen position that the drags below aim at.
    const QPoint overPage = [&] {
        const standin::Viewport pages(document);
        return (pages.pageToView(0).map(QPointF(200, 150)) + pages.place().view.topLeft())
            .toPoint();
    }();
    click("m_xkIME");
    QWidget& toolbox = *shownWindow("frmTools");
    child<QTabWidget>(toolbox, "sTab").setCurrentIndex(2);
    // The typed letters match the beginning of the term stored above, and the check box makes the
    // toolbox show the pictures of matching terms.
    type(u"zz");
    child<QAbstractButton>(toolbox, "chkPic").click();

    struct Road {
        const char* name;
        std::function<void()> act;
        /// That a busy Office turns away: the first, or one after the picture is in.
        std::vector<const char*> writingCalls;
    };
    const Road roads[] = {
        {"toolbox term picture",
         [&] { test::MouseDrag(child(toolbox, "imgJGSpic_0")).moveTo(overPage).release(); },
         {"InlineShapes.AddPicture", "Shape.Top="}},
        {"library item's preview",
         [&] {
             click("cmdTool_2");
             // A press and release without movement picks the item up as a ghost window, which is
             // then dragged over the page in a second gesture.
             test::MouseDrag(child(*shownWindow("frmPic"), "img_0")).release();
             QWidget* ghost = shownWindow("frmInPic");
             ASSERT_TRUE(ghost);
             test::MouseDrag(*ghost).moveTo(overPage).release();
         },
         {"InlineShapes.AddPicture", "Shape.Top="}},
        {"double-clicked term",
         [&] {
             click("cmdTool_4");
             auto& term = child<widgets::RichBox>(*shownWindow("frmTh"), "rtfTxtVis_0");
             QTest::mouseDClick(term.viewport(), Qt::LeftButton);
         },
         {"Selection.InsertFile"}},
    };
    for (const auto& [name, act, writingCalls] : roads) {
        SCOPED_TRACE(name);
        // Taken anew for each road, since every road ends by changing the document.
        const QString before = body();
        leavesEveryFileAsItWas([&] {
            act();
            // A failed ASSERT leaves just this lambda, so the rest of the loop still runs.
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(namesAFileOfTheFolder(dialogs.messages[0].text, folder))
                << qPrintable(dialogs.messages[0].text);
            EXPECT_EQ(dialogs.messages[0].title, "提示");
        });
        EXPECT_EQ(body(), before);
        // Each call is made to fail in turn. For "Shape.Top=" the picture is already in the
        // document, so an unchanged body means that it was taken out again.
        for (const char* writingCall : writingCalls) {
            SCOPED_TRACE(writingCall);
            backend.failMember(writingCall, office::Error::Reason::Busy);
            act();
            // Proves that the named call was really reached; without this, a road that no longer
            // uses it would go unnoticed.
            EXPECT_TRUE(backend.hasFailed());
            backend.reset();
            EXPECT_EQ(dialogs.takeTexts(), QStringList{office::busyText});
            EXPECT_EQ(body(), before);
        }
        // With nothing in the way, the same gesture must now work without a message, whatever the
        // failed tries before it left behind.
        act();
        EXPECT_NE(body(), before);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

class SlidesOnAFullDisk : public OnAFullDisk {
protected:
    SlidesOnAFullDisk() : OnAFullDisk(slideEdition()) {}

    standin::ShapeList shapes() const {
        return standinOffice.powerPoint()->activePresentation().slides().at(0)->shapes();
    }
    QPoint overSlide() const {
        return standinOffice.powerPoint()->activePresentation().editor().onScreen({600, 300});
    }
};

TEST_F(SlidesOnAFullDisk, AFormulaThatCannotBeWrittenStaysUntilThereIsRoom) {
    type(u"a[1/2");
    const QString told = leavesEveryFileAsItWas([this] { type(u"«Return»"); });
    EXPECT_TRUE(namesAFileOfTheFolder(told, folder)) << qPrintable(told);
    // The text in front of the formula goes in, while the formula itself stays on the line with
    // its bracket closed.
    EXPECT_EQ(test::textsOf(shapes()), QStringList{"a"});
    EXPECT_EQ(line(), "[1/2]");
    type(u"«Return»");
    // Two shapes and not three: the second Return adds the formula and does not write "a" again.
    EXPECT_EQ(shapes().size(), 2U);
}

TEST_F(SlidesOnAFullDisk, ATermPictureThatCannotBeWrittenWaitsForAClick) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        store::Database cnDB(folder);
        store::Terms(cnDB).add({richtext::RichText(u"zz甲"), richtext::encodePng(image), {}});
    }
    click("m_xkIME");
    QWidget& toolbox = *shownWindow("frmTools");
    child<QTabWidget>(toolbox, "sTab").setCurrentIndex(2);
    type(u"zz");
    child<QAbstractButton>(toolbox, "chkPic").click();

    const QString told = leavesEveryFileAsItWas(
        [&] { test::MouseDrag(child(toolbox, "imgJGSpic_0")).moveTo(overSlide()).release(); });
    EXPECT_TRUE(namesAFileOfTheFolder(told, folder)) << qPrintable(told);
    EXPECT_TRUE(shapes().empty());
    // The failed drop leaves the ghost open, still holding the picture. A click on it, without
    // another drag from the toolbox, must finish the job.
    ASSERT_TRUE(shownWindow("frmInPicTools"));
    test::MouseDrag(*shownWindow("frmInPicTools")).release();
    ASSERT_EQ(shapes().size(), 1U);
    EXPECT_TRUE(shapes()[0]->picture);
}

} // namespace
} // namespace velquin::app
