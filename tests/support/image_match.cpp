/*
 * Compares drawings by where their dark pixels lie, not pixel by pixel, so that small shifts and
 * different smoothing of edges do not count as differences.
 */
#include "support/image_match.h"

#include <QImage>

namespace velquin::test {
namespace {

// Both the search distance, giving a square of 7 by 7 pixels, and the width of the rim left out.
constexpr int reach = 3;

bool isInk(const QImage& image, int x, int y) {
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 210;
}

bool hasInkNear(const QImage& image, int x, int y) {
    for (int down = -reach; down <= reach; ++down) {
        for (int across = -reach; across <= reach; ++across) {
            if (isInk(image, x + across, y + down))
                return true;
        }
    }
    return false;
}

double strayShare(const QImage& image, const QImage& model) {
    int ink = 0, stray = 0;
    // The rim is left out: a converter may draw the edge of the page there.
    for (int y = reach; y < image.height() - reach; ++y) {
        for (int x = reach; x < image.width() - reach; ++x) {
            if (isInk(image, x, y)) {
                ++ink;
                stray += !hasInkNear(model, x, y);
            }
        }
    }
    // A blank image counts as wholly stray, so it cannot pass for a match. With 200 ink pixels, 5
    // of them stray, the result is 0.025.
    return ink == 0 ? 1 : double(stray) / ink;
}

} // namespace

double shareOfStrayInk(const QImage& one, const QImage& other) {
    return std::max(strayShare(one, other), strayShare(other, one));
}

} // namespace velquin::test
