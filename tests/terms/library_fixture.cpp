/*
 * Carries out the steps that tests of the library window share: filling a database, opening the
 * window on it, acting on its controls and reading back what is shown or stored. Controls are
 * found by object name, and texts are compared in the notation of `toNotation`, where a subscript
 * 2 reads `_{2}`. `open` must run before the helpers that reach into the window, since `window` is
 * null until then.
 */
#include "terms/library_fixture.h"

#include "richtext/notation.h"
#include "richtext/picture.h"
#include "widgets/rich_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QTest>

namespace velquin::terms {

using test::child;

QByteArray samplePicture() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return richtext::encodePng(image);
}

void addNumberedTerms(test::TemporaryStore& data, int count) {
    data.addTerms(count, [](int number) { return QString::asprintf("t%02d", number + 1); });
}

QStringList storedTerms(store::Database& cnDB) {
    const store::Terms terms(cnDB);
    QStringList texts;
    for (const store::Term& term : terms.slice(store::TermOrder::Time, 0, terms.count()))
        texts.append(richtext::toNotation(term.txtVisible) + '|' + term.txtFind);
    return texts;
}

void Library::open() {
    window = std::make_unique<frmTh>(data.cnDB, termTarget, dropTarget, "",
                                     [this] { return ++othersClosed > 0; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

TermGrid& Library::grid() const {
    return dynamic_cast<TermGrid&>(child(*window, "shp"));
}

QString Library::shown() const {
    QStringList texts;
    for (const LibraryRow* each : grid().rows()) {
        if (each->rtfTxtVis->isVisible())
            texts.append(richtext::toNotation(each->rtfTxtVis->content()));
    }
    return texts.join(' ').trimmed();
}

QString Library::place() const {
    const auto& pages = child<QComboBox>(*window, "cmbNumPage");
    return QString("%1/%2 %3")
        .arg(pages.currentText())
        .arg(pages.count())
        .arg(child<QComboBox>(*window, "cmbSort").currentText());
}

void Library::click(const QString& button) const {
    child<QAbstractButton>(*window, button).click();
}

void Library::choose(const QString& box, int index) const {
    auto& list = child<QComboBox>(*window, box);
    // Qt emits `activated` only for a choice made by the user, not for `setCurrentIndex`, so the
    // signal has to be sent by hand.
    list.setCurrentIndex(index);
    emit list.activated(index);
}

void Library::append(int index, const QString& text) const {
    QTest::keyClick(row(index).rtfTxtVis, Qt::Key_End);
    QTest::keyClicks(row(index).rtfTxtVis, text);
}

QStringList Library::menuOn(QWidget& control) const {
    // A scroll area receives its context menu events through the viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    QContextMenuEvent event(QContextMenuEvent::Mouse, {1, 1}, control.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(area ? area->viewport() : &control, &event);
    QStringList names;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            // Visibility is read before `close` below, because an item counts only if its menu is
            // the one that opened.
            if (menu->isVisible() && item->isVisible() && item->isEnabled())
                names.append(item->objectName());
        }
        menu->close();
    }
    return names;
}

void Library::chooseItem(QWidget& control, const QString& item) const {
    // A failed ASSERT leaves only this function, so the test itself goes on without the item
    // having been triggered.
    ASSERT_TRUE(menuOn(control).contains(item)) << item.toStdString();
    child<QAction>(*window, item).trigger();
}

} // namespace velquin::terms
