#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace pentad::gui {

// The splash window: opaque for 15 ticks of 40 ms, then fading by 4 of 255 per tick, hidden
// after the 75th tick. Without its picture it draws a plain panel with the same texts. Its
// owner keeps it to the end of the run: the fade only hides it.
class TfrmFlash : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmFlash(const QString& picturePath);

    // Starts the fade (the tick counter at 0). The first tick brings the splash above the
    // windows shown since.
    void startFade();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void timInitTimer();
    void finish();

    QPixmap picture_;
    QTimer timInit_;
    int ticks_ = 0;
    int opacity_ = 255;
};

} // namespace pentad::gui
