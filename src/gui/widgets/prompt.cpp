/*
 * Shows the program's message boxes and file dialogs, or answers them from one process-wide Script
 * record once script mode is on. Each function checks the enabled flag first. In script mode,
 * messages go to a list that takeMessages empties, confirm pops a queue of booleans, and both file
 * dialogs pop one shared queue of names. The shown code has no way to switch script mode back off.
 */
#include "gui/widgets/prompt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QQueue>

namespace pentad::gui {

namespace {

struct Script {
    bool enabled = false;
    QStringList messages;
    QQueue<bool> answers;
    QQueue<QString> fileNames;
};

Script& scriptState() {
    static Script s;
    return s;
}

// The folder a file dialog opens in, made when missing; empty (Qt's choice) when it cannot be.
QString startFolder(const QString& directory) {
    // An empty directory, or one mkpath cannot create, gives an empty string, and the dialog then
    // picks its own start.
    return !directory.isEmpty() && QDir().mkpath(directory) ? directory : QString();
}

QString nextScriptedFileName() {
    // An empty queue gives an empty name, the same result as a cancelled dialog.
    return scriptState().fileNames.isEmpty() ? QString() : scriptState().fileNames.dequeue();
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    if (scriptState().enabled) {
        // Only the text is recorded, not the icon, so info and warn look alike in script mode.
        scriptState().messages << text;
        return;
    }
    QMessageBox box(icon, QStringLiteral("提示"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

namespace Prompt {

void info(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Question, text);
}

void warn(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, text);
}

bool confirm(QWidget* parent, const QString& text) {
    if (scriptState().enabled) {
        scriptState().messages << text;
        // An empty answer queue counts as OK.
        return scriptState().answers.isEmpty() || scriptState().answers.dequeue();
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                     const QString& directory) {
    if (scriptState().enabled)
        return nextScriptedFileName();
    return QFileDialog::getOpenFileName(parent, title, startFolder(directory), filter);
}

QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                     QString* selectedFilter, const QString& directory) {
    if (scriptState().enabled)
        return nextScriptedFileName();
    // The dialog's own overwrite question is off; confirmReplace asks it instead, after
    // withExtension has given the final name.
    return QFileDialog::getSaveFileName(parent, title, startFolder(directory), filter,
                                        selectedFilter, QFileDialog::DontConfirmOverwrite);
}

QString withExtension(const QString& path, const QString& extension) {
    // "report" becomes "report.txt", while "report.rtf" is left as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + extension : path;
}

bool confirmReplace(QWidget* parent, const QString& path) {
    // Asks only when a file is already there. In script mode that question goes through confirm
    // and so takes a queued answer.
    return !QFileInfo::exists(path) ||
           confirm(parent, QStringLiteral("该文件已经存在，是否替换该文件？"));
}

namespace script {
void enable() {
    scriptState().enabled = true;
}
QStringList takeMessages() {
    // Hands back the recorded messages and leaves the list empty for the next check.
    return std::exchange(scriptState().messages, {});
}
void queueAnswer(bool ok) {
    scriptState().answers.enqueue(ok);
}
void queueFileName(const QString& path) {
    scriptState().fileNames.enqueue(path);
}
} // namespace script

} // namespace Prompt

} // namespace pentad::gui
