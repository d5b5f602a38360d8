/*
 * Paints the pages of the shown document and turns mouse, keyboard and input method events into
 * changes of its selection and shapes. Event handlers ask the application for the shown document,
 * which may be null, and a short-lived Viewport converts between view and page coordinates, so the
 * widget itself remembers only the shape drag and its page. refresh() carries the document's
 * scroll state to the scroll bars, and followScrollBars() carries the user's scrolling back to it.
 * A press decides whether the moves that follow drag a shape or extend the text selection.
 */
#include "standin/word/page_view.h"

#include "standin/window_parts.h"
#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/keyboard.h"
#include "standin/word/viewport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace velquin::standin {
namespace {

constexpr QColor marginMarkColor{0xb8, 0xb8, 0xb8};
constexpr double marginMarkLength = 14;

/// The paper, with an angle at each corner of the text area.
void paintPaper(QPainter& painter, const PageSetup& page) {
    painter.fillRect(QRectF({}, page.size), Qt::white);
    // A pen of width 0 is cosmetic: one pixel wide at any zoom.
    painter.setPen(QPen(marginMarkColor, 0));
    const QRectF area = page.textArea();
    for (const double x : {area.left(), area.right()}) {
        for (const double y : {area.top(), area.bottom()}) {
            // The loops copy their values from the same calls, so comparing doubles exactly is
            // sound. The angles point away from the text: for a corner at the left and top edges
            // at (72, 72), the lines run to (58, 72) and (72, 58).
            const double outwardX = x == area.left() ? -marginMarkLength : marginMarkLength;
            const double outwardY = y == area.top() ? -marginMarkLength : marginMarkLength;
            painter.drawPolyline(QPolygonF({{x + outwardX, y}, {x, y}, {x, y + outwardY}}));
        }
    }
}

void paintSelection(QPainter& painter, const Document& document, int page) {
    const Selection& selection = document.selection();
    // An insertion point is drawn in whatever story it stands, but only on the page where the
    // layout places it, since this runs once for each visible page. A longer span is highlighted
    // here only in the body and only while no shape is picked.
    if (selection.span().isEmpty()) {
        const Layout::Place place = document.placeOf(*selection.story(), selection.span().start);
        painter.setPen(QPen(Qt::black, 0.75));
        if (place.page == page)
            painter.drawLine(place.caret.topLeft(), place.caret.bottomLeft());
    } else if (selection.story() == document.body() && selection.pickedShapes().empty()) {
        for (const QRectF& line : document.layout().extentOf(selection.span(), page))
            painter.fillRect(line, selectionColor);
    }
}

} // namespace

PageView::PageView(WordApplication& application) : application_(application) {
    setObjectName("pageView");
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    paintOwnBackground(*viewport());
    // Qt emits actionTriggered for the user's actions, not for setValue() or setRange(), so
    // adjusting the bars to the document does not by itself come back as scrolling.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, &PageView::followScrollBars);
}

void PageView::refresh() {
    if (Document* document = application_.shownDocument()) {
        const Viewport pages(*document);
        const QSize view = pages.place().view.size();
        setScrollBar(*horizontalScrollBar(), pages.extent().width(), view.width(),
                     pages.scrolled().x());
        setScrollBar(*verticalScrollBar(), pages.extent().height(), view.height(),
                     pages.scrolled().y());
    }
    // Repaints even without a document, so that closing the last one leaves an empty desk.
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), deskColor);
    Document* document = application_.shownDocument();
    if (!document)
        return;
    const Viewport pages(*document);
    // Viewport counts in device pixels, QPainter in logical ones: at a ratio of 1.5, device pixel
    // 300 is painted at 200.
    const double toLogical = 1 / devicePixelRatioF();
    const int lastPage = pages.pageAt(QPointF(0, pages.place().view.height()));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int page = pages.pageAt({}); page <= lastPage; ++page) {
        // Qt applies the left factor first, so a page point becomes a device pixel and then a
        // logical one. setTransform() replaces the previous page's transform instead of adding to
        // it.
        painter.setTransform(pages.pageToView(page) * QTransform::fromScale(toLogical, toLogical));
        // The paper is opaque, so it has to come before the text and the selections.
        paintPaper(painter, document->page());
        document->paintPage(painter, page);
        paintSelection(painter, *document, page);
        document->drawing().paintSelection(painter, page);
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    refresh();
}

