/*
 * Sends every open request through a replaceable opener: while one is set it takes the call,
 * otherwise the desktop services open the address.
 */
#include "gui/widgets/desktop_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace pentad::gui {

namespace {
DesktopOpener& replacement() {
    static DesktopOpener opener;
    return opener;
}
} // namespace

bool openOnDesktop(const QUrl& url) {
    if (replacement())
        return replacement()(url);
    return QDesktopServices::openUrl(url);
}

void setDesktopOpener(DesktopOpener opener) {
    replacement() = std::move(opener);
}

} // namespace pentad::gui
