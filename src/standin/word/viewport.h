#pragma once

#include "standin/word/display.h"
#include "standin/word/document.h"

#include <QTransform>

namespace velquin::standin {

/// How a document's pages lie in its window right now: one below the other, at the zoom. The view
/// is measured in physical pixels from its corner.
class Viewport {
public:
    /// Scrolls to the selection first if that has moved.
    explicit Viewport(Document& document);

    const ScreenPlace& place() const { return place_; }
    /// Of all pages, with the gaps around them.
    QSizeF extent() const { return extent_; }
    /// The part of the extent that lies left of and above the view.
    QPointF scrolled() const;
    /// The same as a share of the extent.
    QPointF scrolledShare() const;
    void scrollToShare(QPointF share);
    /// Scrolls by a distance in physical pixels.
    void scrollBy(QPointF distance);
    /// Scrolls by the least that brings a stretch of the view into it, with room beside it of that
    /// share of the view.
    void bringIntoView(const QRectF& stretch, double room = 0);

    /// A point of one of the pages, in points from its corner.
    struct PagePoint {
        int page = 0;
        QPointF point;
    };

    QTransform pageToView(int page) const;
    int pageAt(QPointF inView) const;
    /// The nearest page, and where on it a point of the view is.
    PagePoint pagePointAt(QPointF inView) const;
    /// Where a span of one of the stories begins, and how far it reaches on that page.
    QRectF rectangleOf(const Story& story, Span span) const;

private:
    void seekSelection();

    Document& document_;
    ScreenPlace place_;
    double scale_;
    QSizeF extent_;
};

} // namespace velquin::standin
