/*
 * Walks the tokens of an RTF document by recursion over its groups and hands text and pictures to
 * the hooks of a subclass. A stack holds the formatting state of the open groups: a group starts
 * with a copy of its parent's and drops it at its closing brace. A control word in the body goes
 * to onWord() first, then through a chain of methods that change state, then to the skipped
 * destinations and the character words. The flag groupEnded_ ties the loops together: once a
 * closing brace is consumed, next() gives End until the flag is cleared for the parent.
 */
#include "richtext/rtf_reader.h"

#include "richtext/code_page.h"
#include "richtext/rtf.h"
#include "richtext/rtf_picture.h"

#include <algorithm>
#include <map>
#include <set>

namespace velquin::richtext {
namespace {

using Kind = RtfToken::Kind;

/// Groups are read by recursion. Real documents stay far below this.
constexpr size_t deepestNesting = 200;

// Table rows turn into lines whose cells end in tabs: "a\cell b\cell\row" gives "a\tb\t\n".
const std::map<std::string_view, char16_t> characterWords{
    {"par", u'\n'},         {"line", u'\n'},    {"row", u'\n'},   {"sect", u'\n'},
    {"page", u'\n'},        {"tab", u'\t'},     {"cell", u'\t'},  {"~", u'\u00a0'},
    {"_", u'\u2011'},       {"emdash", u'—'},   {"endash", u'–'}, {"emspace", u'\u2003'},
    {"enspace", u'\u2002'}, {"bullet", u'•'},   {"lquote", u'‘'}, {"rquote", u'’'},
    {"ldblquote", u'“'},    {"rdblquote", u'”'}};

/// Destinations that hold no body text, yet are not marked as ignorable.
const std::set<std::string_view> skippedDestinations{
    "stylesheet", "info",    "header",  "headerl",      "headerr", "headerf", "footer",
    "footerl",    "footerr", "footerf", "footnote",     "fldinst", "objdata", "nonshppict",
    "pntext",     "shpinst", "xe",      "nonesttables", "tc"};

const std::set<std::string_view> underlineWords{"ul",   "uld",  "uldash", "uldashd", "uldashdd",
                                                "uldb", "ulth", "ulw",    "ulwave"};

/// 0 for a character set that leaves the choice to the document.
int codePageOfCharset(int charset) {
    static const QHash<int, int> codePages{{0, 1252},   {2, 1252},   {128, 932},  {129, 949},
                                           {134, 936},  {136, 950},  {161, 1253}, {162, 1254},
                                           {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
                                           {204, 1251}, {222, 874},  {238, 1250}};
    return codePages.value(charset);
}

// \fs counts half points, so \fs21 is 10.5. Zero, a negative or a missing number gives the default
// of 12, and the cap of 3276 is 1638 points.
double pointSizeOf(const RtfWord& word) {
    constexpr int largestHalfPoints = 3276;
    return word.value() > 0 ? std::min(word.value(), largestHalfPoints) / 2.0 : Format().pointSize;
}

} // namespace

void RtfReader::read(QByteArrayView rtf) {
    if (!isRtf(rtf))
        throw RtfError("内容不是 RTF 格式。");
    // The first brace is consumed here, so readSubgroup() below stands for the outermost group. It
    // copies the top of the stack, hence the default state put there first. The tokenizer only
    // views the bytes, which must stay alive until the read is over.
    tokenizer_ = RtfTokenizer(rtf.sliced(rtf.indexOf('{') + 1));
    states_ = {State()};
    codePage_ = westernCodePage;
    readSubgroup();
}

void RtfReader::readGroup() {
    for (RtfToken token = next(); token.kind != Kind::End; token = next()) {
        if (token.kind == Kind::GroupStart)
            readSubgroup();
        else if (token.kind == Kind::Text)
            takeBytes(std::move(token.bytes));
        else if (token.kind == Kind::Word)
            takeWord(token.word);
    }
}

QString RtfReader::readGroupText() {
    QString text;
    const Restore capture([this, outer = capturedText_] { capturedText_ = outer; });
    // While this pointer is set, takeText() collects here instead of calling onText(), hidden text
    // included.
    capturedText_ = &text;
    readGroup();
    return text;
}

void RtfReader::skipGroup() {
    // Counts braces straight from the tokenizer, so skipped groups do not add to the nesting
    // limit. After \info in "{\info{x}y}" the depth goes 1, 2, 1, 0. If the group's end is already
    // consumed, it starts at 0 so that nothing of the parent is eaten.
    for (qsizetype depth = groupEnded_ ? 0 : 1; depth > 0;) {
        const Kind kind = tokenizer_.next().kind;
        if (kind == Kind::End)
            break;
        depth += (kind == Kind::GroupStart) - (kind == Kind::GroupEnd);
    }
    groupEnded_ = true;
}

Format RtfReader::format() const {
    const State& state = states_.back();
    Format format = state.format;
    if (state.characterClass == CharacterClass::EastAsian) {
        format.pointSize = state.eastAsian.pointSize.value_or(format.pointSize);
        format.bold = state.eastAsian.bold.value_or(format.bold);
        format.italic = state.eastAsian.italic.value_or(format.italic);
    }
    // A font number missing from the table, or an entry without a name, leaves the default font
    // name.
    if (const QString name = font().name; !name.isEmpty())
        format.fontName = name;
    return format;
}

RtfReader::Font RtfReader::font() const {
    const State& state = states_.back();
    if (state.characterClass == CharacterClass::EastAsian && state.eastAsian.font)
        return fonts_.value(*state.eastAsian.font);
    return fonts_.value(state.font.value_or(defaultFont_));
}

/// The next token of the current group, and `End` from its closing brace on.
RtfToken RtfReader::next() {
    if (groupEnded_)
        return {};
    RtfToken token = tokenizer_.next();
    groupEnded_ = token.kind == Kind::GroupEnd || token.kind == Kind::End;
    return groupEnded_ ? RtfToken() : token;
}

RtfToken RtfReader::nextOutsideSubgroups() {
    RtfToken token = next();
    for (; token.kind == Kind::GroupStart; token = next()) {
        skipGroup();
        // skipGroup() has flagged the end of the subgroup, not of this group; without the reset
        // the caller's loop would stop early.
        groupEnded_ = false;
    }
    return token;
}

void RtfReader::readSubgroup() {
    // The outermost group enters with one state on the stack, so 200 levels pass and the 201st
    // throws.
    if (states_.size() > deepestNesting)
        throw RtfError("RTF 内容嵌套过深。");
    states_.push_back(state());
    fallbackToSkip_ = 0;
    if (!capturedText_)
        onGroupStart();
    readGroup();
    if (!capturedText_)
        onGroupEnd();
    // Popped after onGroupEnd(), so that format() still tells the group's own format there.
    states_.pop_back();
    fallbackToSkip_ = 0;
    groupEnded_ = false;
}

void RtfReader::takeBytes(QByteArray bytes) {
    const qsizetype skipped = std::min(fallbackToSkip_, bytes.size());
    fallbackToSkip_ -= skipped;
    const int codePage = font().codePage;
    takeText(fromCodePage(bytes.remove(0, skipped), codePage ? codePage : codePage_));
}

void RtfReader::takeText(const QString& text) {
    if (capturedText_)
        *capturedText_ += text;
    else if (!text.isEmpty() && !state().hidden)
        onText(text);
}

void RtfReader::takeWord(const RtfWord& word) {
    fallbackToSkip_ = 0;
    if (!capturedText_ && onWord(word))
        return;
    if (applyCharacterFormat(word) || applyFontChoice(word) || applyEastAsianFormat(word) ||
        applyEncoding(word) || enterDestination(word))
        return;
    // Reached only by words that no method above took, so a known destination is read even behind
    // \*, while an unknown one there is skipped whole.
    if (word.ignorable || skippedDestinations.contains(word.name))
        skipGroup();
    else if (const auto found = characterWords.find(word.name); found != characterWords.end())
        takeText(QChar(found->second));
}

bool RtfReader::applyCharacterFormat(const RtfWord& word) {
    Format& format = state().format;
    const std::string_view name = word.name;
    if (name == "plain")
        state() = {.fallbackLength = state().fallbackLength};
    else if (name == "b")
        format.bold = word.isOn();
    else if (name == "i")
        format.italic = word.isOn();
    else if (underlineWords.contains(name))
        format.underline = word.isOn();
    else if (name == "ulnone")
        format.underline = false;
    else if (name == "super" || name == "up")
        format.script = word.isOn() ? Script::Superscript : Script::Normal;
    else if (name == "sub" || name == "dn")
        format.script = word.isOn() ? Script::Subscript : Script::Normal;
    else if (name == "nosupersub")
        format.script = Script::Normal;
    else if (name == "fs")
        format.pointSize = pointSizeOf(word);
    else if (name == "cf")
        format.color = color(word.value());
    else if (name == "v" || name == "deleted")
        state().hidden = word.isOn();
    else
        return false;
    return true;
}

bool RtfReader::applyFontChoice(const RtfWord& word) {
    State& current = state();
    const std::string_view name = word.name;
    if (name == "deff") {
        defaultFont_ = word.value();
    } else if (name == "loch" || name == "ltrch") {
        current.characterClass = CharacterClass::Latin;
    } else if (name == "dbch") {
        current.characterClass = CharacterClass::EastAsian;
    } else if (name == "hich" || name == "rtlch") {
        current.characterClass = CharacterClass::Other;
    } else if (name == "f" || name == "af") {
        // \af sets a font only for the class in force, and under Other it is dropped. In
        // \hich\af3\dbch\af5\loch\f2 the 3 is ignored, 5 becomes the East Asian font and 2 the
        // plain one. \f under \dbch sets both.
        if (current.characterClass == CharacterClass::EastAsian)
            current.eastAsian.font = word.value();
        if (name == "f" || current.characterClass == CharacterClass::Latin)
            current.font = word.value();
    } else {
        return false;
    }
    return true;
}

bool RtfReader::applyEastAsianFormat(const RtfWord& word) {
    if (state().characterClass != CharacterClass::EastAsian)
        return false;
    EastAsianFormat& format = state().eastAsian;
    if (word.name == "afs")
        format.pointSize = pointSizeOf(word);
    else if (word.name == "ab")
        format.bold = word.isOn();
    else if (word.name == "ai")
        format.italic = word.isOn();
    else
        return false;
    return true;
}

bool RtfReader::applyEncoding(const RtfWord& word) {
    if (word.name == "ansicpg") {
        codePage_ = word.value();
    } else if (word.name == "uc") {
        state().fallbackLength = std::max(word.value(), 0);
    } else if (word.name == "u") {
        // The parameter is signed, so units above 32767 come as negatives: -3913 turns into
        // 0xF0B7. Zero gives no text, yet its fallback is still skipped.
        if (const auto unit = char16_t(word.value()))
            takeText(QChar(unit));
        fallbackToSkip_ = state().fallbackLength;
    } else {
        return false;
    }
    return true;
}

bool RtfReader::enterDestination(const RtfWord& word) {
    if (word.name == "fonttbl")
        readFontTable();
    else if (word.name == "colortbl")
        readColorTable();
    else if (word.name == "pict")
        readPicture();
    else
        return word.name == "shppict"; // Only wraps a picture.
    return true;
}

// Entries end in ';', and may or may not have a group each.
void RtfReader::readFontTable() {
    int index = 0;
    qsizetype depth = 0;
    QString name;
    // Groups are counted here rather than read by recursion, so End at a depth above zero is just
    // the closing brace of an entry. In truncated input End repeats and brings the depth down to
    // zero, so the loop still finishes.
    for (RtfToken token = next(); token.kind != Kind::End || depth > 0; token = next()) {
        const RtfWord& word = token.word;
        if (token.kind == Kind::GroupStart) {
            ++depth;
        } else if (token.kind == Kind::End) {
            --depth;
            groupEnded_ = false;
        } else if (token.kind == Kind::Text) {
            Font& entry = fonts_[index];
            const qsizetype skipped = std::exchange(fallbackToSkip_, 0);
            name +=
                fromCodePage(token.bytes.mid(skipped), entry.codePage ? entry.codePage : codePage_);
            entry.name = name.section(u';', 0, 0).trimmed();
        } else if (word.ignorable) {
            // Leaves the end flagged, so for a group inside the table the next turn sees End and
            // takes back its ++depth.
            skipGroup();
        } else if (word.name == "f") {
            index = word.value();
            name.clear();
        } else if (word.name == "fcharset") {
            fonts_[index].codePage = codePageOfCharset(word.value());
        } else if (word.name == "cpg") {
            fonts_[index].codePage = word.value();
        } else if (word.name == "u") {
            // Not left to applyEncoding(), which would send the character to takeText() and so
            // into the body.
            name += QChar(char16_t(word.value()));
            fallbackToSkip_ = state().fallbackLength;
        } else {
            applyEncoding(word);
        }
    }
}

void RtfReader::readColorTable() {
    colors_.clear();
    QColor entry;
    for (RtfToken token = nextOutsideSubgroups(); token.kind != Kind::End;
         token = nextOutsideSubgroups()) {
        const int level = std::clamp(token.word.value(), 0, 255);
        if (token.word.name == "red")
            entry.setRed(level);
        else if (token.word.name == "green")
            entry.setGreen(level);
        else if (token.word.name == "blue")
            entry.setBlue(level);
        // A ';' closes an entry. In "\colortbl;\red255\green0\blue0;" the first one appends an
        // invalid colour as entry 0, the automatic one, and red becomes entry 1. Setting a
        // component makes the colour valid, so an explicit black differs from automatic.
        for (qsizetype ends = token.bytes.count(';'); ends > 0; --ends)
            colors_.append(std::exchange(entry, {}));
    }
}

void RtfReader::readPicture() {
    RtfPictureReader reader;
    for (RtfToken token = nextOutsideSubgroups(); token.kind != Kind::End;
         token = nextOutsideSubgroups()) {
        reader.take(token);
    }
    // The group is consumed even when its picture is not wanted, so reading goes on behind it.
    if (auto picture = reader.picture(); picture && !capturedText_ && !state().hidden)
        onPicture(std::move(*picture));
}

} // namespace velquin::richtext
