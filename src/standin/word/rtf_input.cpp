/*
 * Reads RTF into the page setup, body, header, footer and AutoText entries of one RtfContent. The
 * base class reports groups, text, pictures, shapes and words through the overridden hooks, which
 * append to text_, the fragment being built. Character and paragraph formats follow the nesting of
 * groups on a stack, whereas page setup, row description and field codes are kept outside it.
 * Headers, footers, fields and entries are read by nested calls that set text_ aside and put it
 * back. A reader is good for one document, because content() moves its result out.
 */
#include "standin/word/rtf_input.h"

#include "richtext/units.h"
#include "standin/word/inline_picture.h"
#include "standin/word/rtf_output.h"
#include "standin/word/shape_rtf.h"
#include "standin/word/table.h"

namespace velquin::standin {
namespace {

using richtext::RtfWord;

// A twip is a twentieth of a point, so 240 becomes 12.
double points(const RtfWord& word) {
    return word.value() / richtext::twipsPerPoint;
}

class WordRtfReader : public ShapeRtfReader {
public:
    RtfContent content(const QByteArray& rtf) {
        read(rtf);
        // Headers, footers and entries have been taken out of text_ by now, so what remains is the
        // body.
        content_.document.body = std::move(text_);
        // The sizes and margins arrive one word at a time and can only be judged together at the
        // end. A setup that fails is replaced as a whole by the defaults.
        if (!content_.document.page.leavesRoom())
            content_.document.page = {};
        return std::move(content_);
    }

private:
    /// What RTF keeps by group, beyond what the base class knows.
    struct GroupState {
        CharacterFormat character;
        ParagraphFormat paragraph;
    };

    // An inner group starts with a copy of the outer formats, and its changes vanish when it
    // closes.
    void onGroupStart() override { states_.push_back(states_.back()); }
    void onGroupEnd() override { states_.pop_back(); }

    void onText(const QString& text) override {
        text_ += toFragment(text, characterFormat(), states_.back().paragraph);
    }

    void onPicture(richtext::Picture picture) override {
        // A picture without a size leaves no mark in the text.
        if (!picture.size.isEmpty())
            text_ += pictureMark(std::make_shared<InlinePicture>(picture), characterFormat());
    }

    void onShape(ShapePtr shape) override {
        text_ += anchorOf(std::move(shape));
        // anchorOf() is given only the shape, so the current format is put on the mark just added.
        text_.back().format = characterFormat();
    }

    bool onWord(const RtfWord& word) override {
        // The first function to return true ends the search, so one that returns false must leave
        // the word usable for the next.
        return takeCharacterWord(word) || takeParagraphWord(word) || takeTableWord(word) ||
               takePageWord(word) || takeDestination(word) || takeShapeWord(word);
    }

    CharacterFormat characterFormat() const {
        CharacterFormat whole = states_.back().character;
        // Assigning through the base reference replaces just the richtext part, which the base
        // class tracks, and keeps what CharacterFormat adds to it.
        static_cast<richtext::Format&>(whole) = format();
        return whole;
    }

    bool takeCharacterWord(const RtfWord& word) {
        CharacterFormat& format = states_.back().character;
        // Resets the formats kept here but still ends in false, so that the word is also offered
        // to the others.
        if (word.name == "plain")
            format = {};
        // The number counts half points and is 6 if missing: "up" alone raises by 3, "dn4" gives
        // -2.
        if (word.name == "up" || word.name == "dn")
            format.position = word.parameter.value_or(6) / (word.name == "up" ? 2 : -2);
        else if (word.name == "expndtw")
            format.spacing = points(word);
        else if (word.name == "twoinone")
            format.twoLinesInOne = true; // Its number only chooses the brackets.
        else if (word.name == "line")
            onText(QChar(mark::lineBreak));
        else
            return false;
        return true;
    }

    bool takeParagraphWord(const RtfWord& word) {
        ParagraphFormat& format = states_.back().paragraph;
        const auto alignment = std::ranges::find(alignmentWords, word.name);
        if (word.name == "pard") {
            format = {};
        } else if (alignment != alignmentWords.end()) {
            // The index in alignmentWords is the enum's number, so "qc" at index 1 becomes the
            // alignment numbered 1.
            format.alignment = static_cast<word::Alignment>(alignment - alignmentWords.begin());
        } else if (word.name == "sl" && word.value() < 0) {
            format.spacingRule = word::LineSpacing::Exactly;
            format.lineSpacing = -points(word);
        } else {
            return false;
        }
        return true;
    }

