#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QMenu;
class QStackedLayout;

namespace pentad::gui {

// The middle panel of the status bar: the range text, and over it for a while a hint, the
// status tip of a toolbar button or menu item or a panel's message. The panels beside it
// (the game and the date) never give way to a hint.
class StatusHints : public QWidget {
    Q_OBJECT
  public:
    // `range` is the label of the range text; the panel takes it in.
    StatusHints(QLabel* range, QWidget* parent);

    // Shows the hint for `ms` milliseconds (0: until the next one); an empty hint shows the
    // range text again.
    void showHint(const QString& text, int ms = 0);
    // A status tip still shown gives way to the range text when the pointer leaves `area`
    // or when a menu closes: a tip belongs to what is under the pointer.
    void clearTipsLeaving(QWidget* area);
    void clearTipOnClosing(QMenu* menu);

  protected:
    // Takes the status tips that reach the watched window, and the pointer leaving an area.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QStackedLayout* stack_;
    QLabel* range_;
    QLabel* hint_;
    QTimer expiry_;
    bool tipShown_ = false; // the hint in front is a status tip, not a panel's message

    void clearTip();
};

} // namespace pentad::gui
