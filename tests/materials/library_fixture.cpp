/*
 * Gives the window tests their hands and eyes: it opens the library, finds controls by object
 * name, sends them input and reads back what is shown. The database and the template on the disk
 * are read separately, so a test can tell a changed display from a stored change. The methods that
 * reach for a control need open() to have run, while items can be added before it.
 */
#include "materials/library_fixture.h"

#include "materials/category_tree.h"
#include "richtext/picture.h"
#include "widgets/icon_button.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace velquin::materials {

QByteArray plainPicture(QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::blue);
    richtext::setNaturalSize(image, QSizeF(pixels) / richtext::pixelsPerPoint);
    return richtext::encodePng(image);
}

void Library::open() {
    // The assignment below builds the new window before it destroys the old one, so the old one
    // has to be closed by hand first.
    if (window)
        window->close();
    window = std::make_unique<frmPic>(store.cnDB, session, target, "word");
    window->show();
    QCoreApplication::processEvents();
}

void Library::click(const QString& name) const {
    if (auto* item = window->findChild<QAction*>(name))
        item->trigger();
    else
        control<QAbstractButton>(name).click();
}

QWidget& Library::cell(int index) const {
    return control(widgets::indexedName("img", index));
}

void Library::selectCell(int index) const {
    test::MouseDrag(cell(index), Qt::MiddleButton).release();
}

int Library::shownCells() const {
    int count = 0;
    // isHidden() asks for the cell's own state, so the count does not depend on whether the window
    // itself is on show.
    for (int index = 0; index < iPageSize; ++index)
        count += cell(index).isHidden() ? 0 : 1;
    return count;
}

QString Library::name() const {
    return control<QLineEdit>("txtName").text();
}

void Library::typeName(const QString& text) const {
    auto& box = control<QLineEdit>("txtName");
    // The first key then replaces the old name; an empty text sends no key and leaves the name as
    // it was.
    box.selectAll();
    QTest::keyClicks(&box, text);
}

void Library::showTab(int index) const {
    control<QTabWidget>("sTab").setCurrentIndex(index);
}

CategoryTree& Library::tree() const {
    return control<CategoryTree>("TreeView1");
}

QPoint Library::nodeAt(const QString& code) const {
    // Probes downwards in steps of 5 pixels near the right edge, at most 500 pixels far. A code
    // that is not met fails the expectation but still returns the last position.
    QPoint position = tree().viewport()->mapToGlobal(QPoint(tree().viewport()->width() - 10, 5));
    for (int step = 0; step < 100 && tree().codeAt(position) != code; ++step)
        position.ry() += 5;
    EXPECT_EQ(tree().codeAt(position), code);
    return position;
}

store::Material Library::addItem(const QString& name, const QString& category) {
    return materials.add(category, {plainPicture(), {600, 300}}, name);
}

QStringList Library::stored(const QString& category) const {
    QStringList names;
    for (const store::Material& item : materials.page(category, {iPageSize}).rows)
        names += item.name;
    return names;
}

QStringList Library::savedEntries() const {
    const standin::Template onDisk(folder.userTemplate());
    QStringList names;
    for (const auto& [name, content] : onDisk.entries())
        names += name;
    return names;
}

word::Shape Library::selectNewShape(const QRectF& box) {
    word::Shape shape = session.activeDocument().shapes().addShape(office::AutoShape::Oval, box);
    shape.select();
    return shape;
}

} // namespace velquin::materials
