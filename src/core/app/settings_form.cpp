/*
 * Converts between the stored settings and the dialog's form. Reading clamps and unwraps the
 * stored values; writing checks every address before it writes anything, then wraps the separator
 * again.
 */
#include "core/app/settings_form.h"

#include <algorithm>

namespace pentad::app {

namespace {
const QLatin1Char kWrap('*');
} // namespace

SettingsForm readSettingsForm(const AppSettings& settings) {
    SettingsForm form;
    form.autoSaveFilter = settings.autoSaveFilter();
    // E.g. the absent key's 0 shows as 1, and 35 shows as 20.
    form.betsPerLine = std::clamp(settings.sFormat1(), kMinBetsPerLine, kMaxBetsPerLine);
    const QString stored = settings.sFormat2();
    // The size check keeps a lone "*" whole; "* , *" shows as " , " and "**" as an empty
    // separator.
    const bool wrapped = stored.size() >= 2 && stored.startsWith(kWrap) && stored.endsWith(kWrap);
    form.separator = wrapped ? stored.mid(1, stored.size() - 2) : stored;
    for (std::size_t i = 0; i < form.sourceAddresses.size(); ++i)
        form.sourceAddresses[i] = settings.drawSourceAddress(kDrawSources[i]);
    return form;
}

bool writeSettingsForm(AppSettings& settings, const SettingsForm& form, QString* error) {
    for (std::size_t i = 0; i < form.sourceAddresses.size(); ++i) {
        const QString refusal = addressRefusal(kDrawSources[i], form.sourceAddresses[i]);
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return false;
        }
    }
    // No write happens until all addresses pass, so a refusal leaves the file unchanged.
    if (!settings.setAutoSaveFilter(form.autoSaveFilter, error) ||
        !settings.setSFormat1(form.betsPerLine, error) ||
        !settings.setSFormat2(kWrap + form.separator + kWrap, error))
        return false;
    // An address is written only when it changed, so a file without section DataDown keeps
    // following the default addresses.
    for (std::size_t i = 0; i < form.sourceAddresses.size(); ++i) {
        const DrawSource source = kDrawSources[i];
        const QString& address = form.sourceAddresses[i];
        // The comparison is with the effective address, stored or default, so an unchanged default
        // is never written.
        if (address != settings.drawSourceAddress(source) &&
            !settings.setDrawSourceAddress(source, address, error))
            return false;
    }
    return true;
}

} // namespace pentad::app
