#pragma once

#include "inputbar/line_target.h"
#include "slides/running_position.h"

namespace velquin::inputbar {
class Connectors;
}
namespace velquin::office {
class WordSession;
}

namespace velquin::slides {

class PowerPointSession;

/// Writes the line onto the current slide: its text at the caret or into a new text box, and every
/// other piece as a shape of its own beside that. While the notes are being edited, the text goes
/// there.
class SlideLineTarget : public inputbar::LineTarget {
public:
    SlideLineTarget(PowerPointSession& powerPoint, office::WordSession& word,
                    inputbar::Connectors& connectors);

    QString failureMessage() const override;
    void beginLine() override;
    void typeParagraph() override;
    inputbar::ScanOptions scanOptions() const override;
    void write(const inputbar::Piece& piece) override;
    void finishLine() override;

private:
    /// What holds for one Enter.
    struct Line {
        std::optional<ppt::DocumentWindow> window;
        bool inNotes = false;
        /// A picture has been placed, after which the line has no more connectors.
        bool bAfterPicture = false;
        /// The last piece was a picture, so text cannot go on in the box before it.
        bool needsNewBox = false;
        /// If the line ends here, an empty box waits for the next one.
        bool endsInEmptyBox = false;
        std::optional<QString> failure; ///< In place of the usual message.
    };

    void insert(const inputbar::TextRun& run);
    void insert(const inputbar::FieldMarkup& field);
    void insert(const inputbar::Equation& equation);
    void insert(const inputbar::StackedPair& pair);
    void insert(const inputbar::Blank& blank);
    void insert(const inputbar::InlineCondition& condition);
    void insert(inputbar::DesignedEquals);
    void insert(const inputbar::LinePicture& picture);

    void writeText(const richtext::RichText& text);
    void addPictureAtCursor(const QByteArray& picture, const Placing& placing);
    void placeShape(const RunningPosition::AddShape& add, const Placing& placing);

    ppt::Selection selection() const { return line_.window->selection(); }
    /// The selection, if it is a shape on the slide or lies in one.
    std::optional<ppt::Selection> shapeSelection() const;

    PowerPointSession& powerPoint_;
    office::WordSession& word_;
    inputbar::Connectors& connectors_;
    RunningPosition position_;
    Line line_;
};

} // namespace velquin::slides
