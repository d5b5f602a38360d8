#pragma once

#include <QStringList>

namespace velquin::test {

class TemporaryStore;

/// Adds formulas whose first letters are as unevenly spread as those of real ones.
void addManyTerms(TemporaryStore& store, int count);
/// What stands in the line, key after key, while some of those formulas are typed.
QStringList typedPrefixes();

/// Adds items to the root category, many of them of one name.
void addManyMaterials(TemporaryStore& store, int count, const QByteArray& preview);

} // namespace velquin::test
