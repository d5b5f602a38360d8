#pragma once

#include "inputbar/line_target.h"

#include <functional>

namespace velquin::inputbar {

enum class OutputResult { Written, StyleMissing };

/// Told of each stretch of the line once it has been written, and so may leave the line.
using StretchWritten = std::function<void(qsizetype start, qsizetype length)>;

/// Writes the line piece by piece, its field first and the rest from left to right, and stops at
/// the first piece that cannot be written. An empty line is a new paragraph. Throws Failure.
OutputResult writeLine(richtext::RichText line, LineTarget& target, const StretchWritten& written);

} // namespace velquin::inputbar
