/*
 * Writes a finished report as plain lines or as one JSON object, changing nothing in it. The text
 * form branches on whether an objective was solved, while the JSON form has the same keys in
 * either case and puts null where there is nothing to tell.
 */
#include "app/cli/cli_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {
void WriteOptimumText(const CliOptimum& optimum, QTextStream& out) {
    out << optimum.caption << '\n' << optimum.pointCaption << '\n';
    out << optimum.pointItems.join(QLatin1Char(' ')) << '\n';
    if (!optimum.segmentSentence.isEmpty()) out << optimum.segmentSentence << '\n';
}

// The value and points are the unrounded numbers; only "text" carries the rounding shown to the
// user.
QJsonValue OptimumJson(const std::optional<CliOptimum>& optimum) {
    if (!optimum) return QJsonValue::Null;
    QJsonArray points;
    for (const QPointF& p : optimum->points) points.append(QJsonArray{p.x(), p.y()});
    return QJsonObject{{QStringLiteral("value"), optimum->value},
                       {QStringLiteral("text"), optimum->valueText},
                       {QStringLiteral("points"), points}};
}
} // namespace

void WriteCliText(const CliReport& report, QTextStream& out) {
    // Without a solve the optima are not looked at, so the output is the constraint list alone.
    if (!report.solved) {
        for (const QString& row : report.constraints) out << row << '\n';
        return;
    }
    out << report.sentence << '\n';
    if (report.minimum) WriteOptimumText(*report.minimum, out);
    if (report.maximum) WriteOptimumText(*report.maximum, out);
}

// QJsonObject keeps its keys sorted, so the order of the inserts does not set the order in the
// output.
void WriteCliJson(const CliReport& report, QTextStream& out) {
    QJsonObject object;
    object.insert(QStringLiteral("result"),
                  report.solved ? QJsonValue(report.sentence) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("mode"),
                  report.integer ? QStringLiteral("integer") : QStringLiteral("real"));
    object.insert(QStringLiteral("accuracy"), report.precisionFactor);
    object.insert(QStringLiteral("constraints"), QJsonArray::fromStringList(report.constraints));
    object.insert(QStringLiteral("minimum"), OptimumJson(report.minimum));
    object.insert(QStringLiteral("maximum"), OptimumJson(report.maximum));
    out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
}
