/*
 * Turns a figure into shapes in a Word document. For each element in turn, the `create` overload
 * of its type makes the shape and the matching `finish` overload formats it. The list of shapes
 * drawn so far serves twice: it is what gets removed if a later step throws, and it supplies the
 * names by which the new shapes are grouped at the end.
 */
#include "graphs/figure_writer.h"

#include "office/document_operations.h"

namespace velquin::graphs {
namespace {

using office::ZOrder;

word::Shape create(const word::Shapes& shapes, const Line& line) {
    return shapes.addLine(line.ends);
}

word::Shape create(const word::Shapes& shapes, const Curve& curve) {
    // There is always a first node, because `Figure::add` leaves out curves of fewer than two. The
    // builder starts there, and the loop adds the rest.
    const word::FreeformBuilder builder = shapes.buildFreeform(curve.nodes.first());
    for (const QPointF node : curve.nodes.sliced(1))
        builder.addNode(curve.segment, node);
    return builder.convertToShape();
}

word::Shape create(const word::Shapes& shapes, const Label& label) {
    return shapes.addTextbox(label.box);
}

word::Shape create(const word::Shapes& shapes, const Grid& grid) {
    return shapes.addShape(office::AutoShape::Rectangle, grid.box);
}

void finish(const word::Shape& shape, const Line& line) {
    // A plain stroke matches neither branch and keeps the line as Word made it.
    if (line.stroke == Stroke::DashDot) {
        shape.line().setDashStyle(office::Dash::DashDot);
    } else if (line.stroke == Stroke::Arrow) {
        const office::LineFormat format = shape.line();
        format.setEndArrowheadStyle(office::Arrowhead::Triangle);
        attempt([&] {
            format.setEndArrowheadLength(office::ArrowheadLength::Medium);
            format.setEndArrowheadWidth(office::ArrowheadWidth::Medium);
        });
    }
}

void finish(const word::Shape& shape, const Curve& curve) {
    // `Inside::WordDefault` matches neither branch, so the fill stays as Word chose it.
    if (curve.inside == Inside::Clear) {
        // Word fills an outline that ends on its start, which would hide the axes behind it.
        shape.fill().setVisible(false);
    } else if (curve.inside == Inside::Black) {
        const office::FillFormat fill = shape.fill();
        fill.foreColor().setRgb(Qt::black);
        fill.setVisible(true);
        fill.solid();
    }
}

void finish(const word::Shape& shape, const Label& label) {
    shape.line().setVisible(false);
    shape.fill().setVisible(false);
    // Within Word's usual margins these small boxes would show nothing.
    const word::TextFrame frame = shape.textFrame();
    frame.setMarginBottom(0);
    frame.setMarginLeft(0);
    frame.setMarginRight(0);
    frame.setMarginTop(0);
    // Empty texts do occur: the axes leave the boxes at their long ticks blank in all styles but
    // `Halves`.
    if (!label.text.isEmpty())
        frame.textRange().setText(label.text);
    attempt([&] {
        const word::Range text = frame.textRange();
        const word::Font font = text.font();
        font.setSize(label.fontSize);
        font.setBold(true);
        if (label.centred)
            text.paragraphFormat().setAlignment(word::Alignment::Center);
        // The names are set in the order of the list, so where Word applies two of them to the
        // same characters, the later one wins.
        for (const QString& name : label.fontNames)
            font.setName(name);
    });
}

void finish(const word::Shape& shape, const Grid&) {
    attempt([&] {
        const office::LineFormat border = shape.line();
        border.setWeight(0.75);
        border.setDashStyle(office::Dash::Solid);
        border.setStyle(office::LineStyle::Single);
        border.setTransparency(0);
        border.setVisible(true);
        shape.setLockAspectRatio(false);
    });
    const office::FillFormat fill = shape.fill();
    fill.patterned(office::Pattern::LargeGrid);
    // Some versions of Word start with white on white, which would show no grid.
    if (const office::ColorFormat lines = fill.foreColor(); lines.rgb() == fill.backColor().rgb())
        lines.setRgb(Qt::black);
    shape.wrapFormat().setType(word::Wrap::None);
    shape.zOrder(ZOrder::SendBehindText);
    attempt([&] { shape.select(); });
}

/// Word groups shapes by their names, and may give a new shape the name of an older one.
void markExistingShapes(const word::Shapes& shapes) {
    // Word counts its shapes from 1. The count is part of each name and the index tells the names
    // apart: three shapes end in 31, 32 and 33.
    const int count = shapes.count();
    for (int index = 1; index <= count; ++index)
        attempt([&] { shapes.item(index).setName(QString("已有图形%1%2").arg(count).arg(index)); });
}

void groupNewShapes(const word::Shapes& shapes, const std::vector<word::Shape>& members,
                    Grouping grouping) {
    // The shapes are looked up by name, which is why `markExistingShapes` has to run before the
    // first new shape is made; otherwise an older shape of the same name could end up in the
    // group.
    QStringList names;
    for (const word::Shape& member : members)
        names.append(member.name());
    const word::Shape group = shapes.range(names).group();
    attempt([&] {
        // `Grouping::None` does not get this far, so whatever is not `InFront` is `AtBack`.
        group.zOrder(grouping == Grouping::InFront ? ZOrder::BringToFront : ZOrder::SendToBack);
    });
    group.select();
}

} // namespace

void writeFigure(const word::Document& document, const Figure& figure) {
    document.activate();
    // Held until the function returns. As it is declared before `undo`, it is released after it,
    // so a removal of half a figure also happens on the frozen screen.
    const auto frozen = office::freezeScreen(document.application());
    const word::Shapes shapes = document.shapes();
    const bool isGrouped = figure.grouping() != Grouping::None;
    if (isGrouped)
        markExistingShapes(shapes);

    std::vector<word::Shape> drawn;
    // Runs if an exception leaves the loop below. `drawn` is declared first because the clean-up
    // refers to it and must find it alive.
    Restore undo([&] {
        for (const word::Shape& shape : drawn)
            attempt([&] { shape.remove(); });
    });
    for (const Element& element : figure.elements()) {
        // The shape enters `drawn` before `finish` touches it, so one whose formatting throws is
        // removed along with the earlier ones.
        std::visit(
            [&](const auto& part) { finish(drawn.emplace_back(create(shapes, part)), part); },
            element);
    }
    // The figure is complete from here on, and trouble with the grouping no longer removes it.
    undo.dismiss();

    // Word needs at least two shapes for a group, and a figure that asks for one may still hold a
    // single shape, or none.
    if (isGrouped && drawn.size() > 1)
        attempt([&] { groupNewShapes(shapes, drawn, figure.grouping()); });
}

} // namespace velquin::graphs
