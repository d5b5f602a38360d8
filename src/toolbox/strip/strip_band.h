#pragma once

#include "toolbox/formula.h"
#include "toolbox/strip/button_faces.h"

#include <QWidget>

#include <array>
#include <map>
#include <optional>

class QBoxLayout;
class QMenu;

namespace velquin::office {
class WordSession;
}

namespace velquin::toolbox {

class StripTarget;

/// The tool strip at the top of the toolbox: two tool bars in one place, and the window's buttons.
class StripBand : public QWidget {
    Q_OBJECT

public:
    /// The menus work on the target document of `word`, the other tools on `target`.
    StripBand(office::WordSession& word, StripTarget& target);

signals:
    void graphsWanted();
    /// The toolbox is to show its pages, or the strip alone.
    void pagesWanted(bool shown);
    void buildersWanted(std::optional<velquin::toolbox::FormulaKind> kind);
    /// A formula of this kind is to be built, starting from its sample operands.
    void formulaWanted(velquin::toolbox::FormulaKind kind);
    void closeWanted();

private:
    QWidget* makeBar(int index, const std::vector<ButtonGroup>& groups);
    QWidget* makeSwitch(int index, widgets::Drawing drawing, const QString& toolTip);
    void addButtons(QBoxLayout& row, const ButtonGroup& group);

    void showBar(int index);
    void showCompactToolbox();
    void showFullToolbox();
    void click(StripButton button);
    void makeFormula(StripButton button, FormulaKind kind);
    void showBuilders(std::optional<FormulaKind> kind);

    office::WordSession& word_;
    StripTarget& target_;
    QMenu* m_pb;                                 ///< The page presets.
    QMenu* m_shj;                                ///< The parts of an exam paper.
    std::map<StripButton, QWidget*> cmdPicTools; ///< The buttons.
    std::array<QWidget*, 2> picToolbar{};        ///< The picture tool bar and the common one.
    std::array<QWidget*, 2> cmdtool{};           ///< Each brings the tool bar of its index.
};

} // namespace velquin::toolbox
