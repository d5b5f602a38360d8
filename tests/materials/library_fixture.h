#pragma once

#include "materials/document_material_target.h"
#include "materials/library_window.h"
#include "standin/word/drawing_layer.h"
#include "store/categories.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_store.h"
#include "support/window_input.h"
#include "support/word_fixture.h"

namespace velquin::materials {

/// A PNG of one colour, at 96 dpi.
QByteArray plainPicture(QSize pixels = {40, 20});

/// The library's window on an empty database and a stand-in Word.
class Library : public test::WordTest {
protected:
    /// Closes the window that is open, if any.
    void open();
    template <class Control = QWidget>
    Control& control(const QString& name) const {
        return test::child<Control>(*window, name);
    }

    /// A button or a menu's item.
    void click(const QString& name) const;
    QWidget& cell(int index) const;
    /// Selects a cell without carrying anything off.
    void selectCell(int index) const;
    int shownCells() const;
    QString name() const;
    void typeName(const QString& text) const;
    void showTab(int index) const;
    CategoryTree& tree() const;
    /// The global position of a node.
    QPoint nodeAt(const QString& code) const;

    /// An item with a preview and no entry.
    store::Material addItem(const QString& name, const QString& category = "1");
    /// The names on the first page of a category's view in the database.
    QStringList stored(const QString& category = "1") const;
    /// The names of the entries that "user.dot" has on the disk.
    QStringList savedEntries() const;
    word::Shape selectNewShape(const QRectF& box = {100, 100, 36, 72});
    standin::ShapeList shapes() const { return standinDocument().drawing().shapes(); }

    test::ScriptedDialogs dialogs;
    test::TemporaryStore store;
    store::Materials materials{store.cnDB};
    store::Categories categories{store.cnDB};
    DocumentMaterialTarget target{session};
    std::unique_ptr<frmPic> window;
};

} // namespace velquin::materials
