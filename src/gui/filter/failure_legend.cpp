/*
 * Builds the key to the result grid's shades: a 容错 label followed by ten equally stretched
 * swatches for the failure counts 1 to 10. Each swatch takes ResultModel's shade for its count as
 * its background and textOn for its text color, so the key matches the grid's coloring.
 */
#include "gui/filter/failure_legend.h"

#include "gui/filter/result_model.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pentad::gui {

QWidget* failureLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("failureLegend"));
    legend->setToolTip(QStringLiteral("号码底色表示容错次数"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(new QLabel(QStringLiteral("容错"), legend));
    // Counts start at 1, so a count of 0 gets no swatch.
    for (int failures = 1; failures <= 10; ++failures) {
        auto* swatch = new QLabel(QString::number(failures), legend);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; }")
                .arg(ResultModel::shade(failures).name(), ResultModel::textOn(failures).name()));
        row->addWidget(swatch, 1);
    }
    return legend;
}

} // namespace pentad::gui
