#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace velquin::word {
class Document;
}

namespace velquin::toolbox {

inline constexpr std::size_t mostShells = 7;

/// The inputs of an atom-structure diagram, as they were typed.
struct Atom {
    QString protons;
    QString angle; ///< Of every shell's arc, in degrees.
    std::array<QString, mostShells> electrons;
};

/// The nucleus or a shell: two arcs that meet at the right, and a text.
struct Ring {
    double radius = 0; ///< In points.
    double angle = 0;  ///< Of both arcs together, from 0 to 360 degrees.
    QString text;
    bool isNucleus = false;
};

/// The nucleus and the shells up to the last that has a text; all of them if none has.
QList<Ring> ringsOf(const Atom& atom);

enum class Turn { Down = 1, Up = -1 };

/// The Bézier points of one half of a ring; none if it is too short to be drawn.
QList<QPointF> halfArc(const Ring& ring, Turn turn, QPointF centre);

/// Draws the diagram as one group on the selection's page, or nothing. Throws Failure.
void drawAtomStructure(const word::Document& document, const Atom& atom);

} // namespace velquin::toolbox
