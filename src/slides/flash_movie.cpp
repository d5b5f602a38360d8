/*
 * Asks for a movie file, puts a Flash player control on the current slide, gives it the file and
 * enlarges it a little. The file is chosen first, so cancelling leaves the slide untouched.
 */
#include "slides/flash_movie.h"

#include "slides/powerpoint_session.h"
#include "widgets/messages.h"

#include <QDir>

namespace velquin::slides {

void insertFlashMovie(PowerPointSession& powerPoint) {
    constexpr QPointF corner(100, 100);
    constexpr double enlargement = 1.05;

    const std::optional<QString> path = widgets::chooseFile(
        {.title = "请选择要插入的flash动画", .filter = "flash动画文件 (*.swf)"});
    if (!path)
        return;
    const ppt::Shape shape =
        powerPoint.currentSlide().addOleObject("ShockwaveFlash.ShockwaveFlash.1", corner);
    const ppt::FlashPlayer player = shape.oleFormat().flashPlayer();
    player.setMovie(QDir::toNativeSeparators(*path));
    if (widgets::askYesNo("flash动画嵌入幻灯片中保存吗？（推荐）", widgets::Answer::Yes, "提示："))
        player.setEmbedMovie(true);
    // Locked proportions would let each of the two steps enlarge both sides.
    shape.setLockAspectRatio(false);
    // Each side grows by 5 %: a player 200 wide and 100 high becomes 210 by 105.
    shape.scaleWidth(enlargement);
    shape.scaleHeight(enlargement);
}

} // namespace velquin::slides
