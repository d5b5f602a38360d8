/*
 * Builds the page's controls and ties them to the `Connectors` object it is given. The user's
 * choices of font, colour and output go into the settings there, while the sample texts and the
 * style are read from the controls whenever `drawConditionPreview` renders a sample. The way back
 * is the `rendered` signal, on which `showLastConnector` updates the style button and the picture.
 * Connectors rendered for other reasons come in by the same signal, so the page follows them as
 * well.
 */
#include "inputbar/connector_designer.h"

#include "inputbar/connectors.h"
#include "inputbar/page_parts.h"
#include "richtext/fonts.h"
#include "richtext/picture.h"
#include "richtext/units.h"
#include "widgets/guarded.h"
#include "widgets/icon.h"
#include "widgets/icon_button.h"
#include "widgets/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace velquin::inputbar {
namespace {

using widgets::indexedName;
using widgets::onClick;

constexpr double previewZoom = 1.5;
constexpr int previewMargin = 2;
constexpr QSize styleIconSize(24, 24);

struct Word {
    // Goes into the button's object name only. The cell follows from the place in the array, which
    // is why the numbers may stand out of order.
    std::size_t index;
    const char* text;
};

constexpr int wordsInRow = 6;
constexpr Word candidateWords[]{{0, "△"},    {1, "微热"},   {2, "点燃"},  {3, "高温"},
                                {4, "高压"}, {6, "催化剂"}, {7, "盐酸"},  {8, "硫酸"},
                                {9, "硝酸"}, {11, "光"},    {10, "放电"}, {5, "电解"}};

struct StyleButton {
    const char* tip;
    const char* outline;
};

/// In the order of `ConnectorStyle`.
constexpr StyleButton styleButtons[]{{"1 单线", "M2 12 H22"},
                                     {"2 双线", "M2 10 H22 M2 14 H22"},
                                     {"3 箭头", "M2 12 H22 M16 9 L22 12 L16 15"},
                                     {"4 可逆", "M2 10 H22 L16 6 M22 14 H2 L8 18"}};

QToolButton* textButton(const QString& name, const QString& text) {
    auto* button = named<QToolButton>(name);
    button->setText(text);
    // The button can be reached with Tab, but a click leaves the focus where it is, so the user
    // can click a word and go on typing in the text box.
    button->setFocusPolicy(Qt::TabFocus);
    // A tool button is of fixed size by default; this lets it grow with its grid cell.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

} // namespace

ConnectorDesigner::ConnectorDesigner(Connectors& connectors, QWidget* parent)
    : QWidget(parent), connectors_(connectors) {
    auto* page = new QGridLayout(this);
    page->addWidget(framed("样式", makeSamples()), 0, 0);
    page->addWidget(framed("预览：", makePreview()), 0, 1);
    page->addWidget(framed("候选字", makeWords()), 1, 0);
    page->addWidget(framed("连接符", makeStyles()), 1, 1);
    page->addLayout(makeSwitches(), 2, 0, 1, 2);
    page->setColumnStretch(0, 6);
    page->setColumnStretch(1, 5);
    page->setRowStretch(0, 1);
    // Must come after the `make…` calls, because it uses the font buttons and the colour button
    // that they create.
    showSettings();

    connect(&connectors, &Connectors::rendered, this, &ConnectorDesigner::showLastConnector);
}

// Serves the preview label and the two text boxes. Returning false passes the event on to the
// widget; only the double click is kept from it.
bool ConnectorDesigner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picReview) {
        // Connectors may have been rendered before the page was made and given its size.
        if (event->type() == QEvent::Resize)
            showLastConnector();
        return false;
    }
    const Side& side = watched == sides_[0].txtTJ ? sides_[0] : sides_[1];
    // Entering or clicking a text box makes its side the target of the candidate words, so the
    // radio button need not be clicked first.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        side.opt->setChecked(true);
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    // A double click selects the whole text. Returning true then keeps the line edit from
    // selecting just the word under the mouse.
    side.txtTJ->selectAll();
    return true;
}

