#pragma once

#include "store/settings.h"

#include <QTabWidget>

#include <span>

namespace velquin::inputbar {

class Connectors;

/// A row of the tab "使用提示": keys, and what they do.
struct UsageHint {
    enum class Keys {
        Named,   ///< Keys by their names, such as "F3".
        Pattern, ///< The shape of what to type, in which a word stands for the user's own.
        Typed,   ///< Text to type key by key, as it stands.
    };
    Keys kind;
    const char* keys;
    const char* meaning;
    /// What the line holds once typed keys are typed, in notation; the tab shows it after the
    /// meaning. Where there is none, the line holds the keys as they stand, but for the scripts
    /// that its formulas take.
    const char* gives = nullptr;
};

/// The rows of the tab "使用提示", in their order.
std::span<const UsageHint> usageHints();

/// `sTab`, the input bar's settings: the connector designer, the typing options and the hints.
class SettingsTabs : public QTabWidget {
    Q_OBJECT

public:
    /// The tab "学科词条管理" shows `termsPage`, which the tabs then own.
    SettingsTabs(Connectors& connectors, const store::Settings& options, QWidget* termsPage,
                 QWidget* parent = nullptr);

signals:
    void optionsChanged(const store::Settings& options);
};

} // namespace velquin::inputbar
