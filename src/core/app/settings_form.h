#pragma once

#include "core/app/app_settings.h"
#include "core/app/draw_sources.h"

#include <array>

#include <QString>

// What the settings dialog edits: whether the filter settings are saved at exit, the addresses
// of the draw sources, and the two format values of saved bet files, which the program only
// keeps.
namespace pentad::app {

inline constexpr int kMinBetsPerLine = 1;
inline constexpr int kMaxBetsPerLine = 20;

struct SettingsForm {
    bool autoSaveFilter = false;
    int betsPerLine = kMinBetsPerLine; // SFormat1
    QString separator;                 // SFormat2 without the "*" around it
    // Section DataDown, in the order of kDrawSources; an empty address turns its source off.
    std::array<QString, std::size(kDrawSources)> sourceAddresses;
};

// The stored values as the dialog shows them. SFormat1 outside 1-20 (the absent key's 0
// included) shows the nearest end of that range; SFormat2 shows without its wrapping "*",
// or whole when it is not wrapped.
SettingsForm readSettingsForm(const AppSettings& settings);

// AutoSaveFilter as "True" or "False", SFormat1 as shown, SFormat2 wrapped in "*", each
// changed address as typed. An address that is neither empty nor http/https writes nothing and
// names itself in the error.
bool writeSettingsForm(AppSettings& settings, const SettingsForm& form, QString* error);

} // namespace pentad::app
