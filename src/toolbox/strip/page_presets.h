#pragma once

#include "office/word_session.h"

#include <span>

namespace velquin::toolbox {

/// A ready page for an exam paper or a handout. Lengths are centimetres.
struct PagePreset {
    const char* name = nullptr; ///< Of its menu item.
    const char* caption = nullptr;
    double width = 0;
    double height = 0;
    double topAndBottom = 0; ///< This and the next two are margins.
    double left = 0;
    double right = 0;
    int columns = 1;
    double columnWidth = 0;
    const char* footerEntry = nullptr; ///< Without one, the footer is emptied.
    bool centresBeforeEntry = false;   ///< Centres the footer's paragraph, then inserts its entry.
    word::SectionStart start = word::SectionStart::NewPage;
    int linesPerPage = 0; ///< 0 leaves it as it is.
    bool freezesScreen = true;
};

/// In the order of the menu.
std::span<const PagePreset> pagePresets();

/// Sets up the session's target document. A setting that Word refuses is skipped. Throws Failure.
void applyPreset(office::WordSession& session, const PagePreset& preset);

/// Opens the current page's footer or header, hands `edit` the selection there, and returns to the
/// main text. Nothing is edited unless that story has opened. Throws Failure.
void editPageFooter(const word::Window& window, word::SeekView story,
                    const std::function<void(const word::Selection&)>& edit);

/// Activates the document and runs `work` while Word does not redraw, as far as Word goes along.
void workUnseen(const word::Document& document, const std::function<void()>& work);

} // namespace velquin::toolbox
