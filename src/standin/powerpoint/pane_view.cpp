/*
 * Shows one page, a slide or its notes, and turns mouse and keyboard events into calls on the
 * editor. Events are mapped from the viewport to the page, then become a caret, a text selection
 * or a drag of shapes. No slide, zoom or selection is kept here: they are read from the active
 * presentation each time. Asking for the editor throws when no presentation is open, so handlers
 * check page() first.
 */
#include "standin/powerpoint/pane_view.h"

#include "standin/drawing/painting.h"
#include "standin/powerpoint/application.h"
#include "standin/powerpoint/keyboard.h"
#include "standin/window_parts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace velquin::standin {

PaneView::PaneView(PowerPointApplication& application, ppt::NormalPane pane)
    : application_(application), pane_(pane) {
    setObjectName(showsNotes() ? "notesPane" : "slidePane");
    setAttribute(Qt::WA_InputMethodEnabled);
    paintOwnBackground(*viewport());
    if (showsNotes())
        return;
    setFrameShape(QFrame::NoFrame);
    // Bars that came and went would change the viewport's size, from which their own ranges are
    // set.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // A bar can change while no presentation is open, and then there is no editor to tell.
            if (page())
                editor().scrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
        });
    }
}

Editor& PaneView::editor() const {
    return application_.activePresentation().editor();
}

Slide* PaneView::page() const {
    // The check for an empty list must come first, because editor() throws without a presentation.
    if (application_.presentations().empty() || editor().viewType() != ppt::ViewType::Normal)
        return nullptr;
    Slide* slide = editor().currentSlide();
    return slide && showsNotes() ? slide->notes() : slide;
}

QTransform PaneView::pageToViewport() const {
    if (showsNotes())
        return QTransform::fromScale(richtext::pixelsPerPoint, richtext::pixelsPerPoint);
    // The editor reckons in physical pixels, but Qt's painter and mouse events here use logical
    // ones: at a ratio of 2, 300 becomes 150. In Qt's product the left transform applies first.
    const double toLogical = 1 / devicePixelRatioF();
    return editor().slideToView() * QTransform::fromScale(toLogical, toLogical);
}

void PaneView::refresh() {
    if (page() && !showsNotes()) {
        // Converted to physical pixels, to be comparable with the editor's extent and scroll
        // position.
        const QSize view = viewport()->size() * devicePixelRatioF();
        const QSize extent = editor().extent();
        const QPoint scrolled = editor().scrolled();
        setScrollBar(*horizontalScrollBar(), extent.width(), view.width(), scrolled.x());
        setScrollBar(*verticalScrollBar(), extent.height(), view.height(), scrolled.y());
    }
    viewport()->update();
}

void PaneView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), showsNotes() ? QColor(Qt::white) : deskColor);
    if (!page())
        return;
    // A story of one character has only its closing mark, so the notes are empty. The hint goes
    // away once the pane is active, and is drawn before the page's transform so that its margins
    // are in viewport pixels.
    if (showsNotes() && page()->shapes().front()->text.story->size() == 1 &&
        editor().activePane() != pane_) {
        painter.setPen(Qt::gray);
        painter.drawText(viewport()->rect().adjusted(10, 6, 0, 0), "单击此处添加备注");
    }
    painter.setTransform(pageToViewport());
    if (!showsNotes())
        painter.fillRect(QRectF({}, Presentation::slideSize), Qt::white);
    page()->paint(painter);
    paintSelection(painter);
}

void PaneView::paintSelection(QPainter& painter) const {
    if (editor().activePane() != pane_)
        return;
    // The notes get no handles, as their text is edited but their box is not moved.
    for (const ShapePtr& shape : showsNotes() ? ShapeList() : editor().selectedShapes())
        paintHandles(painter, *shape);
    if (const auto text = editor().selectedText()) {
        // Passing true adds the text's transform to the page's. Without it the page's would be
        // replaced.
        painter.setTransform(textTransform(*text->shape), true);
        const Layout layout = textLayout(*text->shape);
        const QRectF caret = layout.placeOf(text->span.start).caret;
        painter.setPen(QPen(Qt::black, 0.75));
        painter.drawLine(caret.topLeft(), caret.bottomLeft());
        for (const QRectF& line : layout.extentOf(text->span, 0))
            painter.fillRect(line, selectionColor);
    }
}

void PaneView::mousePressEvent(QMouseEvent* event) {
    if (!page() || event->button() != Qt::LeftButton)
        return;
    // Has to precede the selecting below, which throws unless this pane's page is the active one.
    editor().activate(pane_);
    const QPointF point = pageToViewport().inverted().map(event->position());
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const ShapeList shapes = page()->shapes();
    // Searches from the end of the list, so of overlapping shapes the later one is hit. In the
    // notes any point counts, so a click beside the text still places the caret.
    const auto hit = std::find_if(shapes.rbegin(), shapes.rend(), [&](const ShapePtr& shape) {
        return showsNotes() || isHit(*shape, point);
    });
    if (hit == shapes.rend()) {
        editor().unselect();
    } else if (showsNotes() || (!extend && isInText(**hit, point))) {
        textAnchor_ = positionAt(**hit, point);
        editor().selectText(*page(), {*hit, {textAnchor_, textAnchor_}});
    } else {
        drag_.press(*page(), *hit, point, extend);
    }
}

void PaneView::mouseMoveEvent(QMouseEvent* event) {
    if (!page() || editor().activePane() != pane_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPointF point = pageToViewport().inverted().map(event->position());
    if (const auto text = editor().selectedText()) {
        const int position = positionAt(*text->shape, point);
        // Orders the span when the mouse goes back past the anchor: from 8 to 3 selects {3, 8}.
        // The anchor itself stays where the press was.
        editor().selectText(
            *page(), text->at({std::min(textAnchor_, position), std::max(textAnchor_, position)}));
    } else {
        drag_.moveTo(*page(), point);
    }
}

void PaneView::keyPressEvent(QKeyEvent* event) {
    // Stays true without a page or when pressKey throws, so a failed paste is not passed on to the
    // base class as well.
    bool taken = true;
    if (page())
        attempt([&] { taken = pressKey(editor(), *event); });
    if (!taken)
        QAbstractScrollArea::keyPressEvent(event);
}

void PaneView::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed with an input method, such as Chinese, arrives here and not as key presses.
    // Only the committed part is typed; the preview is not shown.
    if (page() && !event->commitString().isEmpty())
        typeText(editor(), event->commitString());
}

} // namespace velquin::standin
