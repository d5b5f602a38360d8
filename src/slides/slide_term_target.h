#pragma once

#include "terms/term_target.h"

namespace velquin::widgets {
class RichBox;
}

namespace velquin::slides {

/// Puts the content of the clicked box in place of the input line's selection, for the user to
/// write onto the slide with the rest of the line.
class SlideTermTarget final : public terms::TermTarget {
public:
    explicit SlideTermTarget(widgets::RichBox& txtInput) : line_(txtInput) {}

    void putTerm(const richtext::RichText& term) override;
    void putShortcut(const QString& shortcut, const richtext::RichText&) override;

private:
    widgets::RichBox& line_;
};

} // namespace velquin::slides
