#pragma once

#include "support/scripted_dialogs.h"
#include "support/temporary_store.h"
#include "support/window_input.h"
#include "support/word_fixture.h"
#include "terms/library_window.h"
#include "terms/term_grid.h"
#include "terms/term_target.h"
#include "widgets/document_drop_target.h"

namespace velquin::terms {

QByteArray samplePicture();
/// "t01", "t02", ...
void addNumberedTerms(test::TemporaryStore& data, int count);
/// The terms of a file in the order of time, each as "text|shortcut".
QStringList storedTerms(store::Database& cnDB);

/// The term library on an empty database, writing into the stand-in.
class Library : public test::WordTest {
protected:
    void open();

    LibraryRow& row(int index) const { return *grid().rows()[index]; }
    TermGrid& grid() const;
    /// The texts of the rows that are shown, with blanks between them.
    QString shown() const;
    /// What the two boxes say, and the number of pages: "第1页/3 按内容排序".
    QString place() const;
    QStringList stored() { return storedTerms(data.cnDB); }

    void click(const QString& button) const;
    void choose(const QString& box, int index) const;
    /// Types at the end of a row's text.
    void append(int index, const QString& text) const;
    /// Opens the menu on a control, and gives the names of the items that can be chosen.
    QStringList menuOn(QWidget& control) const;
    void chooseItem(QWidget& control, const QString& item) const;

    test::TemporaryStore data;
    test::ScriptedDialogs dialogs;
    DocumentTermTarget termTarget{session};
    widgets::DocumentDropTarget dropTarget{session};
    int othersClosed = 0;
    std::unique_ptr<frmTh> window;
};

} // namespace velquin::terms
