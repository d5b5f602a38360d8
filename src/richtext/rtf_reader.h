#pragma once

#include "richtext/rich_text.h"
#include "richtext/rtf_tokenizer.h"

#include <QHash>

#include <vector>

namespace velquin::richtext {

/// Walks an RTF document and reports its content to a subclass. It looks after groups, the font
/// and colour tables, character formats, encodings and pictures, and skips what nobody knows.
///
/// A subclass adds control words in `onWord`. For one that opens a destination it calls
/// `readGroup`, `readGroupText` or `skipGroup` there, each of which returns at the group's end.
class RtfReader {
public:
    virtual ~RtfReader() = default;

protected:
    /// Reads one document. Throws `RtfError`; a truncated document just ends early.
    void read(QByteArrayView rtf);

    /// Text in the current `format()`. Unless `onWord` takes them, `\par`, `\line` and `\row`
    /// arrive as '\n', `\tab` and `\cell` as '\t'.
    virtual void onText(const QString& text) = 0;
    virtual void onPicture(Picture picture) = 0;
    /// Sees each control word first, and returns true to keep it from the reader.
    virtual bool onWord(const RtfWord&) { return false; }
    /// Always come in pairs, for state that a subclass keeps by group.
    virtual void onGroupStart() {}
    virtual void onGroupEnd() {}

    /// Reads the rest of the current group, through the hooks.
    void readGroup();
    /// The plain text of the rest of the current group, of which the hooks see nothing.
    QString readGroupText();
    void skipGroup();

    Format format() const;
    /// An entry of the colour table; invalid for the automatic colour.
    QColor color(int index) const { return colors_.value(index); }

private:
    struct Font {
        QString name;
        int codePage = 0; ///< 0 for the document's.
    };
    /// Word keeps a font for each class of characters, and says which class it speaks of.
    enum class CharacterClass { Latin, EastAsian, Other };
    /// What is said of East Asian characters alone.
    struct EastAsianFormat {
        std::optional<int> font;
        std::optional<double> pointSize;
        std::optional<bool> bold;
        std::optional<bool> italic;
    };
    struct State {
        Format format; ///< All but the font.
        std::optional<int> font;
        EastAsianFormat eastAsian;
        CharacterClass characterClass = CharacterClass::Latin;
        bool hidden = false;
        int fallbackLength = 1; ///< How many characters stand in for each `\u`.
    };

    State& state() { return states_.back(); }
    Font font() const;
    RtfToken next();
    RtfToken nextOutsideSubgroups();
    void readSubgroup();
    void takeBytes(QByteArray bytes);
    void takeText(const QString& text);
    void takeWord(const RtfWord& word);
    bool applyCharacterFormat(const RtfWord& word);
    bool applyFontChoice(const RtfWord& word);
    bool applyEastAsianFormat(const RtfWord& word);
    bool applyEncoding(const RtfWord& word);
    bool enterDestination(const RtfWord& word);
    void readFontTable();
    void readColorTable();
    void readPicture();

    RtfTokenizer tokenizer_;
    std::vector<State> states_;
    QHash<int, Font> fonts_;
    QList<QColor> colors_;
    int defaultFont_ = 0;
    int codePage_ = 0;
    qsizetype fallbackToSkip_ = 0;
    bool groupEnded_ = false;
    QString* capturedText_ = nullptr;
};

} // namespace velquin::richtext
