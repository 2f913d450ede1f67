#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace pentad::gui {

// The page of the manual ("filter-dialogs.html#sum") that tells about a window or panel of
// the program, known by its object name; empty when no page does.
QString helpTopic(const QString& objectName);

// The page for a widget: that of the first of it and its parents that has one; empty when
// none has.
QString helpTopicOf(const QWidget* widget);

// F1, wherever the focus is, opens the page of the dialog or panel in front. Inside the main
// window, where no control names a page, `frontPanelPage` says which.
class HelpKey : public QObject {
    Q_OBJECT
  public:
    // `open` shows a page over the window of the widget that had the key.
    using Open = std::function<void(QWidget* from, const QString& page)>;
    HelpKey(std::function<QString()> frontPanelPage, Open open, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<QString()> frontPanelPage_;
    Open open_;
};

} // namespace pentad::gui
