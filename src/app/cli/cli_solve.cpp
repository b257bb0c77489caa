/*
 * Drives the form's own controls to solve a problem and reads the answers back from its labels,
 * list and workspace. Accuracy is chosen first, then SolveFor enters the objective and clicks the
 * solve command, and ShowOptimum clicks the minimum or maximum command. Dialog messages are
 * collected by the session, which is emptied before each click so that what is read afterwards
 * belongs to that click.
 */
#include "app/cli/cli_solve.h"

#include "app/cli/cli_session.h"
#include "app/form2.h"
#include "model/evaluate_expression.h"
#include "optimise/panel/control_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {
const QString kObjectiveError = QStringLiteral("目标函数错误!");
const QString kObjectiveErrorCaption = QStringLiteral("错误提示");
const QString kSegmentCaption = QStringLiteral("Information");
const QString kLineBreak = QStringLiteral("\r\n");

/// The report's value: what the caption shows after "Zmin=" or "Zmax=".
QString ValueTextOf(const QString& caption) {
    // "Zmin=3" gives "3". Without "=" the index is -1, so the whole caption is returned.
    return caption.mid(caption.indexOf(QLatin1Char('=')) + 1);
}
} // namespace

void ChooseAccuracy(CliSession& session, int precisionFactor) {
    if (precisionFactor == 1) return;
    TForm2& f = session.form();
    // As a user does it: tick the box (the choices come alive with 0.1 picked), then pick.
    f.CheckBox3->setChecked(true);
    if (precisionFactor == 100) f.RadioButton7->setChecked(true);
}

void ChooseDecimalPlaces(CliSession& session, int places) {
    TForm2& f = session.form();
    const std::array<QRadioButton*, 5> buttons = {f.RadioButton1, f.RadioButton2, f.RadioButton3,
                                                  f.RadioButton4, f.RadioButton5};
    // The index is the number of places, 0 to 4; at() throws for a value outside that range.
    buttons.at(static_cast<std::size_t>(places))->setChecked(true);
}

std::optional<QString> SolveFor(CliSession& session, const QString& objective, bool integer) {
    // Button5Click stops silently on a blank objective; the window's real command is then
    // disabled. Here that is refused like any objective the set-up rejects.
    if (TrimmedOfControls(objective).isEmpty()) return kObjectiveError;
    TForm2& f = session.form();
    session.TakeMessages();
    f.CheckBox1->setChecked(true);
    f.Edit1->setText(objective);
    QPushButton* solve = integer ? f.BitBtn11 : f.BitBtn9;
    // Clicking a disabled button does nothing and leaves no message, so without this test a
    // rejected objective would pass as solved.
    if (!solve->isEnabled()) return kObjectiveError;
    solve->click();
    for (const auto& message : session.TakeMessages())
        if (message.caption == kObjectiveErrorCaption) return message.text;
    return std::nullopt;
}

// ShowOptimum's click puts the optimum's caption in this same label, so the sentence has to be
// read before it.
QString ResultSentence(const CliSession& session) { return session.form().Labelcx->text(); }

std::optional<CliOptimum> ShowOptimum(CliSession& session, bool maximum) {
    TForm2& f = session.form();
    QPushButton* command = maximum ? f.Button8 : f.Button6;
    // A disabled command means that this optimum does not exist, which the report shows as
    // missing.
    if (!command->isEnabled()) return std::nullopt;
    session.TakeMessages();
    command->click();

    const Workspace& ws = session.ws();
    CliOptimum optimum;
    optimum.caption = f.Labelcx->text();
    optimum.valueText = ValueTextOf(optimum.caption);
    optimum.pointCaption = f.Label3->text();
    for (int i = 0; i < f.ComboBox1->count(); ++i)
        optimum.pointItems.append(f.ComboBox1->itemText(i));
    // Stored coordinates are scaled by the precision factor: at factor 10, a stored 20 is 2 in
    // world units.
    for (const SearchPoint& p : maximum ? ws.MaxPoints : ws.MinPoints)
        optimum.points.emplace_back(p.X / ws.PrecisionFactor, p.Y / ws.PrecisionFactor);
    // The first point stands for all, since the objective is equal at every optimal point. With no
    // points the value stays 0.
    if (!optimum.points.empty()) {
        int error = kEvalOk;
        const QPointF first = optimum.points.front();
        optimum.value = EvaluateExpression(ws.ObjectiveExpression, error, first.x(), first.y()) -
                        ws.ObjectiveOffset;
    }
    for (const auto& message : session.TakeMessages()) {
        if (message.caption != kSegmentCaption) continue;
        const qsizetype lineBreak = message.text.indexOf(kLineBreak);
        // Keeps what follows the first line break, or the whole text when there is none.
        optimum.segmentSentence =
            lineBreak < 0 ? message.text : message.text.mid(lineBreak + kLineBreak.size());
    }
    return optimum;
}
