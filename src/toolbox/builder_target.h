#pragma once

#include <functional>

namespace velquin::office {
class WordSession;
}
namespace velquin::word {
class Document;
}

namespace velquin::toolbox {

/// Where the builders' formulas and diagrams go. They are always made in a Word document.
class BuilderTarget {
public:
    using Builder = std::function<void(const word::Document&)>;

    virtual ~BuilderTarget() = default;

    /// Lets `builder` work in a document, and brings the result to the user. Throws Failure, as
    /// `builder` does.
    virtual void build(const Builder& builder) = 0;
};

/// The document that the user is working in.
class DocumentBuilderTarget final : public BuilderTarget {
public:
    explicit DocumentBuilderTarget(office::WordSession& session) : session_(session) {}

    void build(const Builder& builder) override;

private:
    office::WordSession& session_;
};

} // namespace velquin::toolbox
