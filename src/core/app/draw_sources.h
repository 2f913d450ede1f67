#pragma once

#include <QString>

#include <optional>

// Where the draw download fetches new draws: two download services, asked for the draws after
// the newest stored period, and a plain-text draw list.
namespace pentad::app {

enum class DrawSource { Server1, Server2, TextFeed };

inline constexpr DrawSource kDrawSources[] = {DrawSource::Server1, DrawSource::Server2,
                                              DrawSource::TextFeed};

// Its entry in the download dialog: "服务器 1", "服务器 2", "文本数据源".
QString sourceCaption(DrawSource source);
// Its name on the command line: "1", "2", "feed".
std::optional<DrawSource> sourceFromName(const QString& name);

// The address a source has when the settings file names none: a service's base address, or
// the address of the draw list.
QString defaultSourceAddress(DrawSource source);

// Why an address typed for a source cannot be stored: "" when it is empty (which turns the
// source off) or an http or https address with a host, else a message naming it.
QString addressRefusal(DrawSource source, const QString& address);

// Whether the source's answer starts with the marker line and holds the draws after the
// period asked for (a service), or is a whole draw list (the text feed).
bool isService(DrawSource source);

// What is fetched: for a service its base address + its path + "ItemNo5=" + the newest stored
// period (0000000 over an empty store); for the text feed its address as it is.
QString requestAddress(DrawSource source, const QString& address, std::optional<int> newestPeriod);

} // namespace pentad::app
