/*
 * Shows one character set at a time in a fixed grid of cells and reports presses on them. A change
 * of tab calls showSet, which rewrites the texts of the same cells. The mouse entering a cell
 * brings up the tip, and leaving or pressing it takes the tip away. The cells must exist before
 * showSet runs.
 */
#include "toolbox/character_palette.h"

#include "richtext/fonts.h"
#include "toolbox/controls.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/named.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>

namespace velquin::toolbox {

using namespace widgets;

namespace {

constexpr QSize cellSize(20, 26);
constexpr QSize tipSize(46, 50);
constexpr QColor tipColor(0xfe, 0xfe, 0xe7);

} // namespace

CharacterPalette::CharacterPalette(PaletteVariant variant, QWidget& window)
    : picTip(named<QLabel>("picTip", &window)) {
    picTip->setFont(richtext::fontOf({.pointSize = 26.25}));
    picTip->setAlignment(Qt::AlignCenter);
    picTip->setFrameShape(QFrame::Box);
    picTip->resize(tipSize);
    // The tip may lie over neighbouring cells. If it took mouse events, those cells would miss
    // theirs.
    picTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    setColors(*picTip, tipColor);
    picTip->hide();

    const QList<CharacterSet> sets = characterSets(variant);
    auto* TabStrip1 = named<QTabBar>("TabStrip1");
    TabStrip1->setShape(QTabBar::RoundedSouth);
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    TabStrip1->setUsesScrollButtons(false);
    for (const CharacterSet& set : sets)
        TabStrip1->addTab(set.caption);
    // Connected after the tabs are added, as adding the first one emits currentChanged while lblZF
    // still holds null pointers. The sets are captured by value because they outlive the
    // constructor in this slot.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this, sets](int tab) { showSet(sets[tab]); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(gap);
    column->addWidget(makeCells(), 1);
    column->addWidget(TabStrip1);
    showSet(sets.first());
}

QWidget* CharacterPalette::makeCells() {
    auto* picZF = named<QWidget>("picZF");
    auto* grid = new QGridLayout(picZF);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    auto* shpFu1 = new CellFrame("shpFu1");
    for (QLabel*& cell : lblZF) {
        // The count before the cell is added is its own index: cell 27 goes to row 1, column 1.
        const int index = grid->count();
        cell = makeCell(indexedName("lblZF", index));
        cell->setFont(richtext::fontOf({.pointSize = 10.5}));
        cell->setMinimumSize(cellSize);
        // All sets are laid out alike, whatever their characters' number and widths.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Keeps the grid's shape when showSet hides the cells that a short set leaves over.
        policy.setRetainSizeWhenHidden(true);
        cell->setSizePolicy(policy);
        shpFu1->watch(*cell);
        onEvent(*cell, QEvent::Enter, [this, cell] { showTip(*cell); });
        onEvent(*cell, QEvent::Leave, [this] { picTip->hide(); });
        // The button goes along with the character, so the receiver decides what each one means.
        onPress(*cell, [this, cell](const QMouseEvent& press) {
            picTip->hide();
            emit pressed(cell->text(), press.button());
        });
        grid->addWidget(cell, index / cellsInRow, index % cellsInRow);
    }
    return picZF;
}

void CharacterPalette::showSet(const CharacterSet& set) {
    for (qsizetype index = 0; QLabel * cell : lblZF) {
        // Past the end of the set, mid() gives an empty string, and the next line hides the cell.
        // The 26 characters of "拼音" fill the first row and leave the second hidden.
        cell->setText(set.characters.mid(index++, 1));
        cell->setHidden(cell->text().isEmpty());
    }
}

void CharacterPalette::showTip(const QLabel& cell) {
    // mapTo requires the tip's parent to be an ancestor of the cell, so the palette must be placed
    // inside the window it was given.
    const QPoint corner = cell.mapTo(picTip->parentWidget(), QPoint());
    const int left = corner.x() - tipSize.width() - gap;
    // The tip stands to the left of the cell, or to its right where it would cross the window's
    // left edge.
    picTip->move(left >= 0 ? left : corner.x() + cell.width() + gap, corner.y() + 2 * gap);
    picTip->setText(cell.text());
    picTip->raise();
    picTip->show();
}

} // namespace velquin::toolbox
