#pragma once

// The ways in which content is put at Word's selection. Each leaves the insertion point right after
// what it wrote. One that throws has taken back what it had begun, as far as Word allowed; one that
// returns has written its content, though a finishing touch may have been skipped.

#include "office/word.h"
#include "richtext/rich_text.h"
#include "store/program_folder.h"

namespace velquin::office {

/// Where output goes, held for the length of one operation.
struct Caret {
    /// Activates the document.
    explicit Caret(const word::Document& in);

    word::Document document;
    word::Application application;
    word::Selection selection;
};

/// Switches screen updating off until the result leaves its scope.
inline auto freezeScreen(const word::Application& application) {
    application.setScreenUpdating(false);
    return Restore([application] { application.setScreenUpdating(true); });
}

/// Writes formatted text, by way of the scratch file "r".
void insertRtfViaFile(const Caret& caret, const store::ProgramFolder& folder,
                      const richtext::RichText& text);

/// Makes the text from `start` to `end` of the selection's story the code of a new field, between
/// a blank on each side, its characters keeping their formats. The field shows its code, and no
/// field is updated. Where the selection is left is Word's affair.
void encloseInField(const word::Application& application, const word::Selection& selection,
                    int start, int end);

enum class UpdateField { No, Yes };

/// Makes a field that shows its result.
void insertWordField(const Caret& caret, const QString& code);
/// The same for a code whose characters keep their formats.
void insertWordField(const Caret& caret, const store::ProgramFolder& folder,
                     const richtext::RichText& code, UpdateField update);

/// The text position that centres a picture of this height on its line.
int centredPosition(double height);
/// Puts a picture file into the text, its middle 5 points above the base line.
void insertCentredPicture(const Caret& caret, const QString& path);
/// Centres the picture that stands before the insertion point in the same way. Does not throw.
void centrePictureBeforeCaret(const Caret& caret);

/// A format that Word passes on from a character to what is written behind it.
enum class Contagion { OffBaseLine, TwoLinesInOne };

/// Takes such a format off what stands between `start` and the insertion point. Does not throw.
void dropInherited(const Caret& caret, int start, Contagion contagion);

/// The code of a field that shows `mark` over `base`, raised by `rise` points.
QString overlayCode(const QString& mark, int rise, const QString& base);
/// The same for a charge or valence mark.
QString chargeOverlayCode(const QString& mark, const QString& base);
/// Writes two texts one above the other within one line, both flush right.
void typeTwoLinesInOne(const Caret& caret, const QString& upper, const QString& lower);

} // namespace velquin::office
