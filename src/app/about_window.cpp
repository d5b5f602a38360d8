/*
 * Builds the about dialog and the start-up splash around one shared banner, so both show the same
 * icon, caption and version and differ in the remark. The splash has to appear while no event loop
 * is running, so showNow() handles the window system's events itself and paints before it returns.
 */
#include "app/about_window.h"

#include "app/housekeeping.h"
#include "widgets/common_icons.h"
#include "widgets/look.h"
#include "widgets/window_helpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QWindow>

namespace velquin::app {
namespace {

namespace colors = widgets::colors;

/// The program's icon, name and version, over a remark.
QFrame* makeBanner(const QString& caption, const QString& remark) {
    constexpr int iconSide = 64;
    auto* banner = new QFrame;
    banner->setFrameShape(QFrame::StyledPanel);
    widgets::setColors(*banner, colors::paper);

    auto* icon = new QLabel;
    icon->setPixmap(widgets::commonIcon(widgets::CommonIcon::Program).pixmap(iconSide));
    auto* name = new QLabel(caption);
    QFont large = name->font();
    large.setPointSize(16);
    name->setFont(large);
    auto* details = new QLabel(QString("版本 %1\n%2").arg(programVersion(), remark));
    widgets::setColors(*details, colors::paper, colors::muted);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name);
    texts->addWidget(details);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(28, 24, 36, 24);
    row->setSpacing(20);
    row->addWidget(icon);
    row->addLayout(texts, 1);
    return banner;
}

} // namespace

frmAbout::frmAbout(const QString& caption) : QDialog(nullptr, Qt::WindowStaysOnTopHint) {
    setObjectName("frmAbout");
    setWindowTitle("关于本软件");
    auto* cmdOK = new QPushButton("确定");
    cmdOK->setObjectName("cmdOK");
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    auto* column = new QVBoxLayout(this);
    // Ties the dialog's size to its contents, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(10);
    column->addWidget(makeBanner(caption, "为物理、化学教师而做的公式与方程式输入工具"));
    column->addWidget(
        new QLabel("词条、素材和设置都保存在软件所在的文件夹中，复制该文件夹即可备份。\n"
                   "本软件使用 " VELQUIN_LIBRARIES "。"));
    column->addWidget(cmdOK, 0, Qt::AlignRight);
}

frmSplash::frmSplash(const QString& caption) : QWidget(nullptr, Qt::SplashScreen) {
    setObjectName("frmSplash");
    setWindowTitle("正在启动");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(makeBanner(caption, "正在连接 Word，请稍候……"));
}

void frmSplash::showNow() {
    adjustSize();
    // adjustSize() has to come first, since centring needs the final size: a 400 by 200 window has
    // its centre at (199, 99), so in a work area centred on (960, 520) its corner goes to (761,
    // 421).
    move(widgets::workArea(*this).center() - rect().center());
    show();
    constexpr int patienceMilliseconds = 200;
    const QDeadlineTimer deadline(patienceMilliseconds);
    // A new window is exposed through events, so they are pumped until that happens or 200 ms have
    // passed. At least one round is made, and user input stays queued.
    for (;; QThread::msleep(1)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (windowHandle()->isExposed() || deadline.hasExpired())
            break;
    }
    // Paints at once, where update() would wait for an event loop.
    repaint();
}

} // namespace velquin::app
