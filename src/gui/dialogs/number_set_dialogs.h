/*
 * Declares three setting dialogs, each pairing a model from core/dialogs with the Qt widgets that
 * show it and handing back the edited field text from edit as an optional string. TfrmDMSet can
 * only be built from its static edit, while TfrmLvChu and TfrmPiPei are constructed once and
 * reused across calls to edit. All three keep their state in a model_ member and route actions
 * through act, which takes a refusal string.
 */
#pragma once

#include "core/dialogs/banker_digits_model.h"
#include "core/dialogs/number_sets_model.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pentad::gui {

class DigitPanel;
class PositionPad;

// TfrmDMSet: the rules of 更多数字; made for one opening.
class TfrmDMSet : public QDialog {
    Q_OBJECT
  public:
    // The constructor is private, so this static call is the only way to get a TfrmDMSet; each
    // call works on a dialog of its own.
    static std::optional<QString> edit(QWidget* parent, const QString& fieldText);

  private:
    TfrmDMSet(QWidget* parent, const QString& fieldText);
    void readInputs();
    void showModel();
    void act(const QString& refusal);

    pentad::dialogs::BankerDigitsModel model_;
    QLineEdit* digits_ = nullptr;
    // Six count boxes, one per array slot; the braces value-initialize every slot to null until
    // construction fills it.
    std::array<QCheckBox*, 6> counts_{};
    QCheckBox* tolerant_ = nullptr;
    QListWidget* list_ = nullptr;
};

// TfrmLvChu: 必出号 and 必杀号; kept for the program's life, so pads and memo keep their
// contents.
class TfrmLvChu : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmLvChu(QWidget* parent);
    // The kind is passed on each call, so one long-lived TfrmLvChu serves every keep/kill variant.
    std::optional<QString> edit(pentad::filter::KeepKillKind kind, const QString& fieldText);

    // Public, unlike the other handlers, so code outside the dialog can call them directly.
    void cmdSelfOpenClick();
    void cmdSelfSaveClick();

  private:
    void showModel();
    void act(const QString& refusal);

    pentad::dialogs::KeepKillModel model_;
    // Five rows of eleven DigitPanel pads, indexed [row][pad]; all start null.
    std::array<std::array<DigitPanel*, 11>, 5> pads_{};
    QGroupBox* combination_ = nullptr;
    QGroupBox* custom_ = nullptr;
    QRadioButton* rdoZuHe_ = nullptr;
    QRadioButton* rdoZDY_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* change_ = nullptr;
};

// TfrmPiPei: the rules of 号码匹配; kept for the program's life.
class TfrmPiPei : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPiPei(QWidget* parent);
    std::optional<QString> edit(const QString& fieldText);

  private:
    void readInputs();
    void showModel();
    void act(const QString& refusal);

    pentad::dialogs::MatchingModel model_;
    // One PositionPad per row, five in all, null until construction.
    std::array<PositionPad*, 5> rows_{};
    std::array<QCheckBox*, 6> counts_{};
    QCheckBox* tolerant_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* change_ = nullptr;
};

} // namespace pentad::gui
