/*
 * Builds the captions, hints and list items for an optimum and for the objective line. Coordinates
 * are formatted with both display factors because they are in search units, while the objective
 * value is already in world units and is only rounded.
 */
#include "optimise/optimum_report.h"

#include "optimise/result_text.h"

OptimumReport BuildOptimumReport(OptimumKind kind, std::span<const SearchPoint> points,
                                 double value, std::string_view objectiveText, bool latticeMode,
                                 DisplayFactors factors) {
    OptimumReport report;
    // The captions below read points[0], so an empty list returns the default report.
    if (points.empty())
        return report;
    const auto text = [&](double searchCoordinate) {
        return PointText(searchCoordinate, factors.decimalFactor, factors.precisionFactor);
    };
    const std::string valueText = RoundedText(value, factors.decimalFactor);
    report.valueCaption =
        (kind == OptimumKind::Minimum ? "最小值 Zmin=" : "最大值 Zmax=") + valueText;
    report.pointCaption = "通过点:(" + text(points[0].X) + "," + text(points[0].Y) + ")";
    report.handleHint =
        "目标函数" + std::string(objectiveText) + "=" + valueText + "," + report.pointCaption;
    for (const SearchPoint& point : points)
        report.pointItems.push_back(
            PointPairText(point.X, point.Y, factors.decimalFactor, factors.precisionFactor));
    report.showPointList = points.size() > 1;
    // Two tied corners outside lattice mode stand for the whole segment between them; in lattice
    // mode they are just two points. The sentence is also appended to handleHint, which the dialog
    // shows.
    if (!latticeMode && points.size() == 2) {
        report.segmentText = "连接点(" + text(points[0].X) + "," + text(points[0].Y) + ")" +
                             "和点(" + text(points[1].X) + "," + text(points[1].Y) + ")" +
                             "之间线段上的所有点";
        report.handleHint += ",\r\n其解为" + report.segmentText;
        report.showSegmentMessage = true;
    }
    return report;
}

ObjectiveLineTexts ObjectiveLineTextsFor(std::string_view objectiveText, double value,
                                         int decimalFactor) {
    const std::string valueText = RoundedText(value, decimalFactor);
    return {"拖动目标函数" + std::string(objectiveText) + "=" + valueText,
            "直线: " + std::string(objectiveText) + "= " + valueText};
}
