#include "app/platform.h"
#include "standin/office.h"

namespace velquin::app {

std::unique_ptr<office::Backend> makeBackend() {
    return std::make_unique<standin::Office>(standin::Office::Windows::Shown);
}

QString fileVersion(const QString&) {
    return {}; // Only Windows keeps versions in program files.
}

} // namespace velquin::app
