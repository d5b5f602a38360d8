#pragma once

#include "app/lazy_window.h"

#include <memory>

namespace velquin::terms {
class frmIME;
class frmTh;
class TermTarget;
} // namespace velquin::terms

namespace velquin::app {

class frmGSh;
class OfficeLink;
struct Session;

/// The term library, which the bar opens, and the term list, which comes and goes with the bar once
/// the subject input method has been switched on.
class TermWindows : public QObject {
    Q_OBJECT

public:
    /// `closeOthers` closes the other windows that must not be open during an import of terms.
    TermWindows(Session& session, OfficeLink& link, frmGSh& bar, QString libraryTip,
                std::function<bool()> closeOthers);
    ~TermWindows() override;

    /// False if the library stays open for the sake of unsaved edits.
    [[nodiscard]] bool close();

signals:
    /// `cnDB` points at another file's terms than before.
    void fileSwitched();

private:
    terms::frmTh* makeLibrary();
    terms::frmIME* makeList();
    void followBar();
    void followFile(bool browsing);

    Session& session_;
    OfficeLink& link_;
    frmGSh& bar_;
    QString libraryTip_; ///< On what a double click in the library does.
    std::function<bool()> closeOthers_;
    std::unique_ptr<terms::TermTarget> target_;
    LazyWindow<terms::frmIME> list_;
    LazyWindow<terms::frmTh> library_;
};

} // namespace velquin::app
