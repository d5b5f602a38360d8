#pragma once

#include "inputbar/typing_rules.h"
#include "store/settings.h"

#include <QTabWidget>

#include <vector>

namespace velquin::inputbar {

class Connectors;

/// A row of the tab "使用提示": keys, and what they do.
struct UsageHint {
    /// Which edition's tab shows the row.
    enum class Shown {
        Always,
        InDocuments, ///< Only where the line writes into the document.
        OnSlides,    ///< Only where it writes onto the slide.
    };
    enum class Keys {
        Named,   ///< Keys by their names, such as "F3".
        Pattern, ///< The shape of what to type, in which a word stands for the user's own.
        Typed,   ///< Text to type key by key, as it stands.
        /// Text to type key by key, as it stands, in chemical-equation mode. Where the line starts
        /// in formula mode, the tab says to press F3 first.
        TypedInChemMode,
    };
    Shown shown;
    Keys kind;
    const char* keys;
    const char* meaning;
    /// What the line holds once typed keys are typed, in notation; the tab shows it after the
    /// meaning. Where there is none, the line holds the keys as they stand, but for the scripts
    /// that its formulas take.
    const char* gives = nullptr;

    bool isTyped() const { return kind == Keys::Typed || kind == Keys::TypedInChemMode; }
};

/// The rows of the tab "使用提示" in the edition whose line types in `dialect`, in their order.
std::vector<UsageHint> usageHints(const Dialect& dialect);

/// `sTab`, the input bar's settings: the connector designer, the typing options and the hints.
class SettingsTabs : public QTabWidget {
    Q_OBJECT

public:
    /// The tab "学科词条管理" shows `termsPage`, which the tabs then own; the tab "使用提示" the
    /// hints for the line that types in `dialect`.
    SettingsTabs(Connectors& connectors, const store::Settings& options, QWidget* termsPage,
                 const Dialect& dialect, QWidget* parent = nullptr);

signals:
    void optionsChanged(const store::Settings& options);
};

} // namespace velquin::inputbar
