#pragma once

namespace velquin::office {
class WordSession;
}

namespace velquin::graphs {

class Figure;

/// Where the graph window's figures go.
class GraphTarget {
public:
    virtual ~GraphTarget() = default;

    /// Draws a figure, which has at least one element. Throws Failure.
    virtual void draw(const Figure& figure) = 0;
};

/// The document that the user is working in.
class DocumentGraphTarget final : public GraphTarget {
public:
    explicit DocumentGraphTarget(office::WordSession& session) : session_(session) {}

    void draw(const Figure& figure) override;

private:
    office::WordSession& session_;
};

} // namespace velquin::graphs
