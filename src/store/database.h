#pragma once

#include "store/database_error.h"

#include <memory>

namespace velquin::store {

class Connection;
class ProgramFolder;

/// The name of the program's own database file, in the program folder.
inline constexpr auto sDbFile = "vdnkwd.mdb";

/// The type of `cnDB`: the program's own database and, for a while, a colleague's file whose terms
/// are browsed. Features reach the data through Terms, Materials, Categories, Bookmarks and
/// Settings, which hold nothing of a file and so stay valid when the file changes.
class Database {
public:
    /// The terms that a new file gets.
    enum class FirstTerms { Starter, None };

    /// Opens the own file, and makes it at the first start. Throws UnusableDatabase for a file that
    /// is damaged or not ours, which is left as it is, and UnwritableDatabase for a folder that
    /// cannot be written.
    explicit Database(const ProgramFolder& folder, FirstTerms firstTerms = FirstTerms::Starter);
    ~Database();

    /// From now on terms are read from and written to that file. Throws UnusableDatabase, and is
    /// then back on the own file; the other one is neither created nor changed.
    void browse(const QString& path);
    /// Back to the own file, which has stayed open: this cannot fail.
    void stopBrowsing() noexcept;
    bool isBrowsing() const { return browsed_ != nullptr; }

    Connection& own() { return *own_; }
    /// The browsed file, or else the own one.
    Connection& current() { return browsed_ ? *browsed_ : *own_; }

private:
    std::unique_ptr<Connection> own_;
    std::unique_ptr<Connection> browsed_;
};

/// Opens somebody else's file so that it cannot be changed. Throws UnusableDatabase unless it is a
/// sound database of our layout.
std::unique_ptr<Connection> openForReading(const QString& path);

} // namespace velquin::store
