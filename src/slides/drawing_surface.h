#pragma once

#include "office/powerpoint.h"
#include "office/word_session.h"

namespace velquin::slides {

/// The session's hidden document, held for one operation in which Word draws something for a slide.
/// It is active and empty to begin with, whatever earlier commands have left in it, and is emptied
/// again however the operation ends. Everything here throws Failure.
class DrawingSurface {
public:
    explicit DrawingSurface(office::WordSession& word);
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    const word::Document& document() const { return document_; }

    /// The corner of the shapes, in the coordinates in which they were drawn.
    QPointF drawnCorner() const;
    /// Moves the shapes onto a slide through the clipboard, as `pasteOntoSlide` does. Throws if
    /// there are none.
    void pasteWordSelectionIntoSlide(const ppt::Shapes& slide,
                                     std::optional<QPointF> corner = {}) const;

private:
    void empty() const;

    word::Document document_;
    Restore<std::function<void()>> emptied_{[this] { empty(); }};
};

} // namespace velquin::slides
