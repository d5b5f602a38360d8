#pragma once

#include "standin/word/display.h"

#include <QMainWindow>
#include <QTimer>

class QListWidget;
class QSpinBox;

namespace velquin::standin {

class PaneView;
class PowerPointApplication;
class Presentation;

/// The plain window of PowerPoint, which shows the active presentation. It never takes the keyboard
/// by itself. Closing it ends PowerPoint.
class PowerPointWindow : public QMainWindow, public Display {
public:
    explicit PowerPointWindow(PowerPointApplication& application);

    ScreenPlace place() const override;
    void refresh() override;
    void bringToFront() override { raise(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    void buildThumbnails();
    void catchUp();
    void listSlides(Presentation& presentation);
    /// Null if there is none.
    Presentation* presentation() const;
    void addSlide();
    /// Says whether all went well and the user did not cancel.
    bool save(Presentation& presentation);

    PowerPointApplication& application_;
    QListWidget* thumbnails_;
    PaneView* slide_;
    PaneView* notes_;
    QSpinBox* zoom_;
    QTimer catchUpTimer_; ///< Many changes in a row are shown once.
};

} // namespace velquin::standin
