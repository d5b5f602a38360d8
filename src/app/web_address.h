#pragma once

#include <QUrl>

#include <optional>

namespace velquin::app {

/// The http or https address that the text names; "www.example.org" is one too. Nothing for all
/// else, such as a path, which the desktop would run if it were asked to open it.
std::optional<QUrl> webAddress(const QString& text);

} // namespace velquin::app
