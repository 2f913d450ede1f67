#pragma once

#include "core/lab/tuning_space.h"

#include <QTreeWidget>

#include <vector>

namespace pentad::gui {

// The knobs of a scheme, each with the setting the scheme has and a tick: ticked, the search
// turns it. Tolerances and the vote start ticked, a condition's values unticked.
class KnobList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit KnobList(QWidget* parent);

    // Lists the knobs of the space; a knob listed before (the same kind and name) keeps its
    // tick.
    void setKnobs(const pentad::lab::TuningSpace& space);
    // The ticks in the order of the space's knobs.
    std::vector<bool> choice() const;
};

} // namespace pentad::gui
