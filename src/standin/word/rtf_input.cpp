#include "standin/word/rtf_input.h"

#include "richtext/units.h"
#include "standin/word/inline_picture.h"
#include "standin/word/rtf_output.h"
#include "standin/word/shape_rtf.h"

namespace velquin::standin {
namespace {

using richtext::RtfWord;

double points(const RtfWord& word) {
    return word.value() / richtext::twipsPerPoint;
}

class WordRtfReader : public ShapeRtfReader {
public:
    RtfContent content(const QByteArray& rtf) {
        read(rtf);
        content_.document.body = std::move(text_);
        if (!content_.document.page.textArea().isValid())
            content_.document.page = {};
        return std::move(content_);
    }

private:
    /// What RTF keeps by group, beyond what the base class knows.
    struct GroupState {
        CharacterFormat character;
        ParagraphFormat paragraph;
    };

    void onGroupStart() override { states_.push_back(states_.back()); }
    void onGroupEnd() override { states_.pop_back(); }

    void onText(const QString& text) override {
        text_ += toFragment(text, characterFormat(), states_.back().paragraph);
    }

    void onPicture(richtext::Picture picture) override {
        if (!picture.size.isEmpty())
            text_ += pictureMark(std::make_shared<InlinePicture>(picture), characterFormat());
    }

    void onShape(ShapePtr shape) override {
        text_ += anchorOf(std::move(shape));
        text_.back().format = characterFormat();
    }

    bool onWord(const RtfWord& word) override {
        return takeCharacterWord(word) || takeParagraphWord(word) || takePageWord(word) ||
               takeDestination(word) || takeShapeWord(word);
    }

    CharacterFormat characterFormat() const {
        CharacterFormat whole = states_.back().character;
        static_cast<richtext::Format&>(whole) = format();
        return whole;
    }

    bool takeCharacterWord(const RtfWord& word) {
        CharacterFormat& format = states_.back().character;
        if (word.name == "plain")
            format = {};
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
            format.alignment = static_cast<word::Alignment>(alignment - alignmentWords.begin());
        } else if (word.name == "sl" && word.value() < 0) {
            format.spacingRule = word::LineSpacing::Exactly;
            format.lineSpacing = -points(word);
        } else {
            return false;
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
        else
            return false;
        return true;
    }

    bool takeDestination(const RtfWord& word) {
        if (word.name == "fldinst")
            fieldCodes_.push_back(readText());
        else if (word.name == "field")
            readField();
        else if (word.name == "autotextname")
            entryName_ = readGroupText();
        else if (word.name == "autotext")
            readAutoTextEntry();
        else
            return false;
        return true;
    }

    Fragment readText() override {
        Fragment outer = std::exchange(text_, {});
        readGroup();
        return std::exchange(text_, std::move(outer));
    }

    void readField() {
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

    void readAutoTextEntry() {
        const Fragment text = readText();
        content_.autoText[std::exchange(entryName_, {})] = text;
    }

    RtfContent content_;
    Fragment text_;
    std::vector<GroupState> states_{1};
    std::vector<Fragment> fieldCodes_;
    QString entryName_;
};

} // namespace

RtfContent readWordRtf(const QByteArray& rtf) {
    return WordRtfReader().content(rtf);
}

} // namespace velquin::standin
