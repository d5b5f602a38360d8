/*
 * Collects what the user types for an atom diagram and hands it to the target on a click. The
 * boxes in txtT hold the actual input; the spinners beside the first two are aids that follow the
 * box and write to it. atom() passes the texts on unparsed.
 */
#include "toolbox/atom_builder.h"

#include "toolbox/builder_target.h"
#include "toolbox/controls.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/named.h"
#include "widgets/outcome.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace velquin::toolbox {

using namespace widgets;

namespace {

constexpr int protonBox = 0;
constexpr int angleBox = 1;
constexpr int firstShellBox = 2;
constexpr int shellsInColumn = 4;
constexpr int spinnerWidth = 18;

/// `UpDown1(index)`: only the arrows of a spin box, as its box takes any text.
QSpinBox* makeSpinner(int index, int maximum, QLineEdit* box) {
    auto* spinner = named<QSpinBox>(indexedName("UpDown1", index));
    spinner->setRange(0, maximum);
    spinner->setFixedSize(spinnerWidth, box->sizeHint().height());
    spinner->setFocusPolicy(Qt::NoFocus);
    spinner->findChild<QLineEdit*>()->hide();
    QObject::connect(spinner, &QSpinBox::textChanged, box, &QLineEdit::setText);
    QObject::connect(box, &QLineEdit::textEdited, spinner, [spinner](const QString& text) {
        // Unblocked, the spinner would write its own number over the typing: an emptied box would
        // become "0", and "200" for the angle would be cut to 180. So the box may hold what the
        // spinner cannot.
        const QSignalBlocker quiet(spinner);
        spinner->setValue(text.toInt());
    });
    return spinner;
}

} // namespace

AtomBuilder::AtomBuilder(BuilderTarget& target) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(gap);
    const auto addBox = [&](int index, const QString& caption, int digits, int row, int column) {
        QLineEdit* box = txtT[std::size_t(index)] = makeInputBox(index, digits);
        grid->addWidget(makeCaption(index, caption), row, column);
        grid->addWidget(box, row, column + 1);
        return box;
    };

    grid->addWidget(makeSpinner(protonBox, 118, addBox(protonBox, "质子数：", 3, 0, 0)), 0, 2);
    QSpinBox* angle = makeSpinner(angleBox, 180, addBox(angleBox, "包角：", 3, 1, 0));
    // Comes after the connections, so that it fills the box as well.
    angle->setValue(90);
    grid->addWidget(angle, 1, 2);
    // Must run no more than mostShells times, or addBox would write past the end of txtT.
    for (int shell = 0; const QChar number : QStringView(u"一二三四五六七")) {
        // Columns 0 to 2 belong to the spinner rows. Shells 0 to 3 take columns 3 and 4, the rest
        // 5 and 6: shell 5 has its caption at row 1, column 5.
        const int column = 3 + shell / shellsInColumn * 2;
        addBox(firstShellBox + shell, QString("第%1层：").arg(number), 2, shell % shellsInColumn,
               column);
        ++shell;
    }

    auto* cmdDraw = new tcButton("cmdDraw_0", "绘制");
    // Keeps a reference to the target, which must outlive this widget.
    onClick(cmdDraw, [this, &target] { widgets::attemptCommand([&] { target.draw(atom()); }); });
    grid->addWidget(cmdDraw, 2, 0, 2, 3, Qt::AlignCenter);
}

Atom AtomBuilder::atom() const {
    Atom atom{txtT[protonBox]->text(), txtT[angleBox]->text(), {}};
    // Empty shells are passed on as well, since ringsOf needs the position of the last filled one.
    for (std::size_t shell = 0; shell < mostShells; ++shell)
        atom.electrons[shell] = txtT[firstShellBox + shell]->text();
    return atom;
}

} // namespace velquin::toolbox
