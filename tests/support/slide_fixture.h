#pragma once

#include "standin/powerpoint/application.h"
#include "support/shape_view.h"
#include "support/word_fixture.h"

namespace velquin::test {

/// The slide edition's Office: a session with its own hidden Word, and a PowerPoint that shows one
/// blank slide with nothing selected. What is read and prepared here goes straight to the stand-in.
class SlideRig : public WordRig {
public:
    explicit SlideRig(standin::Office::Windows windows = standin::Office::Windows::None);

    /// Throws if it does not run.
    standin::PowerPointApplication& standinPowerPoint() const;
    /// The active one. Throws if there is none.
    standin::Presentation& standinPresentation() const {
        return standinPowerPoint().activePresentation();
    }
    /// Its view, panes and selection.
    standin::Editor& editor() const { return standinPresentation().editor(); }

    /// What is on the slide that is shown, back to front; see shape_view.h.
    standin::ShapeList slideShapes() const { return editor().currentSlide()->shapes(); }
    /// The texts on that slide, as `describe` spells them.
    QStringList slideTexts() const { return textsOf(slideShapes()); }
    QString notes() const;
    /// The whole text that holds the caret, with the selection marked; empty if there is none.
    QString textWithSelection() const;

    /// Adds a text box as the user would, with the caret at the end of its text.
    standin::ShapePtr addTextBox(const QString& text, QPointF corner = {50, 50}) const;
    /// Where a point of the slide is on the screen, in physical pixels.
    QPoint onScreen(QPointF onSlide) const;
    /// The slide that is shown, painted on white.
    QImage slideImage(QSize size) const;
    void closePresentations() const;
    /// Writes the presentation as PPTX into the program folder, and returns the file's path.
    QString savePresentation() const;
};

class SlideTest : public testing::Test, public SlideRig {
public:
    using SlideRig::SlideRig;
};

} // namespace velquin::test
