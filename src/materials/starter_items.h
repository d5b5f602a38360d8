#pragma once

namespace velquin::office {
class WordSession;
}
namespace velquin::store {
class Database;
}

namespace velquin::materials {

/// Gives a library that has never held an item a few pieces of apparatus and circuit symbols. They
/// are drawn in hidden documents, and the clipboard is not used. Throws Failure, and the next start
/// then tries again.
void addStarterItems(store::Database& cnDB, office::WordSession& session);

} // namespace velquin::materials
