#pragma once

#include "widgets/drag_ghost.h"
#include "widgets/drop_target.h"

namespace velquin::widgets {

/// `frmInTxt`, the ghost of a short text: it follows the cursor until a left press on it places
/// the text on the target, or a right click puts it away.
class LabelPlacement : public DragGhost {
    Q_OBJECT

public:
    explicit LabelPlacement(DropTarget& target);

    /// For the press of any button on a source of labels. It ends a placement that is under way,
    /// and the left button starts the next.
    void showDragGhost(LabelKind kind, const QString& text,
                       Qt::MouseButton button = Qt::LeftButton);

    const QString& text() const { return lblInTxt.text; }

signals:
    /// The user has been told of a failure; the focus belongs in the input line now.
    void failed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    void carry(const QString& text);
    void insertPic(const Drop& drop);

    DropTarget& target_;
    LabelKind kind_ = LabelKind::Palette;
    LabelLook look_;
    Label lblInTxt; ///< What is being placed.
};

} // namespace velquin::widgets