QLayout* ConnectorDesigner::makeSamples() {
    auto* grid = new QGridLayout;
    for (const std::size_t index : {0u, 1u}) {
        Side& side = sides_[index];
        // `side` refers to the member array, so this assignment is what makes the controls known
        // to the other methods.
        side = {named<QRadioButton>(indexedName("opt", int(index)),
                                    index == 0 ? "上(&U)：" : "下(&D)："),
                named<QLineEdit>(indexedName("txtTJ", int(index))),
                textButton(indexedName("lblFont", int(index)), "字体")};
        side.opt->setChecked(index == 0);
        side.lblFont->setToolTip("单击自定义字体");
        side.lblFont->setMinimumWidth(fontMetrics().horizontalAdvance("字体") * 2);
        connect(side.txtTJ, &QLineEdit::textChanged, this, [this] { drawConditionPreview(); });
        // `index` is captured by value, since the loop variable is gone by the time of a click.
        onClick(side.lblFont, [this, index] { chooseLabelFont(index); });
        side.txtTJ->installEventFilter(this);
        grid->addWidget(side.opt, int(index), 0);
        grid->addWidget(side.txtTJ, int(index), 1);
        grid->addWidget(side.lblFont, int(index), 2);
    }
    return grid;
}

QLayout* ConnectorDesigner::makePreview() {
    picReview = named<QLabel>("picReview");
    picReview->setAlignment(Qt::AlignCenter);
    picReview->setFrameShape(QFrame::StyledPanel);
    // The picture is fitted to the label, so the label must not take its size from the picture.
    // Otherwise each new pixmap could change the layout, and the resize would in turn cause
    // another pixmap.
    picReview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picReview->setMargin(previewMargin);
    picReview->installEventFilter(this);
    widgets::setColors(*picReview, widgets::colors::paper);
    auto* box = new QHBoxLayout;
    box->addWidget(picReview);
    return box;
}

QLayout* ConnectorDesigner::makeWords() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    for (const Word& word : candidateWords) {
        QToolButton* lblHXZ = textButton(indexedName("lblHXZ", int(word.index)), word.text);
        lblHXZ->setStyleSheet(
            QString("QToolButton { border: none; padding: 2px; }"
                    "QToolButton:hover, QToolButton:focus { background: #c0ffc0; color: %1; }")
                .arg(widgets::colors::ink.name()));
        onClick(lblHXZ, [this, word] { appendWord(word.text); });
        // The count before the insertion is the number of the next free cell: the seventh word
        // finds 6 and goes to row 1, column 0.
        const int cell = grid->count();
        grid->addWidget(lblHXZ, cell / wordsInRow, cell % wordsInRow);
    }
    return grid;
}

QLayout* ConnectorDesigner::makeStyles() {
    auto* row = new QHBoxLayout;
    optLJFH = new QButtonGroup(this);
    for (std::size_t style = 0; style < std::size(styleButtons); ++style) {
        auto* button = named<QToolButton>(indexedName("optLJFH", int(style)));
        button->setIcon(widgets::makeIcon({widgets::line(styleButtons[style].outline)}));
        button->setIconSize(styleIconSize);
        button->setToolTip(styleButtons[style].tip);
        button->setCheckable(true);
        button->setChecked(ConnectorStyle(style) == connectors_.style());
        // Only the user's click previews, so an output that sets the style keeps its picture.
        onClick(button, [this] { drawConditionPreview(); });
        // The id is the style's number. `drawConditionPreview` casts the checked id back to a
        // `ConnectorStyle`, and `showLastConnector` looks the button up by it.
        optLJFH->addButton(button, int(style));
        row->addWidget(button);
    }
    picColor = named<QToolButton>("picColor");
    picColor->setIconSize(styleIconSize);
    picColor->setToolTip("连接符的颜色");
    onClick(picColor, [this] { chooseLineColor(); });
    row->addStretch();
    row->addWidget(picColor);
    return row;
}

