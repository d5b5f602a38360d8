/*
 * Keeps a template's named texts in memory: they are read once on construction, and changes reach
 * the file only when `save` writes all of them.
 */
#include "standin/word/template.h"

#include "standin/word/rtf_input.h"
#include "standin/word/rtf_output.h"
#include "store/program_folder.h"

namespace velquin::standin {

Template::Template(const QString& path)
    : path_(path), entries_(readWordRtf(store::readFile(path)).autoText) {}

void Template::store(const QString& name, Fragment text) {
    entries_[name] = std::move(text);
    saved_ = false;
}

void Template::remove(const QString& name) {
    entries_.erase(name);
    saved_ = false;
}

void Template::save() {
    // Without a path nothing is written, yet the template counts as saved.
    if (!path_.isEmpty())
        store::writeFile(path_, writeTemplateRtf(entries_));
    saved_ = true;
}

} // namespace velquin::standin
