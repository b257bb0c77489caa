#include "model/objective_kind.h"
#include "optimise/panel/objective_entry.h"

#include "app/dialogs.h"
#include "app/form2.h"
#include "app/shape_widget.h"
#include "app/workspace.h"
#include "model/evaluate_expression.h"
#include "model/exact_inequality.h"
#include "model/inequality_parser.h"
#include "model/nearest_double.h"
#include "optimise/optimum_report.h"
#include "optimise/whole_number_rows.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/exact_result.h"
#include "optimise/panel/decimal_places.h"
#include "optimise/panel/objective_line.h"
#include "plot/plot_inputs.h"
#include "optimise/panel/panel_constants.h"
#include "optimise/panel/solve_ready.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

QString ObjectiveLineCaption(const QString& typed) {
    // Only an objective is a line ("z=2x+y" is the line 2x+y = 0, as "2x+y" is); a refused
    // text ("x+y=5") must not read as one.
    const std::string body(ObjectiveBody(typed.toStdString()));
    const bool line = typed.isEmpty() ||
                      ParseExactObjective(LowerObjectiveLetters(body)).status == kParseAccepted;
    return line ? QStringLiteral("直线") + QString::fromStdString(body) + QStringLiteral("= 0")
                : QString();
}

void Edit1Change(Workspace& ws) {
    TForm2& f = *ws.Form2;
    const bool ready = SolveReady(f);
    f.Button5->setEnabled(ready);
    f.BitBtn9->setEnabled(ready);
    f.BitBtn11->setEnabled(ready);
    SetCaptionColour(f.BitBtn9, Qt::black);
    SetCaptionColour(f.BitBtn11, Qt::black);

    f.Labelcx->setText(ObjectiveLineCaption(f.Edit1->text()));
    f.Label3->clear();
    f.ComboBox1->hide();
    f.Button6->setEnabled(false);
    f.Button8->setEnabled(false);
    // The exact result belongs to the objective it was found for.
    ForgetExactResult(ws);

    if (f.CheckBox3) {
        const bool accuracy = f.CheckBox3->isChecked();
        f.RadioButton6->setEnabled(accuracy);
        f.RadioButton7->setEnabled(accuracy);
    }
    // The integer command is offered exactly when the real one is and no accuracy is chosen.
    f.BitBtn11->setEnabled(false);
    if (f.CheckBox3 && f.CheckBox3->isChecked()) {
        RadioButton6Click(ws);
    } else {
        ws.PrecisionFactor = 1;
        f.BitBtn11->setEnabled(ready);
    }
}

void CheckBox1Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    const bool on = f.CheckBox1->isChecked();
    f.Edit1->setEnabled(on);
    Edit1Change(ws);
    if (!on) {
        f.Button6->setEnabled(false);
        f.Button8->setEnabled(false);
        f.Shape1->hide();
    }
    f.Labelcx->setVisible(on);
    RedrawPlot(ws);
}

bool SetUpObjective(Workspace& ws) {
    TForm2& f = *ws.Form2;
    if (ObjectiveHandleShown(ws)) {
        DrawObjectiveLineAt(ws, ws.ObjectiveLevel); // erases the line now on the plot
        PlaceObjectiveHandle(ws, ws.ObjectiveHandleX, ws.ObjectiveHandleY);
    }

    const std::string text = f.Edit1->text().toStdString();
    // Only an affine form with a variable and no relation sign of its own is an objective:
    // "1/x+y" and "x+y=5" are refused, not solved as some other function.
    if (const ParsedObjective kind = ParseObjective(text);
        kind.status == kParseAccepted && kind.kind != ObjectiveKind::Linear) {
        // No line: the handle waits for the minimum or maximum, which draw the level curve.
        ws.ObjectiveText = std::string(ObjectiveBody(text));
        ws.ObjectiveA = ws.ObjectiveB = 0;
        ws.ObjectiveExpression.clear();
        ws.ObjectiveOffset = 0;
        ws.ObjectiveLevel = 0;
        ws.ObjectiveExact = {};
        f.Labelcx->setEnabled(true);
        f.Label3->setEnabled(true);
        f.Shape1->hide();
        return true;
    }
    ExactObjectiveParse parse = ParseExactObjective(text);
    if (parse.status != kParseAccepted) {
        ws.ObjectiveExpression.clear();
        ws.dialogs->Message(QString::fromStdString(ObjectiveRefusalMessage(parse.refusal)),
                            QStringLiteral("错误提示"));
        return false;
    }

    ws.ObjectiveText = std::string(ObjectiveBody(text));
    ws.ObjectiveA = NearestDouble(parse.a);
    ws.ObjectiveB = NearestDouble(parse.b);
    ws.ObjectiveExpression = LinearFormText(ws.ObjectiveA, ws.ObjectiveB);
    // The objective line is "text = 0": its constant stands on the right-hand side.
    ws.ObjectiveOffset = NearestDouble(-parse.constant);
    ws.ObjectiveLevel = ws.ObjectiveOffset;
    ws.ObjectiveRelation = Relation::Equal;
    ws.ObjectiveExact =
        ExactObjective{std::move(parse.a), std::move(parse.b), std::move(parse.constant)};
    f.Labelcx->setEnabled(true);
    f.Label3->setEnabled(f.Labelcx->isEnabled());

    f.Shape1->move(ws.OriginX - kObjectiveHandleRadius, ws.OriginY - kObjectiveHandleRadius);
    ws.ObjectiveHandleX = 0;
    ws.ObjectiveHandleY = 0;

    // Drawing rebuilds the intersection table, which reads ObjectiveLevel as it is now; the
    // level through the handle is stored only afterwards.
    int error = kEvalOk;
    const double level = EvaluateExpression(ws.ObjectiveExpression, error, 0, 0);
    DrawObjectiveLineAt(ws, level);
    ws.ObjectiveLevel = level;
    ws.ObjectiveHandleLastX = 0;
    ws.ObjectiveHandleLastY = 0;

    ShowObjectiveLineTexts(ws, level);
    return true;
}
