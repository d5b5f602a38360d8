/*
 * Turns shapes into the XML of a slide. shapesXml goes through the list, and shapeXml writes each
 * shape as a group, a picture or a plain shape, calling shapesXml again for the members of a
 * group. Picture data does not pass through here: the caller's PictureStore keeps it and returns
 * the attributes to insert. Lengths go through emu() and other measures through whole(), since the
 * format takes them as whole numbers in small units. Slide text and notes share paragraphsXml.
 */
#include "standin/powerpoint/pptx_shapes.h"

#include "standin/powerpoint/slide_text.h"

#include <array>
#include <cmath>

namespace velquin::standin {
namespace {

using office::ShapeType;

// A share of 1, or 100 percent, is 100000: a transparency of 0.25 is written as an alpha of 75000.
constexpr double unitsPerShare = 100'000;
constexpr double unitsPerDegree = 60'000;
/// Of font sizes and spacings.
constexpr double unitsPerPoint = 100;

// In the order of the constants of the object model, which start at 1.
constexpr std::array dashNames{"solid", "sysDot", "sysDot", "dash", "dashDot"};
constexpr std::array arrowheadNames{"none", "triangle", "arrow", "stealth"};
constexpr std::array sizeNames{"sm", "med", "lg"};
// These start at 0.
constexpr std::array alignmentNames{"l", "ctr", "r", "just"};

// `first` is the constant that belongs to the first name, so 2 in sizeNames gives "med". A
// constant beyond the table makes at() throw, and so does one below `first`, because the unsigned
// difference wraps to a huge index.
QString nameOf(const auto& names, auto constant, int first = 1) {
    return names.at(static_cast<std::size_t>(constant) - first);
}

// Rounds to an integer first, as a large double could otherwise be printed with an exponent. A
// bool becomes 1 or 0, which the flags rely on.
QString whole(double number) {
    return QString::number(std::llround(number));
}

QString colorXml(const QColor& color, double transparency = 0) {
    // The name comes as "#rrggbb", and the file wants it without the "#". Alpha is opacity, hence
    // the share that transparency leaves.
    return QString(R"(<a:srgbClr val="%1"><a:alpha val="%2"/></a:srgbClr>)")
        .arg(color.name().sliced(1), whole((1 - transparency) * unitsPerShare));
}

QString solidXml(const QColor& color, double transparency = 0) {
    return "<a:solidFill>" + colorXml(color, transparency) + "</a:solidFill>";
}

QString fillXml(const Fill& fill) {
    if (!fill.visible)
        return "<a:noFill/>";
    if (!fill.isGrid)
        return solidXml(fill.color, fill.transparency);
    return QString(R"(<a:pattFill prst="lgGrid"><a:fgClr>%1</a:fgClr><a:bgClr>%2</a:bgClr>)"
                   "</a:pattFill>")
        .arg(colorXml(fill.color), colorXml(fill.backColor));
}

QString strokeXml(const Stroke& stroke) {
    if (!stroke.visible)
        return "<a:ln><a:noFill/></a:ln>";
    // The schema fixes the order of the children: fill, dash, join, line end. The tail is the end
    // at the last point, and only that one gets an arrowhead.
    return QString(R"(<a:ln w="%1">%2<a:prstDash val="%3"/><a:round/>)"
                   R"(<a:tailEnd type="%4" w="%5" len="%6"/></a:ln>)")
        .arg(emu(stroke.weight), solidXml(stroke.color, stroke.transparency),
             nameOf(dashNames, stroke.dash), nameOf(arrowheadNames, stroke.arrowhead),
             nameOf(sizeNames, stroke.arrowheadWidth), nameOf(sizeNames, stroke.arrowheadLength));
}

QString placeXml(const Shape& shape) {
    const QString corner = QString(R"(x="%1" y="%2")").arg(emu(shape.box.x()), emu(shape.box.y()));
    const QString size =
        QString(R"(cx="%1" cy="%2")").arg(emu(shape.box.width()), emu(shape.box.height()));
    // A group has a coordinate space of its own for its members. Giving it the group's own corner
    // and size makes both spaces equal, so members are written with their slide coordinates,
    // neither moved nor scaled.
    const QString members =
        shape.members.empty() ? "" : QString("<a:chOff %1/><a:chExt %2/>").arg(corner, size);
    return QString(R"(<a:xfrm rot="%1" flipH="%2" flipV="%3"><a:off %4/><a:ext %5/>%6</a:xfrm>)")
        .arg(whole(shape.rotation * unitsPerDegree), whole(shape.flippedHorizontally),
             whole(shape.flippedVertically), corner, size, members);
}

QString geometryXml(const Shape& shape) {
    // Only a freeform has a path to write. Of the others, a line is recognized by its type before
    // the form counts, and any form but an oval becomes a rectangle.
    if (shape.type != ShapeType::Freeform) {
        const char* form = shape.form == office::AutoShape::Oval ? "ellipse" : "rect";
        return QString(R"(<a:prstGeom prst="%1"/>)")
            .arg(shape.type == ShapeType::Line ? "line" : form);
    }
    // Path points count from the corner of the box, not of the slide: with a box at (100, 50), a
    // node at (130, 70) becomes (30, 20). The path's width and height equal the box, so nothing is
    // scaled.
    const auto point = [&](QPointF at) {
        at -= shape.box.topLeft();
        return QString(R"(<a:pt x="%1" y="%2"/>)").arg(emu(at.x()), emu(at.y()));
    };
    // Needs at least one node. Each later node tells by its segment how it is reached from the one
    // before, so the segment of the first is not looked at.
    QString steps = "<a:moveTo>" + point(shape.path.nodes.front().point) + "</a:moveTo>";
    for (const Node& node : shape.path.nodes.sliced(1)) {
        if (node.segment == office::Segment::Line)
            steps += "<a:lnTo>" + point(node.point) + "</a:lnTo>";
        else
            steps += "<a:cubicBezTo>" + point(node.control1) + point(node.control2) +
                     point(node.point) + "</a:cubicBezTo>";
    }
    return QString(R"(<a:custGeom><a:pathLst><a:path w="%1" h="%2">%3%4</a:path></a:pathLst>)"
                   "</a:custGeom>")
        .arg(emu(shape.box.width()), emu(shape.box.height()), steps,
             shape.path.isClosed() ? "<a:close/>" : "");
}

// Serves text runs and paragraph ends alike, under the name in `element`. A size of 10.5 points is
// written as 1050. Without a valid color the fill is left out, and the text takes an inherited
// one.
QString formatXml(const QString& element, const CharacterFormat& format) {
    return QString(R"(<a:%1 lang="zh-CN" sz="%2" b="%3" i="%4" u="%5" spc="%6" baseline="%7">%8)"
                   R"(<a:latin typeface="%9"/></a:%1>)")
        .arg(element, whole(format.pointSize * unitsPerPoint), whole(format.bold),
             whole(format.italic), format.underline ? "sng" : "none",
             whole(format.spacing * unitsPerPoint), whole(baselineOffsetOf(format) * unitsPerShare),
             format.color.isValid() ? solidXml(format.color) : "", format.fontName.toHtmlEscaped());
}

// The format of a paragraph sits on the mark that ends it. The mark's own character format is
// written too, as it sets the height of a paragraph without runs.
QString paragraphXml(const QString& runs, const Character& mark) {
    const ParagraphFormat& format = mark.paragraph;
    // Only exact spacing is written, 12 points as 1200. Any other rule falls back to the default
    // of the file.
    const QString spacing = format.spacingRule != word::LineSpacing::Exactly
                                ? ""
                                : QString(R"(<a:lnSpc><a:spcPts val="%1"/></a:lnSpc>)")
                                      .arg(whole(format.lineSpacing * unitsPerPoint));
    // The runs hold the user's text. A "%1" typed there survives because a single arg() call never
    // looks into what it has inserted.
    return QString(R"(<a:p><a:pPr algn="%1">%2</a:pPr>%3%4</a:p>)")
        .arg(nameOf(alignmentNames, format.alignment, 0), spacing, runs,
             formatXml("endParaRPr", mark.format));
}

// Gathers runs until a paragraph mark wraps them up. The text must end with such a mark: it stops
// the inner loop, which does not check for the end, and runs after the last mark would be lost.
// Other control characters are dropped.
QString paragraphsXml(const Fragment& text) {
    const auto isText = [](const Character& each) {
        return each.code >= u' ' || each.code == u'\t';
    };
    QString paragraphs, runs;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        const Character& first = text[start];
        end = start + 1;
        if (first.code == mark::paragraph) {
            // Hands over the runs and leaves `runs` empty for the next paragraph.
            paragraphs += paragraphXml(std::exchange(runs, {}), first);
        } else if (first.code == mark::lineBreak) {
            runs += "<a:br/>";
        } else if (isText(first)) {
            // A run reaches as far as the format stays the same: "ab" followed by a bold "c" makes
            // two runs.
            while (isText(text[end]) && text[end].format == first.format)
                ++end;
            runs += "<a:r>" + formatXml("rPr", first.format) + "<a:t>" +
                    rawText(text.mid(start, end - start)).toHtmlEscaped() + "</a:t></a:r>";
        }
    }
    return paragraphs;
}

QString textXml(const TextFrame& frame) {
    if (!frame.story)
        return {};
    const QMarginsF& margins = frame.margins;
    return QString(R"(<p:txBody><a:bodyPr wrap="%1" vert="%2" lIns="%3" tIns="%4" rIns="%5" )"
                   R"(bIns="%6" anchor="t">%7</a:bodyPr>%8</p:txBody>)")
        .arg(frame.wraps ? "square" : "none",
             frame.orientation == office::TextOrientation::Upward ? "vert270" : "horz",
             emu(margins.left()), emu(margins.top()), emu(margins.right()), emu(margins.bottom()),
             frame.sizesShape ? "<a:spAutoFit/>" : "<a:noAutofit/>",
             paragraphsXml(frame.story->text()));
}

QString shapeXml(const Shape& shape, const PictureStore& store) {
    // Names the class and movie of an embedded object, which is otherwise written just as its
    // picture. Trimming removes the space if one of the two is empty.
    const QString description =
        shape.object ? (shape.object->className + ' ' + shape.object->movie).trimmed() : "";
    const QString identity = QString(R"(<p:cNvPr id="%1" name="%2" descr="%3" hidden="%4"/>)")
                                 .arg(whole(shape.id), shape.name().toHtmlEscaped(),
                                      description.toHtmlEscaped(), whole(!shape.visible));
    // Comes first, since a group has only a place and members, with no geometry, fill or stroke of
    // its own.
    if (shape.type == ShapeType::Group)
        return QString("<p:grpSp><p:nvGrpSpPr>%1<p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
                       "<p:grpSpPr>%2</p:grpSpPr>%3</p:grpSp>")
            .arg(identity, placeXml(shape), shapesXml(shape.members, store));

    const QString looks = "<p:spPr>" + placeXml(shape) + geometryXml(shape) + fillXml(shape.fill) +
                          strokeXml(shape.stroke) + "</p:spPr>";
    // A shape with a picture is written without its text, as a picture element has no room for
    // any.
    if (shape.picture)
        return QString("<p:pic><p:nvPicPr>%1<p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>"
                       "<a:blip %2/><a:stretch><a:fillRect/></a:stretch></p:blipFill>%3</p:pic>")
            .arg(identity, store(*shape.picture), looks);
    return QString(R"(<p:sp><p:nvSpPr>%1<p:cNvSpPr txBox="%2"/><p:nvPr/></p:nvSpPr>%3%4</p:sp>)")
        .arg(identity, whole(shape.type == ShapeType::TextBox), looks, textXml(shape.text));
}

} // namespace

// The order of the list is kept, and it is the stacking order: later shapes lie on top.
QString shapesXml(const ShapeList& shapes, const PictureStore& store) {
    QString xml;
    for (const ShapePtr& shape : shapes)
        xml += shapeXml(*shape, store);
    return xml;
}

QString notesXml(const Fragment& notes) {
    return R"(<p:sp><p:nvSpPr><p:cNvPr id="2" name="Notes"/><p:cNvSpPr/><p:nvPr>)"
           R"(<p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>)" +
           paragraphsXml(notes) + "</p:txBody></p:sp>";
}

QString emu(double points) {
    return whole(points * emuPerPoint);
}

} // namespace velquin::standin
