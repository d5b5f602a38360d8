#include "app/template_entries.h"

#include "widgets/document_drop_target.h"

namespace velquin::app {

std::vector<office::TemplateEntry> templateEntries() {
    return {widgets::labelTemplateEntry()};
}

} // namespace velquin::app
