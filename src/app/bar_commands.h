#pragma once

namespace velquin::app {

class frmGSh;
struct Session;

/// Gives their actions to those of the bar's buttons and menu items that open no window of ours.
void connectBarCommands(frmGSh& bar, Session& session);

} // namespace velquin::app
