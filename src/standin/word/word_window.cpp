/*
 * Shows the state of the application and its documents, and passes the user's actions on to them.
 * The widgets mirror that state: refresh merely starts a timer, and catchUp then reads everything
 * afresh and adjusts title, tabs, zoom and pages. Tabs are matched to documents by index alone, so
 * the handlers and listDocuments both rely on the order that tabbedDocuments gives. Closing a
 * document or the window first offers to save what is unsaved.
 */
#include "standin/word/word_window.h"

#include "standin/window_parts.h"
#include "standin/word/application.h"
#include "standin/word/page_view.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace velquin::standin {
namespace {

constexpr char fileFilter[] = "RTF 文档 (*.rtf *.doc)";

} // namespace

WordWindow::WordWindow(WordApplication& application)
    : application_(application), pages_(new PageView(application)), tabs_(new QTabBar),
      zoom_(newZoomBox(ViewState::leastZoom, ViewState::mostZoom)) {
    setUpWindow(*this, "standinWord");
    buildToolBar();
    buildTabs();

    // The layout and setCentralWidget make the window the owner of these widgets, which is why
    // they are created without a parent and never deleted here.
    auto* centre = new QWidget;
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(tabs_);
    column->addWidget(pages_);
    setCentralWidget(centre);
    pages_->setFocus();

    // With the interval left at zero, it fires once the event loop is reached again. Starting it
    // repeatedly before that still gives one catchUp.
    catchUpTimer_.setSingleShot(true);
    catchUpTimer_.callOnTimeout(this, &WordWindow::catchUp);
}

void WordWindow::buildToolBar() {
    addAction("新建", QKeySequence::New, this, [this] { application_.addDocument(); });
    addAction("打开", QKeySequence::Open, this, &WordWindow::openDocument);
    addAction("保存", QKeySequence::Save, this, [this] {
        if (Document* document = application_.shownDocument())
            save(*document);
    });
    tools_ = addToolRow(*this, actions(), zoom_);
    connect(zoom_, &QSpinBox::valueChanged, this, [this](int zoom) {
        if (Document* document = application_.shownDocument())
            document->setZoom(zoom);
    });
}

void WordWindow::buildTabs() {
    tabs_->setTabsClosable(true);
    tabs_->setExpanding(false);
    tabs_->setDocumentMode(true);
    tabs_->setFocusPolicy(Qt::NoFocus);
    // Listens for clicks and not for a change of the current tab, because listDocuments sets that
    // itself and must not activate a document by doing so.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
        // The index is -1 for a click beside the tabs. It can also be past the end, as the tabs
        // lag behind the documents until catchUp has run.
        if (const auto documents = tabbedDocuments(); tab >= 0 && tab < std::ssize(documents))
            application_.activate(*documents[tab]);
    });
    connect(tabs_, &QTabBar::tabCloseRequested, this, [this](int tab) {
        if (const auto documents = tabbedDocuments(); tab < std::ssize(documents))
            closeDocument(*documents[tab]);
    });
}

ScreenPlace WordWindow::place() const {
    return screenPlaceOf(*pages_->viewport());
}

void WordWindow::refresh() {
    // A window that is still visible but should be hidden has to catch up too, or it would stay on
    // screen.
    if (isVisible() || application_.appearance().visible)
        catchUpTimer_.start();
}

void WordWindow::setMaximized(bool maximized) {
    setWindowState(windowState().setFlag(Qt::WindowMaximized, maximized));
}

void WordWindow::catchUp() {
    const WordApplication::Appearance& appearance = application_.appearance();
    const Document* shown = application_.shownDocument();
    // With no document shown, the defaults of ViewState apply.
    const ViewState view = shown ? shown->view() : ViewState();
    setWindowTitle((shown ? shown->name() + " - " : "") + appearance.caption);
    // Changes just the one flag, so a maximized window is still maximized after full screen.
    if (isFullScreen() != view.fullScreen)
        setWindowState(windowState().setFlag(Qt::WindowFullScreen, view.fullScreen));
    tools_->setVisible(!view.fullScreen);
    tabs_->setVisible(!view.fullScreen);
    // Setting a different value fires the handler from buildToolBar, which gives the document the
    // zoom that it already has.
    if (zoom_->value() != view.zoom)
        zoom_->setValue(view.zoom);
    listDocuments();
    pages_->viewport()->setUpdatesEnabled(appearance.screenUpdating);
    // Shown only now, the window is painted once, at the size that it has been given meanwhile.
    setVisible(appearance.visible);
    pages_->refresh();
}

std::vector<std::shared_ptr<Document>> WordWindow::tabbedDocuments() const {
    auto documents = application_.documents();
    std::erase_if(documents, [](const auto& document) { return !document->view().visible; });
    // Saving under another name can therefore move a document's tab.
    std::ranges::sort(documents, {}, &Document::fullName);
    return documents;
}

void WordWindow::listDocuments() {
    const auto documents = tabbedDocuments();
    // It doesn't matter which tabs go, since those left are relabelled below: with five tabs and
    // three documents, two are removed and three get new texts.
    while (tabs_->count() > std::ssize(documents))
        tabs_->removeTab(0);
    for (int tab = 0; tab < std::ssize(documents); ++tab) {
        const Document& document = *documents[tab];
        if (tab == tabs_->count())
            tabs_->addTab({});
        tabs_->setTabText(tab, document.name() + (document.isSaved() ? "" : " *"));
        if (&document == application_.shownDocument())
            tabs_->setCurrentIndex(tab);
    }
}

void WordWindow::openDocument() {
    const QString path = QFileDialog::getOpenFileName(this, "打开", {}, fileFilter);
    if (!path.isEmpty())
        reportingFailure([&] { application_.openDocument(path); });
}

bool WordWindow::save(Document& document) {
    const QString path = pathToSave(*this, document.fullName(), "rtf", fileFilter);
    // A cancelled choice of path counts as not saved, just like a failure, so closing stops in
    // both cases.
    return !path.isEmpty() && reportingFailure([&] { document.saveAs(path); });
}

bool WordWindow::closeDocument(Document& document) {
    if (!document.isSaved() && !offerToSave(document.name(), [&] { return save(document); }))
        return false;
    // A template is unloaded with the last document that it is attached to.
    const std::shared_ptr<Template>& attached = document.attachedTemplate();
    const auto saveTemplate = [&] { return reportingFailure([&] { attached->save(); }); };
    // The count is 1 when this document alone holds the template. `attached` has to stay a
    // reference, because a copy would itself be counted and the question would never come.
    if (!attached->isSaved() && attached.use_count() == 1 &&
        !offerToSave(QFileInfo(attached->fullName()).fileName(), saveTemplate))
        return false;
    // Reached only after both questions, so cancelling the second leaves the document open, even
    // if the first has just saved it.
    application_.close(document);
    return true;
}

bool WordWindow::offerToSave(const QString& name, const std::function<bool()>& save) {
    // Qualified because the member of the same name would otherwise hide the free function.
    return standin::offerToSave(*this, application_.appearance().caption, name, save);
}

bool WordWindow::reportingFailure(const std::function<void()>& step) {
    return standin::reportingFailure(*this, application_.appearance().caption, step);
}

void WordWindow::closeEvent(QCloseEvent* event) {
    // Iterates over a list of its own, which closing documents doesn't disturb. Cancelling at the
    // third document keeps the window open, but the first two are already closed.
    for (const auto& document : tabbedDocuments()) {
        if (!closeDocument(*document)) {
            event->ignore();
            return;
        }
    }
    quitAfterClosing(application_);
}

} // namespace velquin::standin
