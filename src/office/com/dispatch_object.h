#pragma once

#include "office/com/apartment.h"
#include "office/com/variant.h"

namespace velquin::office::com {

/// An automation server's top object, as an object of the seam. All that is reached from it shares
/// one memory of member ids: each is asked for once per kind of object.
ObjectPtr connect(std::shared_ptr<Apartment> apartment, const ComPtr<IDispatch>& application);

} // namespace velquin::office::com
