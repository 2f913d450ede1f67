#pragma once

#include "gui/scheme/scheme_source.h"

#include <QDialog>

class QLabel;

namespace pentad::gui {

class TableSection;

// 条件统计: every enabled vote unit of the scheme in the bet filter, in evaluation order, with
// what it rejects alone, what it removes in turn and what is left; the pads, 必出号, 必杀号,
// 根据结果 and the vote are rows of their own. "刷新" reads the scheme again.
class TfrmSteps : public QDialog {
    Q_OBJECT
  public:
    TfrmSteps(SchemeSource source, QWidget* parent);

    // Counts the scheme as the filter holds it now; a scheme the run would refuse leaves the
    // table as it was and says why.
    void refresh();

  private:
    SchemeSource source_;
    QLabel* labResults_;
    TableSection* steps_;
};

} // namespace pentad::gui
