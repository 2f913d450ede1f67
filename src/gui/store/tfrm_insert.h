#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

namespace pentad::store {
class DrawStore;
}

namespace pentad::gui {

// The draw entry dialog: new draws on the insert page (a start period and eight rows), a
// stored draw's digits corrected or the draw removed on the change page. It lives for the whole
// run; every showing rebuilds the page of its mode.
class TfrmInsert : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { Insert = 10, Change = 20 };

    TfrmInsert(pentad::store::DrawStore& store, QWidget* parent);

    // What the menu sets before showing the dialog: the caption and the page of the mode.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }

  Q_SIGNALS:
    // The dialog closed after a save was attempted; periods may have been added (insert mode)
    // or removed, which the period lists follow.
    void drawsChanged(bool periodsChanged);

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    QWidget* buildInsertPage();
    QWidget* buildChangePage();
    void fillChangePeriods();
    void fillRows(const QList<int>& periods);
    void cmbItemNoChange(const QString& text);
    void cmdInOKClick();
    void cmbChange2Change();
    void cmdChOKClick();
    void cmdChDeleteClick();

    pentad::store::DrawStore& store_;
    Mode mode_ = Mode::Insert;
    bool changed_ = false;
    bool periodsRemoved_ = false;
    QStackedWidget* pages_ = nullptr;
    QWidget* pnInsert_ = nullptr;
    QWidget* pnChange_ = nullptr;
    QComboBox* cmbItemNo_ = nullptr;
    QTableWidget* tsGrid1_ = nullptr;
    QComboBox* cmbChange2_ = nullptr;
    QLineEdit* txtChange1_ = nullptr;
    QLineEdit* txtChange2_ = nullptr;
};

} // namespace pentad::gui
