#pragma once

#include "store/terms.h"
#include "terms/list_paging.h"
#include "widgets/document_drop_target.h"
#include "widgets/term_picture_drag.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QLabel;

namespace velquin::terms {

class TermRow;

/// The term list window: all terms in the order of time, a few at once. It comes and goes with the
/// input bar. Its pictures are dropped into Word in either edition.
class frmIME : public QWidget {
    Q_OBJECT

public:
    /// Stands clear of an input bar of that height at the foot of the screen.
    frmIME(store::Database& cnDB, office::WordSession& session, int barHeight);

    /// Shows it, top-most or minimised.
    void followBar(bool minimized);
    /// Throws DatabaseError.
    void showFirstPage();

signals:
    /// To become the whole content of the input line.
    void termPicked(const velquin::richtext::RichText& term);
    /// The keyboard belongs in the input line now.
    void lineWanted();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeControls();
    QWidget* makeRows();
    void turn(Turn way);
    void setRowsPerPage(int rows);
    void ReadToOle(const ListPaging& paging);
    void selectRow(int index);

    store::Terms terms_;
    ListPaging paging_;
    widgets::DocumentDropTarget dropTarget_;
    widgets::TermPictureDrag pictureDrag_;
    QList<TermRow*> rows_;
    int selected_ = 0;
    std::map<Turn, QWidget*> buttons_;
    QLabel* lblCount; ///< The number of terms.
    QLabel* lblNum;   ///< The position of the first one on show.
    QCheckBox* chkQD; ///< Noted in the per-user settings when the window closes.
};

} // namespace velquin::terms
