#pragma once

#include "standin/drawing/shape_drag.h"
#include "standin/word/viewport.h"

#include <QAbstractScrollArea>

namespace velquin::standin {

class Document;
class WordApplication;

/// The pages of the document that an application shows, white on grey, to click and type in.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(WordApplication& application);

    /// Catches up with the document.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { drag_.release(); }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    using PagePoint = Viewport::PagePoint;

    PagePoint pagePointAt(Document& document, QPointF inViewport) const;
    void selectTo(Document& document, const PagePoint& at, bool extend);
    /// Says whether there is a shape to take the click.
    bool pressShape(Document& document, const PagePoint& at, bool extend);
    void followScrollBars();

    WordApplication& application_;
    ShapeDrag drag_;
    int draggedPage_ = 0;
};

} // namespace velquin::standin
