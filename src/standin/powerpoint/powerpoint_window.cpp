/*
 * Builds the window around the thumbnails, the slide pane and the notes pane, and keeps it in step
 * with the application. What the user does changes the application or the editor, never the
 * widgets alone. Those changes come back as refresh, which starts a single-shot timer, and catchUp
 * then reads the whole state and updates the widgets. The window state travels both ways, and a
 * comparison keeps it from going round in circles.
 */
#include "standin/powerpoint/powerpoint_window.h"

#include "standin/powerpoint/application.h"
#include "standin/powerpoint/pane_view.h"
#include "standin/window_parts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>

namespace velquin::standin {
namespace {

using ppt::NormalPane;
using ppt::WindowState;

constexpr char caption[] = "幻灯片";
constexpr QSize thumbnailSize(112, 84);
constexpr int thumbnailsWidth = 170;
constexpr int notesHeight = 64;

QIcon thumbnailOf(const Slide& slide, double pixelRatio) {
    QPixmap picture(thumbnailSize * pixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    // An outline is drawn one pixel further right and down than its rectangle's size, so it is
    // shrunk by one to stay within the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    // Set after the border is drawn, which would otherwise be scaled too. The width alone decides
    // the scale.
    const double scale = picture.width() / Presentation::slideSize.width();
    painter.scale(scale, scale);
    slide.paint(painter);
    // The painter must let go of the picture before the icon takes a copy of it.
    painter.end();

    QIcon icon(picture);
    // Without a picture of its own for the selected state, Qt would tint the thumbnail of the
    // current slide.
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

WindowState stateOf(const QWidget& window) {
    return window.isMinimized()   ? WindowState::Minimized
           : window.isMaximized() ? WindowState::Maximized
                                  : WindowState::Normal;
}

} // namespace

PowerPointWindow::PowerPointWindow(PowerPointApplication& application)
    : application_(application), thumbnails_(new QListWidget),
      slide_(new PaneView(application, NormalPane::Slide)),
      notes_(new PaneView(application, NormalPane::Notes)),
      zoom_(newZoomBox(Editor::leastZoom, Editor::mostZoom)) {
    setUpWindow(*this, "standinPowerPoint");
    buildToolBar();
    buildThumbnails();
    notes_->setFixedHeight(notesHeight);

    auto* centre = new QWidget;
    auto* grid = new QGridLayout(centre);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    // Spans both rows, so the thumbnails stand beside the slide and the notes alike.
    grid->addWidget(thumbnails_, 0, 0, 2, 1);
    grid->addWidget(slide_, 0, 1);
    grid->addWidget(notes_, 1, 1);
    setCentralWidget(centre);
    slide_->setFocus();

    catchUpTimer_.setSingleShot(true);
    catchUpTimer_.callOnTimeout(this, &PowerPointWindow::catchUp);
}

void PowerPointWindow::buildToolBar() {
    addAction("新幻灯片", Qt::CTRL | Qt::Key_M, this, &PowerPointWindow::addSlide);
    addAction("保存", QKeySequence::Save, this, [this] {
        if (presentation())
            save(*presentation());
    });
    addToolRow(*this, actions(), zoom_);
    connect(zoom_, &QSpinBox::valueChanged, this, [this](int zoom) {
        if (presentation())
            presentation()->editor().setZoom(zoom);
    });
}

void PowerPointWindow::buildThumbnails() {
    thumbnails_->setObjectName("thumbnails");
    thumbnails_->setFixedWidth(thumbnailsWidth);
    thumbnails_->setIconSize(thumbnailSize);
    thumbnails_->setSpacing(4);
    // Clicking a thumbnail leaves the keyboard focus where it was.
    thumbnails_->setFocusPolicy(Qt::NoFocus);
    connect(thumbnails_, &QListWidget::pressed, this, [this](const QModelIndex& index) {
        // The list catches up with the slides later, so a row may for a moment stand for a slide
        // that is gone.
        if (presentation() && index.row() < std::ssize(presentation()->slides())) {
            // Comes before goTo, because a change of pane itself goes to the old slide again.
            presentation()->editor().activate(NormalPane::Thumbnails);
            presentation()->editor().goTo(index.row());
        }
    });
}

ScreenPlace PowerPointWindow::place() const {
    // Measured at the slide pane's viewport, so the editor's positions on the screen start from
    // there and not from the window's corner.
    return screenPlaceOf(*slide_->viewport());
}

void PowerPointWindow::refresh() {
    // Setting the state leads to changeEvent, which reports it to the application and so ends up
    // here again. The comparison stops that second round.
    if (const WindowState state = application_.windowState(); state != stateOf(*this))
        setWindowState(state == WindowState::Minimized   ? Qt::WindowMinimized
                       : state == WindowState::Maximized ? Qt::WindowMaximized
                                                         : Qt::WindowNoState);
    // Starting a running timer begins it anew, so many changes in a row are shown by one catchUp.
    catchUpTimer_.start();
}

void PowerPointWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        application_.setWindowState(stateOf(*this));
    QMainWindow::changeEvent(event);
}

Presentation* PowerPointWindow::presentation() const {
    return application_.presentations().empty() ? nullptr : &application_.activePresentation();
}

void PowerPointWindow::catchUp() {
    // Shown only now, the window does not hold up the call that asked for it.
    if (application_.isVisible() && !isVisible())
        setVisible(true);
    if (Presentation* shown = presentation()) {
        setWindowTitle(QFileInfo(shown->fullName()).fileName() + (shown->isSaved() ? "" : " *") +
                       " - " + caption);
        // The spin box reports only a value that differs from its last one. A new zoom therefore
        // goes to the editor once more, and the next catchUp finds nothing to change.
        zoom_->setValue(shown->editor().zoom());
        listSlides(*shown);
    } else {
        setWindowTitle(caption);
        thumbnails_->clear();
    }
    slide_->refresh();
    notes_->refresh();
}

void PowerPointWindow::listSlides(Presentation& presentation) {
    const auto& slides = presentation.slides();
    const int current = presentation.editor().slideIndex();
    // A different number of slides rebuilds the list. Otherwise only the current slide is painted
    // again, which keeps typing from redrawing every thumbnail.
    const bool isStale = thumbnails_->count() != std::ssize(slides);
    if (isStale)
        thumbnails_->clear();
    for (int row = 0; row < std::ssize(slides); ++row) {
        if (isStale)
            thumbnails_->addItem(QString::number(row + 1));
        if (isStale || row == current)
            thumbnails_->item(row)->setIcon(thumbnailOf(*slides[row], devicePixelRatioF()));
    }
    // This does not emit pressed, so the editor is not sent to the slide again and keeps its pane
    // and selection.
    thumbnails_->setCurrentRow(current);
}

void PowerPointWindow::addSlide() {
    Presentation* const shown = presentation();
    Presentation& target = shown ? *shown : application_.addPresentation();
    // The new slide goes behind the current one: with index 2 shown it becomes 3. An empty
    // presentation also has an index, so it needs its own case to start at 0.
    const int index = target.slides().empty() ? 0 : target.editor().slideIndex() + 1;
    target.addSlide(index);
    target.editor().goTo(index);
}

bool PowerPointWindow::save(Presentation& presentation) {
    const QString path = pathToSave(*this, presentation.fullName(), "pptx", "演示文稿 (*.pptx)");
    // An empty path gives false without saving, and so does a failure, which closeEvent's offer to
    // save receives as its answer.
    return !path.isEmpty() && reportingFailure(*this, caption, [&] { presentation.saveAs(path); });
}

void PowerPointWindow::closeEvent(QCloseEvent* event) {
    // Closing the active presentation makes the next one active, so the loop works through all of
    // them. If one is refused, the window stays open with the rest, but those already closed are
    // gone.
    while (Presentation* open = presentation()) {
        if (!open->isSaved() && !offerToSave(*this, caption, QFileInfo(open->fullName()).fileName(),
                                             [&] { return save(*open); }))
            return event->ignore();
        application_.close(*open);
    }
    // The application owns this window as its display, so the end of the application is the end of
    // the window too.
    quitAfterClosing(application_);
}

} // namespace velquin::standin
