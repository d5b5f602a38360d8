#pragma once

#include "office/word.h"

namespace velquin::word {

/// The user's settings of Word as a whole. Whoever changes one puts it back.
class Options : public Typed<"Options"> {
public:
    explicit Options(const Application& application)
        : Typed(office::Value(application)
                    .toObject()
                    ->invoke({"Application", "Options", office::Access::Get})
                    .toObject()) {}

    /// Whether Word adds and removes blanks around what is cut and pasted.
    bool smartCutPaste() const { return get<bool>("SmartCutPaste"); }
    void setSmartCutPaste(bool on) const { put("SmartCutPaste", on); }
};

} // namespace velquin::word
