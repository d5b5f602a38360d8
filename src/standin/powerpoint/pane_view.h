#pragma once

#include "office/powerpoint.h"
#include "standin/drawing/shape_drag.h"

#include <QAbstractScrollArea>

namespace velquin::standin {

class Editor;
class PowerPointApplication;
class Slide;

/// The slide pane or the notes pane of the active presentation, to click and type in.
class PaneView : public QAbstractScrollArea {
public:
    PaneView(PowerPointApplication& application, ppt::NormalPane pane);

    /// Catches up with the presentation.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { refresh(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { drag_.release(); }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool showsNotes() const { return pane_ == ppt::NormalPane::Notes; }
    /// Null if there is no slide to show.
    Slide* page() const;
    Editor& editor() const;
    QTransform pageToViewport() const;
    void paintSelection(QPainter& painter) const;

    PowerPointApplication& application_;
    ppt::NormalPane pane_;
    ShapeDrag drag_;
    int textAnchor_ = 0; ///< Where the selecting of text began.
};

} // namespace velquin::standin
