#pragma once

#include <QDialog>

namespace pentad::gui {

// "关于": the product title, version, a word of caution and the maker's links.
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    // The addresses of the two links: the official site and the maker's home page.
    TfrmAbout(const QString& officialSite, const QString& homePage, QWidget* parent);
};

} // namespace pentad::gui
