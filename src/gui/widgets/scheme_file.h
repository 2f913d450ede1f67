#pragma once

#include "core/filter/filter_state.h"

#include <QString>

#include <optional>

class QWidget;

namespace pentad::gui {

// The file type of filter files in the file dialogs.
inline const QString kFilterFileType = QStringLiteral("过滤文件 (*.sfl)");

// "保存过滤条件": asks for a file in `folder` (".sfl" added to a name without it, a file
// there replaced only when the user agrees) and writes the scheme; the path written, or
// nothing when the user gave up or the write failed (having said why).
std::optional<QString> saveSchemeAs(QWidget* parent, const QString& folder,
                                    const pentad::filter::FilterState& scheme);

} // namespace pentad::gui
