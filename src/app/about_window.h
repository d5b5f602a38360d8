#pragma once

#include <QDialog>

namespace velquin::app {

/// The about window.
class frmAbout : public QDialog {
public:
    explicit frmAbout(const QString& caption);
};

/// The window that stands for the program while Office starts.
class frmSplash : public QWidget {
public:
    explicit frmSplash(const QString& caption);

    /// Returns when it is painted, since no events are handled while the program starts.
    void showNow();
};

} // namespace velquin::app
