#include "terms/term_target.h"

#include "office/document_operations.h"
#include "office/word_session.h"

namespace velquin::terms {

void DocumentTermTarget::putTerm(const richtext::RichText& term) {
    // An empty term would only take away what the user has selected.
    if (!term.isEmpty())
        office::insertRtfViaFile(office::Caret(session_.activeDocument()), session_.folder(), term);
}

} // namespace velquin::terms
