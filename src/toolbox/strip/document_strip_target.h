#pragma once

#include "toolbox/strip/strip_target.h"

namespace velquin::office {
class WordSession;
}

namespace velquin::toolbox {

/// The selection in the document that the user is working in.
class DocumentStripTarget final : public StripTarget {
public:
    explicit DocumentStripTarget(office::WordSession& session) : session_(session) {}

    void apply(StripButton button) override;
    bool usesBuilders() const override { return false; }

private:
    office::WordSession& session_;
};

} // namespace velquin::toolbox
