#pragma once
#include "window/answer_view.h"
#include "plot/objective_line.h"
#include "plot/intersections.h"
// A laid-out window with helpers to put constraints and an objective on it directly.

#include "window/shape_widget.h"
#include "model/intersections.h"
#include "support/form_fixture.h"

#include <QLabel>

#include <string>
#include <vector>

class InteractFixture : public WindowFixture {
protected:
    /// Lists the rows and recomputes the crossing points, as drawing them does.
    void SetRows(const std::vector<std::string>& rows) {
        EditProblem(*ws, [&](ProblemFile& problem) {
            problem.rows.clear();
            for (const auto& r : rows) problem.rows.push_back(RowOf(r, 0));
        });
        RecomputeTable();
    }

    void RecomputeTable() { RecomputeIntersections(*ws); }

    /// The objective as a successful solve leaves it: text, linear part and offset, its line
    /// through the origin and the handle shown.
    void SetObjective(const std::string& text, const std::string& expression, double a,
                      double b, double offset) {
        ws->ObjectiveText = text;
        ws->ObjectiveExpression = expression;
        ws->ObjectiveA = a;
        ws->ObjectiveB = b;
        ws->ObjectiveOffset = offset;
        ws->ObjectiveLevel = 0;
        ws->ObjectiveHandleLastX = ws->ObjectiveHandleLastY = 0;
        ASSERT_NE(form->objectiveLineLabel, nullptr);
        ASSERT_NE(form->resultLabel, nullptr);
        EnableValueCaption(*ws, true);
        ShowObjectiveHandle(*ws, true);
    }

    /// Client pixel of a world point.
    QPoint At(double x, double y) const {
        return {ws->Transform.originX + static_cast<int>(x * ws->Transform.pixelsPerUnit),
                ws->Transform.originY - static_cast<int>(y * ws->Transform.pixelsPerUnit)};
    }
};
