#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace pentad::gui {

// The manual in a window of the program's own, for a desktop without a browser: the pages
// with their pictures and links, 目录, 后退 and 前进. Addresses outside the manual go to the
// desktop.
class TfrmManual : public QWidget {
    Q_OBJECT
  public:
    // `contents`: the manual's first page, where 目录 leads.
    TfrmManual(const QUrl& contents, QWidget* parent);

    void showPage(const QUrl& page);

  private:
    QTextBrowser* txtManual_ = nullptr;
};

} // namespace pentad::gui
