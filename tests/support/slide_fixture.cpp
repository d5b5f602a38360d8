#include "support/slide_fixture.h"

#include <QPainter>

namespace velquin::test {

using namespace standin;

SlideRig::SlideRig(Office::Windows windows)
    : WordRig(office::WordSession::Target::DrawingSurface, windows) {
    // Must come first, as standinPowerPoint() throws until the program has been created.
    standinOffice.create(office::Program::PowerPoint);
    standinPowerPoint().addPresentation().addSlide(0);
    standinPowerPoint().show();
}

PowerPointApplication& SlideRig::standinPowerPoint() const {
    if (!standinOffice.powerPoint())
        throw Failure("PowerPoint does not run");
    return *standinOffice.powerPoint();
}

QString SlideRig::notes() const {
    // Takes the first shape of the notes page, which must therefore have one.
    return textOf(*editor().currentSlide()->notes()->shapes().front());
}

QString SlideRig::textWithSelection() const {
    const auto text = editor().selectedText();
    return text ? describe(text->story().text(), text->span) : QString();
}

ShapePtr SlideRig::addTextBox(const QString& text, QPointF corner) const {
    const ShapePtr box = makeTextBox({corner, QSizeF(200, 0)}, office::TextOrientation::Horizontal);
    styleAsSlideTextBox(*box);
    Slide& slide = *editor().currentSlide();
    slide.add(box);
    // The box is already on the slide when its text is written. The span that is then selected
    // begins and ends at the end of that text, which makes it a caret.
    const SlideText written = SlideText::whole(box).replace(slide, text);
    editor().activate(ppt::NormalPane::Slide);
    editor().selectText(slide, written.at({written.span.end, written.span.end}));
    return box;
}

QPoint SlideRig::onScreen(QPointF onSlide) const {
    return editor().onScreen(onSlide);
}

QImage SlideRig::slideImage(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scale comes from the width alone, so `size` should have the proportions of the slide: a
    // taller image keeps a white strip, a flatter one cuts the slide off.
    const double scale = size.width() / Presentation::slideSize.width();
    painter.scale(scale, scale);
    editor().currentSlide()->paint(painter);
    return image;
}

void SlideRig::closePresentations() const {
    while (!standinPowerPoint().presentations().empty())
        standinPowerPoint().close(standinPresentation());
}

QString SlideRig::savePresentation() const {
    // The name is the same on each call, so copies of two states cannot be kept side by side.
    const QString path = folder.file("copy.pptx");
    store::writeFile(path, writePptx(standinPresentation().content()));
    return path;
}

} // namespace velquin::test
