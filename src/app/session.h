#pragma once

#include "inputbar/connectors.h"
#include "office/word_session.h"
#include "store/database.h"

namespace velquin::app {

/// What all windows share for one run of the program. Features are handed the members they need.
struct Session {
    /// Opens the database, or throws DatabaseError. Office is not touched yet.
    Session(office::Backend& officeBackend, const store::ProgramFolder& programFolder,
            office::WordSession::Target wordTarget)
        : backend(officeBackend), folder(programFolder), cnDB(folder),
          word(backend, folder, wordTarget), connectors(word) {}

    office::Backend& backend;
    const store::ProgramFolder folder;
    store::Database cnDB; ///< The one database connection.
    office::WordSession word;
    inputbar::Connectors connectors;
};

} // namespace velquin::app
