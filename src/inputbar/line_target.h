#pragma once

#include "inputbar/line_scan.h"

namespace velquin::inputbar {

/// Where the input line goes: the document or the slide. A step that fails throws a Failure, and
/// leaves nothing half written.
///
/// One Enter is `beginLine`, then `write` for each piece and `finishLine`; on an empty line it is
/// `beginLine` and `typeParagraph`.
class LineTarget {
public:
    virtual ~LineTarget() = default;

    /// What the user is told when a step has failed.
    virtual QString failureMessage() const = 0;

    virtual void beginLine() = 0;
    virtual void typeParagraph() = 0;
    /// Asked before each piece is cut off the line. Does not throw.
    virtual ScanOptions scanOptions() const = 0;
    virtual void write(const Piece& piece) = 0;
    /// The whole line has been written. A failure here is passed over.
    virtual void finishLine() {}

    /// Backspace on an empty line, where the dialect forwards it.
    virtual void typeBackspace() {}
    /// The context-menu key.
    virtual void toggleFullScreen() {}
};

} // namespace velquin::inputbar
