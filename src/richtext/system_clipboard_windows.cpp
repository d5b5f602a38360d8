// Qt's clipboard knows no metafiles and cannot tell whether a change succeeded, so this goes to
// Windows itself.

#include "richtext/bmp_file.h"
#include "richtext/metafile.h"
#include "richtext/numbers.h"
#include "richtext/system_clipboard.h"
#include "richtext/units.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <windows.h>

#include <cstring>

namespace velquin::richtext::system_clipboard {
namespace {

// Registering a name a second time returns the same number, so reading and writing agree without
// storing it.
UINT rtfFormat() {
    return RegisterClipboardFormatW(L"Rich Text Format");
}

/// The clipboard, held open. Office, remote desktops and clipboard histories all lock it for a
/// moment after each change, so this waits for its turn.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner = nullptr) {
        constexpr DWORD retryMilliseconds = 15;
        const QDeadlineTimer deadline(std::chrono::seconds(2));
        // The first attempt is made before the deadline is looked at. After about two seconds
        // without success isOpen_ stays false, and the destructor then closes nothing.
        while (!(isOpen_ = OpenClipboard(owner)) && !deadline.hasExpired())
            Sleep(retryMilliseconds);
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    ~OpenedClipboard() {
        if (isOpen_)
            CloseClipboard();
    }

    bool isOpen() const { return isOpen_; }

    // Copies the bytes out, because the handle belongs to the clipboard and is good only while
    // that is open. GlobalSize may exceed the size that was written, so callers have to find the
    // end of the data themselves.
    QByteArray read(UINT format) const {
        const HANDLE memory = isOpen_ ? GetClipboardData(format) : nullptr;
        const auto* data = memory ? static_cast<const char*>(GlobalLock(memory)) : nullptr;
        if (!data)
            return {};
        QByteArray bytes(data, qsizetype(GlobalSize(memory)));
        GlobalUnlock(memory);
        return bytes;
    }

    bool write(UINT format, const void* data, size_t size) const {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        if (!memory)
            return false;
        std::memcpy(GlobalLock(memory), data, size);
        GlobalUnlock(memory);
        // On success the system owns the memory, so it is freed here only after a refusal.
        if (SetClipboardData(format, memory))
            return true;
        GlobalFree(memory);
        return false;
    }

private:
    bool isOpen_ = false;
};

/// In points; empty if the picture states none.
QSizeF sizeOf(const METAFILEPICT& picture) {
    const QSizeF extent(picture.xExt, picture.yExt);
    switch (picture.mm) {
    case MM_TEXT: return extent / pixelsPerPoint;
    case MM_TWIPS: return extent / twipsPerPoint;
    case MM_LOENGLISH: return extent * pointsPerInch / 100;
    case MM_HIENGLISH: return extent * pointsPerInch / 1000;
    // This mode counts tenths of a millimetre: an extent of 254 becomes 2540 hundredths, which is
    // 72 points.
    case MM_LOMETRIC: return extent * 10 / himetricPerPoint;
    // The scalable modes state hundredths of a millimetre too, but may hold zero or negative
    // values when no size is suggested. Such a size counts as empty, and metafile() then looks
    // elsewhere.
    default: return extent / himetricPerPoint;
    }
}

bool writeText(const OpenedClipboard& clipboard, QString text) {
    // Existing CR LF pairs are folded first; otherwise the second replacement would turn them into
    // CR CR LF.
    const std::wstring wide = text.replace("\r\n", "\n").replace("\n", "\r\n").toStdWString();
    // One more character than the text has, for the terminating null that the format requires.
    return clipboard.write(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

bool writeMetafile(const OpenedClipboard& clipboard, const QByteArray& file) {
    const QByteArray records = withoutPlaceableHeader(file);
    const QSizeF size = metafileSize(file) * himetricPerPoint;
    // The extents are in hundredths of a millimetre: a width of 72 points is written as 2540.
    const METAFILEPICT picture{
        MM_ANISOTROPIC, roundHalfEven(size.width()), roundHalfEven(size.height()),
        SetMetaFileBitsEx(UINT(records.size()), reinterpret_cast<const BYTE*>(records.data()))};
    // The clipboard takes over the metafile handle along with the structure, so it must be deleted
    // only if the write failed.
    if (picture.hMF && clipboard.write(CF_METAFILEPICT, &picture, sizeof picture))
        return true;
    DeleteMetaFile(picture.hMF);
    return false;
}

bool writeAll(const OpenedClipboard& clipboard, const ClipboardContent& content) {
    const QByteArray& rtf = content.rtf;
    const QByteArray dib = dibFromBmp(content.bitmap);
    // An empty member counts as written, and the first failure ends the chain. The extra byte
    // after the RTF is the null that QByteArray keeps behind its data.
    return (rtf.isEmpty() || clipboard.write(rtfFormat(), rtf.data(), size_t(rtf.size()) + 1)) &&
           (content.text.isEmpty() || writeText(clipboard, content.text)) &&
           (content.metafile.isEmpty() || writeMetafile(clipboard, content.metafile)) &&
           (dib.isEmpty() || clipboard.write(CF_DIB, dib.data(), size_t(dib.size())));
}

} // namespace

QString text() {
    const QByteArray bytes = OpenedClipboard().read(CF_UNICODETEXT);
    const QString padded(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    // Cuts at the terminator, since the memory block may be longer than the text. Without a null,
    // indexOf gives -1 and left() then returns everything.
    return padded.left(padded.indexOf(QChar::Null));
}

QByteArray rtf() {
    const QByteArray padded = OpenedClipboard().read(rtfFormat());
    // Drops the null and any padding after the last closing brace. Without a brace the length is
    // -1 + 1 = 0, so the result is empty.
    return padded.left(padded.lastIndexOf('}') + 1);
}

QByteArray bitmap() {
    return bmpFromDib(OpenedClipboard().read(CF_DIB));
}

// Where only an enhanced metafile is offered, Windows converts it.
QByteArray metafile() {
    // Kept in a variable, unlike in the other readers: the metafile handle inside the structure is
    // still the clipboard's, and its bits are fetched below while the clipboard is open.
    const OpenedClipboard clipboard;
    const QByteArray header = clipboard.read(CF_METAFILEPICT);
    METAFILEPICT picture;
    if (size_t(header.size()) < sizeof picture)
        return {};
    std::memcpy(&picture, header.data(), sizeof picture);

    // With no buffer the call only returns the number of bytes needed.
    QByteArray records(GetMetaFileBitsEx(picture.hMF, 0, nullptr), Qt::Uninitialized);
    if (GetMetaFileBitsEx(picture.hMF, UINT(records.size()), records.data()) == 0)
        return {};
    const QSizeF size = sizeOf(picture).isEmpty() ? metafileSize(records) : sizeOf(picture);
    return size.isEmpty() ? QByteArray() : withPlaceableHeader(records, size);
}

bool isEmpty() {
    return CountClipboardFormats() == 0;
}

bool replace(const ClipboardContent& content) {
    // Only a window can fill the clipboard, but the content outlasts it.
    const HWND owner =
        CreateWindowW(L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // Declared before the clipboard, so that it runs after the clipboard has been closed:
    // destruction goes in reverse order.
    const auto destroy = qScopeGuard([owner] { DestroyWindow(owner); });
    const OpenedClipboard clipboard(owner);
    // Emptying makes the window the clipboard's owner, which must happen before anything is
    // written.
    return clipboard.isOpen() && EmptyClipboard() && writeAll(clipboard, content);
}

} // namespace velquin::richtext::system_clipboard
