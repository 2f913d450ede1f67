/*
 * Maps object names to manual pages and turns F1 into a request for a page. helpTopic looks a name
 * up in a fixed table. helpTopicOf climbs from a widget through its parents to the first one the
 * table knows. HelpKey, installed as an event filter, takes a plain F1 press on a widget, asks
 * helpTopicOf for that widget's page, falls back to frontPanelPage_ when none is found, and passes
 * the widget and page to open_.
 */
#include "gui/app/help_topics.h"

#include <QKeyEvent>
#include <QWidget>

#include <map>

namespace pentad::gui {

QString helpTopic(const QString& objectName) {
    // clang-format off
    static const std::map<QString, QString> topics = {
        {QStringLiteral("panelGridData"), QStringLiteral("basic.html")},
        {QStringLiteral("panelAd"), QStringLiteral("advanced.html")},
        {QStringLiteral("panelGraphData"), QStringLiteral("statistics.html")},
        {QStringLiteral("panelFuture"), QStringLiteral("trend.html")},
        {QStringLiteral("panelMiss"), QStringLiteral("omission.html")},
        {QStringLiteral("panelSelect"), QStringLiteral("filter.html")},
        {QStringLiteral("panelCX"), QStringLiteral("query.html")},
        {QStringLiteral("panelCool"), QStringLiteral("cold.html")},
        {QStringLiteral("TfrmAbout"), QStringLiteral("index.html")},
        {QStringLiteral("TfrmSet"), QStringLiteral("tools.html#settings")},
        {QStringLiteral("TfrmTouZi"), QStringLiteral("tools.html#calculator")},
        {QStringLiteral("TfrmInsert"), QStringLiteral("draws.html#entry")},
        {QStringLiteral("TfrmDataDown"), QStringLiteral("draws.html#download")},
        {QStringLiteral("TfrmSteps"), QStringLiteral("scheme.html#steps")},
        {QStringLiteral("TfrmBacktest"), QStringLiteral("scheme.html#backtest")},
        {QStringLiteral("TfrmPrize"), QStringLiteral("scheme.html#prize")},
        {QStringLiteral("TfrmCompare"), QStringLiteral("scheme.html#compare")},
        {QStringLiteral("TfrmTune"), QStringLiteral("scheme.html#tune")},
        {QStringLiteral("TfrmSum"), QStringLiteral("filter-dialogs.html#sum")},
        {QStringLiteral("TfrmJO"), QStringLiteral("filter-dialogs.html#type")},
        {QStringLiteral("TfrmWX"), QStringLiteral("filter-dialogs.html#values")},
        {QStringLiteral("TfrmADSum"), QStringLiteral("filter-dialogs.html#digit-sum")},
        {QStringLiteral("TfrmSDZX"), QStringLiteral("filter-dialogs.html#group-form")},
        {QStringLiteral("Tfrm012"), QStringLiteral("filter-dialogs.html#pattern-product")},
        {QStringLiteral("TfrmMWC"), QStringLiteral("filter-dialogs.html#two-position")},
        {QStringLiteral("TfrmDMSet"), QStringLiteral("filter-dialogs.html#banker")},
        {QStringLiteral("TfrmLvChu"), QStringLiteral("filter-dialogs.html#keep-kill")},
        {QStringLiteral("TfrmPiPei"), QStringLiteral("filter-dialogs.html#matching")},
        {QStringLiteral("TfrmLvP3"), QStringLiteral("filter-dialogs.html#front-three")},
        {QStringLiteral("TfrmTSH"), QStringLiteral("filter-dialogs.html#remainder")},
    };
    // clang-format on
    const auto topic = topics.find(objectName);
    // A name that is not in the table gives an empty string.
    return topic == topics.end() ? QString() : topic->second;
}

QString helpTopicOf(const QWidget* widget) {
    // For example, a spin box inside a TfrmSum dialog has no entry of its own; the walk reaches
    // the dialog and returns "filter-dialogs.html#sum". Widgets with empty names are passed over,
    // and the walk ends where parentWidget is null.
    for (; widget; widget = widget->parentWidget())
        if (QString page = helpTopic(widget->objectName()); !page.isEmpty())
            return page;
    return {};
}

HelpKey::HelpKey(std::function<QString()> frontPanelPage, Open open, QObject* parent)
    : QObject(parent), frontPanelPage_(std::move(frontPanelPage)), open_(std::move(open)) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Because the modifiers must be exactly none, Shift+F1 or Ctrl+F1 and objects that are not
    // widgets pass through to normal handling.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    // Holding F1 repeats the press; only the first press opens a page, but the repeats are still
    // consumed by the return below.
    if (!key->isAutoRepeat()) {
        auto* from = static_cast<QWidget*>(watched);
        const QString page = helpTopicOf(from);
        // frontPanelPage_ is called only when no widget in the parent chain names a page.
        open_(from, page.isEmpty() ? frontPanelPage_() : page);
    }
    return true;
}

} // namespace pentad::gui
