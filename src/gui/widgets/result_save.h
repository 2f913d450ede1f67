#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace pentad::app {
class AppSettings;
}

namespace pentad::gui {

// The filter of the dialog that opens a result file.
QString plainResultFilter();

// 保存投注: asks for the file, offering first the layout the settings (RFileType) name,
// confirms replacing one, writes the bets in the layout the name chooses (the report headed
// by `period`) and remembers that layout. False when nothing was written; a failure has been
// told.
bool saveBetsAs(QWidget* parent, const std::vector<int>& bets, const QString& period,
                app::AppSettings& settings, const QString& directory);

} // namespace pentad::gui
