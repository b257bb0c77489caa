#include "objective_panel/solve_commands.h"

#include "window/dialogs.h"
#include "window/form2.h"
#include "window/workspace.h"
#include "optimise/solve_problem.h"
#include "constraint_panel/constraint_panel.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/optimum_command.h"
#include "optimise/whole_number_rows.h"
#include "plot/constraint_lines.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
bool RowAsksForWholeNumbers(const ConstraintRow& row) {
    return AsksForWholeNumbers(row.text);
}

/// A text that is no objective is refused before either command touches anything: the list,
/// the grid, the button colours and the result shown stay as they were.
bool RefusedObjective(Workspace& ws, bool wholeNumbers) {
    const std::optional<std::string> refusal =
        ObjectiveEntryRefusal(ws.Form2->Edit1->text().toStdString(), wholeNumbers);
    if (!refusal)
        return false;
    ws.dialogs->Message(QString::fromStdString(*refusal), QStringLiteral("错误提示"));
    return true;
}

/// The steps both commands begin with.
void PrepareSolve(Workspace& ws, QPushButton* pressed, QPushButton* other) {
    TForm2& f = *ws.Form2;
    // Only the letters A to Z are lowered; setting the text runs Edit1Change.
    const QString text =
        QString::fromStdString(LowerObjectiveLetters(f.Edit1->text().toStdString()));
    if (text != f.Edit1->text())
        f.Edit1->setText(text);
    SetCaptionColour(pressed, Qt::red);
    SetCaptionColour(other, Qt::black);
    f.ComboBox1->clear();
    f.ComboBox1->hide();
    f.Label3->clear();
}
} // namespace

void BitBtn9Click(Workspace& ws) {
    if (RefusedObjective(ws, ws.PrecisionFactor != 1))
        return;
    PrepareSolve(ws, ws.Form2->BitBtn9, ws.Form2->BitBtn11);
    std::erase_if(ws.ConstraintList, RowAsksForWholeNumbers);
    Button5Click(ws);
    RedrawPlot(ws);
}

void BitBtn11Click(Workspace& ws) {
    if (RefusedObjective(ws, true))
        return;
    TForm2& f = *ws.Form2;
    PrepareSolve(ws, f.BitBtn11, f.BitBtn9);
    if (!f.CheckBox2->isChecked()) {
        f.CheckBox2->setChecked(true);
        CheckBox2Click(ws);
    }
    std::vector<std::string> rows;
    for (const ConstraintRow& row : ws.ConstraintList)
        rows.push_back(row.text);
    if (NeedsWholeNumberRow(rows)) {
        RecordConstraintRow(ws, std::string(kWholeNumbersRow), ws.LineColour);
        SyncConstraintListBox(ws); // no redraw follows, which would show the new row
    }
    Button5Click(ws);
}
