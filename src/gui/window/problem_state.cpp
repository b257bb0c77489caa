#include "window/problem_state.h"

#include "window/form2.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/view_controls.h"
#include "optimise/decimal_settings.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/kept_answer.h"
#include "objective_panel/objective_entry.h"
#include "objective_panel/result_numbers.h"
#include "plot/constraint_lines.h"
#include "colour.h"
#include "plot/intersections.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>

namespace {
std::array<QRadioButton*, 5> PlaceButtons(const TForm2& f) {
    return {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5};
}

int PlacesOf(int decimalFactor) {
    int places = 0;
    for (int f = decimalFactor; f >= 10; f /= 10)
        ++places;
    return places;
}

/// Places and accuracy set as stored, without the handlers that move one with the other.
void ApplyDecimalsAndAccuracy(Workspace& ws, int places, int precisionFactor) {
    TForm2& f = *ws.Form2;
    const auto placeButtons = PlaceButtons(f);
    for (std::size_t i = 0; i < placeButtons.size(); ++i) {
        const QSignalBlocker block(placeButtons[i]);
        placeButtons[i]->setChecked(static_cast<int>(i) == places);
    }
    const bool accuracy = precisionFactor != 1;
    {
        const QSignalBlocker b3(f.CheckBox3), b6(f.RadioButton6), b7(f.RadioButton7);
        f.CheckBox3->setChecked(accuracy);
        if (precisionFactor == PrecisionFactorFor(Accuracy::Hundredths))
            f.RadioButton7->setChecked(true);
        else
            f.RadioButton6->setChecked(true);
        f.RadioButton6->setEnabled(accuracy);
        f.RadioButton7->setEnabled(accuracy);
    }
    ws.DecimalFactor = DecimalFactorForPlaces(places);
    ws.PrecisionFactor = precisionFactor;
    // Results found under other settings no longer hold; the integer search has no lattice.
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);
    if (accuracy)
        f.BitBtn11->setEnabled(false);
}

void ApplyObjective(Workspace& ws, const ProblemFile& problem, bool hasRows) {
    TForm2& f = *ws.Form2;
    {
        const QSignalBlocker blockText(f.Edit1), blockCheck(f.CheckBox1), block3(f.CheckBox3);
        f.Edit1->setText(QString::fromStdString(problem.objectiveText));
        f.CheckBox1->setChecked(problem.objectiveOn && hasRows);
        // The accuracy is set afterwards; meanwhile the handler must not redraw for it.
        f.CheckBox3->setChecked(false);
    }
    // The objective area follows the check box as a click on it would make it follow.
    CheckBox1Click(ws);
}

void ApplyListCommands(Workspace& ws, bool hasRows) {
    TForm2& f = *ws.Form2;
    f.Button1->setEnabled(hasRows);
    f.Button2->setEnabled(hasRows);
    f.Button4->setEnabled(hasRows);
    f.CheckBox1->setEnabled(hasRows);
    f.ListBox1->clearSelection();
}

void ApplyNotes(Workspace& ws, const std::vector<ProblemNote>& notes) {
    ws.TextNotes.clear();
    for (const ProblemNote& note : notes)
        ws.TextNotes.push_back({note.x, note.y, note.text, note.unit});
    if (notes.empty())
        return;
    // The window writes every note in one font and colour: the note font of FontLabel.
    QLabel& label = *ws.Form2->FontLabel;
    QFont font = label.font();
    if (!notes.front().font.empty() && font.fromString(QString::fromStdString(notes.front().font)))
        label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(QString::fromStdString(notes.front().colour)));
    label.setPalette(palette);
}

void ApplyView(Workspace& ws, const ProblemView& view) {
    TForm2& f = *ws.Form2;
    switch (view.unit) {
    case 10:
        ToolButton2Click(ws);
        break;
    case 100:
        ToolButton3Click(ws);
        break;
    case 1000:
        ToolButton4Click(ws);
        break;
    case 10000:
        ToolButton6Click(ws);
        break;
    default:
        ToolButton1Click(ws);
        break;
    }
    ws.PixelsPerUnit = view.pixelsPerUnit.value_or(ws.RestorePixelsPerUnit / ws.AxisUnit);
    ws.OriginX = view.originX.value_or(f.Width() / 2);
    ws.OriginY = view.originY.value_or(f.Height() / 2);
    PlaceOriginHandle(ws);
}
} // namespace

ProblemFile CaptureProblem(const Workspace& ws) {
    ProblemFile problem = CaptureUndoableProblem(ws);
    problem.view.unit = ws.AxisUnit;
    problem.view.pixelsPerUnit = ws.PixelsPerUnit;
    problem.view.originX = ws.OriginX;
    problem.view.originY = ws.OriginY;
    return problem;
}

ProblemFile CaptureUndoableProblem(const Workspace& ws) {
    const TForm2& f = *ws.Form2;
    ProblemFile problem;
    for (const ConstraintRow& row : ws.ConstraintList)
        problem.rows.push_back({row.text, ColourFromValue(row.colour).name().toStdString()});
    problem.objectiveText = f.Edit1->text().toStdString();
    problem.objectiveOn = f.CheckBox1->isChecked();
    problem.precisionFactor = ws.PrecisionFactor;
    problem.decimals = PlacesOf(ws.DecimalFactor);
    problem.grid = ws.GridVisible;
    problem.fractions = ws.FractionsShown;
    const std::string font = f.FontLabel->font().toString().toStdString();
    const std::string colour =
        f.FontLabel->palette().color(QPalette::WindowText).name().toStdString();
    for (const TextNote& note : ws.TextNotes)
        problem.notes.push_back({note.Text, note.X, note.Y, note.Unit, font, colour});
    return problem;
}

void ApplyProblem(Workspace& ws, const ProblemFile& problem, bool withView) {
    TForm2& f = *ws.Form2;
    const AnswerDisplay answerShown = AnswerDisplay::Capture(ws);
    // The rows go in last, as one batch: the handlers run below redraw an empty list, and
    // the single redraw at the end draws every row once (and fills in its segment ends).
    ws.ConstraintList.clear();
    ClearIntersections(ws);
    const bool hasRows = !problem.rows.empty();
    ApplyListCommands(ws, hasRows);
    {
        const QSignalBlocker block(f.CheckBox2);
        f.CheckBox2->setChecked(problem.grid);
    }
    ws.GridVisible = problem.grid;
    ApplyNotes(ws, problem.notes);
    if (withView)
        ApplyView(ws, problem.view);
    ApplyObjective(ws, problem, hasRows);
    ApplyDecimalsAndAccuracy(ws, problem.decimals, problem.precisionFactor);
    {
        const QSignalBlocker block(f.CheckBox4);
        f.CheckBox4->setChecked(problem.fractions);
    }
    if (ws.FractionsShown != problem.fractions)
        CheckBox4Click(ws); // the result shown is written again

    ws.ConstraintList.reserve(problem.rows.size());
    for (const ProblemRow& row : problem.rows)
        ws.ConstraintList.push_back(
            {row.text, ValueFromColour(QColor(QString::fromStdString(row.colour)))});
    UnifyRepeatedRowColours(ws);
    // Setting the controls above cleared the answer; it is shown again when the problem put
    // back is the one it answers, and retired otherwise.
    if (AnswerIsCurrent(ws)) {
        answerShown.Restore(ws);
        UpdateCornerTableCommand(ws);
    } else {
        RetireAnswerIfStaleWithoutRedraw(ws);
    }
    RedrawPlot(ws);
}
