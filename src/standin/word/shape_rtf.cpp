/*
 * Writes shapes as RTF groups and reads them back. A shape that other readers would get wrong is
 * written twice: whole, inside an ignorable group, and then as marked plain parts, which the
 * reader here drops again. While reading, `open_` is a stack with one record for each shape group
 * being read; words fill the topmost record, and a finished one goes to its parent's members or,
 * at the outermost level, through `shapeOf` to `onShape`.
 */
#include "standin/word/shape_rtf.h"

#include "richtext/rtf_writer.h"
#include "standin/word/rtf_output.h"
#include "standin/word/shape_likeness.h"

namespace velquin::standin {
namespace {

using richtext::RtfWord;
using richtext::RtfWriter;
using word::Wrap;

// The two go together: the word hides the true shape from other readers, and the mark keeps the
// likeness out of the document when this reader meets it.
constexpr const char* trueShapeWord = "trueshape";
constexpr const char* likenessMark = "fLikeness";

// In the order of the numbers of `word::RelativeTo`.
constexpr std::array horizontalOrigins{"shpbxmargin", "shpbxpage", "shpbxcolumn"};
// Position is meaning: writing indexes these lists by the constant, and `takeOrigin` makes the
// constant from the index.
constexpr std::array verticalOrigins{"shpbymargin", "shpbypage", "shpbypara"};
/// In the order of the numbers of `\shpwr`, which start at 1.
const QList<Wrap> wraps{Wrap::TopAndBottom, Wrap::Square, Wrap::None, Wrap::Tight, Wrap::Through};

void writePlacement(RtfWriter& rtf, const Shape& shape) {
    const QRectF filed = filedRectangle(shape);
    const Anchoring& anchoring = shape.anchoring;
    // `wraps` has no entry for inline, so such a shape is filed as unwrapped; its `fPseudoInline`
    // value restores the wrap.
    const Wrap wrap = anchoring.wrap == Wrap::Inline ? Wrap::None : anchoring.wrap;
    rtf.word("shpleft", qRound(filed.left())).word("shptop", qRound(filed.top()));
    rtf.word("shpright", qRound(filed.right())).word("shpbottom", qRound(filed.bottom()));
    rtf.word(horizontalOrigins.at(static_cast<std::size_t>(anchoring.horizontal)));
    rtf.word(verticalOrigins.at(static_cast<std::size_t>(anchoring.vertical)));
    // Square is at index 1 and is written as 2.
    rtf.word("shpwr", static_cast<int>(wraps.indexOf(wrap)) + 1);
    rtf.word("shpfblwtxt", anchoring.behindText).word("shpz", anchoring.level);
    if (anchoring.locked)
        rtf.word("shplockanchor");
}

// Leaves both `sp` and `sv` open: the caller writes the value and must then close twice.
RtfWriter& openValue(RtfWriter& rtf, const QString& name) {
    return rtf.open("sp").open("sn").text(name).close().open("sv");
}

// A member has no placement of its own, since its `rel` values say where it is; a likeness has
// one, and the mark besides.
enum class Role { Whole, Member, Likeness };

void writeAs(Role role, RtfWriter& rtf, const Shape& shape) {
    const bool inGroup = role == Role::Member;
    rtf.open(shape.members.empty() ? "shp" : "shpgrp").openIgnorable("shpinst");
    if (!inGroup)
        writePlacement(rtf, shape);
    if (role == Role::Likeness)
        openValue(rtf, likenessMark).text(u"1").close().close();
    const ShapeProperties properties = propertiesOf(shape, inGroup);
    for (auto property = properties.begin(); property != properties.end(); ++property)
        openValue(rtf, property.key()).text(property.value()).close().close();
    if (shape.picture) {
        const InlinePicture& source = shape.picture->source;
        openValue(rtf, "pib").picture({source.bytes, source.naturalSize}).close().close();
    }
    if (shape.text.story) {
        writeText(rtf.open("shptxt"), shape.text.story->text());
        rtf.close();
    }
    for (const ShapePtr& member : shape.members)
        writeAs(Role::Member, rtf, *member);
    rtf.close().close();
}

// The origin changes only if the word is in the list, so the lists can be tried one after the
// other.
bool takeOrigin(const RtfWord& word, const auto& words, word::RelativeTo& origin) {
    const auto found = std::ranges::find(words, word.name);
    if (found != words.end())
        origin = static_cast<word::RelativeTo>(found - words.begin());
    return found != words.end();
}

} // namespace

// A hidden shape has an empty likeness, so only its ignorable group is written.
void writeShape(RtfWriter& rtf, const Shape& shape) {
    if (!needsLikeness(shape))
        return writeAs(Role::Whole, rtf, shape);
    writeAs(Role::Whole, rtf.openIgnorable(trueShapeWord), shape);
    rtf.close();
    for (const ShapePtr& part : likenessOf(shape))
        writeAs(Role::Likeness, rtf, *part);
}

// The branches after the check of `open_` use its last record, so they must stay behind it.
// Outside a shape, the word of the true shape is the only other one that is claimed.
bool ShapeRtfReader::takeShapeWord(const RtfWord& word) {
    if (word.name == "shp" || word.name == "shpgrp")
        readShape(word.name == "shpgrp");
    else if (open_.empty())
        return word.name == trueShapeWord;
    else if (word.name == "sn")
        propertyName_ = readGroupText().trimmed();
    else if (word.name == "sv")
        readValue();
    else if (word.name == "shptxt")
        open_.back().text = readText();
    else if (word.name == "shprslt") // The same shape again, for old readers.
        skipGroup();
    else
        return word.name == "shpinst" || takePlacement(word);
    return true;
}

void ShapeRtfReader::readShape(bool isGroup) {
    // Reads to the end of the group for the sake of the words on the way, which fill the record
    // just pushed; the text itself is not kept. Shapes inside push and pop their own records above
    // this one.
    open_.push_back({.isGroup = isGroup});
    readText();
    // Taken off the stack first, so that the last record is now the parent.
    ShapeRecord record = std::move(open_.back());
    open_.pop_back();
    if (record.properties.contains(likenessMark))
        return;
    if (!open_.empty())
        open_.back().members.push_back(std::move(record));
    else if (ShapePtr shape = shapeOf(record))
        onShape(std::move(shape));
}

void ShapeRtfReader::readValue() {
    // The picture arrives as an attachment of the first character, so this value is read as a text
    // and not as a string.
    if (propertyName_ != u"pib")
        open_.back().properties[propertyName_] = readGroupText();
    else if (const Fragment value = readText(); !value.isEmpty())
        open_.back().picture = value.front().attached<InlinePicture>();
}

// Each setter moves one edge and leaves the others, so the four edge words may come in any order.
// A wrap number outside 1 to 5 falls back to no wrapping.
bool ShapeRtfReader::takePlacement(const RtfWord& word) {
    QRectF& rectangle = open_.back().rectangle;
    Anchoring& anchoring = open_.back().anchoring;
    if (word.name == "shpleft")
        rectangle.setLeft(word.value());
    else if (word.name == "shptop")
        rectangle.setTop(word.value());
    else if (word.name == "shpright")
        rectangle.setRight(word.value());
    else if (word.name == "shpbottom")
        rectangle.setBottom(word.value());
    else if (word.name == "shpwr")
        anchoring.wrap = wraps.value(qsizetype{word.value()} - 1, Wrap::None);
    else if (word.name == "shpfblwtxt")
        anchoring.behindText = word.isOn();
    else if (word.name == "shpz")
        anchoring.level = word.value();
    else if (word.name == "shplockanchor")
        anchoring.locked = true;
    else
        return takeOrigin(word, horizontalOrigins, anchoring.horizontal) ||
               takeOrigin(word, verticalOrigins, anchoring.vertical);
    return true;
}

} // namespace velquin::standin
