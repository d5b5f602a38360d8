#include "app/template_entries.h"

#include "toolbox/strip/exam_entries.h"
#include "widgets/document_drop_target.h"

namespace velquin::app {

std::vector<office::TemplateEntry> templateEntries(const store::ProgramFolder& folder) {
    std::vector<office::TemplateEntry> entries = toolbox::examTemplateEntries(folder);
    entries.insert(entries.begin(), widgets::labelTemplateEntry());
    return entries;
}

} // namespace velquin::app
