#pragma once

#include "store/terms.h"

#include <QFrame>

namespace velquin::widgets {
class PictureCell;
class RichBox;
} // namespace velquin::widgets

namespace velquin::terms {

/// `picToolBar`, in which the user puts a new term together.
class AddPanel : public QFrame {
    Q_OBJECT

public:
    AddPanel();

    store::NewTerm term() const;
    void clear();

signals:
    /// Only for a term that has a text.
    void confirmed();

private:
    QWidget* makePictureBox();
    void pasteAddPicture();
    void confirm();

    widgets::RichBox* rtfAdd;     ///< The new term's text.
    widgets::PictureCell* imgAdd; ///< Its picture.
};

} // namespace velquin::terms
