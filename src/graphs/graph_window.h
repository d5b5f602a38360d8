#pragma once

#include "graphs/parameters.h"

#include <QWidget>

class QButtonGroup;

namespace velquin::graphs {

class GraphTarget;
class ParameterPanel;

/// The graph window: the teacher picks a kind of figure, fills in its parameters and has it drawn.
/// It is top-most and starts in the middle of the screen. Make a new one for each opening, which
/// starts with the axes and reads the origin from the user's settings.
class frmDrawSin : public QWidget {
    Q_OBJECT

public:
    explicit frmDrawSin(GraphTarget& target);

private:
    QWidget* makeKindButtons();
    void draw();

    GraphTarget& target_;
    Origin origin_;
    QButtonGroup* optDraw; ///< A button for each kind, its id being the kind's index.
    ParameterPanel* panel_;
};

} // namespace velquin::graphs
