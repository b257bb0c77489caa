/*
 * Turns numbers found by a search into finished display strings. BuildOptimumReport rounds the
 * doubles first and lets an exact fraction replace that text only when fractions are wanted and an
 * exact optimum was passed. The value and point 1 form the captions and the hint; the description
 * of the face is chosen afterwards, because it decides whether the hint grows by a sentence and
 * whether the list ends with a count. ObjectiveLineTextsFor has only a double to work with, so it
 * shows rounded decimals.
 */
#include "optimise/optimum_report.h"

#include "optimise/fraction_text.h"
#include "optimise/optimum_face_text.h"
#include "optimise/result_text.h"

OptimumReport BuildOptimumReport(OptimumKind kind, std::span<const SearchPoint> points,
                                 double value, std::string_view objectiveText, bool latticeMode,
                                 DisplayFactors factors, const ExactOptimum* exact) {
    OptimumReport report;
    // The captions below read the first item, so without points the report goes back with its
    // default, empty texts.
    if (points.empty())
        return report;
    const bool fractions = factors.fractions && exact;
    const auto coordinate = [&](double search, const mpq_class* world) {
        const std::string decimal =
            PointText(search, factors.decimalFactor, factors.precisionFactor);
        return fractions && world ? FractionOr(*world, decimal) : decimal;
    };
    const auto pair = [&](const SearchPoint& point) {
        // The index comes from the address, so pair must be given an element of points itself,
        // never a copy. It selects the exact point at the same position; beyond the end of that
        // list the decimal text is used.
        const auto index = static_cast<std::size_t>(&point - points.data());
        const ExactPoint* world =
            fractions && index < exact->points.size() ? &exact->points[index] : nullptr;
        return JoinTexts({"(", coordinate(point.X, world ? &world->x : nullptr), ",",
                          coordinate(point.Y, world ? &world->y : nullptr), ")"});
    };
    const std::string decimalValue = RoundedText(value, factors.decimalFactor);
    const std::string valueText = fractions ? FractionOr(exact->value, decimalValue) : decimalValue;
    report.valueCaption =
        JoinTexts({kind == OptimumKind::Minimum ? "最小值 Zmin=" : "最大值 Zmax=", valueText});
    report.pointItems.reserve(points.size() + 1);
    for (const SearchPoint& point : points)
        report.pointItems.push_back(pair(point));
    report.pointCaption = JoinTexts({"通过点:", report.pointItems.front()});
    report.handleHint =
        JoinTexts({"目标函数", objectiveText, "=", valueText, ",", report.pointCaption});
    report.showPointList = points.size() > 1;
    const bool knownFace = exact && exact->exists;
    if (knownFace) {
        const DisplayFactors display{factors.decimalFactor, factors.precisionFactor, fractions};
        report.faceText = FaceText(*exact, display);
        report.faceSentence = FaceSentence(*exact, display);
        // Every tie is said with its count, even one the list shows in full; a longer run
        // also ends its list with the count.
        const std::optional<mpz_class>& count = exact->run.count;
        report.showFaceMessage = !report.faceText.empty();
        // A run without a count gets no closing item. With three points passed and a count of
        // 25001, a fourth item "…（共25001个）" follows, so pointItems can be one longer than points.
        if (exact->face == OptimumFace::Lattice && count && *count > points.size()) {
            report.pointItems.push_back(MorePointsItem(*count));
            report.showPointList = true;
        }
    } else if (!latticeMode && points.size() == 2) {
        report.faceText =
            JoinTexts({"连接点", pair(points[0]), "和点", pair(points[1]), "之间线段上的所有点"});
        report.faceSentence = JoinTexts({"其解为", report.faceText});
        report.showFaceMessage = true;
    }
    if (report.showFaceMessage)
        report.handleHint += JoinTexts({",\r\n", report.faceSentence});
    return report;
}

std::string MorePointsItem(const mpz_class& count) {
    return JoinTexts({"…（共", count.get_str(), "个）"});
}

ObjectiveLineTexts ObjectiveLineTextsFor(std::string_view objectiveText, double value,
                                         int decimalFactor) {
    const std::string valueText = RoundedText(value, decimalFactor);
    return {JoinTexts({"拖动目标函数", objectiveText, "=", valueText}),
            JoinTexts({"直线: ", objectiveText, "= ", valueText})};
}
