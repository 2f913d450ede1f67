#pragma once

class QCoreApplication;

namespace pentad::gui {

// Loads Qt's own texts in Chinese (context menus "撤销" "粘贴", dialog buttons "确定" "取消"),
// whatever the system's language; from a translations folder beside the program, else from
// Qt's. False when no translation was found; the texts stay in English then.
bool installChineseQtTexts(QCoreApplication& app);

// Qt formats dates, sizes and numbers the Chinese way (zh_CN), whatever the system's
// language: the default locale, and the system locale that the file dialogs read for their
// dates and sizes. Runs before the application object is made.
void useChineseFormats();

} // namespace pentad::gui
