#pragma once

namespace velquin::store {

class Connection;

/// Gives an empty file its tables, views and indexes.
void createSchema(Connection& connection);

/// How closely the file's pages are looked at.
enum class Check {
    /// Each table and index is whole.
    Quick,
    /// Also each index holds just the rows of its table, as it does not where pages of another
    /// file have come in. It takes about twice as long.
    Thorough,
};

/// Throws UnusableDatabase unless the file is sound and its schema is ours, word for word. So no
/// trigger, view, default or check that somebody else wrote can ever run.
void verifySchema(Connection& connection, Check check = Check::Quick);

} // namespace velquin::store
