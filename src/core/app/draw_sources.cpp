/*
 * Gives the draw sources their names, default addresses, address checks and request addresses. A
 * service request asks for the draws after a given period, while the text feed is fetched from its
 * address as stored.
 */
#include "core/app/draw_sources.h"

#include <QUrl>

namespace pentad::app {

QString sourceCaption(DrawSource source) {
    switch (source) {
    case DrawSource::Server1: return QStringLiteral("服务器 1");
    case DrawSource::Server2: return QStringLiteral("服务器 2");
    case DrawSource::TextFeed: return QStringLiteral("文本数据源");
    }
    return {};
}

std::optional<DrawSource> sourceFromName(const QString& name) {
    // Names must match exactly, case included; anything else, "Feed" among them, gives no source.
    if (name == QStringLiteral("1"))
        return DrawSource::Server1;
    if (name == QStringLiteral("2"))
        return DrawSource::Server2;
    if (name == QStringLiteral("feed"))
        return DrawSource::TextFeed;
    return std::nullopt;
}

QString defaultSourceAddress(DrawSource source) {
    switch (source) {
    case DrawSource::Server1: return QStringLiteral("http://data1.qinghe-soft.cn");
    case DrawSource::Server2: return QStringLiteral("http://data2.qinghe-soft.cn");
    case DrawSource::TextFeed: return QStringLiteral("http://data1.qinghe-soft.cn/pl5/history.txt");
    }
    return {};
}

QString addressRefusal(DrawSource source, const QString& address) {
    if (address.isEmpty())
        return {};
    const QUrl url(address, QUrl::StrictMode);
    const bool web =
        url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
    if (url.isValid() && web && !url.host().isEmpty())
        return {};
    return QStringLiteral("%1的地址“%2”不是 http:// 或 https:// 开头的网址。")
        .arg(sourceCaption(source), address);
}

bool isService(DrawSource source) {
    return source != DrawSource::TextFeed;
}

QString requestAddress(DrawSource source, const QString& address, std::optional<int> newestPeriod) {
    if (!isService(source))
        return address;
    // The two services differ only in path: Server1's path has an extra /cn.
    const QString path = source == DrawSource::Server1
                             ? QStringLiteral("/cn/datadown/datadown5d2.asp?")
                             : QStringLiteral("/datadown/datadown5d2.asp?");
    // Seven digits, zero-padded: period 12345 becomes 0012345, and no period gives 0000000.
    const QString period =
        QStringLiteral("%1").arg(newestPeriod.value_or(0), 7, 10, QLatin1Char('0'));
    // The address is joined to the path as typed, with no separator added.
    return address + path + QStringLiteral("ItemNo5=") + period;
}

} // namespace pentad::app
