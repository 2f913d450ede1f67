#pragma once

#include "core/app/app_settings.h"
#include "core/app/data_home.h"
#include "core/filter/bet_overlap.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace pentad::overlap {

class BetListModel;
class OverlapModel;

// 交集运算: combines the bets of result files (and pasted texts) by 交集, 并集, 差集 or
// 至少出现 K 次, shows the numbers with in how many lists each stands, and saves them as a
// result file. The result follows every change of the list and the operation.
class OverlapWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OverlapWindow(const app::DataPaths& paths, QWidget* parent = nullptr);

    // Reads the files and appends them, or, when one cannot be used, tells why and appends
    // none. True when they were appended.
    bool addFiles(const QStringList& paths);

    void cmdAddFilesClick();
    void cmdAddTextClick();
    void cmdRemoveClick();
    void cmdClearClick();
    void cmdSaveClick();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildLists();
    QWidget* buildOperation();
    QWidget* buildResult();
    void moveSelected(int step);
    void listsChanged();
    filter::OverlapRule rule() const;
    void recompute();

    app::DataPaths paths_;
    app::AppSettings settings_;
    int pastedTexts_ = 0;

    BetListModel* lists_ = nullptr;
    OverlapModel* result_ = nullptr;
    QTableView* lstFiles_ = nullptr;
    QPlainTextEdit* txtPaste_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QSpinBox* txtAtLeast_ = nullptr;
    QTableView* tsResult_ = nullptr;
    QLabel* labCount_ = nullptr;
    QLabel* labCost_ = nullptr;
    QLineEdit* txtPeriod_ = nullptr;
};

} // namespace pentad::overlap
