/*
 * Applies a page layout to the session's target document: paper, margins, columns, view and
 * footer. `applyPreset` runs `setUp`, with the screen frozen if the preset asks for it, and
 * `setUp` chooses the order of page and columns by the number of columns before it fills the
 * footer. `editPageFooter` and `workUnseen` also serve callers outside, and both undo their change
 * of view or screen however the work ends.
 */
#include "toolbox/strip/page_presets.h"

#include "toolbox/strip/exam_entries.h"

#include <array>

namespace velquin::toolbox {
namespace {

using word::SectionStart;

// These three, like the lengths in the presets, are centimetres and pass through `points` on their
// way to Word.
constexpr double headerDistance = 1.5;
constexpr double footerDistance = 1.75;
constexpr double columnSpacing = 1.8;

constexpr PagePreset layout16KPortrait{.name = "m_pb_16",
                                       .caption = "16开竖放",
                                       .width = 18.4,
                                       .height = 26,
                                       .topAndBottom = 2,
                                       .left = 2.2,
                                       .right = 2.2,
                                       .freezesScreen = false};
constexpr PagePreset layoutA4Portrait{.name = "m_pb_a4",
                                      .caption = "A4竖放",
                                      .width = 21,
                                      .height = 29.7,
                                      .topAndBottom = 2.54,
                                      .left = 3.17,
                                      .right = 3.17};
constexpr PagePreset layoutB4TwoColumns{.name = "m_pb_b4",
                                        .caption = "B4两栏",
                                        .width = 35.4,
                                        .height = 25,
                                        .topAndBottom = 1.2,
                                        .left = 1.6,
                                        .right = 1.6,
                                        .columns = 2,
                                        .columnWidth = 15,
                                        .footerEntry = twoColumnFooterEntry,
                                        .linesPerPage = 42};
// Twice 16.48 and 1.8 make 34.76 cm, within the 35 between the margins.
constexpr PagePreset layout8KTwoColumns{.name = "m_pb_82",
                                        .caption = "八开两栏",
                                        .width = 38,
                                        .height = 26.5,
                                        .topAndBottom = 1.2,
                                        .left = 1.8,
                                        .right = 1.2,
                                        .columns = 2,
                                        .columnWidth = 16.48,
                                        .footerEntry = twoColumnFooterEntry,
                                        .start = SectionStart::Continuous};
// Three times 9 and two gaps of 1.8 make 30.6 cm, within the same 35.
constexpr PagePreset layout8KThreeColumns{.name = "m_pb_83",
                                          .caption = "八开三栏",
                                          .width = 38,
                                          .height = 26.5,
                                          .topAndBottom = 1.2,
                                          .left = 1.8,
                                          .right = 1.2,
                                          .columns = 3,
                                          .columnWidth = 9,
                                          .footerEntry = threeColumnFooterEntry,
                                          .centresBeforeEntry = true,
                                          .start = SectionStart::Continuous};

// 2.54 cm, an inch, come out as 72 points.
double points(double centimetres) {
    return centimetres * office::pointsPerCentimetre;
}

// Every setting has its own `attempt`, so that one which Word refuses does not hold up the rest.
// The caller therefore does not learn that a page was set up in part.
void setPage(const word::PageSetup& page, const PagePreset& preset) {
    using enum word::Orientation;
    attempt([&] { page.lineNumbering().setActive(false); });
    // Before the size, which it would swap.
    attempt([&] { page.setOrientation(preset.width > preset.height ? Landscape : Portrait); });
    attempt([&] { page.setTopMargin(points(preset.topAndBottom)); });
    attempt([&] { page.setBottomMargin(points(preset.topAndBottom)); });
    attempt([&] { page.setLeftMargin(points(preset.left)); });
    attempt([&] { page.setRightMargin(points(preset.right)); });
    attempt([&] { page.setGutter(0); });
    attempt([&] { page.setHeaderDistance(points(headerDistance)); });
    attempt([&] { page.setFooterDistance(points(footerDistance)); });
    attempt([&] { page.setPageWidth(points(preset.width)); });
    attempt([&] { page.setPageHeight(points(preset.height)); });
    attempt([&] { page.setFirstPageTray(word::PaperTray::Default); });
    attempt([&] { page.setOtherPagesTray(word::PaperTray::Default); });
    attempt([&] { page.setSectionStart(preset.start); });
    attempt([&] { page.setOddAndEvenPagesHeaderFooter(false); });
    attempt([&] { page.setDifferentFirstPageHeaderFooter(false); });
    attempt([&] { page.setVerticalAlignment(word::VerticalAlignment::Top); });
    attempt([&] { page.setSuppressEndnotes(false); });
    attempt([&] { page.setMirrorMargins(false); });
    attempt([&] { page.setTwoPagesOnOne(false); });
    attempt([&] { page.setGutterPosition(word::GutterPosition::Left); });
    // Zero stands for no line count of the preset's own, and leaves the document's as it is.
    if (preset.linesPerPage > 0)
        attempt([&] { page.setLinesPage(preset.linesPerPage); });
    attempt([&] { page.setLayoutMode(word::LayoutMode::LineGrid); });
}

// Even spacing lets one width and one gap stand for all the columns. A single column has neither
// set, and takes up the space between the margins.
void setColumns(const word::TextColumns& columns, const PagePreset& preset) {
    attempt([&] { columns.setCount(preset.columns); });
    attempt([&] { columns.setEvenlySpaced(true); });
    attempt([&] { columns.setLineBetween(false); });
    if (preset.columns > 1) {
        attempt([&] { columns.setWidth(points(preset.columnWidth)); });
        attempt([&] { columns.setSpacing(points(columnSpacing)); });
    }
}

/// A test that cannot be made counts as passed.
template <class Test>
bool mayHold(Test test) {
    // Overwritten only when the test returns. If it throws, the caller goes on to the action,
    // which at worst fails in an `attempt` of its own.
    bool holds = true;
    attempt([&] { holds = test(); });
    return holds;
}

/// How firmly a view other than print layout is left.
enum class ViewCheck {
    Strict,  ///< Every other view.
    Lenient, ///< Only the normal and the outline view.
};

/// Columns and footers can be worked on only there.
void showPrintLayout(const word::Window& window, ViewCheck check = ViewCheck::Strict) {
    using enum word::ViewType;
    // A split for a header, footnotes or the like is the window's second pane. It is closed first,
    // so that the view below is set on the document's own pane.
    if (mayHold([&] { return window.view().splitSpecial() != word::SpecialPane::None; }))
        attempt([&] { window.panes().item(2).close(); });
    // A web view, for example, is changed under the strict check and left alone under the lenient
    // one.
    if (mayHold([&] {
            const word::ViewType type = window.activePane().view().type();
            return check == ViewCheck::Strict ? type != PrintLayout
                                              : type == Normal || type == Outline;
        }))
        attempt([&] { window.activePane().view().setType(PrintLayout); });
}

void fillFooter(office::WordSession& session, const word::Selection& footer,
                const PagePreset& preset) {
    // Selects the old footer as a whole, so that the entry replaces it and is not added to it.
    footer.wholeStory();
    // A preset without an entry ends with an empty footer.
    if (!preset.footerEntry)
        return footer.remove();
    const auto centre = [&] { footer.paragraphFormat().setAlignment(word::Alignment::Center); };
    // Centring beforehand reaches the paragraph that receives the entry, and the entry may bring
    // its own alignment. Centring afterwards has the last word.
    if (preset.centresBeforeEntry)
        attempt(centre);
    // If there is no such entry, nothing is inserted and the footer keeps its text, but is centred
    // all the same.
    attempt([&] {
        if (const auto entry = session.findAutoTextEntry(preset.footerEntry))
            entry->insert(footer.range());
    });
    if (!preset.centresBeforeEntry)
        centre();
}

void setUp(office::WordSession& session, const word::Document& document, const PagePreset& preset) {
    const word::Window window = document.activeWindow();
    const word::PageSetup page = document.pageSetup();
    const auto arrangeColumns = [&] {
        showPrintLayout(window);
        attempt([&] { setColumns(page.textColumns(), preset); });
    };
    // Word refuses a page that is too narrow for the columns it has, and the other way round.
    if (preset.columns == 1) {
        // Columns first: the three of 8K take 30.6 cm and could not stay on A4, which has 14.66
        // between its margins.
        arrangeColumns();
        setPage(page, preset);
    } else {
        // Page first: two columns of 15 cm need the wide paper before they can be set.
        setPage(page, preset);
        arrangeColumns();
        showPrintLayout(window, ViewCheck::Lenient);
    }
    // Comes last, as it needs the print layout set above. It stands outside any `attempt`, so a
    // failure to open the footer reaches the caller.
    editPageFooter(window, word::SeekView::CurrentPageFooter,
                   [&](const word::Selection& footer) { fillFooter(session, footer, preset); });
}

} // namespace

std::span<const PagePreset> pagePresets() {
    // Static, because the span that is returned just points at the array.
    static constexpr std::array presets{layout16KPortrait, layoutA4Portrait, layoutB4TwoColumns,
                                        layout8KTwoColumns, layout8KThreeColumns};
    return presets;
}

// Without the freeze, the document is not activated either, as `workUnseen` does both.
void applyPreset(office::WordSession& session, const PagePreset& preset) {
    const word::Document document = session.targetDocument();
    if (preset.freezesScreen)
        workUnseen(document, [&] { setUp(session, document, preset); });
    else
        setUp(session, document, preset);
}

// Works on whichever story is named, so it serves headers as well.
void editPageFooter(const word::Window& window, word::SeekView story,
                    const std::function<void(const word::Selection&)>& edit) {
    // Asks for the active pane on each call and does not hold on to one, as `edit` may change the
    // panes.
    const auto seek = [&](word::SeekView to) { window.activePane().view().setSeekView(to); };
    // Set up before the first seek, so that the view goes back to the text even if that seek or
    // `edit` throws.
    const Restore back([&] { seek(word::SeekView::MainDocument); });
    seek(story);
    // Fetched after the seek, so that the selection lies in the story and not in the text.
    edit(window.selection());
}

void workUnseen(const word::Document& document, const std::function<void()>& work) {
    attempt([&] { document.activate(); });
    // Stands ahead of the freeze, so that no failure leaves Word's screen dead. It turns updating
    // on whatever it was before, so of two nested calls the inner one would end the freeze for
    // both.
    const Restore redraw([&] { document.application().setScreenUpdating(true); });
    attempt([&] { document.application().setScreenUpdating(false); });
    work();
}

} // namespace velquin::toolbox
