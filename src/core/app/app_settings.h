#pragma once

#include "core/app/draw_sources.h"
#include "core/text/ini_file.h"

// Typed access to the settings file, with the program's defaults for absent keys.
namespace pentad::app {

// The web sites of the help menu: the sports lottery's official site (体彩官方网站) and the
// maker's home page (主页).
enum class WebSite { Official, Home };

struct WindowGeometry {
    int top = 1;
    int left = 1;
    int width = 800;
    int height = 572;
    int state = 1; // 1 normal, 2 minimised, 3 maximised; other values leave the state alone
};

class AppSettings {
  public:
    explicit AppSettings(const QString& path) : ini_(path) {}

    text::IniFile& ini() { return ini_; }

    WindowGeometry windowGeometry() const;
    bool setWindowGeometry(const WindowGeometry& geometry, QString* error = nullptr);

    // On only when the text is exactly "True".
    bool autoSaveFilter() const;
    bool setAutoSaveFilter(bool on, QString* error = nullptr);

    // The bet filter counts while the user edits; on unless the text is other than "True".
    bool liveCount() const;
    bool setLiveCount(bool on, QString* error = nullptr);

    // 随机生成 picks from the filter results instead of all numbers; off unless "True".
    bool randomFromResults() const;
    bool setRandomFromResults(bool on, QString* error = nullptr);

    // The height of the bet filter's pad area above its pages; -1 lets the layout choose,
    // 0 is collapsed. A 0 counts only with the mark FilterPadsCollapsed=True, which only a
    // stored collapse writes: a 0 from anywhere else lets the layout choose.
    int filterPadsHeight() const;
    bool setFilterPadsHeight(int height, QString* error = nullptr);

    int futurePeriodsPerPage() const;
    bool setFuturePeriodsPerPage(int periods, QString* error = nullptr);

    int sFormat1() const;
    bool setSFormat1(int betsPerLine, QString* error = nullptr);
    QString sFormat2() const;
    bool setSFormat2(const QString& format, QString* error = nullptr);
    QString resultFileType() const;
    bool setResultFileType(const QString& type, QString* error = nullptr);

    int gameType() const;

    // The user declined the shipped history over an empty store; asked again only after a
    // start that found draws.
    bool bundledHistoryDeclined() const;
    bool setBundledHistoryDeclined(bool declined, QString* error = nullptr);

    // The address of a draw source (section DataDown), the default when none is stored.
    QString drawSourceAddress(DrawSource source) const;
    bool setDrawSourceAddress(DrawSource source, const QString& address, QString* error = nullptr);

    // The address of a web site (section Web), the default when none is stored.
    QString webAddress(WebSite site) const;

  private:
    text::IniFile ini_;
};

} // namespace pentad::app
