/*
 * Works the window's objective controls through a WindowSession and reads back what they then
 * show. The choosers set accuracy and decimal places, SolveFor presses a solve button, and
 * ShowOptimum belongs after it because it reads the result kept from the last solve. SolveFor and
 * ShowOptimum both empty the session's messages before they act, so what they read afterwards
 * comes from their own steps.
 */
#include "support/window_commands.h"

#include "window/main_window.h"
#include "support/window_session.h"
#include "objective_panel/control_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {
const QString kObjectiveError = QStringLiteral("目标函数错误!");
// This caption and the next are compared for equality with recorded messages, so they must match
// the window's texts exactly.
const QString kObjectiveErrorCaption = QStringLiteral("错误提示");
const QString kSegmentCaption = QStringLiteral("提示");
const QString kLineBreak = QStringLiteral("\r\n");

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

/// The report's value: what the caption shows after "Zmin=" or "Zmax=".
QString ValueTextOf(const QString& caption) {
    // "Zmin=3" gives "3"; without an equals sign indexOf returns -1 and the whole caption is kept.
    return caption.mid(caption.indexOf(QLatin1Char('=')) + 1);
}
} // namespace

void ChooseAccuracy(WindowSession& session, int precisionFactor) {
    if (precisionFactor == 1)
        return;
    MainWindow& f = session.form();
    // As a user does it: tick the box (the choices come alive with 0.1 picked), then pick.
    f.accuracyCheck->setChecked(true);
    if (precisionFactor == 100)
        f.accuracyHundredthRadio->setChecked(true);
}

void ChooseDecimalPlaces(WindowSession& session, int places) {
    MainWindow& f = session.form();
    const std::array<QRadioButton*, 5> buttons = {f.decimals0Radio, f.decimals1Radio, f.decimals2Radio,
                                                  f.decimals3Radio, f.decimals4Radio};
    // at() throws for places outside 0..4; a negative number becomes a huge index and throws too.
    buttons.at(static_cast<std::size_t>(places))->setChecked(true);
}

std::optional<QString> SolveFor(WindowSession& session, const QString& objective, bool integer) {
    // OnConfirmObjective stops silently on a blank objective; the window's real command is then
    // disabled. Here that is refused like any objective the set-up rejects.
    if (TrimmedOfControls(objective).isEmpty())
        return kObjectiveError;
    MainWindow& f = session.form();
    session.TakeMessages();
    f.objectiveCheck->setChecked(true);
    f.objectiveEdit->setText(objective);
    QPushButton* solve = integer ? f.solveIntegerButton : f.solveRealButton;
    // A disabled button ignores click(), so without this test the call would return nothing, as
    // though a solve had run.
    if (!solve->isEnabled())
        return kObjectiveError;
    solve->click();
    // Messages under other captions do not count as a refusal, but they are taken from the session
    // all the same.
    for (const auto& message : session.TakeMessages())
        if (message.caption == kObjectiveErrorCaption)
            return message.text;
    return std::nullopt;
}

QString ResultSentence(const WindowSession& session) {
    return session.form().objectiveLineLabel->text();
}

std::vector<std::string> VerdictNotesShown(const WindowSession& session) {
    std::vector<std::string> notes;
    const QString shown = session.form().resultLabel->text();
    // Splitting an empty string yields one empty piece, which would be reported as a blank note.
    if (!shown.isEmpty())
        for (const QString& line : shown.split(u'\n'))
            notes.push_back(line.toStdString());
    return notes;
}

std::optional<OptimumAnswer> ShowOptimum(WindowSession& session, bool maximum) {
    MainWindow& f = session.form();
    QPushButton* command = maximum ? f.maximumButton : f.minimumButton;
    if (!command->isEnabled())
        return std::nullopt;
    session.TakeMessages();
    command->click();

    const Workspace& ws = session.ws();
    OptimumAnswer optimum;
    optimum.caption = Utf8(f.objectiveLineLabel->text());
    optimum.valueText = Utf8(ValueTextOf(f.objectiveLineLabel->text()));
    optimum.pointCaption = Utf8(f.resultLabel->text());
    for (int i = 0; i < f.optimumPointsCombo->count(); ++i)
        optimum.pointItems.push_back(Utf8(f.optimumPointsCombo->itemText(i)));
    // The exact texts, value and face are picked by the same flag as the button, so they describe
    // the optimum just shown.
    const ExactOptimumTexts& exact = maximum ? ws.LastSolve.maximum : ws.LastSolve.minimum;
    optimum.value = maximum ? ws.LastSolve.result.BestMaxValue : ws.LastSolve.result.BestMinValue;
    optimum.exact = exact.value;
    optimum.points = exact.worldPoints;
    optimum.pointsExact = exact.points;
    DescribeFace(optimum, maximum ? ws.LastSolve.exact.maximum : ws.LastSolve.exact.minimum);
    for (const auto& message : session.TakeMessages()) {
        if (message.caption != kSegmentCaption)
            continue;
        const qsizetype lineBreak = message.text.indexOf(kLineBreak);
        // Keeps only what follows the first line break, so "A\r\nB" gives "B"; a text without one
        // is taken whole. A later message with this caption replaces an earlier one.
        optimum.faceSentence =
            Utf8(lineBreak < 0 ? message.text : message.text.mid(lineBreak + kLineBreak.size()));
    }
    // A run of lattice points the list shows in full is named only in the list's hint.
    if (optimum.faceSentence.empty())
        optimum.faceSentence = Utf8(f.optimumPointsCombo->toolTip());
    return optimum;
}
