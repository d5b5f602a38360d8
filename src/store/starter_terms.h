#pragma once

#include "store/terms.h"

namespace velquin::store {

/// The school terms that a new database starts with, from assets/terms.
QList<NewTerm> starterTerms();

} // namespace velquin::store
