#include "inputbar/piece.h"

namespace velquin::inputbar {
namespace {

/// Full-width blanks stay: they are how the user lines the halves up.
QString withoutOuterBlanks(QStringView text) {
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text.toString();
}

} // namespace

std::pair<QString, QString> StackedPair::trimmed() const {
    return {withoutOuterBlanks(first), withoutOuterBlanks(second)};
}

bool isGraphic(const Piece& piece) {
    return std::holds_alternative<InlineCondition>(piece) ||
           std::holds_alternative<DesignedEquals>(piece) ||
           std::holds_alternative<LinePicture>(piece);
}

} // namespace velquin::inputbar