QLayout* ConnectorDesigner::makeSwitches() {
    auto* chkApply = named<QCheckBox>("chkApply", "用预览中的连接符代替等号");
    connect(chkApply, &QCheckBox::toggled, this,
            [this](bool on) { connectors_.settings.bApplyConnector = on; });
    auto* chkShLpic = named<QCheckBox>("chkShLpic", "用 Word 图形生成连接符");
    // This switch changes how a connector is made, so the sample is rendered anew; the one above
    // only stores its flag.
    connect(chkShLpic, &QCheckBox::toggled, this, [this](bool on) {
        connectors_.settings.bConnectorAsPic = on;
        drawConditionPreview();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(chkApply);
    row->addWidget(chkShLpic);
    row->addStretch();
    return row;
}

void ConnectorDesigner::appendWord(const QString& word) {
    QLineEdit* box = sides_[sides_[0].opt->isChecked() ? 0 : 1].txtTJ;
    {
        // Removing the selection and inserting the word would each emit `textChanged` and render a
        // preview. With the signals blocked, the call after this block renders once.
        const QSignalBlocker oneChange(box);
        // Inserting nothing deletes the selected text. The word then goes to the end, wherever the
        // cursor was: with 高压 selected in 高温高压, choosing 点燃 leaves 高温点燃.
        box->insert({});
        box->end(false);
        box->insert(word);
    }
    drawConditionPreview();
}

void ConnectorDesigner::chooseLabelFont(std::size_t index) {
    // A reference into the shared settings, so the assignments below take effect there. Cancelling
    // the dialog returns before them and renders nothing.
    richtext::Format& format = connectors_.settings.fonts[index];
    QFont font(format.fontName, qRound(format.pointSize));
    font.setBold(format.bold);
    const auto chosen = widgets::chooseFont({font, format.color});
    if (!chosen)
        return;
    // Family, weight and colour are taken over; the point size stays as it was, whatever the
    // dialog returned.
    format.fontName = chosen->font.family();
    format.bold = chosen->font.bold();
    format.color = chosen->color;
    showSettings();
    drawConditionPreview();
}

void ConnectorDesigner::chooseLineColor() {
    const auto chosen = widgets::chooseColor(connectors_.settings.lineColor);
    if (!chosen)
        return;
    connectors_.settings.lineColor = *chosen;
    showSettings();
    drawConditionPreview();
}

void ConnectorDesigner::showSettings() {
    const ConnectorSettings& settings = connectors_.settings;
    for (const std::size_t index : {0u, 1u}) {
        QAbstractButton* sample = sides_[index].lblFont;
        sample->setFont(richtext::fontOf(settings.fonts[index]));
        // The palette is copied, changed and set again, which leaves its other colours alone.
        QPalette colors = sample->palette();
        colors.setColor(QPalette::ButtonText, settings.fonts[index].color);
        sample->setPalette(colors);
    }
    picColor->setIcon(widgets::makeIcon({widgets::shape("R3 6 18 12", settings.lineColor)}));
}

void ConnectorDesigner::drawConditionPreview() {
    // The style comes from the checked button and not from `connectors_`, because a click on a
    // style button has changed nothing but the button so far.
    const InlineCondition sample{richtext::RichText(sides_[0].txtTJ->text()),
                                 ConnectorStyle(optLJFH->checkedId()),
                                 richtext::RichText(sides_[1].txtTJ->text())};
    attempt([&] { connectors_.saveForOffice(connectors_.renderConditionPicture(sample)); });
}

void ConnectorDesigner::showLastConnector() {
    // `setChecked` does not emit `clicked`, so showing a connector's style here does not start
    // another preview.
    optLJFH->button(int(connectors_.style()))->setChecked(true);
    const QByteArray& picture = connectors_.designedPicture();
    const QSizeF zoomed = richtext::naturalSize(picture) * richtext::pixelsPerPoint * previewZoom;
    // The contents rectangle excludes the frame but not the label's margin, which is taken off
    // here: 200 by 100 leaves 196 by 96. A smaller picture keeps its zoomed size.
    const QSizeF shown =
        zoomed.boundedTo((picReview->contentsRect() - (QMargins() + previewMargin)).size());
    // The picture is decoded in device pixels to stay sharp on dense screens. At a ratio of 2, a
    // shown size of 100 by 50 asks for 200 by 100; without the ratio set below, the label would
    // show it twice as large.
    QPixmap pixmap =
        QPixmap::fromImage(richtext::decodePicture(picture, (shown * devicePixelRatio()).toSize()));
    pixmap.setDevicePixelRatio(devicePixelRatio());
    picReview->setPixmap(pixmap);
}

} // namespace velquin::inputbar
