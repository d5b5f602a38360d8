#pragma once

namespace velquin::office {
class WordSession;
}

namespace velquin::toolbox {

struct Atom;
struct Formula;

/// Where the builders' formulas and diagrams go. Both members throw Failure.
class BuilderTarget {
public:
    virtual ~BuilderTarget() = default;

    virtual void write(const Formula& formula) = 0;
    virtual void draw(const Atom& atom) = 0;
};

/// The document that the user is working in.
class DocumentBuilderTarget final : public BuilderTarget {
public:
    explicit DocumentBuilderTarget(office::WordSession& session) : session_(session) {}

    void write(const Formula& formula) override;
    void draw(const Atom& atom) override;

private:
    office::WordSession& session_;
};

} // namespace velquin::toolbox
