#pragma once

// The ready-made groups of the connector template.

#include "inputbar/piece.h"
#include "office/word.h"

namespace velquin::inputbar {

// The places of the two text boxes among a group's members.
constexpr int upperTextMember = 1;
constexpr int lowerTextMember = 4;
/// The share of a group's width that its text boxes have at least.
constexpr double connectorTextShare = 135.0 / 153;
constexpr double connectorLetterSpacing = 1;

QString connectorGroupName(ConnectorStyle style);

/// Draws the groups of all styles into an empty document.
void buildConnectorGroups(const word::Document& document);

} // namespace velquin::inputbar
