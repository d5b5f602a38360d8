#pragma once

class QImage;

namespace velquin::test {

/// For two drawings on white of one size: the share of the ink of either, whichever is worse, that
/// has no ink within three pixels of it in the other. 1 if one of them is blank.
double shareOfStrayInk(const QImage& one, const QImage& other);

} // namespace velquin::test
