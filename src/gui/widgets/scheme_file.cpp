/*
 * Asks for a filter file path, gives it the ".sfl" extension, confirms any replacement and writes
 * the scheme; the path comes back only after a write that succeeded.
 */
#include "gui/widgets/scheme_file.h"

#include "core/filter/filter_file.h"
#include "gui/widgets/prompt.h"

namespace pentad::gui {

std::optional<QString> saveSchemeAs(QWidget* parent, const QString& folder,
                                    const filter::FilterState& scheme) {
    QString path = Prompt::saveFileName(parent, QStringLiteral("保存过滤条件"), kFilterFileType,
                                        nullptr, folder);
    if (path.isEmpty())
        return std::nullopt;
    // The extension is settled before the replace check, so the check looks at the file that will
    // actually be written.
    path = Prompt::withExtension(path, QStringLiteral("sfl"));
    if (!Prompt::confirmReplace(parent, path))
        return std::nullopt;
    QString error;
    // The write's reason is shown here, so callers can treat a failed write like a cancelled
    // dialog.
    if (!filter::saveFilterFile(path, scheme, &error)) {
        Prompt::info(parent, error);
        return std::nullopt;
    }
    return path;
}

} // namespace pentad::gui
