#pragma once

namespace velquin::slides {

class PowerPointSession;

/// Lets the user choose a Flash movie, and puts a player for it on the current slide. Throws
/// Failure at the first step that fails; a player that is there by then stays.
void insertFlashMovie(PowerPointSession& powerPoint);

} // namespace velquin::slides
