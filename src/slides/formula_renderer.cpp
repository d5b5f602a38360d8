/*
 * Has Word set a formula in a scratch document and returns it as a metafile, cropped to its
 * content and enlarged. Each renderer supplies a callback that writes the content and a Finish
 * that says how to scale it. render() opens the document, makes sure it is the active one, runs
 * the callback and leaves the rest to cutAsPicture(). The content passes through the clipboard
 * twice, first as text and then as the finished picture, so the steps there depend on their order.
 */
#include "slides/formula_renderer.h"

#include "office/document_operations.h"
#include "office/hidden_document.h"
#include "richtext/clipboard.h"
#include "richtext/numbers.h"
#include "richtext/picture.h"
#include "slides/slide_text.h"
#include "toolbox/formula.h"

namespace velquin::slides {
namespace {

namespace clipboard = richtext::clipboard;
using office::Caret;

struct Finish {
    double enlargement;
    double spareWidth = 0; ///< Left blank on the right of the enlarged picture.
};

constexpr Finish markFinish{1.5};
constexpr Finish equationFinish{1.5, equationOverlap};
constexpr Finish twoLinesFinish{2};
constexpr int minusMarkRise = 11;

/// Word answers -1 for a place that it has not laid out.
int sampleSelLeft(const word::Selection& selection, int position) {
    selection.setRange(position, position);
    return richtext::roundHalfEven(
        selection.information(word::Information::HorizontalPositionOnPage));
}

/// The width of the text before `end`. Nothing if Word cannot tell, as may be in a hidden window.
std::optional<double> measureUpTo(const word::Selection& selection, int end) {
    // Both start at -1, the same value Word gives for an unknown place, so a failure part way also
    // ends in no result. An end that is not to the right of the start, as after a line wrap, is
    // rejected too.
    int left = -1;
    int right = -1;
    attempt([&] {
        left = sampleSelLeft(selection, 0);
        right = sampleSelLeft(selection, end);
    });
    return left >= 0 && right > left ? std::optional<double>(right - left) : std::nullopt;
}

/// How far from the left the picture has ink, as a share of its width.
double inkedShare(const QByteArray& picture) {
    constexpr QSize bound(2000, 2000);
    constexpr int lightestInk = 200;
    const QImage image = richtext::decodePicture(picture, bound);
    // Searches from the right, so the first column with ink is the last one of the content.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            // Transparent pixels are blank whatever their colour, and so are greys lighter than
            // the limit. The share adds one for the zero-based column and one as a margin: ink up
            // to column 49 of 100 gives 0.51. Ink in the last column would give 1.01, hence the
            // cap.
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) && qGray(pixel) <= lightestInk)
                return std::min(1.0, (x + 2.0) / image.width());
        }
    }
    throw Failure("Word 没有排出任何内容。");
}

/// Cuts all but the final paragraph mark.
void cutContent(const word::Selection& selection) {
    // The story's length counts the final paragraph mark, so ending one short leaves it in place.
    selection.setRange(0, selection.storyLength() - 1);
    clipboard::refill([&] { selection.cut(); });
}

QByteArray clipboardMetafile() {
    QByteArray metafile = clipboard::metafile();
    if (metafile.isEmpty())
        throw Failure("Word 没有把公式复制为图片。");
    return metafile;
}

/// Word's picture of a text is as wide as the page's column, so it is pasted back to be cropped.
QByteArray cutAsPicture(const Caret& caret, const Finish& finish) {
    const word::Selection& selection = caret.selection;
    // Has to come before the cut, while the text is still laid out in the document.
    const std::optional<double> measured = measureUpTo(selection, selection.storyLength() - 1);
    cutContent(selection);
    selection.pasteSpecial(word::PasteAs::MetafilePicture, word::Placement::InLine);

    const word::InlineShape picture = caret.document.content().inlineShapes().item(1);
    const double fullWidth = picture.width();
    const double height = picture.height();
    // Without a measurement the ink is looked for in the metafile of the text just cut, which the
    // clipboard still holds. Its share then applies to the full width of the pasted picture.
    const double used = measured ? *measured : fullWidth * inkedShare(clipboardMetafile());
    // The blank is divided by the enlargement because it will be enlarged with the rest. With 40
    // points used, 5 spare and a factor of 1.5, the width is 43.33 here and 65 in the end, which
    // is 40 times 1.5 plus 5.
    const double width = used + finish.spareWidth / finish.enlargement;
    picture.pictureFormat().setCropRight(fullWidth - width);
    picture.setHeight(height * finish.enlargement);
    picture.setWidth(width * finish.enlargement);
    // The second cut replaces the text on the clipboard with the cropped and enlarged picture,
    // which is what gets returned.
    cutContent(selection);
    return clipboardMetafile();
}

QByteArray render(office::WordSession& word, const Finish& finish,
                  const std::function<void(const Caret&)>& write) {
    QByteArray metafile;
    office::HiddenDocument(word).use([&](const word::Document& scratch) {
        const Caret caret(scratch);
        // Word's selection and its commands act on the active document, whichever that is.
        if (caret.application.activeDocument().fullName() != scratch.fullName())
            throw Failure("Word 没有切换到排版公式的文档。");
        write(caret);
        metafile = cutAsPicture(caret, finish);
    });
    return metafile;
}

} // namespace

std::optional<QString> markCode(const inputbar::StackedPair& pair) {
    // A plus, plain or full-width, in the first part decides before the second is looked at:
    // [+2:Fe] becomes a charge above its symbol.
    if (pair.first.contains(u'+') || pair.first.contains(u'＋'))
        return office::chargeOverlayCode(pair.first, pair.second);
    // Full-width minus signs are made plain, so one test covers both. [O:-2] then gives an overlay
    // of "-2" on "O", and a pair with neither sign gives nothing.
    const QString charge = QString(pair.second).replace(u'－', u'-');
    if (charge.contains(u'-'))
        return office::overlayCode(charge, minusMarkRise, pair.first);
    return {};
}

QByteArray renderFieldToWmf(office::WordSession& word, const QString& code) {
    return render(word, markFinish, [&](const Caret& caret) {
        office::insertWordField(caret, code);
        // Set once the field is there, so that it covers the whole content.
        caret.document.content().font().setName(slideFontName);
    });
}

QByteArray renderFieldToWmf(office::WordSession& word, richtext::RichText code) {
    // Only the font's name is replaced, in this function's own copy; scripts and the other
    // attributes stay.
    for (richtext::Character& character : code)
        character.format.fontName = slideFontName;
    return render(word, equationFinish, [&](const Caret& caret) {
        office::insertWordField(caret, word.folder(), code, office::UpdateField::No);
    });
}

QByteArray renderContentToWmf(office::WordSession& word, const inputbar::StackedPair& pair) {
    return render(word, twoLinesFinish, [&](const Caret& caret) {
        const auto [upper, lower] = pair.trimmed();
        // Set before typing, so that the typed lines take on the font.
        caret.selection.font().setName(slideFontName);
        office::typeTwoLinesInOne(caret, upper, lower);
    });
}

QByteArray renderFormulaToWmf(office::WordSession& word, const toolbox::Formula& formula) {
    // An isotope is finished like two lines in one, at twice its size; the other kinds are
    // enlarged 1.5 times like a mark.
    const bool isField = formula.kind != toolbox::FormulaKind::Isotope;
    return render(word, isField ? markFinish : twoLinesFinish, [&](const Caret& caret) {
        toolbox::writeFormula(caret.document, formula);
        caret.document.content().font().setName(slideFontName);
    });
}

} // namespace velquin::slides