PageView::PagePoint PageView::pagePointAt(Document& document, QPointF inViewport) const {
    // Qt reports the mouse in logical pixels; at a ratio of 2, (100, 50) is device pixel (200,
    // 100).
    return Viewport(document).pagePointAt(inViewport * devicePixelRatioF());
}

void PageView::selectTo(Document& document, const PagePoint& at, bool extend) {
    const int position = document.layout().positionAt(at.page, at.point);
    Selection& selection = document.selection();
    // The position counts in the body. If the selection is in another story, such as a shape's
    // text, its fixed end means nothing there, so a new insertion point is set instead.
    if (extend && selection.story() == document.body())
        selection.goTo(position, word::Movement::Extend);
    else
        selection.moveTo(TextRange(document, document.body(), {position, position}));
}

void PageView::mousePressEvent(QMouseEvent* event) {
    Document* document = application_.shownDocument();
    if (!document || event->button() != Qt::LeftButton)
        return;
    application_.activate(*document);
    const PagePoint at = pagePointAt(*document, event->position());
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    if (!pressShape(*document, at, extend))
        selectTo(*document, at, extend);
}

bool PageView::pressShape(Document& document, const PagePoint& at, bool extend) {
    DrawingLayer& layer = document.drawing();
    const ShapePtr shape = layer.shapeAt(at.page, at.point);
    if (!shape)
        return false;
    // Text inside a shape is hit-tested relative to the shape's origin, while the drag below works
    // with the point on the page.
    const QPointF point = at.point - layer.originOf(*shape);
    // A plain click on the text puts the insertion point there. A click elsewhere on the shape, or
    // one with Shift, starts a drag, and the page is kept so that moves over other pages can be
    // ignored.
    if (!extend && isInText(*shape, point)) {
        const int position = positionAt(*shape, point);
        document.selection().moveTo(TextRange(document, shape->text.story, {position, position}));
    } else {
        drag_.press(layer, shape, at.point, extend);
        draggedPage_ = at.page;
    }
    return true;
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    Document* document = application_.shownDocument();
    if (!document || !event->buttons().testFlag(Qt::LeftButton) ||
        document->selection().story() != document->body())
        return;
    // A shape stays on its page.
    const PagePoint at = pagePointAt(*document, event->position());
    // Without a drag, the press has set the insertion point, and each move extends from there.
    if (!drag_.isActive())
        selectTo(*document, at, true);
    else if (at.page == draggedPage_)
        drag_.moveTo(document->drawing(), at.point);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    Document* document = application_.shownDocument();
    // Stays true if there is no document or the command is broken off, so the key then does not
    // reach the base class.
    bool taken = true;
    // As in Word, a command that cannot be carried out, such as copying nothing, does nothing.
    if (document)
        attempt([&] { taken = pressKey(*document, *event); });
    if (!taken)
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is typed. While a composition is still under way the commit string is
    // empty, which typeText() ignores.
    if (Document* document = application_.shownDocument())
        document->selection().typeText(event->commitString());
}

QVariant PageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    Document* document = application_.shownDocument();
    if (query != Qt::ImCursorRectangle || !document)
        return QAbstractScrollArea::inputMethodQuery(query);
    const Selection& selection = document->selection();
    const QRectF caret = Viewport(*document).rectangleOf(*selection.story(), selection.span());
    // The rectangle comes in device pixels, whereas Qt places the input method's window by logical
    // ones.
    return QRectF(caret.topLeft() / devicePixelRatioF(), caret.size() / devicePixelRatioF());
}

void PageView::followScrollBars() {
    if (Document* document = application_.shownDocument()) {
        Viewport pages(*document);
        // When actionTriggered arrives, sliderPosition() has already moved but value() has not, so
        // value() would lag one step behind.
        pages.scrollToShare({horizontalScrollBar()->sliderPosition() / pages.extent().width(),
                             verticalScrollBar()->sliderPosition() / pages.extent().height()});
    }
}

} // namespace velquin::standin
