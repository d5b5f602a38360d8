/*
 * Writes files into the fixture's picture folder and checks how the library lists, previews and
 * measures them. Each case finishes its files before it opens the window, refreshes a page or
 * loads a picture. Two cases look at the window's second tab, the others call the loader or the
 * page directly.
 */
#include "materials/category_tree.h"
#include "materials/folder_page.h"
#include "materials/library_fixture.h"
#include "richtext/picture.h"
#include "widgets/picture_cell.h"

#include <QApplication>

namespace velquin::materials {
namespace {

class Folders : public Library {
protected:
    Folders() { QDir().mkpath(folder.pictureFolder()); }

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.file("素材/" + name);
        store::writeFile(path, bytes);
        return path;
    }
    const widgets::PictureCell& picture(int index) const {
        return static_cast<widgets::PictureCell&>(cell(index));
    }
};

TEST_F(Folders, PicturesAreListedByExtensionAndShownByContent) {
    const QByteArray png = plainPicture({2000, 1000});
    const QString first = write("a.JPG", png);
    // Half a PNG keeps its extension, so it is listed, but its content gives no picture to show.
    write("b.png", png.left(png.size() / 2));
    for (const char* other : {"c.jpeg", "d.png.bak", "e.txt"})
        write(other, png);
    // With a.JPG and b.png these make 21, one more than a page of 20, so the single cell on page 2
    // proves that the three other names are left out.
    for (int number = 0; number < 19; ++number)
        write(QString("f%1.bmp").arg(number), {});
    open();
    showTab(1);
    EXPECT_EQ(cell(0).toolTip(), first);
    EXPECT_FALSE(picture(0).showsPlaceholder());
    EXPECT_LT(picture(0).bytes().size(), png.size() / 4);
    EXPECT_TRUE(picture(1).showsPlaceholder());

    click("cmdPage_2");
    EXPECT_EQ(shownCells(), 1);
    showTab(0);
    EXPECT_EQ(shownCells(), 0);
    showTab(1);
    EXPECT_EQ(shownCells(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The focus goes with the tab to the folder tree, which then makes its first folder the current
// one, before the tab is told that it is on show.
TEST_F(Folders, TheStockFolderComesFirstAlsoWhenTheFocusMovesToTheTab) {
    const QString path = write("a.png", plainPicture());
    open();
    QApplication::setActiveWindow(window.get());
    tree().setFocus();
    QCoreApplication::processEvents();
    showTab(1);
    EXPECT_EQ(cell(0).toolTip(), path);
}

TEST_F(Folders, APngCountsByItsPixelsWhateverItsResolution) {
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::blue);
    richtext::setNaturalSize(image, {10, 5});
    const QString path = write("a.png", richtext::encodePng(image));
    // 100 pixels at 96 dpi are 75 points or 1500 twips; the stored 10 by 5 points would give 200
    // by 100.
    EXPECT_EQ(loadPictureFile(path, {20, 20}).twips, QSizeF(1500, 750));
}

TEST_F(Folders, AFolderThatCannotBeReadLeavesTheListAsItWas) {
    const QString path = write("a.png", plainPicture());
    FolderPage page(folder.pictureFolder());
    page.refresh();
    ASSERT_TRUE(QDir(folder.pictureFolder()).removeRecursively());
    page.refresh();
    EXPECT_EQ(page.files(), QStringList{path});
}

} // namespace
} // namespace velquin::materials
