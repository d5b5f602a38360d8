#pragma once

#include "store/terms.h"
#include "widgets/term_picture_drag.h"

#include <array>

class QCheckBox;

namespace velquin::widgets {
class RichBox;
}

namespace velquin::toolbox {

/// The page "极速词条": the terms that begin with what is typed, six at a time.
class TermPage : public QWidget {
    Q_OBJECT

public:
    TermPage(store::Database& cnDB, widgets::DropTarget& target, QWidget* cmdhelp);

    /// Shows the first page of the terms that begin with the text.
    void reFind(const QString& sTxt);
    /// Blanks the list.
    void NoFnd();

    void showPreviousPage() { showTermPage(pages_.previous()); }
    void showNextPage() { showTermPage(pages_.next()); }
    /// By 1 or -1, round all six boxes, the empty ones too.
    void moveHighlight(int step);
    /// Empty if the highlighted box is.
    richtext::RichText highlightedTerm() const { return rsCandidates.value(iIMENum).txtVisible; }

signals:
    /// A search has matched; the keys that choose a term belong to the input line.
    void found();
    /// The user has clicked on a term, which is to replace the input line.
    void picked(const velquin::richtext::RichText& term);
    /// The user has been told of a failure.
    void failed();

private:
    static constexpr int iPageSize = 6; ///< The terms on a page.

    struct Box {
        widgets::RichBox* rtfTxtVis;     ///< The term's text,
        widgets::PictureCell* imgJGSpic; ///< or in its place its picture.
    };

    QLayout* makeButtons(QWidget* cmdhelp);
    QLayout* makeBoxes();
    void showTermPage(store::PageQuery wanted);
    void ReadToOle();
    void paintHighlight(bool shown);
    void pickCandidate(int index);

    store::Terms terms_;
    widgets::TermPictureDrag pictureDrag_;
    std::array<Box, iPageSize> boxes_{};
    QCheckBox* chkPic = nullptr; ///< Ticked for pictures in place of texts.

    std::optional<QString> searched_;
    store::PageQuery pages_{iPageSize};
    QList<store::Term> rsCandidates; ///< The terms on show.
    int iIMENum = 0;                 ///< The highlighted box.
};

} // namespace velquin::toolbox
