/*
 * Maps each typed setting onto a section and key of the settings file, and supplies the program's
 * default when a key is absent. Switches go through isOn and setSwitch, so each one is stored as
 * the text "True" or "False". Each setter reports a failed write as false, with the reason in
 * `error`.
 */
#include "core/app/app_settings.h"

#include "core/app/product.h"

namespace pentad::app {

namespace {
const QString kWindows = QStringLiteral("WindowsState");
const QString kPSet = QStringLiteral("PSet");
const QString kProgram = QStringLiteral("ProgramState");
const QString kDataDown = QStringLiteral("DataDown");
const QString kWeb = QStringLiteral("Web");

// Switches are stored as "True" or "False"; only the exact "True" is on. An absent key
// reads as `fallback`.
bool isOn(const text::IniFile& ini, const QString& section, const QString& key,
          bool fallback = false) {
    // The fallback is passed as the default text, so an absent key compares as the fallback; any
    // other text, such as "true" or "1", reads as off.
    return ini.value(section, key, fallback ? QStringLiteral("True") : QStringLiteral("False")) ==
           QStringLiteral("True");
}

bool setSwitch(text::IniFile& ini, const QString& section, const QString& key, bool on,
               QString* error) {
    return ini.setValue(section, key, on ? QStringLiteral("True") : QStringLiteral("False"), error);
}

// The key under DataDown that holds a source's address; a value outside the enum gives an empty
// key.
QString sourceKey(DrawSource source) {
    switch (source) {
    case DrawSource::Server1: return QStringLiteral("Server1");
    case DrawSource::Server2: return QStringLiteral("Server2");
    case DrawSource::TextFeed: return QStringLiteral("TextFeed");
    }
    return {};
}
} // namespace

WindowGeometry AppSettings::windowGeometry() const {
    // Each field falls back on its own to WindowGeometry's member default, so one missing key does
    // not reset the others.
    const WindowGeometry defaults;
    WindowGeometry g;
    g.top = ini_.intValue(kWindows, QStringLiteral("formTop"), defaults.top);
    g.left = ini_.intValue(kWindows, QStringLiteral("formLeft"), defaults.left);
    g.width = ini_.intValue(kWindows, QStringLiteral("formWidth"), defaults.width);
    g.height = ini_.intValue(kWindows, QStringLiteral("formHeight"), defaults.height);
    g.state = ini_.intValue(kWindows, QStringLiteral("formState"), defaults.state);
    return g;
}

bool AppSettings::setWindowGeometry(const WindowGeometry& g, QString* error) {
    // The writes stop at the first failure; keys written before it stay written.
    return ini_.setIntValue(kWindows, QStringLiteral("formTop"), g.top, error) &&
           ini_.setIntValue(kWindows, QStringLiteral("formLeft"), g.left, error) &&
           ini_.setIntValue(kWindows, QStringLiteral("formWidth"), g.width, error) &&
           ini_.setIntValue(kWindows, QStringLiteral("formHeight"), g.height, error) &&
           ini_.setIntValue(kWindows, QStringLiteral("formState"), g.state, error);
}

bool AppSettings::autoSaveFilter() const {
    return isOn(ini_, kPSet, QStringLiteral("AutoSaveFilter"));
}

bool AppSettings::setAutoSaveFilter(bool on, QString* error) {
    return setSwitch(ini_, kPSet, QStringLiteral("AutoSaveFilter"), on, error);
}

bool AppSettings::liveCount() const {
    // Passing true makes an absent key read as on.
    return isOn(ini_, kPSet, QStringLiteral("LiveCount"), true);
}

bool AppSettings::setLiveCount(bool on, QString* error) {
    return setSwitch(ini_, kPSet, QStringLiteral("LiveCount"), on, error);
}

bool AppSettings::randomFromResults() const {
    return isOn(ini_, kPSet, QStringLiteral("RandomFromResults"));
}

bool AppSettings::setRandomFromResults(bool on, QString* error) {
    return setSwitch(ini_, kPSet, QStringLiteral("RandomFromResults"), on, error);
}

int AppSettings::filterPadsHeight() const {
    const int height = ini_.intValue(kWindows, QStringLiteral("FilterPadsHeight"), -1);
    // E.g. 150 gives 150; a negative or absent value gives -1; 0 gives 0 only when
    // FilterPadsCollapsed=True is also stored, else -1.
    if (height < 0 || (height == 0 && !isOn(ini_, kWindows, QStringLiteral("FilterPadsCollapsed"))))
        return -1;
    return height;
}

bool AppSettings::setFilterPadsHeight(int height, QString* error) {
    return ini_.setIntValue(kWindows, QStringLiteral("FilterPadsHeight"), height, error) &&
           setSwitch(ini_, kWindows, QStringLiteral("FilterPadsCollapsed"), height == 0, error);
}

int AppSettings::futurePeriodsPerPage() const {
    return ini_.intValue(kPSet, QStringLiteral("FuturePPage"), 60);
}

bool AppSettings::setFuturePeriodsPerPage(int periods, QString* error) {
    return ini_.setIntValue(kPSet, QStringLiteral("FuturePPage"), periods, error);
}

int AppSettings::sFormat1() const {
    // An absent key reads 0, which lies outside the range the settings dialog shows; the dialog
    // clamps it.
    return ini_.intValue(kPSet, QStringLiteral("SFormat1"), 0);
}

bool AppSettings::setSFormat1(int betsPerLine, QString* error) {
    return ini_.setIntValue(kPSet, QStringLiteral("SFormat1"), betsPerLine, error);
}

QString AppSettings::sFormat2() const {
    // The default is already wrapped in "*", the form that the settings dialog strips.
    return ini_.value(kPSet, QStringLiteral("SFormat2"), QStringLiteral("* , *"));
}

bool AppSettings::setSFormat2(const QString& format, QString* error) {
    return ini_.setValue(kPSet, QStringLiteral("SFormat2"), format, error);
}

QString AppSettings::resultFileType() const {
    return ini_.value(kPSet, QStringLiteral("RFileType"), QStringLiteral("txt"));
}

bool AppSettings::setResultFileType(const QString& type, QString* error) {
    return ini_.setValue(kPSet, QStringLiteral("RFileType"), type, error);
}

int AppSettings::gameType() const {
    // No setter writes CPType; an absent key reads 1.
    return ini_.intValue(kProgram, QStringLiteral("CPType"), 1);
}

bool AppSettings::bundledHistoryDeclined() const {
    return isOn(ini_, kProgram, QStringLiteral("HistoryDeclined"));
}

bool AppSettings::setBundledHistoryDeclined(bool declined, QString* error) {
    return setSwitch(ini_, kProgram, QStringLiteral("HistoryDeclined"), declined, error);
}

QString AppSettings::drawSourceAddress(DrawSource source) const {
    return ini_.value(kDataDown, sourceKey(source), defaultSourceAddress(source));
}

bool AppSettings::setDrawSourceAddress(DrawSource source, const QString& address, QString* error) {
    // Writes the address as given; writeSettingsForm runs addressRefusal before it calls this.
    return ini_.setValue(kDataDown, sourceKey(source), address, error);
}

QString AppSettings::webAddress(WebSite site) const {
    // Any site other than Official reads the Home key.
    return site == WebSite::Official
               ? ini_.value(kWeb, QStringLiteral("Official"), product::kOfficialSite)
               : ini_.value(kWeb, QStringLiteral("Home"), product::kHomePage);
}

} // namespace pentad::app
