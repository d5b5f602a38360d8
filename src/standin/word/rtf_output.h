#pragma once

#include "standin/word/document.h"
#include "standin/word/template.h"

#include <array>

namespace velquin::richtext {
class RtfWriter;
}

namespace velquin::standin {

/// RTF's words for `word::Alignment`, in the order of its numbers.
inline constexpr std::array<const char*, 4> alignmentWords{"ql", "qc", "qr", "qj"};

QByteArray writeWordRtf(const DocumentContent& document);
/// An empty document that carries the entries in groups which other readers skip.
QByteArray writeTemplateRtf(const AutoTextEntries& entries);

/// Adds a text to the writer's current group.
void writeText(richtext::RtfWriter& rtf, const Fragment& text);

} // namespace velquin::standin
