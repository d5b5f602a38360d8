#pragma once

#include "richtext/rich_text.h"

#include <QString>

#include <array>

namespace velquin::store {

class Connection;
class Database;

/// The input bar's options: the one row of the table `kjfsh`.
struct Settings {
    /// The quick texts that Ctrl+0 to Ctrl+9 type.
    std::array<QString, 10> kjTxt{"△", "↑", "↓", "→", "⇌", "℃", "·", "°", "Ω", "μ"};
    /// How formula mode sets a digit after a letter: as a superscript or as a subscript.
    richtext::Script imgSel = richtext::Script::Superscript;
    /// Whether operator signs follow a script state set by hand; otherwise they end it.
    bool imgFuHao = true;
    /// Whether + - * / (in this order) are replaced by their full-width forms ＋ － × ÷.
    std::array<bool, 4> imgTHuan{};

    bool operator==(const Settings&) const = default;
};

/// Both use the program's own file, also while another one is browsed. They throw DatabaseError.
Settings loadSettings(Database& cnDB);
void saveSettings(Database& cnDB, const Settings& settings);

/// Replaces the row, within the caller's transaction.
void writeSettingsRow(Connection& connection, const Settings& settings);

} // namespace velquin::store
