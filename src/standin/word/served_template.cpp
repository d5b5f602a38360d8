/*
 * Serves a template and its named AutoText entries. The template object leads to the collection,
 * which finds an entry by name or number or stores a new one, and the entry can then insert or
 * delete itself. Entry objects keep just the name and look the text up in the template, so they
 * notice when the entry has gone. Ranges passed in are first checked against the application that
 * has the template loaded.
 */
#include "standin/word/served_template.h"

#include "standin/word/application.h"
#include "standin/word/served_range.h"
#include "standin/word/template.h"

namespace velquin::standin {
namespace {

// In characters: a name of 32 is still stored, one of 33 is refused.
constexpr int longestEntryName = 32;

// A template counts as loaded when it is attached to an open document or held as an add-in. It is
// compared by address, so another object for the same file does not count.
bool isLoadedIn(const WordApplication& word, const Template& loaded) {
    const auto isIt = [&](const std::shared_ptr<Template>& held) { return held.get() == &loaded; };
    return std::ranges::any_of(word.documents(), isIt, &Document::attachedTemplate) ||
           std::ranges::any_of(word.addIns(), isIt);
}

/// An object of another process means nothing to Word.
TextRange& rangeFor(const Template& loaded, const Value& argument) {
    TextRange& range = rangeOf(argument);
    if (!isLoadedIn(range.document().application(), loaded))
        throw office::Error("类型不匹配");
    return range;
}

class ServedEntry : public ServedPart<Template> {
public:
    ServedEntry(Template& loaded, const QString& name) : ServedPart(loaded), name_(name) {
        property("Name", [this] { return name_; });
        function("Insert", {"Where", "RichText"}, [this](const Arguments& arguments) {
            // A copy, so that the range handed back is a separate object from the one passed in.
            TextRange where = rangeFor(owner(), arguments["Where"]);
            const Fragment& text = owner().entries().at(name_);
            // By default only the plain characters are typed at the place. With RichText a clone
            // of the stored content goes in, and the entry stays as it is for the next insertion.
            const bool isRich = arguments.value("RichText", false).toBool();
            where.insert(isRich ? cloned(text) : where.typed(rawText(text)));
            return serveRange(where);
        });
        procedure("Delete", [this] { owner().remove(name_); });
    }

private:
    // The name alone decides. If an entry is deleted and another is stored under the same name, an
    // older object works again and inserts the new text.
    void requireAlive() const override {
        if (!owner().entries().contains(name_))
            throw office::Error("对象已被删除");
    }

    QString name_;
};

class ServedEntries : public ServedPart<Template> {
public:
    explicit ServedEntries(Template& loaded) : ServedPart(loaded) {
        property("Count", [this] { return count(); });
        function("Item", {"Index"},
                 [this](const Arguments& arguments) { return item(arguments["Index"]); });
        function("Add", {"Name", "Range"}, [this](const Arguments& arguments) {
            const QString name = arguments["Name"].toString();
            // The range is checked and its content taken before the name is tested, so a foreign
            // range is reported ahead of a bad name. Nothing is stored unless all tests pass.
            const Fragment text = rangeFor(owner(), arguments["Range"]).content();
            if (name.isEmpty() || name.size() > longestEntryName || text.isEmpty())
                throw office::Error("命令失败");
            owner().store(name, text);
            return item(name);
        });
    }

private:
    int count() const { return static_cast<int>(owner().entries().size()); }

    // A string is looked up as a name, anything else is taken as a number that counts from 1 in
    // the order of the container: 2 is one step on from begin().
    Value item(const Value& index) const {
        const AutoTextEntries& entries = owner().entries();
        const auto* name = index.getIf<QString>();
        const auto found = name ? entries.find(*name)
                                : std::next(entries.begin(), within(index.toInt(), 1, count()) - 1);
        if (found == entries.end())
            throw office::Error("集合所要求的成员不存在");
        return std::make_shared<ServedEntry>(owner(), found->first);
    }
};

class ServedTemplate : public ServedPart<Template> {
public:
    explicit ServedTemplate(Template& loaded) : ServedPart(loaded) {
        property("FullName", [this] { return owner().fullName(); });
        property("AutoTextEntries", [this] { return std::make_shared<ServedEntries>(owner()); });
        procedure("Save", [this] { owner().save(); });
    }
};

} // namespace

Value serveTemplate(Template& loaded) {
    return std::make_shared<ServedTemplate>(loaded);
}

} // namespace velquin::standin
