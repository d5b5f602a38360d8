#include "standin/word/page_view.h"

#include "standin/word/application.h"
#include "standin/word/keyboard.h"
#include "standin/word/viewport.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace velquin::standin {
namespace {

constexpr QColor deskColor{0xa9, 0xad, 0xb3};
constexpr QColor marginMarkColor{0xb8, 0xb8, 0xb8};
constexpr QColor selectionColor{0x33, 0x77, 0xdd, 0x55};
constexpr double marginMarkLength = 14;
constexpr int scrollStep = 24;

/// The paper, with an angle at each corner of the text area.
void paintPaper(QPainter& painter, const PageSetup& page) {
    painter.fillRect(QRectF({}, page.size), Qt::white);
    painter.setPen(QPen(marginMarkColor, 0));
    const QRectF area = page.textArea();
    for (const double x : {area.left(), area.right()}) {
        for (const double y : {area.top(), area.bottom()}) {
            const double outwardX = x == area.left() ? -marginMarkLength : marginMarkLength;
            const double outwardY = y == area.top() ? -marginMarkLength : marginMarkLength;
            painter.drawPolyline(QPolygonF({{x + outwardX, y}, {x, y}, {x, y + outwardY}}));
        }
    }
}

void paintSelection(QPainter& painter, const Document& document, int page) {
    const Selection& selection = document.selection();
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

word::WindowState stateOf(const QWidget& window) {
    using enum word::WindowState;
    return window.isMinimized() ? Minimized : window.isMaximized() ? Maximized : Normal;
}

void setScrollBar(QScrollBar& bar, double extent, int view, double scrolled) {
    bar.setRange(0, std::max(0, qRound(extent) - view));
    bar.setPageStep(view);
    bar.setValue(qRound(scrolled));
}

} // namespace

PageView::PageView(WordApplication& application) : application_(application) {
    setObjectName("pageView");
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(qRound(scrollStep * devicePixelRatioF()));
        connect(bar, &QScrollBar::actionTriggered, this, &PageView::followScrollBars);
    }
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
    viewport()->update();
}

ScreenPlace PageView::place() const {
    // A screen's corner is the same in logical and physical pixels; the way from there is scaled.
    const double ratio = devicePixelRatioF();
    const QPoint corner = screen()->geometry().topLeft();
    const auto physical = [&](const QRect& logical) {
        return QRect(corner + (logical.topLeft() - corner) * ratio, logical.size() * ratio);
    };
    return {physical(window()->frameGeometry()),
            physical({viewport()->mapToGlobal(QPoint()), viewport()->size()}),
            richtext::pixelsPerPoint * ratio, stateOf(*window())};
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), deskColor);
    Document* document = application_.shownDocument();
    if (!document)
        return;
    const Viewport pages(*document);
    const double toLogical = 1 / devicePixelRatioF();
    const int lastPage = pages.pageAt(QPointF(0, pages.place().view.height()));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int page = pages.pageAt({}); page <= lastPage; ++page) {
        painter.setTransform(pages.pageToView(page) * QTransform::fromScale(toLogical, toLogical));
        paintPaper(painter, document->page());
        document->paintPage(painter, page);
        paintSelection(painter, *document, page);
    }
}

void PageView::resizeEvent(QResizeEvent*) {
    refresh();
}

PageView::PagePoint PageView::pagePointAt(Document& document, QPointF inViewport) const {
    const Viewport pages(document);
    const QPointF inView = inViewport * devicePixelRatioF();
    const int page = pages.pageAt(inView);
    return {page, pages.pageToView(page).inverted().map(inView)};
}

void PageView::selectTo(Document& document, const PagePoint& at, bool extend) {
    const int position = document.layout().positionAt(at.page, at.point);
    Selection& selection = document.selection();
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
    selectTo(*document, pagePointAt(*document, event->position()),
             event->modifiers().testFlag(Qt::ShiftModifier));
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    Document* document = application_.shownDocument();
    if (document && event->buttons().testFlag(Qt::LeftButton))
        selectTo(*document, pagePointAt(*document, event->position()), true);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    Document* document = application_.shownDocument();
    bool taken = true;
    // As in Word, a command that cannot be carried out, such as copying nothing, does nothing.
    if (document)
        attempt([&] { taken = pressKey(*document, *event); });
    if (!taken)
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::inputMethodEvent(QInputMethodEvent* event) {
    if (Document* document = application_.shownDocument())
        document->selection().typeText(event->commitString());
}

QVariant PageView::inputMethodQuery(Qt::InputMethodQuery query) const {
    Document* document = application_.shownDocument();
    if (query != Qt::ImCursorRectangle || !document)
        return QAbstractScrollArea::inputMethodQuery(query);
    const Selection& selection = document->selection();
    const QRectF caret = Viewport(*document).rectangleOf(*selection.story(), selection.span());
    return QRectF(caret.topLeft() / devicePixelRatioF(), caret.size() / devicePixelRatioF());
}

void PageView::followScrollBars() {
    if (Document* document = application_.shownDocument()) {
        Viewport pages(*document);
        pages.scrollToShare({horizontalScrollBar()->sliderPosition() / pages.extent().width(),
                             verticalScrollBar()->sliderPosition() / pages.extent().height()});
    }
}

} // namespace velquin::standin
