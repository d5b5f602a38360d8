/*
 * Renders a WMF with libwmf in a forked child and hands the pixels back through shared memory. The
 * parent scales the records and maps the buffer before the fork; the child limits itself, draws
 * and reports success by its exit code. The parent copies the pixels only if that code is zero.
 */
#include "richtext/metafile.h"
#include "richtext/metafile_player.h"

#include <QScopeGuard>

#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace velquin::richtext {
namespace {

constexpr rlim_t mostSeconds = 2;
constexpr rlim_t mostExtraMemory = 512 << 20;

/// Frees nothing: it runs in a process that ends with it.
bool draw(QByteArray wmf, QSize pixels, QRgb* target) noexcept {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    constexpr unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfD_Rect box{};
    if (wmf_api_create(&api, flags, &options) != wmf_E_None ||
        wmf_mem_open(api, reinterpret_cast<uchar*>(wmf.data()), wmf.size()) != wmf_E_None ||
        wmf_scan(api, 0, &box) != wmf_E_None)
        return false;

    // The scan finds the box of what is drawn, but the margins belong to the picture too.
    box = {{0, 0}, {float(pixels.width()), float(pixels.height())}};
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->bbox = box;
    device->width = uint(pixels.width());
    device->height = uint(pixels.height());
    if (wmf_play(api, 0, &box) != wmf_E_None || !device->gd_image)
        return false;

    const int* drawn = wmf_gd_image_pixels(device->gd_image);
    // OR with opaque black sets the top byte to QRgb's full alpha: 0x00123456 becomes 0xff123456.
    std::transform(drawn, drawn + qsizetype(pixels.width()) * pixels.height(), target,
                   [](int pixel) { return QRgb(pixel) | qRgb(0, 0, 0); });
    return true;
}

// RLIMIT_AS counts the whole address space, including what the child inherits, so the allowance is
// added to the present size: 50,000 pages of 4,096 bytes give 204,800,000 + 536,870,912 bytes.
void limitThisProcess() {
    rlim_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t memory = pages * rlim_t(getpagesize()) + mostExtraMemory;
    for (const auto& [resource, most] :
         {std::pair{RLIMIT_AS, memory}, {RLIMIT_CPU, mostSeconds}, {RLIMIT_CORE, 0}}) {
        const rlimit limit{most, most};
        setrlimit(resource, &limit);
    }
}

// True only for a normal exit with code 0; a child ended by a signal leaves a nonzero status. If
// waitpid fails for a reason other than an interruption, the status stays -1.
bool succeeds(pid_t child) {
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

} // namespace

// libwmf reads no EMF, and a damaged WMF can keep it busy without end. So it draws in a child
// process, with limited time and memory.
QImage playMetafile(const QByteArray& bytes, QSize pixels) {
    if (!isWmf(bytes))
        return {};
    const QByteArray wmf = stretchedOnto(bytes, pixels);
    const size_t size = sizeof(QRgb) * size_t(pixels.width()) * size_t(pixels.height());
    // Ordinary memory would be copied by the fork, and the child's pixels lost. With a zero width
    // or height the size is 0, which mmap refuses.
    void* shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return {};
    const auto unmap = qScopeGuard([&] { munmap(shared, size); });

    const pid_t child = fork();
    if (child == 0) {
        limitThisProcess();
        // _exit skips the exit handlers and buffered output inherited from the parent.
        _exit(draw(wmf, pixels, static_cast<QRgb*>(shared)) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (child < 0 || !succeeds(child))
        return {};
    // The QImage only borrows the mapping, so it is copied before the guard unmaps it.
    return QImage(static_cast<uchar*>(shared), pixels.width(), pixels.height(),
                  QImage::Format_RGB32)
        .copy();
}

} // namespace velquin::richtext
