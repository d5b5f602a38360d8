/*
 * Checks the list window that pages through terms, first its paging arithmetic on plain values and
 * then the window itself, driven by clicks, keys and drags. `TermList` does not open the window in
 * a constructor, so a test can fill `data` before it calls `open`.
 */
#include "store/user_settings.h"
#include "terms/library_fixture.h"
#include "terms/list_window.h"
#include "widgets/rich_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace velquin::terms {
namespace {

using test::child;

TEST(ListPaging, TurnsStayInTheListAndGreyTheButtonsAtItsEnds) {
    // Starts count from 1 and a full page has five rows: with 12 terms the pages begin at 1, 6 and
    // 11, and with 10 the last begins at 6. A turn back from 4 stops at 1. With a single page the
    // direction of the turn still decides which button is grey, so Next on 5 terms leaves only the
    // way back open.
    const struct {
        int count;
        int start;
        Turn turn;
        int newStart;
        bool canGoBack;
        bool canGoOn;
    } cases[] = {
        {12, 1, Turn::Next, 6, true, true},      {12, 6, Turn::Next, 11, true, false},
        {5, 1, Turn::Next, 1, true, false},      {12, 11, Turn::Previous, 6, true, true},
        {12, 6, Turn::Previous, 1, false, true}, {12, 4, Turn::Previous, 1, false, true},
        {12, 1, Turn::Last, 11, true, false},    {10, 1, Turn::Last, 6, true, false},
        {0, 1, Turn::Last, 1, true, false},      {5, 1, Turn::First, 1, false, true},
        {7, 11, Turn::Next, 6, true, false},
    };
    for (const auto& each : cases) {
        // Recounting comes first, so a start left over from a longer list is brought into range:
        // 11 with only 7 terms ends at 6.
        const ListPaging after =
            ListPaging{.lngPageStart = each.start}.recounted(each.count).after(each.turn);
        EXPECT_EQ(std::tie(after.lngPageStart, after.canGoBack, after.canGoOn),
                  std::tie(each.newStart, each.canGoBack, each.canGoOn))
            << "case " << &each - cases;
    }
}

class TermList : public test::WordTest {
protected:
    void open() { window.emplace(data.cnDB, session, 60).followBar(false); }
    void click(const QString& button) { child<QAbstractButton>(*window, button).click(); }

    QString shown() const {
        QStringList texts;
        for (const auto* box : window->findChildren<widgets::RichBox*>()) {
            if (box->isVisible())
                texts.append(box->toPlainText());
        }
        return texts.join(' ');
    }

    test::TemporaryStore data;
    test::ScriptedDialogs dialogs;
    std::optional<frmIME> window;
};

TEST_F(TermList, PagesAndChangesItsRowsFromTheKeypad) {
    addNumberedTerms(data, 12);
    open();
    const QSignalSpy lineWanted(&*window, &frmIME::lineWanted);
    click("cmdNext");
    EXPECT_EQ(shown(), "t06 t07 t08 t09 t10");
    EXPECT_EQ(child<QLabel>(*window, "lblNum").text(), "6");
    EXPECT_EQ(child<QLabel>(*window, "lblCount").text(), "12");
    EXPECT_EQ(lineWanted.size(), 1);

    auto& rows = child<QLineEdit>(*window, "txtNumPage");
    QTest::keyClick(&rows, '3');
    QTest::keyClick(&rows, 'x');
    EXPECT_EQ(rows.text(), "3");
    EXPECT_EQ(shown(), "t06 t07 t08 t09 t10");
    EXPECT_EQ(lineWanted.size(), 2);
    // On the keypad 0 is not typed: it lowers the number from 3 to 2 and applies it at once, while
    // the plain 3 above changed the box but not the rows.
    QTest::keyClick(&rows, '0', Qt::KeypadModifier);
    EXPECT_EQ(rows.text(), "2");
    EXPECT_EQ(shown(), "t06 t07");
    // Shrinks the window as far as it will go, so that the added rows force it to grow; the bottom
    // edge must hold still, which means growing upwards.
    window->resize(window->width(), 0);
    const int bottom = window->geometry().bottom();
    QTest::keyClick(&rows, '9', Qt::KeypadModifier);
    EXPECT_EQ(shown(), "t06 t07 t08 t09 t10 t11 t12");
    const QWidget& text = child(*window, "rtfTxtVis_0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return text.height() > text.fontMetrics().height(); }));
    EXPECT_EQ(window->geometry().bottom(), bottom);
    click("cmdNext");
    EXPECT_FALSE(child(*window, "cmdLast").isEnabled());
    EXPECT_EQ(lineWanted.size(), 2);
}

TEST_F(TermList, APictureIsDraggedIntoWordAndAnEmptyCellDragsTheWindow) {
    data.addTerm("a", samplePicture());
    data.addTerm("b");
    open();
    const QPoint place = window->pos();
    test::MouseDrag(child(*window, "imgJGSpic_0")).moveTo({400, 400}).release();
    EXPECT_EQ(body(), "⚓");
    EXPECT_EQ(window->pos(), place);
    // Row 1 has no picture, so the same gesture moves the window by exactly the distance dragged.
    test::MouseDrag(child(*window, "imgJGSpic_1")).moveBy({-30, -20}).release();
    EXPECT_EQ(window->pos(), place - QPoint(30, 20));
}

TEST_F(TermList, BearsAnEmptyListAndNotesItsCheckBox) {
    open();
    for (const char* button : {"cmdNext", "cmdPrv", "cmdLast", "cmdFirst", "chkQD"})
        click(button);
    test::MouseDrag(child(*window, "imgJGSpic_0")).moveBy({50, 0}).release();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    window->close();
    EXPECT_EQ((store::UserSetting{"xksrf", "srf", "fst"}.read()), "1");
}

} // namespace
} // namespace velquin::terms
