#pragma once

// The pieces into which Enter cuts the line.

#include "richtext/rich_text.h"

#include <array>
#include <variant>

namespace velquin::inputbar {

/// In the order of the style digits 1 to 4.
enum class ConnectorStyle { Line, DoubleLine, Arrow, Equilibrium };
inline constexpr std::array connectorStyles{ConnectorStyle::Line, ConnectorStyle::DoubleLine,
                                            ConnectorStyle::Arrow, ConnectorStyle::Equilibrium};

/// Characters that are written as they are. Never empty.
struct TextRun {
    richtext::RichText text;
    bool endsLine = false;
};

/// "@{" code "}"
struct FieldMarkup {
    richtext::RichText code;
};

/// A group of fractions and radicals.
struct Equation {
    richtext::RichText code; ///< Of its EQ field.
};

/// "[" first ":" second "]": a charge or valence mark, or two lines in one.
struct StackedPair {
    QString first;
    QString second;

    /// The two lines, which have no blanks at their ends.
    std::pair<QString, QString> trimmed() const;
};

/// "[" count "_]": room for the pupil's answer.
struct Blank {
    QString underscores;
};

/// "<" upper, style digit, lower ">": a reaction condition.
struct InlineCondition {
    richtext::RichText upper;
    ConnectorStyle style = ConnectorStyle::Line;
    richtext::RichText lower;
};

/// An "=" that stands for the connector rendered last.
struct DesignedEquals {};

struct LinePicture {
    richtext::Picture picture;
};

using Piece = std::variant<TextRun, FieldMarkup, Equation, StackedPair, Blank, InlineCondition,
                           DesignedEquals, LinePicture>;

/// Whether the piece is a connector or a picture, and so no kind of text.
bool isGraphic(const Piece& piece);

} // namespace velquin::inputbar
