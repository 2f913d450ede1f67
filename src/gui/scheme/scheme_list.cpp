/*
 * Keeps the schemes to compare side by side, each entry pairing a shown name with either a filter
 * state read from a file or no state, which stands for the bet filter's current scheme. entries_
 * and the rows of list_ are kept in step: add appends to both, and removeChosen erases from both
 * at the same row, so row i of the list is always entries_[i]. Files come in through the add
 * dialog or by dropping local files, and each must pass hasRoom before it is read. schemes() turns
 * the stateless entry into the state the caller passes when a run begins.
 */
#include "gui/scheme/scheme_list.h"

#include "core/filter/filter_file.h"
#include "core/lab/scheme_compare.h"
#include "gui/scheme/scheme_inputs.h"
#include "gui/widgets/prompt.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

namespace {

// The caption of the current scheme's entry; that entry is recognised by its missing state, not by
// this text, so a filter file with the same base name stays a separate entry.
const QString kCurrentScheme = QStringLiteral("当前方案");

} // namespace

SchemeList::SchemeList(const QString& filterDir, QWidget* parent)
    : QWidget(parent), filterDir_(filterDir), list_(new QListWidget(this)) {
    list_->setObjectName(QStringLiteral("lstCompareSchemes"));
    // ExtendedSelection lets one press of 移除 take several rows, since removeChosen removes every
    // selected row.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setToolTip(QStringLiteral("可把过滤文件拖到这里。"));
    // Needed for dragEnterEvent and dropEvent below to receive dropped files.
    setAcceptDrops(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = plainButton(QStringLiteral("cmdCompareAdd"), QStringLiteral("添加过滤文件…"), this);
    auto* current =
        plainButton(QStringLiteral("cmdCompareCurrent"), QStringLiteral("加入当前方案"), this);
    auto* remove = plainButton(QStringLiteral("cmdCompareRemove"), QStringLiteral("移除"), this);
    buttons->addWidget(add);
    buttons->addWidget(current);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    row->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &SchemeList::chooseFiles);
    connect(current, &QPushButton::clicked, this, &SchemeList::addCurrent);
    connect(remove, &QPushButton::clicked, this, &SchemeList::removeChosen);
}

bool SchemeList::hasRoom() {
    // With lab::kMostSchemes at, say, 5, adding the fifth scheme still passes (count 4) and the
    // sixth is refused with the prompt.
    if (count() < lab::kMostSchemes)
        return true;
    Prompt::info(this, QStringLiteral("最多对比 %1 个方案。").arg(lab::kMostSchemes));
    return false;
}

void SchemeList::add(const QString& name, std::optional<filter::FilterState> state) {
    // Appending to entries_ and the list together keeps their rows aligned, which removeChosen
    // relies on to erase by row.
    entries_.push_back({name, std::move(state)});
    list_->addItem(name);
}

void SchemeList::addFile(const QString& path) {
    // The room is checked before the file is opened, so a full list refuses without reading
    // anything.
    if (!hasRoom())
        return;
    filter::FilterState state = filter::defaultFilterState();
    QString error;
    QStringList ignored;
    // On failure nothing is listed and the error is shown; lines the file held but that were not
    // used are collected in ignored and reported only after the scheme is listed.
    if (!filter::openFilterFile(path, state, &error, &ignored)) {
        Prompt::info(this, error);
        return;
    }
    // completeBaseName drops only the last suffix, so "a.b.sfl" is listed as "a.b".
    add(QFileInfo(path).completeBaseName(), std::move(state));
    if (!ignored.isEmpty())
        Prompt::info(this, filter::ignoredLinesText(ignored));
}

void SchemeList::addCurrent() {
    // An entry without a state is the current scheme, so at most one is ever listed; because of
    // the && order, hasRoom (and its prompt) is only reached when none is listed yet, and a
    // repeated press does nothing.
    const bool listed =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.state; });
    if (!listed && hasRoom())
        add(kCurrentScheme, std::nullopt);
}

void SchemeList::chooseFiles() {
    const QString path = Prompt::openFileName(this, QStringLiteral("添加过滤条件"),
                                              QStringLiteral("过滤文件 (*.sfl)"), filterDir_);
    // An empty path is taken as no file chosen.
    if (!path.isEmpty())
        addFile(path);
}

void SchemeList::removeChosen() {
    // Walking from the last row down keeps the rows still to visit at their indices after removals
    // shift later rows up; with rows 1 and 3 selected, row 3 goes first and row 1 is still row 1.
    for (int row = list_->count() - 1; row >= 0; --row)
        if (list_->item(row)->isSelected()) {
            // takeItem hands the item over without deleting it, so it is deleted here.
            delete list_->takeItem(row);
            entries_.erase(entries_.begin() + row);
        }
}

std::vector<SchemeList::Scheme> SchemeList::schemes(const filter::FilterState& current) const {
    std::vector<Scheme> out;
    // The stateless entry takes a copy of `current`; file entries give their own stored state; the
    // order is the list's.
    for (const Entry& e : entries_)
        out.push_back({e.name, e.state ? *e.state : current});
    return out;
}

void SchemeList::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; whether they are local files is checked on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void SchemeList::dropEvent(QDropEvent* event) {
    // Non-local URLs are skipped; each local file goes through addFile on its own, so each one
    // that is unreadable or past the limit gets its own prompt.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            addFile(url.toLocalFile());
    event->acceptProposedAction();
}

} // namespace pentad::gui
