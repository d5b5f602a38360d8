#include "office/document_operations.h"

#include "richtext/numbers.h"
#include "richtext/rtf.h"

#include <functional>

namespace velquin::office {
namespace {

constexpr double pictureMiddleAboveBaseLine = 5;

/// The stretch of the story that is being written in place of the selection. Where Word leaves the
/// selection after a command is not documented; what follows the stretch stays as long as it was,
/// and that is at least the story's last paragraph mark, which nothing replaces.
class Written {
public:
    explicit Written(const word::Selection& selection)
        : selection_(selection), start_(selection.start()),
          following_(std::max(1, selection.storyLength() - selection.end())) {}

    int start() const { return start_; }
    int end() const { return selection_.storyLength() - following_; }
    void select() const { selection_.setRange(start_, end()); }

    /// Moves the insertion point behind the stretch.
    void leave() const {
        const int position = end();
        selection_.setRange(position, position);
    }

    void takeBack() const {
        // Deleting at an insertion point would take the user's next character.
        if (const int position = end(); position > start_) {
            selection_.setRange(start_, position);
            selection_.setText({});
        }
    }

    /// A file ends in a paragraph mark, which Word brings along in most places but not in all.
    void dropParagraphMarkAfter(qsizetype length) const {
        const int position = end();
        selection_.setRange(position, position);
        if (position - start_ > length)
            selection_.typeBackspace();
    }

private:
    word::Selection selection_;
    int start_;
    int following_;
};

void setTypingFont(const Caret& caret) {
    attempt([&] { caret.selection.font().setName("宋体"); });
}

/// Inserts the text by way of the scratch file "r", then finishes it. If either fails, all that was
/// written is taken back.
void insertScratchFile(const Caret& caret, const store::ProgramFolder& folder,
                       const richtext::RichText& text,
                       const std::function<void(const Written&)>& finish) {
    const QString path = folder.writeScratch(store::Scratch::RichText, richtext::writeRtf(text));
    const Written written(caret.selection);
    caret.selection.insertFile(path);
    Restore undo([&] { written.takeBack(); });
    written.dropParagraphMarkAfter(text.size());
    finish(written);
    undo.dismiss();
}

/// What Word's command for field braces does, made of members that Word's reference describes:
/// a field behind the code takes over a copy of it, and the code itself goes. Like the command, it
/// updates nothing, so that the fields within the code keep the results that they had. Only the
/// new field's own result is worked out at once from the code's text; for an equation that is
/// nothing but what Word draws from its code anyway, and a field that is to show a result is
/// updated afterwards, whichever way it was made.
void addFieldAround(const word::Selection& selection, int start, int end) {
    const word::Range code = selection.range();
    code.setRange(start, end);
    const int following = code.storyLength() - end;
    const word::Range place = selection.range();
    place.setRange(end, end);
    const word::Field field = selection.fields().add(place, code.text());
    Restore undo([&] {
        place.setRange(end, place.storyLength() - following);
        place.setText({});
    });
    // Text added at its end may have been taken in.
    code.setRange(start, end);
    if (end > start)
        field.code().setFormattedText(code.formattedText());
    else
        field.code().setText({});
    field.code().insertBefore(" ");
    field.code().insertAfter(" ");
    field.setShowCodes(true);
    code.setText({});
    undo.dismiss();
}

void turnIntoField(const Caret& caret, const Written& code, UpdateField update) {
    encloseInField(caret.application, caret.selection, code.start(), code.end());
    code.select();
    const word::Fields fields = caret.selection.fields();
    fields.toggleShowCodes();
    if (update == UpdateField::Yes)
        fields.update();
    code.leave();
}

} // namespace

void encloseInField(const word::Application& application, const word::Selection& selection,
                    int start, int end) {
    selection.setRange(start, end);
    try {
        application.insertFieldChars();
        return;
    } catch (const Error& error) {
        // Word's reference promises Run for macros only, so Word may refuse its own command.
        if (error.reason() != Error::Reason::Refused)
            throw;
    }
    addFieldAround(selection, start, end);
}

Caret::Caret(const word::Document& in)
    : document((in.activate(), in)), application(in.application()),
      selection(application.selection()) {}

void insertRtfViaFile(const Caret& caret, const store::ProgramFolder& folder,
                      const richtext::RichText& text) {
    insertScratchFile(caret, folder, text, [](const Written&) {});
    setTypingFont(caret);
}

void insertWordField(const Caret& caret, const QString& code) {
    const Written written(caret.selection);
    caret.selection.setText(code);
    Restore undo([&] { written.takeBack(); });
    setTypingFont(caret);
    turnIntoField(caret, written, UpdateField::No);
    undo.dismiss();
}

void insertWordField(const Caret& caret, const store::ProgramFolder& folder,
                     const richtext::RichText& code, UpdateField update) {
    insertScratchFile(caret, folder, code,
                      [&](const Written& written) { turnIntoField(caret, written, update); });
}

int centredPosition(double height) {
    return richtext::roundHalfEven(pictureMiddleAboveBaseLine - height / 2);
}

void insertCentredPicture(const Caret& caret, const QString& path) {
    const Written written(caret.selection);
    caret.selection.inlineShapes().addPicture(path);
    Restore undo([&] { written.takeBack(); });
    written.leave();
    undo.dismiss();
    centrePictureBeforeCaret(caret);
}

void centrePictureBeforeCaret(const Caret& caret) {
    attempt([&] {
        // A range of its own, so that no failure leaves the picture selected and overwritten.
        const word::Range picture = caret.selection.range();
        const int end = picture.end();
        picture.setRange(end - 1, end);
        const double height = picture.inlineShapes().item(1).height();
        picture.font().setPosition(centredPosition(height));
        caret.selection.font().setPosition(0);
    });
}

void dropInherited(const Caret& caret, int start, Contagion contagion) {
    attempt([&] {
        // Not the insertion point's format, which Word may give to the whole word around it.
        const word::Range written = caret.selection.range();
        written.setRange(start, written.end());
        if (contagion == Contagion::TwoLinesInOne) {
            written.setTwoLinesInOne(word::TwoLinesInOne::None);
            return;
        }
        const word::Font font = written.font();
        font.setSubscript(false);
        font.setSuperscript(false);
        font.setPosition(0);
    });
}

QString overlayCode(const QString& mark, int rise, const QString& base) {
    return QString(R"eq(EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up %1(%2),%3))eq")
        .arg(QString::number(rise), mark, base);
}

QString chargeOverlayCode(const QString& mark, const QString& base) {
    constexpr int rise = 9;
    return overlayCode(mark, rise, ' ' + base);
}

void typeTwoLinesInOne(const Caret& caret, const QString& upper, const QString& lower) {
    // Word breaks the text in the middle, so both halves are padded to one length.
    const qsizetype width = std::max(upper.size(), lower.size());
    const Written written(caret.selection);
    caret.selection.setText(upper.rightJustified(width) + ' ' + lower.rightJustified(width));
    Restore undo([&] { written.takeBack(); });
    caret.selection.range().setTwoLinesInOne(word::TwoLinesInOne::NoBrackets);
    written.leave();
    undo.dismiss();
}

} // namespace velquin::office
