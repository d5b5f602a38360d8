#pragma once

// What only Word can set becomes a picture for the slide. Each is set in a new hidden document, so
// that no other is touched and nothing is inherited from the last one. The result is a metafile
// that is just as wide as its content. All use the clipboard, and throw Failure.

#include "inputbar/piece.h"

#include <optional>

namespace velquin::office {
class WordSession;
}
namespace velquin::toolbox {
struct Formula;
}

namespace velquin::slides {

/// What follows a fraction or radical starts this many points before the end of its picture, which
/// is blank there.
constexpr double equationOverlap = 5;

/// The field code of a pair that is a charge or valence mark, as [+2:Fe] and [O:-2] are. Nothing
/// for two lines in one.
std::optional<QString> markCode(const inputbar::StackedPair& pair);

QByteArray renderFieldToWmf(office::WordSession& word, const QString& code);
/// A fraction or radical, whose characters keep their scripts.
QByteArray renderFieldToWmf(office::WordSession& word, richtext::RichText code);
/// Two lines in one.
QByteArray renderContentToWmf(office::WordSession& word, const inputbar::StackedPair& pair);
/// What the toolbox's builder makes, at the size of the same thing typed into the input line.
QByteArray renderFormulaToWmf(office::WordSession& word, const toolbox::Formula& formula);

} // namespace velquin::slides
