#pragma once

// The strip's two pop-up menus. Their items work on the session's target document, and say nothing
// when they fail.

class QMenu;
class QWidget;

namespace velquin::office {
class WordSession;
}

namespace velquin::toolbox {

QMenu* makeLayoutMenu(office::WordSession& session, QWidget& parent);
QMenu* makeExamMenu(office::WordSession& session, QWidget& parent);

} // namespace velquin::toolbox
