#include "toolbox/strip/paper_menus.h"

#include "toolbox/strip/exam_entries.h"
#include "toolbox/strip/exam_parts.h"
#include "toolbox/strip/page_presets.h"
#include "widgets/guarded.h"
#include "widgets/menu_item.h"
#include "widgets/named.h"
#include "widgets/outcome.h"

namespace velquin::toolbox {
namespace {

void addCommand(QMenu& menu, const char* name, const QString& caption,
                std::function<void()> command) {
    QAction* item = widgets::addItem(menu, name, caption);
    widgets::onClick(item, [command = std::move(command)] { widgets::attemptCommand(command); });
}

} // namespace

QMenu* makeLayoutMenu(office::WordSession& session, QWidget& parent) {
    auto* menu = widgets::named<QMenu>("m_pb", "版式", &parent);
    for (const PagePreset& preset : pagePresets())
        addCommand(*menu, preset.name, preset.caption,
                   [&session, &preset] { applyPreset(session, preset); });
    return menu;
}

QMenu* makeExamMenu(office::WordSession& session, QWidget& parent) {
    auto* menu = widgets::named<QMenu>("m_shj", "试卷", &parent);
    const auto addPart = [&](const char* name, const QString& caption, const char* entry) {
        addCommand(*menu, name, caption, [&session, entry] { insertExamPart(session, entry); });
    };
    addCommand(*menu, "m_shj_mfx", "密封线", [&session] { insertSealingLine(session); });
    addPart("m_shj_df", "得分 评卷人", scoreTableEntry);
    addPart("m_shj_da", "答案纸", answerGridEntry);
    menu->addSeparator()->setObjectName("m_p");
    for (const QuestionKind& kind : questionKinds)
        addPart(kind.itemName, kind.name, kind.name);
    return menu;
}

} // namespace velquin::toolbox
