#pragma once

#include "standin/word/fragment.h"

#include <map>

namespace velquin::standin {

struct IgnoringCase {
    bool operator()(const QString& left, const QString& right) const {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};

using AutoTextEntries = std::map<QString, Fragment, IgnoringCase>;

/// A loaded template. It stays loaded while a document or the list of add-ins holds it.
class Template : public std::enable_shared_from_this<Template> {
public:
    /// The one that documents start with. It has no file.
    Template() = default;
    /// Throws a Failure.
    explicit Template(const QString& path);

    QString fullName() const { return path_.isEmpty() ? "Normal.dot" : path_; }
    const AutoTextEntries& entries() const { return entries_; }
    void store(const QString& name, Fragment text);
    void remove(const QString& name);

    bool isSaved() const { return saved_ || path_.isEmpty(); }
    /// Replaces the file as a whole or not at all. Throws a Failure.
    void save();

private:
    QString path_;
    AutoTextEntries entries_;
    bool saved_ = true;
};

} // namespace velquin::standin