    // The words between "trowd" and "cellx" build up nextCell_, and "cellx" files it in cells_.
    // The next cell begins where the last one ended: "trleft0", "cellx2000" and "cellx4000" give
    // cells from 0 to 100 and from 100 to 200 points. The row's height stays for the cells that
    // follow, while the ruling has to be given anew for each.
    bool takeTableWord(const RtfWord& word) {
        if (word.name == "intbl") {
            states_.back().paragraph.inTable = true;
        } else if (word.name == "trowd") {
            cells_.clear();
            nextCell_ = {};
        } else if (word.name == "trleft") {
            nextCell_.left = points(word);
        } else if (word.name == "trrh") {
            nextCell_.leastHeight = std::abs(points(word));
        } else if (word.name == "clbrdrb") {
            nextCell_.isRuled = true;
        } else if (word.name == "cellx") {
            nextCell_.right = points(word);
            cells_.push_back(nextCell_);
            nextCell_.left = nextCell_.right;
            nextCell_.isRuled = false;
        } else if (word.name == "cell" && filledCells_ < cells_.size()) {
            // The end of a cell is stored as a paragraph mark carrying its own clone of the
            // description, so text_.back() below is that mark.
            onText(QChar(mark::paragraph));
            text_.back().paragraph.inTable = true;
            text_.back().attachment = cells_[filledCells_++].clone();
        } else {
            // Cells that nothing has described are read as text between tabs.
            return word.name == "row" && std::exchange(filledCells_, 0) > 0;
        }
        return true;
    }

    bool takePageWord(const RtfWord& word) {
        PageSetup& page = content_.document.page;
        if (word.name == "paperw")
            page.size.setWidth(points(word));
        else if (word.name == "paperh")
            page.size.setHeight(points(word));
        else if (word.name == "margl")
            page.margins.setLeft(points(word));
        else if (word.name == "margr")
            page.margins.setRight(points(word));
        else if (word.name == "margt")
            page.margins.setTop(points(word));
        else if (word.name == "margb")
            page.margins.setBottom(points(word));
        else if (word.name == "headery")
            page.headerDistance = points(word);
        else if (word.name == "footery")
            page.footerDistance = points(word);
        else if (word.name == "cols")
            page.columns.count = std::max(1, word.value());
        else if (word.name == "colsx")
            page.columns.spacing = points(word);
        else if (word.name == "brdrb")
            sawRule_ = true;
        else
            return false;
        return true;
    }

    bool takeDestination(const RtfWord& word) {
        if (word.name == "fldinst")
            fieldCodes_.push_back(readText());
        else if (word.name == "field")
            readField();
        else if (word.name == "header" || word.name == "headerr")
            readHeader();
        else if (word.name == "footer" || word.name == "footerr")
            content_.document.footer = readText();
        else if (word.name == "autotextname")
            entryName_ = readGroupText();
        else if (word.name == "autotext")
            readAutoTextEntry();
        else
            return false;
        return true;
    }

    Fragment readText() override {
        // The outer text waits in a local variable while the group is read, so calls may nest. The
        // second exchange returns the inner text and restores the outer one in a single step.
        Fragment outer = std::exchange(text_, {});
        readGroup();
        return std::exchange(text_, std::move(outer));
    }

    void readField() {
        // Codes beyond this count belong to this field. A field nested in the code removes its own
        // before the outer code is pushed, so back() is the right one. A field without "fldinst"
        // gets an empty code.
        const std::size_t outerCodes = fieldCodes_.size();
        const Fragment result = readText();
        const Fragment code = fieldCodes_.size() > outerCodes ? fieldCodes_.back() : Fragment();
        fieldCodes_.resize(outerCodes);
        const CharacterFormat format = code.isEmpty() ? characterFormat() : code.first().format;
        text_ += Character{mark::fieldBegin, format};
        text_ += code;
        if (!result.isEmpty())
            text_ += Fragment{{mark::fieldSeparator, format}} + result;
        text_ += Character{mark::fieldEnd, format};
    }

    void readHeader() {
        // Clears what borders in the body may have set, so that only those read within the header
        // count.
        sawRule_ = false;
        content_.document.header = readText();
        content_.document.page.hasHeaderRule = sawRule_;
    }

    void readAutoTextEntry() {
        // The name stands inside the entry's group, so it is known only after this call. The
        // exchange then clears it, lest a nameless entry inherit it.
        const Fragment text = readText();
        content_.autoText[std::exchange(entryName_, {})] = text;
    }

    RtfContent content_;
    Fragment text_;
    // One default state lies at the bottom, so back() is valid before the first group opens.
    std::vector<GroupState> states_{1};
    std::vector<Fragment> fieldCodes_;
    QString entryName_;
    std::vector<Cell> cells_; ///< Those of the current row.
    std::size_t filledCells_ = 0;
    Cell nextCell_;
    bool sawRule_ = false;
};

} // namespace

RtfContent readWordRtf(const QByteArray& rtf) {
    return WordRtfReader().content(rtf);
}

} // namespace velquin::standin
