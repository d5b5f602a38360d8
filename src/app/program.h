#pragma once

#include "app/edition.h"
#include "app/housekeeping.h"
#include "app/instance_lock.h"

#include <QObject>

class QCloseEvent;

namespace velquin::app {

class FeatureWindows;
class frmGSh;

/// One run of an edition, from start-up to shut-down.
class Program : public QObject {
    Q_OBJECT

public:
    Program(Edition edition, office::Backend& backend, store::ProgramFolder folder);
    ~Program() override;

    /// Ends with the bar on the screen, or with false when the user has been told why not.
    [[nodiscard]] bool start(const FileVersion& fileVersion);

signals:
    /// The bar has been closed, and the program is to be destroyed.
    void closed();

private:
    void load();
    /// What the user must be told about Office; empty if all is well.
    QString startOffice();
    void showBar();
    void close(QCloseEvent* event);

    const Edition edition_;
    office::Backend& backend_;
    const store::ProgramFolder folder_;
    store::Settings storedSettings_;

    // Each of these needs the ones before it, and so goes before them.
    InstanceLock lock_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<OfficeLink> link_;
    std::unique_ptr<frmGSh> bar_;
    std::unique_ptr<FeatureWindows> windows_;
};

} // namespace velquin::app
