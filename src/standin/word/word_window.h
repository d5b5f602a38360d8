#pragma once

#include "standin/word/display.h"

#include <QMainWindow>
#include <QTimer>

class QSpinBox;
class QTabBar;

namespace velquin::standin {

class Document;
class PageView;
class WordApplication;

/// The plain window of one Word, with a tab for each document. It never takes the keyboard by
/// itself. Closing it ends that Word.
class WordWindow : public QMainWindow, public Display {
public:
    explicit WordWindow(WordApplication& application);

    ScreenPlace place() const override;
    void refresh() override;
    void bringToFront() override { raise(); }
    void setMaximized(bool maximized) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void buildTabs();
    void catchUp();
    void listDocuments();
    /// The visible documents, in the order of their tabs.
    std::vector<std::shared_ptr<Document>> tabbedDocuments() const;

    void openDocument();
    /// These say whether all went well and the user did not cancel.
    bool save(Document& document);
    bool closeDocument(Document& document);
    bool offerToSave(const QString& name, const std::function<bool()>& save);
    bool reportingFailure(const std::function<void()>& step);

    WordApplication& application_;
    PageView* pages_;
    QTabBar* tabs_;
    QSpinBox* zoom_;
    QWidget* tools_ = nullptr;
    QTimer catchUpTimer_; ///< Many changes in a row are shown once.
};

} // namespace velquin::standin
