#pragma once

namespace velquin::standin {

/// Where Office's reference leaves its behaviour open, the stand-in can take either way, so that
/// the program can be tried on both. The defaults are the stand-in's usual answers.
struct Leeway {
    /// Word's Application.Run refuses its built-in commands, as it refuses anything but a macro.
    bool runRefusesCommands = false;
    /// Word's InsertFile leaves the paragraph mark at the end of the file behind.
    bool insertedFileDropsFinalMark = false;
    /// PowerPoint's TextRange.Characters, asked to start past the end, starts at the last
    /// character instead of behind it.
    bool charactersStopAtTheLast = false;
    /// Word's Window.ScrollIntoView scrolls only as far as it must to show the range, instead of
    /// bringing it to the top-left corner of the view.
    bool scrollsIntoViewLeast = false;

    /// Every answer the other way.
    static constexpr Leeway otherwise() { return {true, true, true, true}; }
};

} // namespace velquin::standin
