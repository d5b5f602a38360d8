/*
 * Gives the tests one document with its application and selection, taken from the session when the
 * fixture is built; document comes first because the other two derive from it.
 */
#pragma once

#include "office/document_operations.h"
#include "support/word_fixture.h"

namespace velquin::standin {

/// The stand-in, reached through the typed layer.
class StandinWordTest : public test::WordTest {
protected:
    using WordTest::WordTest;

    void addField(const QString& code) const { selection.fields().add(selection.range(), code); }

    const word::Document document = session.activeDocument();
    const word::Application application = document.application();
    const word::Selection selection = application.selection();
};

} // namespace velquin::standin
