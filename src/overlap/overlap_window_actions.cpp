// What the intersection tool's window does: the list of files and texts, dropping, saving,
// and the result that follows them.

#include "overlap/overlap_window.h"

#include "gui/widgets/prompt.h"
#include "gui/widgets/result_save.h"
#include "overlap/bet_list_model.h"
#include "overlap/overlap_model.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>

namespace pentad::overlap {

using gui::Prompt::info;

namespace {

// The local files among dropped addresses.
QStringList localFiles(const QMimeData* mime) {
    // Null MIME data gives an empty list, and only URLs that name local files are kept, so a
    // dragged web address counts as nothing.
    QStringList files;
    if (mime)
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

// All or nothing: every path is read before the list is touched, and each failure adds its reason
// as one line of the message. If one of three files cannot be read, the two good ones are dropped
// too and the list stays as it was.
bool OverlapWindow::addFiles(const QStringList& paths) {
    std::vector<filter::BetList> read;
    QStringList refusals;
    for (const QString& path : paths) {
        QString error;
        if (auto list = filter::readBetList(path, &error))
            read.push_back(std::move(*list));
        else
            refusals << error;
    }
    if (!refusals.isEmpty()) {
        info(this, refusals.join(QLatin1Char('\n')) + QStringLiteral("\n列表未改变。"));
        return false;
    }
    // The whole batch goes in with one append call, in the order the paths were given.
    lists_->append(std::move(read));
    return true;
}

void OverlapWindow::cmdAddFilesClick() {
    const QString file = gui::Prompt::openFileName(
        this, QStringLiteral("添加结果文件"),
        QStringLiteral("结果文件 (*.txt *.rtf);;所有文件 (*)"), paths_.resultDir);
    // A cancelled dialog returns an empty name, and then nothing is added.
    if (!file.isEmpty())
        addFiles({file});
}

void OverlapWindow::cmdAddTextClick() {
    // pastedTexts_ grows only when a paste is accepted, so a rejected paste uses up no number: the
    // first accepted paste is always "粘贴的文本 1".
    const QString name = QStringLiteral("粘贴的文本 %1").arg(pastedTexts_ + 1);
    filter::BetList list = filter::betListOfText(name, txtPaste_->toPlainText().toUtf8());
    if (list.bets.empty()) {
        info(this, QStringLiteral("粘贴的文本中没有投注号码（五位数字），列表未改变。"));
        return;
    }
    ++pastedTexts_;
    lists_->append({std::move(list)});
    // The box is emptied only after a successful append, so rejected text stays in it for editing.
    txtPaste_->clear();
}

void OverlapWindow::cmdRemoveClick() {
    // All selected rows are passed together. The message tells an empty list apart from a list
    // with no selection.
    std::vector<int> rows;
    for (const QModelIndex& selected : lstFiles_->selectionModel()->selectedRows())
        rows.push_back(selected.row());
    if (rows.empty()) {
        info(this, lists_->rowCount() == 0 ? QStringLiteral("列表中还没有文件。")
                                           : QStringLiteral("请先在列表中选中要移除的文件。"));
        return;
    }
    lists_->remove(std::move(rows));
}

// Only the current row moves, whatever else is selected. The selection follows it only when move
// reports success; otherwise it stays where it was.
void OverlapWindow::moveSelected(int step) {
    const QModelIndex current = lstFiles_->currentIndex();
    if (!current.isValid()) {
        info(this, QStringLiteral("请先在列表中选中要移动的文件。"));
        return;
    }
    if (lists_->move(current.row(), step))
        lstFiles_->selectRow(current.row() + step);
}

void OverlapWindow::cmdClearClick() {
    lists_->clear();
}

void OverlapWindow::cmdSaveClick() {
    // The empty list is checked first, so the message names that cause rather than a zero result.
    if (lists_->rowCount() == 0) {
        info(this, QStringLiteral("列表中还没有结果文件，请先添加文件或粘贴号码。"));
        return;
    }
    if (result_->rowCount() == 0) {
        info(this, QStringLiteral("运算结果为 0 注，没有可保存的号码。"));
        return;
    }
    gui::saveBetsAs(this, result_->bets(), txtPeriod_->text(), settings_, paths_.resultDir);
}

void OverlapWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without this accept, no drop is offered over the window unless at least one local file is
    // dragged.
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void OverlapWindow::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    // The drop is accepted even when addFiles then refuses the files; the refusal is shown as a
    // message instead.
    event->acceptProposedAction();
    addFiles(files);
}

// The paste box takes dropped text as any text box does; dropped files go to the list.
bool OverlapWindow::eventFilter(QObject* watched, QEvent* event) {
    // DragEnter, DragMove and Drop events all derive from QDropEvent, which is what makes the cast
    // below valid. Returning false for text lets the paste box handle it as usual. Returning true
    // for files stops the box from inserting their paths as text.
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (!drag && event->type() != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    auto* dropped = static_cast<QDropEvent*>(event);
    if (localFiles(dropped->mimeData()).isEmpty())
        return false;
    if (drag)
        dropped->acceptProposedAction();
    else
        dropEvent(dropped);
    return true;
}

// K runs from 1 to the number of lists; a bet period the files name fills an empty field.
void OverlapWindow::listsChanged() {
    // The maximum stays at least 1, so K keeps a valid range even with no lists. When lists are
    // removed, the spin box lowers a larger K to the new maximum.
    txtAtLeast_->setMaximum(std::max(1, lists_->rowCount()));
    // A period the user typed or that was filled earlier is kept. Only an empty field takes the
    // one derived from the lists.
    if (txtPeriod_->text().isEmpty())
        txtPeriod_->setText(filter::periodOfLists(lists_->lists()));
    recompute();
}

filter::OverlapRule OverlapWindow::rule() const {
    // The cast requires the button group's ids to equal the OverlapMode values.
    return {static_cast<filter::OverlapMode>(modes_->checkedId()), txtAtLeast_->value()};
}

void OverlapWindow::recompute() {
    // The bets of every list, in list order, are combined under the current mode and K, and the
    // model takes the result.
    result_->setNumbers(filter::combineBetLists(filter::betsOfLists(lists_->lists()), rule()));
    labCount_->setText(QString::number(result_->rowCount()));
    // Two per bet, computed in long long: 150 bets show 300.
    labCost_->setText(QString::number(2LL * result_->rowCount()));
}

} // namespace pentad::overlap
