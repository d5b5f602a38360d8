#include "materials/starter_items.h"

#include "materials/item_entries.h"
#include "richtext/picture.h"
#include "richtext/units.h"
#include "store/categories.h"
#include "widgets/icon.h"

#include <QPainter>

namespace velquin::materials {
namespace {

using widgets::Drawing;
using widgets::Mark;

/// One drawing gives both the shapes and the preview. Its lengths are points, and each of its marks
/// is a single stroke of the pen.
struct StarterItem {
    QString name;
    Drawing drawing;
};

std::vector<StarterItem> starterItems() {
    const auto ink = [](std::string_view outline, double width = 1) {
        return widgets::line(outline, Qt::black, width);
    };
    const auto fine = [&](std::string_view outline) { return ink(outline, 0.5); };
    const auto water = [](std::string_view outline) {
        return widgets::solid(outline, widgets::colors::paleBlue);
    };
    return {
        {"烧杯",
         {water("M5 24 H45 V50 Q45 54 41 54 H9 Q5 54 5 50 Z"), fine("M5 24 H45"),
          ink("M0 0 H47 Q45 1 45 4 V50 Q45 54 41 54 H9 Q5 54 5 50 V7 Q5 4 0 0 Z"),
          fine("M32 14 H40"), fine("M35 22 H40"), fine("M32 30 H40"), fine("M35 38 H40"),
          fine("M32 46 H40")}},
        {"试管",
         {water("M2 40 H14 V66 A6 6 0 0 1 2 66 Z"), fine("M2 40 H14"),
          ink("M0 0 H16 Q14 1 14 3 V66 A6 6 0 0 1 2 66 V3 Q2 1 0 0 Z")}},
        {"锥形瓶",
         {water("M8 42 H38 L45 57 Q47 62 41 62 H5 Q-1 62 1 57 Z"), fine("M8 42 H38"),
          ink("M15 0 H31 Q29 1 29 3 V22 L45 57 Q47 62 41 62 H5 Q-1 62 1 57 L17 22 V3 Q17 1 15 0 "
              "Z")}},
        {"圆底烧瓶",
         {water("M0 48 H44 A22 22 0 0 1 0 48 Z"), fine("M0 48 H44"),
          ink("M14 0 H30 Q28 1 28 3 V26.83 A22 22 0 1 1 16 26.83 V3 Q16 1 14 0 Z")}},
        {"电阻", {ink("M0 5 H12"), ink("R12 0 30 10"), ink("M42 5 H54")}},
        {"电池", {ink("M0 11 H20"), ink("M20 0 V22"), ink("M26 6 V16", 2.25), ink("M26 11 H46")}},
        {"开关", {ink("M0 12 H12"), ink("O14 12 2"), ink("M15.8 11 L36 0"), ink("M34 12 H50")}},
        {"灯泡",
         {ink("M0 10 H14"), ink("O24 10 10"), ink("M16.93 2.93 L31.07 17.07"),
          ink("M16.93 17.07 L31.07 2.93"), ink("M34 10 H48")}},
    };
}

QRectF boundsOf(const Drawing& drawing) {
    QRectF bounds;
    for (const Mark& mark : drawing)
        bounds |= mark.path.boundingRect();
    return bounds;
}

QByteArray previewOf(const Drawing& drawing) {
    constexpr double pixelsPerPoint = 4;
    const QRectF area = boundsOf(drawing).adjusted(-1, -1, 1, 1);
    QImage image((area.size() * pixelsPerPoint).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    painter.translate(-area.topLeft());
    widgets::paintDrawing(painter, drawing);
    painter.end();
    richtext::setNaturalSize(image, area.size());
    return richtext::encodePng(image);
}

/// The path as Bézier segments; a straight one has its control points at its ends.
office::Points curveOf(const QPainterPath& path) {
    office::Points points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isLineTo())
            points << QPointF(points.last()) << element;
        points << element;
    }
    return points;
}

word::Shape addMark(const word::Shapes& shapes, const Mark& mark) {
    constexpr QPointF onPage(100, 100);
    const QPainterPath path = mark.path.translated(onPage);
    const bool isLine = path.elementCount() == 2;
    word::Shape shape = isLine ? shapes.addLine({path.elementAt(0), path.elementAt(1)})
                               : shapes.addCurve(curveOf(path));
    if (mark.fill.isValid()) {
        const office::FillFormat fill = shape.fill();
        fill.setVisible(true);
        fill.foreColor().setRgb(mark.fill);
    } else if (!isLine) {
        shape.fill().setVisible(false);
    }
    const office::LineFormat line = shape.line();
    if (mark.stroke.isValid()) {
        line.setWeight(mark.strokeWidth);
        line.foreColor().setRgb(mark.stroke);
    } else {
        line.setVisible(false);
    }
    return shape;
}

word::Range build(const Drawing& drawing, const word::Document& document) {
    const word::Shapes shapes = document.shapes();
    QStringList names;
    for (const Mark& mark : drawing)
        names += addMark(shapes, mark).name();
    const word::Shape group = shapes.range(names).group();
    group.wrapFormat().setType(word::Wrap::None);
    group.select();
    return document.activeWindow().selection().range();
}

} // namespace

void addStarterItems(store::Database& cnDB, office::WordSession& session) {
    store::Materials materials(cnDB);
    if (!materials.isUnused())
        return;

    QList<store::Material> rows;
    std::vector<office::TemplateEntry> entries;
    for (const StarterItem& item : starterItems()) {
        const QSizeF twips = boundsOf(item.drawing).size() * richtext::twipsPerPoint;
        rows.append(
            {rows.size() + 1, store::category::root, item.name, {previewOf(item.drawing), twips}});
        // The template has outlived an earlier database, and holds the teacher's own materials.
        if (session.findAutoTextEntry(rows.last().entryName()))
            return;
        entries.push_back({rows.last().entryName(), std::bind_front(build, item.drawing)});
    }

    Restore takeBack([&] {
        ItemEntries added(session);
        for (const store::Material& row : rows)
            added.remove(row);
        added.save();
    });
    session.completeUserTemplate(entries);
    materials.addFirst(rows);
    takeBack.dismiss();
}

} // namespace velquin::materials
