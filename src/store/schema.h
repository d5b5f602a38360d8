#pragma once

namespace velquin::store {

class Connection;

/// Gives an empty file its tables, views and indexes.
void createSchema(Connection& connection);

/// Throws UnusableDatabase unless the file is sound and its schema is ours, word for word. So no
/// trigger, view, default or check that somebody else wrote can ever run.
void verifySchema(Connection& connection);

} // namespace velquin::store
