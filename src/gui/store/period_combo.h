#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace pentad::gui {

// A list of thousands of periods: it opens as a list of a sensible height with a scroll
// bar, and digits typed while it has the focus jump to the period they name: the first one
// that starts with them ("2013" → 2013001), else the newest one holding them ("045" → the
// newest year's 045th draw).
class PeriodCombo : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int kVisiblePeriods = 20;

    explicit PeriodCombo(QWidget* parent);

    // The row the typed digits name, -1 for none.
    int rowNamedBy(const QString& typed) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString typed_;
    QElapsedTimer sinceLastKey_;
};

} // namespace pentad::gui
