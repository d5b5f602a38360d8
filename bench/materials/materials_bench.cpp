/*
 * Compares how long the material window takes to show a page of a large library and of a small
 * one, once for items in the database and once for picture files in a folder. Each OpenLibrary
 * fills a temporary store and opens a real window on it; comparePages then hands both to
 * pageTimeRatio, which turns their pages by way of turnTo.
 */
#include "bench/goals.h"
#include "bench/page_timing.h"
#include "materials/document_material_target.h"
#include "materials/library_window.h"
#include "richtext/picture.h"
#include "standin/office.h"
#include "support/large_libraries.h"
#include "support/temporary_store.h"
#include "widgets/page_list.h"

#include <QTabWidget>

namespace velquin::materials {
namespace {

QByteArray samplePicture() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return richtext::encodePng(image);
}

// The order of the members matters: the window is given the store's database, the session and the
// target, so it comes last and is destroyed first.
struct OpenLibrary {
    OpenLibrary(int items, int files) : count(items + files) {
        const QByteArray picture = samplePicture();
        test::addManyMaterials(store, items, picture);
        QDir().mkpath(store.folder.pictureFolder());
        for (int number = 0; number < files; ++number) {
            QFile file(store.folder.file(QString("素材/%1.png").arg(number)));
            if (file.open(QIODevice::WriteOnly))
                file.write(picture);
        }
        // The second tab is opened when there are files, otherwise the first, so a library is
        // meant to have one sort or the other.
        window.emplace(store.cnDB, session, target, "word").show();
        window->findChild<QTabWidget*>("sTab")->setCurrentIndex(files > 0 ? 1 : 0);
    }

    /// Turns to the page and paints it.
    store::PageQuery turnTo(store::PageQuery query) {
        emit window->findChild<widgets::PageList*>()->pageChosen(query.page);
        // Renders the window at once, so that painting falls within the measured time instead of
        // waiting for the event loop.
        window->grab();
        return query.recounted(count);
    }

    int count;
    test::TemporaryStore store;
    standin::Office office{standin::Office::Windows::None};
    office::WordSession session{office, store.folder};
    DocumentMaterialTarget target{session};
    std::optional<frmPic> window;
};

void comparePages(benchmark::State& state, const char* what, OpenLibrary&& small,
                  OpenLibrary&& large) {
    // The turners hold references. The libraries are temporaries of the caller's statement and
    // live until comparePages returns.
    const auto turner = [](OpenLibrary& library) {
        return [&library](store::PageQuery query) { return library.turnTo(query); };
    };
    for ([[maybe_unused]] auto round : state) {
        bench::expectAtMost(what, bench::pageTimeRatio(iPageSize, turner(small), turner(large)), 2,
                            "times");
    }
}

void itemPages(benchmark::State& state) {
    comparePages(state, "materials: showing a page of 10,000 items against 100", {100, 0},
                 {10'000, 0});
}
BENCHMARK(itemPages)->Iterations(1)->Unit(benchmark::kMillisecond);

void folderPages(benchmark::State& state) {
    comparePages(state, "materials: showing a page of 5,000 pictures against 100", {0, 100},
                 {0, 5000});
}
BENCHMARK(folderPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::materials
