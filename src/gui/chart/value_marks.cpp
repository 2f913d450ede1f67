#include "gui/chart/value_marks.h"

#include "gui/chart/chart_series.h"

#include <QFontMetricsF>

#include <algorithm>
#include <optional>

namespace pentad::gui {

namespace {

// Pixels between a mark and what it stands on: a bar's top, or a line's point with its marker;
// and between a mark and a line it keeps clear of.
constexpr double kAboveBar = 1;
constexpr double kAbovePoint = 5;
constexpr double kClearOfLine = 2;
// Pixels between a mark and a bar it stands beside.
constexpr double kBesideBar = 1;
// Pixels kept free between two marks side by side.
constexpr double kBetweenMarks = 2;

// What marks keep clear of, as the plot shows it: every bar, and the lines that carry no marks
// of their own (an expected count, a ceiling), each as its points.
struct Obstacles {
    std::vector<QRectF> bars;
    std::vector<std::vector<QPointF>> lines;
};

Obstacles obstaclesOf(const std::vector<chart::Series>& series, const PlotScale& scale) {
    Obstacles obstacles;
    for (const chart::Series& s : series) {
        if (s.kind == chart::SeriesKind::Bar) {
            for (const chart::Point& point : s.points) {
                const BarSpan span = barSpan(s, point);
                obstacles.bars.push_back(QRectF(scale.position(span.left, std::max(point.y, 0.0)),
                                                scale.position(span.right, std::min(point.y, 0.0)))
                                             .normalized());
            }
        } else if (!s.valueMarks && s.points.size() > 1) {
            std::vector<QPointF>& line = obstacles.lines.emplace_back();
            for (const chart::Point& point : s.points)
                line.push_back(scale.position(point.x, point.y));
        }
    }
    return obstacles;
}

// How far up (`top`) and down (`bottom`) a line reaches between `left` and `right`.
struct Reach {
    double top = 0;
    double bottom = 0;
};

std::optional<Reach> lineReach(const std::vector<QPointF>& line, double left, double right) {
    std::optional<Reach> reach;
    const auto take = [&reach](double y) {
        reach = reach ? Reach{std::min(reach->top, y), std::max(reach->bottom, y)} : Reach{y, y};
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1];
        const QPointF b = line[i];
        if (a.x() == b.x()) {
            if (a.x() >= left && a.x() <= right) {
                take(a.y());
                take(b.y());
            }
            continue;
        }
        const double from = std::max(left, std::min(a.x(), b.x()));
        const double to = std::min(right, std::max(a.x(), b.x()));
        if (from > to)
            continue;
        for (double x : {from, to})
            take(a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    }
    return reach;
}

// How high a mark `height` tall standing from `left` to `right` must stand: its foot no lower
// than `foot`, above every bar under it, and clear of every line crossing it.
double footAmong(double left, double right, double foot, double height,
                 const Obstacles& obstacles) {
    for (const QRectF& box : obstacles.bars)
        if (box.left() < right && box.right() > left)
            foot = std::min(foot, box.top() - kAboveBar);
    // Rising above one line may bring the mark into another: go on until none crosses it.
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const std::vector<QPointF>& line : obstacles.lines) {
            const auto reach = lineReach(line, left, right);
            if (reach && reach->top - kClearOfLine < foot &&
                reach->bottom + kClearOfLine > foot - height) {
                foot = reach->top - kClearOfLine;
                lifted = true;
            }
        }
    }
    return foot;
}

// A mark waiting for its place: where it would stand, and how high its point stands.
struct Candidate {
    ValueMark mark;
    double pointHeight = 0; // pixels above the plot's bottom
};

// Where a mark `width` wide may stand over a bar from `left` to `right`: centred, at either
// edge, or ending where another bar begins (or beginning where one ends), as long as its
// middle stays over its own bar. Centred comes first.
std::vector<double> centresOverBar(double left, double right, double centre, double width,
                                   const std::vector<QRectF>& bars) {
    const double half = width / 2;
    std::vector<double> centres{centre, left + kBesideBar + half, right - kBesideBar - half};
    for (const QRectF& box : bars)
        centres.insert(centres.end(),
                       {box.left() - kBesideBar - half, box.right() + kBesideBar + half});
    std::erase_if(centres, [&](double c) { return c < left || c > right; });
    return centres;
}

// The box of one mark: over its point, its foot above the point, above every bar under its
// width and clear of the lines, inside the plot. A bar's mark goes where it stands lowest of
// centresOverBar; nothing when even there it would be lifted more than half as high again as
// it is above its point, where it would seem to belong to another.
std::optional<QRectF> markBox(const chart::Series& series, const chart::Point& point, QSizeF size,
                              const Obstacles& obstacles, const PlotScale& scale) {
    const bool bar = series.kind == chart::SeriesKind::Bar;
    const BarSpan span = barSpan(series, point);
    const QPointF at = scale.position(span.centre, point.y);
    const double ownFoot = at.y() - (bar ? kAboveBar : kAbovePoint);
    const double half = size.width() / 2;
    const std::vector<double> centres =
        bar ? centresOverBar(scale.position(span.left, 0).x(), scale.position(span.right, 0).x(),
                             at.x(), size.width(), obstacles.bars)
            : std::vector<double>{at.x()};
    double bestFoot = -1e300;
    double bestCentre = at.x();
    for (double centre : centres) {
        const double foot =
            footAmong(centre - half, centre + half, ownFoot, size.height(), obstacles);
        if (foot > bestFoot) {
            bestFoot = foot;
            bestCentre = centre;
        }
    }
    if (ownFoot - bestFoot > 1.5 * size.height())
        return std::nullopt;
    const double foot = std::max(bestFoot, scale.plot.top() + size.height());
    return QRectF(QPointF(bestCentre - half, foot - size.height()), size);
}

} // namespace

QString valueText(double y) {
    return QString::number(y, 'g', 6);
}

QPointF PlotScale::position(double x, double y) const {
    const double across = (x - xMin) / std::max(xMax - xMin, 1e-12);
    const double up = (y - yMin) / std::max(yMax - yMin, 1e-12);
    return {plot.left() + across * plot.width(), plot.bottom() - up * plot.height()};
}

std::vector<ValueMark> layOutValueMarks(const std::vector<chart::Series>& series,
                                        const PlotScale& scale, const QFontMetricsF& metrics) {
    const Obstacles obstacles = obstaclesOf(series, scale);
    std::vector<Candidate> candidates;
    for (const chart::Series& s : series) {
        if (!s.valueMarks)
            continue;
        for (const chart::Point& point : s.points) {
            if (point.x < scale.xMin || point.x > scale.xMax)
                continue;
            QString text = valueText(point.y);
            const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
            if (const auto box = markBox(s, point, size, obstacles, scale))
                candidates.push_back({{std::move(text), *box},
                                      scale.plot.bottom() - scale.position(point.x, point.y).y()});
        }
    }
    // The higher points first, of equal ones the right first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.pointHeight != b.pointHeight)
                             return a.pointHeight > b.pointHeight;
                         return a.mark.box.center().x() > b.mark.box.center().x();
                     });
    std::vector<ValueMark> placed;
    for (Candidate& candidate : candidates) {
        const QRectF room = candidate.mark.box.adjusted(-kBetweenMarks, 0, kBetweenMarks, 0);
        if (std::none_of(placed.begin(), placed.end(),
                         [&room](const ValueMark& other) { return room.intersects(other.box); }))
            placed.push_back(std::move(candidate.mark));
    }
    return placed;
}

} // namespace pentad::gui
