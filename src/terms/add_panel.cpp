#include "terms/add_panel.h"

#include "richtext/clipboard.h"
#include "widgets/guarded.h"
#include "widgets/icon_button.h"
#include "widgets/look.h"
#include "widgets/menu_item.h"
#include "widgets/messages.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"
#include "widgets/window_helpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace velquin::terms {

using namespace widgets;

namespace {

constexpr QSize pictureBoxSize(96, 76);

} // namespace

AddPanel::AddPanel() : rtfAdd(new RichBox("rtfAdd")), imgAdd(new PictureCell("imgAdd")) {
    setObjectName("picToolBar");
    setFrameShape(StyledPanel);
    setFocusProxy(rtfAdd);
    rtfAdd->setToolTip("可拖动word以及网页中的文字到此处，无需输入");
    rtfAdd->setFixedHeight(pictureBoxSize.height());

    // It only shows the key: what is stored is always made from the text.
    auto* txtAdd = new QLineEdit;
    txtAdd->setObjectName("txtAdd");
    txtAdd->setToolTip("根据左边文字词条自动生成快捷方式");
    connect(rtfAdd, &RichBox::textChanged, txtAdd, [this, txtAdd] {
        txtAdd->setText(store::withoutBlanks(rtfAdd->content().plainText()));
    });

    auto* confirmButton = new tcButton("cmdEdit_2", "确认添加");
    confirmButton->setToolTip("添加新词条");
    onClick(confirmButton, [this] { confirm(); });

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel("文字词条："), 0, 0);
    grid->addWidget(new QLabel("图片词条："), 0, 1);
    grid->addWidget(new QLabel("快捷方式："), 0, 2);
    grid->addWidget(rtfAdd, 1, 0, 2, 1);
    grid->addWidget(makePictureBox(), 1, 1, 2, 1);
    grid->addWidget(txtAdd, 1, 2, Qt::AlignTop);
    grid->addWidget(confirmButton, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 1);
}

QWidget* AddPanel::makePictureBox() {
    auto* m_addPaste = new QMenu(this);
    m_addPaste->setObjectName("m_addPaste");
    onClick(addItem(*m_addPaste, "m_addPastePic", "粘贴图片"), [this] { pasteAddPicture(); });

    imgAdd->setToolTip("按鼠标右键，然后点击粘贴");
    imgAdd->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgAdd, &QWidget::customContextMenuRequested, this,
            [m_addPaste] { popUpAtMouse(*m_addPaste); });

    auto* shp2 = new QFrame;
    shp2->setFrameShape(StyledPanel);
    shp2->setFixedSize(pictureBoxSize);
    setColors(*shp2, colors::paper);
    auto* inside = new QGridLayout(shp2);
    inside->setContentsMargins({});
    inside->addWidget(imgAdd);
    return shp2;
}

store::NewTerm AddPanel::term() const {
    return {.txtVisible = rtfAdd->content(), .JGSPic = imgAdd->bytes()};
}

void AddPanel::clear() {
    rtfAdd->setContent({});
    imgAdd->clear();
}

void AddPanel::pasteAddPicture() {
    if (const QByteArray picture = richtext::clipboard::picture(); !picture.isEmpty())
        imgAdd->setPicture(picture);
}

void AddPanel::confirm() {
    if (store::makeFindKey(rtfAdd->content().plainText()).isEmpty()) {
        rtfAdd->setFocus();
        showWarning("没有内容可以添加！", "提示");
        return;
    }
    emit confirmed();
}

} // namespace velquin::terms
