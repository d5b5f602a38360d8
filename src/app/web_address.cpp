/*
 * Turns typed text into a web address, or into nothing unless it is a valid http or https URL with
 * a host.
 */
#include "app/web_address.h"

#include <QRegularExpression>

namespace velquin::app {

std::optional<QUrl> webAddress(const QString& text) {
    static const QRegularExpression bareHost(R"(^[^\s./\\:@]+(\.[^\s./\\:@]+)+(:\d+)?([/?#]|$))");
    const QString address = text.trimmed();
    // Without the prefix, QUrl would take the host in "example.org:80" for a scheme. "localhost"
    // has no dot, so it gets no prefix and is refused.
    QUrl url(address.contains(bareHost) ? "http://" + address : address);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!url.isValid() || !isWeb || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace velquin::app
