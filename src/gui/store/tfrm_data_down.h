#pragma once

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;

namespace pentad::app {
class AppSettings;
}
namespace pentad::store {
class DrawStore;
}
namespace pentad::net {
class DrawDownload;
struct DownloadOutcome;
} // namespace pentad::net

namespace pentad::gui {

// The download dialog: fetches the draws after the newest stored period from a download
// service or the text feed, stores them and tells of a newer program version. The window
// stays live while it waits; "取消" ends a running download.
class TfrmDataDown : public QDialog {
    Q_OBJECT
  public:
    TfrmDataDown(pentad::store::DrawStore& store, const pentad::app::AppSettings& settings,
                 QWidget* parent);
    ~TfrmDataDown() override;

    // Seconds the download may take before it gives up.
    static constexpr int kTimeLimitTicks = 16;

    void cmdOKClick();
    // One second of the time-out watch (the timer Timer1 ticks it).
    void Timer1Timer();

  protected:
    void done(int result) override;

  private:
    void downloadFinished(const pentad::net::DownloadOutcome& outcome);
    void backToIdle();

    const pentad::app::AppSettings& settings_;
    pentad::net::DrawDownload* download_;
    QComboBox* cmbDownHost_;
    QLabel* labStatus_;
    QLabel* labVersion_;
    QTimer Timer1_;
    int ticks_ = 0;
};

} // namespace pentad::gui
