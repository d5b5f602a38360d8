#pragma once

#include "inputbar/line_target.h"
#include "office/document_operations.h"

namespace velquin::office {
class WordSession;
}

namespace velquin::inputbar {

class Connectors;

/// Writes the line at the selection of Word's active document.
class DocumentTarget : public LineTarget {
public:
    DocumentTarget(office::WordSession& session, Connectors& connectors);

    QString failureMessage() const override;
    void beginLine() override;
    void typeParagraph() override;
    ScanOptions scanOptions() const override;
    void write(const Piece& piece) override;
    void finishLine() override;
    void typeBackspace() override;
    void toggleFullScreen() override;

private:
    void insert(const TextRun& run);
    void insert(const FieldMarkup& field);
    void insert(const Equation& equation);
    void insert(const StackedPair& pair);
    void insert(const Blank& blank);
    void insert(const InlineCondition& condition);
    void insert(DesignedEquals);
    void insert(const LinePicture& picture);
    void dropInherited();

    office::WordSession& session_;
    Connectors& connectors_;
    std::optional<office::Caret> caret_; ///< Taken anew for each line.
    /// After the designed "=", the rest of its line has no more connectors.
    bool equalsWritten_ = false;
    /// What the piece written last, of this line or an earlier one, may pass on to the next.
    std::optional<office::Contagion> contagion_;
    std::optional<int> exposedFrom_; ///< Where the piece begins that has yet to be rid of it.
};

} // namespace velquin::inputbar
