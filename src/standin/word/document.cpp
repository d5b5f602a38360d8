#include "standin/word/document.h"

#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/rtf_output.h"
#include "store/program_folder.h"

#include <QFileInfo>

namespace velquin::standin {

Document::Document(WordApplication& application, QString fullName, DocumentContent content)
    : application_(application), fullName_(std::move(fullName)), page_(content.page),
      body_(std::make_shared<Story>(std::move(content.body))), selection_(*this, body_, {}),
      drawing_(std::make_shared<DrawingLayer>(*this)) {
    drawing_->catchUp();
}

QString Document::name() const {
    return QFileInfo(fullName_).fileName();
}

bool Document::hasFile() const {
    return QFileInfo(fullName_).isAbsolute();
}

const Layout& Document::layout() const {
    if (!layout_)
        layout_.emplace(body_->text(), page_.textArea());
    return *layout_;
}

Layout::Place Document::placeOf(const Story& story, int position) const {
    return &story == body_.get() ? layout().placeOf(position)
                                 : drawing_->placeInText(story, position);
}

void Document::paintPage(QPainter& painter, int page) const {
    drawing_->paint(painter, page, DrawingLayer::Side::BehindText);
    layout().paint(painter, page);
    drawing_->paint(painter, page, DrawingLayer::Side::InFrontOfText);
}

void Document::setView(const ViewState& view) {
    view_ = view;
    application_.display().refresh();
}

void Document::setZoom(int percentage) {
    view_.zoom = percentage;
    selectionMoved();
}

void Document::markChanged() {
    saved_ = false;
    layout_.reset();
    drawing_->catchUp();
    application_.contentChanged();
}

void Document::selectionMoved() {
    view_.seeksSelection = true;
    application_.display().refresh();
}

void Document::saveAs(const QString& path) {
    store::writeFile(path, writeWordRtf(content()));
    fullName_ = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    saved_ = true;
    application_.display().refresh();
}

} // namespace velquin::standin
