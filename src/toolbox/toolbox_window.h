#pragma once

#include "richtext/rich_text.h"
#include "toolbox/character_sets.h"
#include "toolbox/formula.h"

#include <QWidget>

#include <optional>

class QBoxLayout;
class QTabWidget;

namespace velquin::office {
class WordSession;
}
namespace velquin::store {
class Database;
}
namespace velquin::widgets {
class DropTarget;
}

namespace velquin::toolbox {

class BuilderTarget;
class FormulaBuilder;
class StripTarget;
class TermPage;

/// The toolbox: a borderless, top-most window at the top of the screen, with its pages under the
/// band of the tool strip.
class frmTools : public QWidget {
    Q_OBJECT

public:
    /// The tips of the term page name `outputPlace` as where its terms go, and those of the label
    /// page `labelPlace` as where labels are placed.
    frmTools(store::Database& cnDB, office::WordSession& word, widgets::DropTarget& drops,
             BuilderTarget& builders, StripTarget& tools, PaletteVariant palette,
             const QString& outputPlace, const QString& labelPlace);

    /// For every change of the input line. It is searched for while the term page is current.
    void followLine(const QString& text);
    TermPage& termPage() const { return *termPage_; }
    /// What Enter is to write in place of the line; empty unless the term page is current.
    richtext::RichText highlightedTerm() const;

    /// Without its pages the window shrinks to the band.
    void showPages(bool shown);
    /// Makes "其它" the current page, and turns the option of `kind` on.
    void showBuilders(std::optional<FormulaKind> kind = {});
    /// Makes "其它" the current page, with the builder of `kind` at its sample operands.
    void startFormula(FormulaKind kind);

signals:
    /// The term is to replace the input line.
    void termPicked(const velquin::richtext::RichText& term);
    /// A builder's code is to go to the caret of the input line.
    void codeOffered(const QString& code);
    /// The input line is to be written out.
    void outputWanted();
    /// The user has been told of a failure; the focus belongs in the input line now.
    void failed();
    void graphsWanted();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeStrip(office::WordSession& word, StripTarget& target);
    QWidget* makeBuilderPage(BuilderTarget& target, QWidget* cmdhelp);

    QBoxLayout* rows_; ///< The band, then the pages.
    QTabWidget* sTab;  ///< The pages.
    TermPage* termPage_ = nullptr;
    FormulaBuilder* formulaBuilder_ = nullptr;
};

} // namespace velquin::toolbox
