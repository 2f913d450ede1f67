/*
 * Saves a filter result through a save dialog that offers plain text and RTF and starts on the
 * type last saved. It then gives the name an extension, runs the period check and the replace
 * question, writes the file and remembers the layout used. A cancel, a refusal or a write error
 * ends in false, with a message shown for the refusal or the error.
 */
#include "gui/widgets/result_save.h"

#include "core/app/app_settings.h"
#include "core/filter/result_file.h"
#include "gui/widgets/prompt.h"

#include <QDateTime>

namespace pentad::gui {

namespace {

const QString kReportFilter = QStringLiteral("RTF 文件 (*.rtf)");

} // namespace

QString plainResultFilter() {
    return QStringLiteral("文本文件 (*.txt)");
}

bool saveBetsAs(QWidget* parent, const std::vector<int>& bets, const QString& period,
                app::AppSettings& settings, const QString& directory) {
    const QString filters = plainResultFilter() + QStringLiteral(";;") + kReportFilter;
    // Any stored type other than "txt", in any letter case, starts the dialog on the RTF filter.
    QString chosen =
        settings.resultFileType().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0
            ? plainResultFilter()
            : kReportFilter;
    QString path =
        Prompt::saveFileName(parent, QStringLiteral("保存过滤结果"), filters, &chosen, directory);
    if (path.isEmpty())
        return false;
    // The default extension is "txt" whichever filter is chosen; the name alone picks the
    // layout.
    path = Prompt::withExtension(path, QStringLiteral("txt"));
    // A non-empty text from the period check stops the save before the replace question is asked.
    if (const QString refusal = filter::savePeriodRefusal(path, period); !refusal.isEmpty()) {
        Prompt::info(parent, refusal);
        return false;
    }
    if (!Prompt::confirmReplace(parent, path))
        return false;
    QString error;
    if (!filter::saveResultFile(path, bets, period, QDateTime::currentDateTime(), &error)) {
        Prompt::info(parent, error);
        return false;
    }
    // The next save dialog opens on the layout this file was given, judged from its name.
    settings.setResultFileType(filter::usesPlainLayout(path) ? QStringLiteral("txt")
                                                             : QStringLiteral("rtf"));
    return true;
}

} // namespace pentad::gui
