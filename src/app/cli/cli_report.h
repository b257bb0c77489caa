#pragma once
// What lumeqa-cli reports, and its two ways of writing it: the window's own texts, one a
// line, or one JSON object for scripts.

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTextStream;

/// One optimum as the minimum or maximum command reports it.
struct CliOptimum {
    double value = 0;           ///< the whole objective (constant included), unrounded
    QString valueText;          ///< the value as shown, rounded to the decimal places
    QString caption;            ///< "最小值 Zmin=..." or "最大值 Zmax=..."
    QString pointCaption;       ///< "通过点:(...)"
    QStringList pointItems;     ///< the drop-down list: "(x,y)" per point
    std::vector<QPointF> points; ///< world units, unrounded, in the order of the optimum list
    QString segmentSentence;    ///< "其解为连接点...": set when the window shows its dialog
};

struct CliReport {
    bool solved = false;        ///< an objective was given and set up
    QString sentence;           ///< the result sentence, e.g. "有最小值和最大值"
    bool integer = false;       ///< the integer command ran
    int precisionFactor = 1;    ///< 1, 10 or 100
    QStringList constraints;    ///< the constraint list after the run
    std::optional<CliOptimum> minimum;
    std::optional<CliOptimum> maximum;
};

/// The text report. With an objective: the sentence, then for each optimum that exists its
/// caption, its point caption, the point list and, for a whole edge, the segment sentence;
/// the minimum first. Without one: the stored constraints, one a line.
void WriteCliText(const CliReport& report, QTextStream& out);

/// {"result", "mode", "accuracy", "constraints", "minimum", "maximum"} on one line; "result"
/// is null without an objective, a missing optimum is null.
void WriteCliJson(const CliReport& report, QTextStream& out);
