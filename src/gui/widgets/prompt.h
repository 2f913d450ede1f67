#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace pentad::gui {

// The program's modal boxes and file dialogs. Messages are titled "提示" with a question-mark
// icon. Tests switch on the script mode: nothing is shown, messages are recorded, and
// answers and file names come from queues (OK and "no file" when a queue is empty).
namespace Prompt {

void info(QWidget* parent, const QString& text);
// A fault outside the program's own data (a missing program file): the warning icon.
void warn(QWidget* parent, const QString& text);
bool confirm(QWidget* parent, const QString& text); // OK = true, Cancel = false

// The dialogs open in `directory` (made when missing), or where the last one was left.
QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                     const QString& directory = QString());
// `selectedFilter` (optional) names the filter shown first and returns the one chosen.
QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                     QString* selectedFilter = nullptr, const QString& directory = QString());
// The chosen name with the extension ("csv") appended when it has none.
QString withExtension(const QString& path, const QString& extension);
// True when the file does not exist yet or the user agrees to replace it.
bool confirmReplace(QWidget* parent, const QString& path);

namespace script {
void enable();
QStringList takeMessages();
void queueAnswer(bool ok);
void queueFileName(const QString& path);
} // namespace script

} // namespace Prompt

} // namespace pentad::gui
