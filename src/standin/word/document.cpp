/*
 * Holds a document's body, header and footer as separate stories, with the selection, the drawings
 * and the saved state, and paints its pages. The layout of the body is built on demand and kept
 * until markChanged drops it. Changes of content or page setup are to pass through markChanged,
 * which also brings the drawing layers up to date and informs the application; changes of view or
 * selection only refresh the display.
 */
#include "standin/word/document.h"

#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/header_footer.h"
#include "standin/word/rtf_output.h"
#include "store/program_folder.h"

#include <QFileInfo>
#include <QPainter>

namespace velquin::standin {

Document::Document(WordApplication& application, QString fullName, DocumentContent content)
    : application_(application), fullName_(std::move(fullName)), page_(content.page),
      body_(std::make_shared<Story>(std::move(content.body))),
      header_(std::make_shared<Story>(std::move(content.header))),
      footer_(std::make_shared<Story>(std::move(content.footer))), selection_(*this, body_, {}),
      drawing_(std::make_shared<DrawingLayer>(*this, body_)),
      headerDrawing_(std::make_shared<DrawingLayer>(*this, header_)) {
    // The layers share their stories with the document and can catch up only once both exist.
    headerDrawing_->catchUp();
    drawing_->catchUp();
}

QString Document::name() const {
    return QFileInfo(fullName_).fileName();
}

// A new document's name, such as "文档1", is relative; saveAs makes it an absolute path.
bool Document::hasFile() const {
    return QFileInfo(fullName_).isAbsolute();
}

void Document::setPage(const PageSetup& page) {
    page_ = page;
    markChanged();
}

void Document::seek(word::SeekView story) {
    const bool isInMargin = selection_.story() == header_ || selection_.story() == footer_;
    if (story != word::SeekView::MainDocument) {
        // Going from header to footer keeps the selection remembered from before, so returning to
        // the main document leads back to where the user left it, or to the start of the body if
        // nothing was remembered.
        if (!isInMargin)
            leftSelection_.emplace(selection_);
        const bool toHeader = story == word::SeekView::CurrentPageHeader;
        selection_.moveTo(TextRange(*this, toHeader ? header_ : footer_, {}));
    } else if (isInMargin) {
        selection_.moveTo(leftSelection_.value_or(TextRange(*this, body_, {})));
    }
}

DrawingLayer& Document::drawingOf(const Story& story) const {
    // Only the header has a layer of its own; other stories, the footer included, get the body's.
    return &story == header_.get() ? *headerDrawing_ : *drawing_;
}

// The header and footer take part because they affect the area left for the body. The reference is
// valid only until the next markChanged.
const Layout& Document::layout() const {
    if (!layout_)
        layout_.emplace(body_->text(), bodyArea(page_, header_->text(), footer_->text()),
                        page_.columns);
    return *layout_;
}

Layout::Place Document::placeOf(const Story& story, int position) const {
    // Header and footer layouts are not kept but made anew for each call. A story that is none of
    // the three is looked up among the drawings.
    if (&story == header_.get())
        return headerLayout(story.text(), page_).placeOf(position);
    if (&story == footer_.get())
        return footerLayout(story.text(), page_).placeOf(position);
    return &story == body_.get() ? layout().placeOf(position)
                                 : drawing_->placeInText(story, position);
}

void Document::paintHeaderAndFooter(QPainter& painter, int page) const {
    const auto shown = [&](const Story& story) {
        // Pages count from 0 inside but from 1 in print. The numbers go into the laid out text,
        // not into the story.
        return withPageNumbers(story.text(), page + 1, layout().pageCount());
    };
    const Layout header = headerLayout(shown(*header_), page_);
    // The header's layer has the same drawings on every page, so its own page is 0 whichever page
    // is painted.
    headerDrawing_->paint(painter, 0, DrawingLayer::Side::BehindText);
    header.paint(painter);
    headerDrawing_->paint(painter, 0, DrawingLayer::Side::InFrontOfText);
    footerLayout(shown(*footer_), page_).paint(painter);
    if (page_.hasHeaderRule && hasContent(header_->text())) {
        const QRectF area = page_.textArea();
        painter.fillRect(QRectF(area.left(), header.bottom(), area.width(), Layout::ruleWeight),
                         Qt::black);
    }
}

void Document::paintPage(QPainter& painter, int page) const {
    // The order is the stacking: header and footer lowest, then drawings behind the text, the
    // text, and drawings in front.
    paintHeaderAndFooter(painter, page);
    drawing_->paint(painter, page, DrawingLayer::Side::BehindText);
    layout().paint(painter, page);
    drawing_->paint(painter, page, DrawingLayer::Side::InFrontOfText);
}

void Document::setView(const ViewState& view) {
    view_ = view;
    application_.display().refresh();
}

void Document::setZoom(int percentage) {
    // As in Word, setting the zoom that is shown changes nothing; another brings the caret in view.
    if (percentage == view_.zoom)
        return;
    view_.zoom = percentage;
    selectionMoved();
}

void Document::markChanged() {
    saved_ = false;
    // The old layout goes first, so that whatever asks for layout() during the following steps
    // gets one of the new content.
    layout_.reset();
    headerDrawing_->catchUp();
    drawing_->catchUp();
    application_.contentChanged();
}

void Document::selectionMoved() {
    // This flag asks for the selection to be brought into view, so it must be set before the
    // refresh.
    view_.seeksSelection = true;
    application_.display().refresh();
}

void Document::saveAs(const QString& path) {
    // Writing comes first: if it throws, the name and the saved state stay as they were. The
    // content is unchanged, so a refresh is enough and markChanged would wrongly clear the saved
    // state.
    store::writeFile(path, writeWordRtf(content()));
    fullName_ = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    saved_ = true;
    application_.display().refresh();
}

} // namespace velquin::standin
