/*
 * Flattens a chart into comma-separated lines and hands them to the program's line writer; field,
 * number and colourText format each kind of field.
 */
#include "core/chart/chart_csv.h"

#include "core/text/line_file.h"

namespace pentad::chart {

namespace {

QString field(const QString& text) {
    // Only text holding a comma or a quote is quoted: a"b,c becomes "a""b,c".
    if (!text.contains(u',') && !text.contains(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Seven significant digits: all that the single-precision averages hold.
QString number(double value) {
    return QString::number(value, 'g', 7);
}

QString colourText(Rgb colour) {
    // Six zero-padded, upper-case hex digits: 0x8000 becomes #008000.
    return u'#' + QStringLiteral("%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QStringList chartCsvLines(const Chart& chart) {
    QStringList lines = {QStringLiteral("series,title,x,y,label,colour")};
    // The first field is the series index s rather than its title, so series with equal titles
    // stay apart.
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const Series& series = chart.series[s];
        for (const Point& point : series.points) {
            const QStringList fields = {
                QString::number(s), field(series.title),
                number(point.x),    number(point.y),
                field(point.label), colourText(point.colour.value_or(series.colour))};
            lines << fields.join(u',');
        }
    }
    return lines;
}

bool saveChartCsv(const Chart& chart, const QString& path, QString* error) {
    return text::writeGbkLines(path, chartCsvLines(chart), error);
}

} // namespace pentad::chart
