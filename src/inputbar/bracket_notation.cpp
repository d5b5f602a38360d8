#include "inputbar/bracket_notation.h"

#include <QStringList>

namespace velquin::inputbar {
namespace {

bool isBar(QChar code) {
    return code == '/' || code == '\\';
}

QString switchFor(QChar bar) {
    return bar == '/' ? "\\F(" : "\\r(";
}

/// For each "[" of the text, the position of the "]" that closes it; `noPosition` everywhere else.
QList<qsizetype> closingBrackets(QStringView text) {
    QList<qsizetype> closers(text.size(), noPosition);
    QList<qsizetype> open;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '[')
            open.append(at);
        else if (text[at] == ']' && !open.isEmpty())
            closers[open.takeLast()] = at;
    }
    return closers;
}

/// The code keeps the order of the group, so each character is rewritten where it stands. That
/// needs no recursion, however deep the brackets are.
class Conversion {
public:
    explicit Conversion(QStringView group) : group_(group), closers_(closingBrackets(group)) {
        for (const QChar code : group)
            parts_.append(code);
        for (qsizetype at = 0; at < group.size(); ++at) {
            if (opensPair(at))
                convertPair(at);
        }
        joinOuterOperands();
    }

    QString code() const { return parts_.join(QString()); }

private:
    bool opensPair(qsizetype at) const { return closers_[at] != noPosition; }
    /// The next item of the same level.
    qsizetype next(qsizetype at) const { return std::max(at, closers_[at]) + 1; }

    qsizetype findInPair(qsizetype open, QChar wanted) const {
        for (qsizetype at = open + 1; at < closers_[open]; at = next(at)) {
            if (group_[at] == wanted)
                return at;
        }
        return noPosition;
    }

    void convertPair(qsizetype open) {
        qsizetype bar = findInPair(open, '/');
        if (bar == noPosition)
            bar = findInPair(open, '\\');
        parts_[open].clear();
        parts_[closers_[open]].clear();
        if (bar != noPosition) {
            parts_[open] = switchFor(group_[bar]);
            parts_[bar] = ",";
            parts_[closers_[open]] = ")";
        }
    }

    /// In [a]/[b], a bar joins the last pair before it with all that follows.
    void joinOuterOperands() {
        qsizetype lastPair = noPosition;
        for (qsizetype at = 0; at < group_.size(); at = next(at)) {
            if (opensPair(at)) {
                lastPair = at;
            } else if (isBar(group_[at]) && lastPair != noPosition) {
                parts_[std::exchange(lastPair, noPosition)].prepend(switchFor(group_[at]));
                parts_[at] = ",";
                parts_.append(")");
            }
        }
    }

    QStringView group_;
    QList<qsizetype> closers_;
    QStringList parts_;
};

} // namespace

qsizetype closingBracket(QStringView text, qsizetype open) {
    // Brackets before the "[" do not matter: whatever they open stays open behind it.
    qsizetype depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (text[at] == '[')
            ++depth;
        else if (text[at] == ']' && --depth == 0)
            return at;
    }
    return noPosition;
}

QString bracketToEQ(QStringView group) {
    return Conversion(group).code();
}

richtext::RichText weaveFieldCode(const richtext::RichText& group) {
    const auto isPlain = [](const richtext::Character& character) {
        return character.code != '[' && character.code != ']' && !isBar(character.code);
    };
    richtext::RichText woven(u"EQ ");
    auto own = group.begin();
    for (const QChar code : bracketToEQ(group.plainText())) {
        own = std::find_if(own, group.end(), isPlain);
        woven += own != group.end() && own->code == code ? *own++ : richtext::Character{code};
    }
    return woven;
}

} // namespace velquin::inputbar
