#include "core/app/settings_form.h"

#include <algorithm>

namespace pentad::app {

namespace {
const QLatin1Char kWrap('*');
} // namespace

SettingsForm readSettingsForm(const AppSettings& settings) {
    SettingsForm form;
    form.autoSaveFilter = settings.autoSaveFilter();
    form.betsPerLine = std::clamp(settings.sFormat1(), kMinBetsPerLine, kMaxBetsPerLine);
    const QString stored = settings.sFormat2();
    const bool wrapped = stored.size() >= 2 && stored.startsWith(kWrap) && stored.endsWith(kWrap);
    form.separator = wrapped ? stored.mid(1, stored.size() - 2) : stored;
    return form;
}

bool writeSettingsForm(AppSettings& settings, const SettingsForm& form, QString* error) {
    return settings.setAutoSaveFilter(form.autoSaveFilter, error) &&
           settings.setSFormat1(form.betsPerLine, error) &&
           settings.setSFormat2(kWrap + form.separator + kWrap, error);
}

} // namespace pentad::app
