/*
 * Turns the command-line arguments into the data paths, reporting a bad --home in a warning box.
 */
#include "gui/app/program_home.h"

#include <QApplication>
#include <QMessageBox>

namespace pentad::gui {

std::optional<app::DataPaths> dataPathsOf(QStringList& args) {
    QString optionError;
    const QString homeOption = app::takeHomeOption(args, &optionError);
    if (!optionError.isEmpty()) {
        // The box has no parent because no window exists yet; the empty result makes main exit
        // with code 2.
        QMessageBox::warning(nullptr, QStringLiteral("提示"), optionError);
        return std::nullopt;
    }
    return app::DataPaths(app::resolveDataHome(QApplication::applicationDirPath(), homeOption));
}

} // namespace pentad::gui
