/*
 * Reads a presentation's application as a handle, through one property call.
 */
#include "office/powerpoint.h"

namespace velquin::ppt {

Application Presentation::application() const {
    return get<Application>("Application");
}

} // namespace velquin::ppt
