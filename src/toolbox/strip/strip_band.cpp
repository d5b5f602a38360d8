#include "toolbox/strip/strip_band.h"

#include "office/word_session.h"
#include "toolbox/strip/paper_menus.h"
#include "toolbox/strip/strip_target.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/named.h"
#include "widgets/outcome.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QFrame>

namespace velquin::toolbox {

using namespace widgets;

namespace {

constexpr int pictureBar = 0;
constexpr int commonBar = 1;
constexpr int dividerWidth = 3;

QBoxLayout* makeRow(QWidget* widget) {
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins({});
    row->setSpacing(0);
    return row;
}

QWidget* makeDivider() {
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setForegroundRole(QPalette::Mid);
    divider->setFixedWidth(dividerWidth);
    return divider;
}

} // namespace

StripBand::StripBand(office::WordSession& word, StripTarget& target)
    : word_(word), target_(target), m_pb(makeLayoutMenu(word, *this)),
      m_shj(makeExamMenu(word, *this)) {
    picToolbar = {makeBar(pictureBar, pictureBarFaces()), makeBar(commonBar, commonBarFaces())};
    cmdtool = {makeSwitch(pictureBar, pictureBarDrawing(), "图片工具栏"),
               makeSwitch(commonBar, commonBarDrawing(), "常用工具栏")};

    QBoxLayout* row = makeRow(this);
    for (QWidget* bar : picToolbar)
        row->addWidget(bar);
    for (QWidget* button : cmdtool)
        row->addWidget(button);
    row->addStretch();
    addButtons(*row, windowFaces());
    showFullToolbox();

    // The window keeps its width whichever bar it shows.
    for (const int bar : {pictureBar, commonBar}) {
        showBar(bar);
        row->invalidate();
        setMinimumWidth(std::max(minimumWidth(), row->sizeHint().width()));
    }
}

QWidget* StripBand::makeBar(int index, const std::vector<ButtonGroup>& groups) {
    auto* bar = named<QWidget>(indexedName("picToolbar", index));
    QBoxLayout* row = makeRow(bar);
    for (const ButtonGroup& group : groups) {
        if (group.front().button == StripButton::AtomStructure && !target_.usesBuilders())
            continue;
        if (!row->isEmpty())
            row->addWidget(makeDivider());
        addButtons(*row, group);
    }
    return bar;
}

QWidget* StripBand::makeSwitch(int index, Drawing drawing, const QString& toolTip) {
    auto* button =
        new tcButton(indexedName("cmdtool", index), makeIcon(std::move(drawing)), toolTip);
    onClick(button, [this, index] { showBar(index); });
    return button;
}

void StripBand::addButtons(QBoxLayout& row, const ButtonGroup& group) {
    for (const ButtonFace& face : group) {
        auto* button = new tcButton(indexedName("cmdPicTools", static_cast<int>(face.button)),
                                    makeIcon(face.drawing), face.toolTip);
        onClick(button,
                [this, which = face.button] { widgets::attemptCommand([&] { click(which); }); });
        cmdPicTools[face.button] = button;
        row.addWidget(button);
    }
}

void StripBand::showBar(int index) {
    const int other = 1 - index;
    picToolbar.at(other)->hide();
    cmdtool.at(index)->hide();
    picToolbar.at(index)->show();
    cmdtool.at(other)->show();
}

void StripBand::showCompactToolbox() {
    cmdPicTools.at(StripButton::CompactView)->hide();
    cmdPicTools.at(StripButton::FullView)->show();
    emit pagesWanted(false);
}

void StripBand::showFullToolbox() {
    cmdPicTools.at(StripButton::FullView)->hide();
    cmdPicTools.at(StripButton::CompactView)->show();
    emit pagesWanted(true);
}

void StripBand::click(StripButton button) {
    using enum StripButton;
    attempt([this] { word_.targetDocument().activate(); });
    switch (button) {
    case Fraction: return makeFormula(button, FormulaKind::Fraction);
    case Radical: return makeFormula(button, FormulaKind::Radical);
    case Graphs: return emit graphsWanted();
    case AtomStructure: return showBuilders({});
    case Isotope: return showBuilders(FormulaKind::Isotope);
    case Valence: return showBuilders(FormulaKind::Valence);
    case PageLayouts: return popUpAtMouse(*m_pb);
    case ExamParts: return popUpAtMouse(*m_shj);
    case CompactView: return showCompactToolbox();
    case FullView: return showFullToolbox();
    case Close: return emit closeWanted();
    default: return target_.apply(button);
    }
}

void StripBand::makeFormula(StripButton button, FormulaKind kind) {
    if (target_.usesBuilders())
        emit formulaWanted(kind);
    else
        target_.apply(button);
}

void StripBand::showBuilders(std::optional<FormulaKind> kind) {
    showFullToolbox();
    emit buildersWanted(kind);
}

} // namespace velquin::toolbox
