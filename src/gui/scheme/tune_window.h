#pragma once

#include "gui/scheme/scheme_inputs.h"
#include "gui/scheme/scheme_source.h"

#include "core/lab/scheme_tuning.h"

#include <QDialog>
#include <QFutureWatcher>

#include <atomic>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace pentad::gui {

class KnobList;
class PanelContext;
class TableSection;

// 方案优化: the variants of the bet filter's scheme a search finds on the training draws, in a
// worker thread, each backtested over the training span and over the newest draws the search
// never saw. 应用 loads a variant into the bet filter (asking first; 撤销 brings the scheme
// before it back), 保存方案 writes it as a filter file. 取消 stops the search and shows what
// it found.
class TfrmTune : public QDialog {
    Q_OBJECT
  public:
    TfrmTune(PanelContext& context, SchemeSource source, QWidget* parent);
    // Stops a running search and waits for its worker.
    ~TfrmTune() override;

    // Reads the knobs of the bet filter's scheme and the stored draws again.
    void refresh();
    void start();
    void cancel();
    bool running() const { return running_; }
    void applyVariant();
    void undoApply();
    void saveVariant();

  Q_SIGNALS:
    // A run ended: shown or refused.
    void finished();

  private:
    QLayout* buildSpans();
    QLayout* buildAim();
    QLayout* buildChoices();
    void showSpans();
    std::optional<pentad::lab::TuningAim> checkedAim() const;
    void setRunning(bool running);
    void reportSearch(int evaluated, int budget, const QString& best);
    void runEnded();
    // The row of the grid's current line, or nothing after saying to pick one.
    const pentad::lab::TuningRow* chosenRow();

    PanelContext& context_;
    SchemeSource source_;
    QSpinBox* txtTrain_;
    QSpinBox* txtTest_;
    QLabel* labSpans_;
    QRadioButton* rdoTarget_;
    QDoubleSpinBox* txtTarget_;
    QRadioButton* rdoLift_;
    QSpinBox* txtCeiling_;
    QSpinBox* txtBudget_;
    QSpinBox* txtSeed_;
    KnobList* knobs_;
    RunRow run_{};
    QLabel* labSearch_; // the variants evaluated and the best so far
    TableSection* table_;
    QPushButton* cmdApply_;
    QPushButton* cmdUndo_;
    QPushButton* cmdSave_;
    QFutureWatcher<pentad::lab::SchemeTuning> worker_;
    pentad::lab::SchemeTuning shown_;
    std::optional<pentad::filter::FilterState> beforeApply_;
    bool running_ = false;
    std::atomic<bool> cancelled_ = false;
};

} // namespace pentad::gui
