#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace pentad::app {
class AppSettings;
}

namespace pentad::gui {

// The settings dialog: whether the filter settings are saved at exit, the addresses of the
// draw sources, and the two hidden format values of saved bet files, kept and written back. It
// reads the settings file once, when it is made; 取 消 keeps what was changed in the controls for
// the next showing.
class TfrmSet : public QDialog {
    Q_OBJECT
  public:
    TfrmSet(pentad::app::AppSettings& settings, QWidget* parent);

    void cmdOK2Click();

  Q_SIGNALS:
    // The settings were stored; the view in front follows them.
    void saved();

  private:
    pentad::app::AppSettings& settings_;
    QCheckBox* chkSaveGL_;
    QSpinBox* txtSFormat1_;
    QLineEdit* txtSFormat2_;
    std::array<QLineEdit*, 3> sourceFields_{}; // txtServer1, txtServer2, txtTextFeed

    QWidget* makeAddressGroup(QWidget* parent);
};

} // namespace pentad::gui
