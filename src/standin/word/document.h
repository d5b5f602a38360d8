#pragma once

#include "standin/word/page_setup.h"
#include "standin/word/selection.h"

namespace velquin::standin {

class DrawingLayer;
class Template;
class WordApplication;

/// What a document's file holds.
struct DocumentContent {
    PageSetup page;
    Fragment body;
    Fragment header;
    Fragment footer;
};

/// How a document's window shows it.
struct ViewState {
    static constexpr int leastZoom = 10;
    static constexpr int mostZoom = 500;

    bool visible = true;
    bool fullScreen = false;
    word::ViewType type = word::ViewType::PrintLayout; ///< Only remembered, like the next.
    word::SpecialPane secondPane = word::SpecialPane::None;
    int zoom = 100;
    QPointF scroll; ///< The share of the pages' extent that lies left of and above the view.
    bool seeksSelection = false; ///< It scrolls to the selection before it is next looked at.
};

/// An open document. Its application owns it, and closing destroys it.
class Document : public std::enable_shared_from_this<Document> {
public:
    Document(WordApplication& application, QString fullName, DocumentContent content);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    WordApplication& application() const { return application_; }
    /// The file's path or, before the first saving, a name such as "文档1".
    const QString& fullName() const { return fullName_; }
    QString name() const;
    bool hasFile() const;

    const PageSetup& page() const { return page_; }
    void setPage(const PageSetup& page);
    const std::shared_ptr<Story>& body() const { return body_; }
    const std::shared_ptr<Story>& header() const { return header_; }
    const std::shared_ptr<Story>& footer() const { return footer_; }
    /// Takes the selection to the start of the header or footer, or back to where it was.
    void seek(word::SeekView story);
    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }
    DrawingLayer& drawing() const { return *drawing_; }
    /// The header has shapes of its own. For any other story this is `drawing()`.
    DrawingLayer& drawingOf(const Story& story) const;
    DocumentContent content() const {
        return {page_, body_->text(), header_->text(), footer_->text()};
    }

    /// The body on its pages, measured from each page's corner. Valid until the next change.
    const Layout& layout() const;
    /// Where a position of any of the document's stories is on the pages.
    Layout::Place placeOf(const Story& story, int position) const;
    /// Draws what is on a page, in points from its corner.
    void paintPage(QPainter& painter, int page) const;

    const ViewState& view() const { return view_; }
    void setView(const ViewState& view);
    /// Keeps the selection in sight.
    void setZoom(int percentage);

    const std::shared_ptr<Template>& attachedTemplate() const { return template_; }
    void attachTemplate(std::shared_ptr<Template> attached) { template_ = std::move(attached); }

    /// Whoever changes the content other than through a TextRange says so here.
    void markChanged();
    void selectionMoved();
    bool isSaved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }
    /// Writes RTF, and takes the file's name. Throws a Failure.
    void saveAs(const QString& path);

private:
    void paintHeaderAndFooter(QPainter& painter, int page) const;

    WordApplication& application_;
    QString fullName_;
    PageSetup page_;
    std::shared_ptr<Story> body_;
    std::shared_ptr<Story> header_;
    std::shared_ptr<Story> footer_;
    Selection selection_;
    std::optional<TextRange> leftSelection_; ///< Where it was before it went to one of those two.
    std::shared_ptr<DrawingLayer> drawing_;
    std::shared_ptr<DrawingLayer> headerDrawing_;
    ViewState view_;
    std::shared_ptr<Template> template_;
    bool saved_ = true;
    mutable std::optional<Layout> layout_;
};

} // namespace velquin::standin
