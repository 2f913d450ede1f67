#pragma once

#include "core/filter/filter_state.h"

#include <QWidget>

#include <optional>
#include <vector>

class QListWidget;

namespace pentad::gui {

// The schemes 方案对比 holds side by side: filter files added by the dialog or dropped on the
// list, and the bet filter's own scheme, named "当前方案" and read when a run starts.
class SchemeList : public QWidget {
    Q_OBJECT
  public:
    SchemeList(const QString& filterDir, QWidget* parent);

    // Reads a filter file and lists it under its name; says why when it cannot.
    void addFile(const QString& path);
    void addCurrent();
    int count() const { return static_cast<int>(entries_.size()); }

    struct Scheme {
        QString name;
        pentad::filter::FilterState state;
    };
    // The listed schemes in order, the current scheme as `current` gives it.
    std::vector<Scheme> schemes(const pentad::filter::FilterState& current) const;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // True while another scheme may be listed; says so when not.
    bool hasRoom();
    void add(const QString& name, std::optional<pentad::filter::FilterState> state);
    void chooseFiles();
    void removeChosen();

    struct Entry {
        QString name;
        std::optional<pentad::filter::FilterState> state; // absent: the current scheme
    };
    QString filterDir_;
    std::vector<Entry> entries_;
    QListWidget* list_;
};

} // namespace pentad::gui
