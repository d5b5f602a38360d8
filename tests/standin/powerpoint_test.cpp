#include "richtext/clipboard.h"
#include "richtext/picture.h"
#include "standin/powerpoint/paste.h"
#include "support/image_match.h"
#include "support/libre_office.h"
#include "support/slide_fixture.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>

namespace velquin::test {
namespace {

using namespace office;
using ppt::NormalPane;
using ppt::SelectionType;
using testing::ElementsAre;

class PowerPoint : public SlideTest {
protected:
    using SlideTest::SlideTest;

    // These handles are derived one from another, so the order of the members matters. The shapes
    // are those of the slide that is current at the start.
    ppt::Application application{standinOffice.attach(Program::PowerPoint)};
    ppt::DocumentWindow window = application.activeWindow();
    ppt::Selection selection = window.selection();
    ppt::Shapes shapes = selection.slideRange().shapes();
    word::Document surface =
        word::Application(standinOffice.attach(Program::Word)).activeDocument();

    // Moves the page's whole content to the clipboard, which also leaves the page empty for the
    // next cut.
    void cutSurface() const { surface.content().cut(); }

    /// A blue half and a white one, 60 by 30 points.
    QString writePicture() const {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter ends with this statement, so the image is finished before it is
        // encoded. The unlike halves make a wrong turn visible.
        QPainter(&image).fillRect(0, 0, 40, 40, Qt::blue);
        richtext::setNaturalSize(image, {60, 30});
        // The ampersand has to be escaped where the path of a linked picture is saved as XML.
        store::writeFile(folder.file("a&b.bmp"), richtext::encodeBmp(image));
        return folder.file("a&b.bmp");
    }
};

TEST_F(PowerPoint, CountsCharactersWithinTheirRangeAndHandsFormatsOn) {
    addTextBox("xH");
    // The inserted piece is what comes back, so the subscript falls on the 2 alone. The O added
    // next takes that format over until its offset is set to 0.
    selection.textRange().insertAfter("2").font().setSubscript(true);
    const ppt::TextRange oxygen = selection.textRange().insertAfter("O");
    EXPECT_THAT(slideTexts(), ElementsAre("xH_{2O}"));

    oxygen.font().setBaselineOffset(0);
    EXPECT_EQ(oxygen.start(), 4);
    const ppt::TextRange whole = selection.shapeRange().textFrame().textRange();
    // The 2 is lowered and its neighbours are not, so no single offset fits the whole text; a
    // value below -1 tells that it is mixed.
    EXPECT_LT(whole.font().baselineOffset(), -1);
    // Positions count from 1 within the outer range: characters 2 to 4 are "H2O", and the nine
    // asked for from its second are cut to "2O". A start past the end gives the last character.
    EXPECT_EQ(whole.characters(2, 3).characters(2, 9).text(), "2O");
    EXPECT_EQ(whole.characters(9, 1).text(), "O");
    whole.characters(9, 0).select();
    EXPECT_EQ(textWithSelection(), "xH_{2}O|");

    // With this leeway an empty range past the end stops before the last character instead of
    // behind it.
    standinOffice.leeway().charactersStopAtTheLast = true;
    whole.characters(9, 0).select();
    EXPECT_EQ(textWithSelection(), "xH_{2}|O");
}

TEST_F(PowerPoint, FitsATextBoxToItsText) {
    const ppt::Shape box = shapes.addTextbox({50, 60, 100, 300});
    const double oneLine = box.height();
    EXPECT_NEAR(oneLine, 29, 3);
    // Eight characters of 18 points need 144 points, more than the box's 100, so the text wraps
    // and the box grows.
    box.textFrame().textRange().setText("一二三四五六七八");
    EXPECT_GT(box.height(), oneLine * 1.5);

    box.textFrame().setWordWrap(false);
    box.textFrame().setMarginLeft(0);
    // Without wrapping the width follows the text: 8 * 18 = 144, plus the 7.2 of the right margin
    // that remains.
    EXPECT_NEAR(box.width(), 8 * 18 + 7.2, 1);
    EXPECT_EQ(box.height(), oneLine);
    EXPECT_EQ(box.left(), 50);
}

TEST_F(PowerPoint, SelectsOnlyInTheActivePane) {
    const ppt::Shape picture = shapes.addPicture(writePicture(), {10, 10});
    EXPECT_EQ(selection.type(), SelectionType::None);
    EXPECT_THROW(selection.shapeRange(), Error);
    picture.select();
    EXPECT_THROW(selection.textRange(), Error);

    window.panes().item(NormalPane::Notes).activate();
    selection.textRange().insertAfter("备注");
    EXPECT_EQ(notes(), "备注");
    // While the notes pane is active a shape on the slide cannot be selected; the slide pane must
    // be activated first, as is done further down.
    EXPECT_THROW(picture.select(), Error);

    window.setViewType(ppt::ViewType::SlideSorter);
    EXPECT_EQ(selection.type(), SelectionType::Slides);
    EXPECT_THROW(window.panes().item(NormalPane::Slide), Error);
    window.setViewType(ppt::ViewType::Normal);
    window.panes().item(NormalPane::Slide).activate();
    picture.select();
    picture.remove();
    EXPECT_EQ(selection.type(), SelectionType::None);
}

TEST_F(PowerPoint, PastesWhatWordCut) {
    surface.shapes().addLine({100, 100, 200, 100});
    surface.shapes().addTextbox({100, 120, 100, 30}).textFrame().textRange().setText("点燃");
    cutSurface();
    shapes.paste().select();
    EXPECT_EQ(selection.shapeRange().count(), 2);
    // Line and box together measure 100 by 50 points and arrive centred at 360, 270, the middle of
    // a slide of 720 by 540.
    EXPECT_EQ(standin::boundsOf(slideShapes()), QRectF(310, 245, 100, 50));

    surface.content().fields().add(surface.range(0, 0), R"(EQ \F(1,2))");
    cutSurface();
    shapes.paste().select();
    EXPECT_EQ(selection.shapeRange().type(), ShapeType::Picture);

    addTextBox("a");
    surface.content().setText("b");
    cutSurface();
    // This paste goes to the text cursor behind the "a" and does not make a shape of its own.
    standin::pasteInto(editor());
    EXPECT_EQ(textWithSelection(), "ab|");

    richtext::clipboard::clear();
    EXPECT_THROW(shapes.paste(), Error);
}

TEST_F(PowerPoint, IsOneInstanceWhoseObjectsEndWithIt) {
    // A second create hands out the running program, so it must report the zoom set here.
    window.view().setZoom(60);
    EXPECT_EQ(
        ppt::Application(standinOffice.create(Program::PowerPoint)).activeWindow().view().zoom(),
        60);
    application.presentations().add();
    // The added presentation is now the active one and has no slide yet.
    EXPECT_THROW(application.activeWindow().selection().slideRange(), Error);
    closePresentations();
    EXPECT_THROW(shapes.count(), Error);
    EXPECT_THROW(application.activePresentation(), Error);

    standinPowerPoint().quit();
    EXPECT_THROW(application.name(), Error);
    EXPECT_EQ(standinOffice.attach(Program::PowerPoint), nullptr);
}

TEST_F(PowerPoint, LooksTheSameInLibreOffice) {
    const word::Shapes drawn = surface.shapes();
    // The arrow ends to the left of and above its start, so the direction must survive the saving
    // as well as the grouping and turning.
    const word::Shape arrow = drawn.addLine({300, 300, 120, 200});
    arrow.line().setEndArrowheadStyle(Arrowhead::Triangle);
    const word::Shape curve = drawn.addCurve({{120, 350}, {160, 250}, {200, 450}, {300, 350}});
    drawn.range({arrow.name(), curve.name()}).group().incrementRotation(30);
    cutSurface();
    shapes.paste().select();
    // LibreOffice spaces Chinese and Latin text apart, so each has a box of its own.
    addTextBox("氢气", {400, 50});
    addTextBox("<2H", {50, 50});
    selection.shapeRange().textFrame().setWordWrap(false);
    selection.textRange().insertAfter("2").font().setSubscript(true);
    const ppt::Shape picture = shapes.addPicture(writePicture(), {60, 400}, ppt::Link::ToFile);
    picture.pictureFormat().setTransparentBackground(true);
    picture.incrementRotation(90);
    shapes.addOleObject("ShockwaveFlash.ShockwaveFlash.1", {550, 350});

    const QImage theirs = QImage::fromData(convertWithLibreOffice(savePresentation(), "png"));
    EXPECT_LT(shareOfStrayInk(slideImage(theirs.size()), theirs), 0.02);
}

TEST(PowerPointOutput, TakesTheWatchedFileOverFromWord) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("out");
    // The variable must be set before the rig starts its programs. The rig must end before the
    // file is read.
    qputenv("VELQUIN_STANDIN_OUT", path.toUtf8());
    {
        const SlideRig rig;
        rig.addTextBox("写在幻灯片上");
        // Word becomes visible after the slide has its text, and the file must still hold the
        // slide.
        rig.standinWord().setAppearance({.visible = true});
    }
    qunsetenv("VELQUIN_STANDIN_OUT");
    EXPECT_TRUE(store::readFile(path).contains("<a:t>写在幻灯片上</a:t>"));
}

class PowerPointWindow : public PowerPoint {
protected:
    // The short wait lets pending window events run before a test clicks into the pane.
    PowerPointWindow() : PowerPoint(standin::Office::Windows::Shown) { QTest::qWait(20); }

