#include "app/platform.h"
#include "standin/office.h"

namespace velquin::app {

std::unique_ptr<office::Backend> makeBackend() {
    auto office = std::make_unique<standin::Office>(standin::Office::Windows::Shown);
    if (qEnvironmentVariableIsSet("VELQUIN_STANDIN_OTHERWISE"))
        office->leeway() = standin::Leeway::otherwise();
    return office;
}

QString fileVersion(const QString&) {
    return {}; // Only Windows keeps versions in program files.
}

} // namespace velquin::app
