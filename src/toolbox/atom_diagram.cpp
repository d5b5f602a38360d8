#include "toolbox/atom_diagram.h"

#include "office/word.h"
#include "richtext/failure.h"
#include "richtext/numbers.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velquin::toolbox {
namespace {

constexpr double fullCircle = 360;
constexpr double nucleusRadius = 12;
constexpr double firstShellRadius = 22;
constexpr double shellDistance = 16.5;
constexpr QPointF centreFromMargins(180, 120);
/// Points lie so close that the control points, too, can be taken from the circle.
constexpr int stepsInHalfCircle = 512;
constexpr int stepsInSegment = 3;

QRectF textBoxOf(const Ring& ring, QPointF centre) {
    constexpr double height = 16;
    if (ring.isNucleus)
        return {centre + QPointF(-10, -6), QSizeF(20, height)};
    // Two spaced digits would wrap in the width that suits one.
    const double width = ring.text.size() > 1 ? 15 : 12;
    return {centre + QPointF(ring.radius - width / 2, -7), QSizeF(width, height)};
}

void fillTextBox(const word::Shape& box, const Ring& ring) {
    box.line().setVisible(false);
    // A shell's box keeps its white fill, which breaks the arc for the number.
    if (ring.isNucleus)
        box.fill().setVisible(false);
    const word::TextFrame frame = box.textFrame();
    frame.setMarginTop(0);
    frame.setMarginBottom(ring.isNucleus ? 0 : 2);
    frame.setMarginLeft(0);
    frame.setMarginRight(0);
    frame.textRange().setText(ring.text);

    const word::Range text = frame.textRange();
    const word::Font font = text.font();
    font.setSize(ring.isNucleus ? 7.5 : 10.5);
    attempt([&] { font.setSpacing(1); });
    attempt([&] { text.paragraphFormat().setAlignment(word::Alignment::Center); });
}

/// Adds the ring's shapes to `drawn` as they come into being.
void drawShellArc(const word::Shapes& shapes, const Ring& ring, QPointF centre,
                  std::vector<word::Shape>& drawn) {
    for (const Turn turn : {Turn::Down, Turn::Up}) {
        if (const QList<QPointF> points = halfArc(ring, turn, centre); !points.isEmpty())
            drawn.push_back(shapes.addCurve(points));
    }
    fillTextBox(drawn.emplace_back(shapes.addTextbox(textBoxOf(ring, centre))), ring);
}

/// Word groups by name, so the names must be those of no earlier diagram, grouped or not.
void group(const word::Shapes& shapes, const std::vector<word::Shape>& members) {
    const QString diagram = QString::number(QRandomGenerator::global()->generate(), 16);
    QStringList names;
    for (const word::Shape& member : members) {
        names.append(QString("s%1_%2").arg(names.size() + 1).arg(diagram));
        member.setName(names.last());
    }
    shapes.range(names).group();
}

} // namespace

QList<Ring> ringsOf(const Atom& atom) {
    std::size_t shells = mostShells;
    for (std::size_t shell = 0; shell < mostShells; ++shell) {
        if (!atom.electrons[shell].isEmpty())
            shells = shell + 1;
    }
    const double angle = std::clamp(richtext::leadingNumber(atom.angle), 0.0, fullCircle);
    QList<Ring> rings{{nucleusRadius, fullCircle, '+' + atom.protons.trimmed(), true}};
    for (std::size_t shell = 0; shell < shells; ++shell)
        rings.append({firstShellRadius + shellDistance * double(shell), angle,
                      atom.electrons[shell].trimmed()});
    return rings;
}

QList<QPointF> halfArc(const Ring& ring, Turn turn, QPointF centre) {
    const int segments = int(ring.angle * stepsInHalfCircle / fullCircle / stepsInSegment);
    if (segments == 0)
        return {};
    constexpr double step = std::numbers::pi / stepsInHalfCircle;
    QList<QPointF> points;
    for (int point = 1; point <= segments * stepsInSegment + 1; ++point) {
        const double angle = step * (1 + int(turn) * point);
        points.append(centre + ring.radius * QPointF(std::cos(angle), std::sin(angle)));
    }
    return points;
}

void drawAtomStructure(const word::Document& document, const Atom& atom) {
    // No shape is given an anchor, so arcs and boxes alike are measured from the page's corner.
    const word::PageSetup page = document.pageSetup();
    const QPointF centre = QPointF(page.leftMargin(), page.topMargin()) + centreFromMargins;
    const word::Shapes shapes = document.shapes();

    std::vector<word::Shape> drawn;
    Restore undo([&] {
        for (const word::Shape& shape : drawn)
            attempt([&] { shape.remove(); });
    });
    for (const Ring& ring : ringsOf(atom))
        drawShellArc(shapes, ring, centre, drawn);
    group(shapes, drawn);
    undo.dismiss();
}

} // namespace velquin::toolbox