    /// By way of the screen, as a client would find it.
    QPoint inPane(QPointF onSlide) const {
        return pane->viewport()->mapFromGlobal(QPoint(window.pointsToScreenPixelsX(onSlide.x()),
                                                      window.pointsToScreenPixelsY(onSlide.y())));
    }

    QAbstractScrollArea* pane = dynamic_cast<QWidget&>(standinPowerPoint().display())
                                    .findChild<QAbstractScrollArea*>("slidePane");
};

TEST_F(PowerPointWindow, LetsOneTypeInShapesAndMoveThemAtAnyZoom) {
    const standin::ShapePtr box = addTextBox("ab");
    const ppt::Shape picture = shapes.addPicture(writePicture(), {100, 200});
    window.view().setZoom(150);
    selection.unselect();

    // The click lands to the right of the text, which puts the cursor behind "ab".
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, inPane({200, 65}));
    QTest::keyClicks(pane, "cx");
    QTest::keyClick(pane, Qt::Key_Backspace);
    EXPECT_EQ(textWithSelection(), "abc|");

    // Shift adds the picture to the box that is already selected, and the drag moves both by 30
    // and 10 points: the picture's left from 100 to 130, the box's top from 50 to 60. At zoom 150
    // a pixel is 0.5 points, which is the tolerance below.
    QTest::mousePress(pane->viewport(), Qt::LeftButton, Qt::ShiftModifier, inPane({110, 210}));
    QTest::mouseMove(pane->viewport(), inPane({140, 220}));
    QTest::mouseRelease(pane->viewport(), Qt::LeftButton, {}, inPane({140, 220}));
    EXPECT_EQ(selection.shapeRange().count(), 2);
    EXPECT_NEAR(picture.left(), 130, 0.5);
    EXPECT_NEAR(box->box.top(), 60, 0.5);
}

} // namespace
} // namespace velquin::test
