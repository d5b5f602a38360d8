#include "richtext/metafile.h"
#include "richtext/metafile_player.h"

#include <QScopeGuard>

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>

namespace velquin::richtext {

// libwmf does not read EMF.
QImage playMetafile(const QByteArray& bytes, QSize pixels) {
    if (!isWmf(bytes))
        return {};

    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    constexpr unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None)
        return {};
    const auto destroy = qScopeGuard([api] { wmf_api_destroy(api); });

    QByteArray file = stretchedOnto(bytes, pixels);
    wmfD_Rect box{};
    if (wmf_mem_open(api, reinterpret_cast<uchar*>(file.data()), file.size()) != wmf_E_None ||
        wmf_scan(api, 0, &box) != wmf_E_None)
        return {};

    // The scan finds the box of what is drawn, but the margins belong to the picture too.
    box = {{0, 0}, {float(pixels.width()), float(pixels.height())}};
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->bbox = box;
    device->width = uint(pixels.width());
    device->height = uint(pixels.height());
    if (wmf_play(api, 0, &box) != wmf_E_None || !device->gd_image)
        return {};

    const int* drawn = wmf_gd_image_pixels(device->gd_image);
    QImage image(pixels, QImage::Format_RGB32);
    if (!drawn || image.isNull())
        return {};
    std::transform(drawn, drawn + qsizetype(pixels.width()) * pixels.height(),
                   reinterpret_cast<QRgb*>(image.bits()),
                   [](int pixel) { return QRgb(pixel) | qRgb(0, 0, 0); });
    return image;
}

} // namespace velquin::richtext
