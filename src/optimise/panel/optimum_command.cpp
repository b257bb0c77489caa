#include "optimise/panel/optimum_command.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/exact_result.h"
#include "optimise/panel/objective_entry.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

OptimumResult SearchWorkspaceOptimum(const Workspace& ws) {
    std::vector<IntersectionForSearch> table;
    table.reserve(ws.Intersections.points.size());
    for (const IntersectionPoint& p : ws.Intersections.points)
        table.push_back({p.X, p.Y, p.lineCrossing});
    const OptimumProblem problem{ws.ParsedConstraints,
                                 Objective{ws.ObjectiveA, ws.ObjectiveB, ws.ObjectiveOffset},
                                 ws.LatticeMode};
    return SearchOptimum(problem, table);
}

void Button5Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    ws.MaxPoints.clear();
    ws.MinPoints.clear();
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);

    const bool wholeNumbersAsked =
        std::any_of(ws.ConstraintList.begin(), ws.ConstraintList.end(),
                    [](const ConstraintRow& row) { return AsksForWholeNumbers(row.text); });
    ws.LatticeMode = LatticeModeFor(wholeNumbersAsked, 1);
    if (TrimmedOfControls(f.Edit1->text()).isEmpty()) return;
    // An accuracy of 0.1 or 0.01 is a search over tenths or hundredths.
    if (ws.PrecisionFactor != 1) ws.LatticeMode = true;

    ForgetExactResult(ws);
    if (!SetUpObjective(ws)) return;

    OptimumResult result = SearchWorkspaceOptimum(ws);
    ws.HasMaximum = result.HasMaximum;
    ws.HasMinimum = result.HasMinimum;
    ws.BestMaxValue = result.BestMaxValue;
    ws.BestMinValue = result.BestMinValue;
    ws.MaxPoints = std::move(result.MaxPoints);
    ws.MinPoints = std::move(result.MinPoints);
    StoreExactResult(ws);

    f.Button8->setEnabled(ws.HasMaximum);
    f.Button6->setEnabled(ws.HasMinimum);
    f.Labelcx->setText(ToQ(std::string(ResultSentence(ws.HasMinimum, ws.HasMaximum))));
    if (!ws.HasMinimum && !ws.HasMaximum) f.Label3->setEnabled(false);
}
