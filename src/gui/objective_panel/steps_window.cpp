#include "objective_panel/steps_window.h"

#include "window/main_window.h"
#include "window/workspace.h"
#include "objective_panel/control_helpers.h"
#include "objective_panel/corner_table_window.h"
#include "objective_panel/optimum_command.h"
#include "optimise/steps_for_rows.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 460;

class StepsForm : public QWidget {
  public:
    StepsForm(Workspace& ws, QWidget* parent) : QWidget(parent, Qt::Tool) {
        setWindowTitle(QStringLiteral("解题步骤"));
        resize(kWindowWidth, kWindowHeight);
        parts.text = new QPlainTextEdit(this);
        parts.text->setReadOnly(true);
        parts.copy = new QPushButton(QStringLiteral("复制"), this);
        parts.copy->setToolTip(QStringLiteral("把解题步骤作为文本复制到剪贴板"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(parts.copy);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(parts.text, 1);
        layout->addLayout(buttons);
        Workspace* w = &ws;
        connect(parts.copy, &QPushButton::clicked, this, [w] { CopySteps(*w); });
    }

    StepsParts parts;
};

StepsForm* CornerTableWindowOf(const Workspace& ws) {
    return ws.Window ? dynamic_cast<StepsForm*>(ws.Window->StepsForm) : nullptr;
}

/// The steps of the last solve as one text, a line each.
QString CurrentSteps(const Workspace& ws) {
    std::vector<std::string> stored;
    for (const auto& row : ws.ConstraintList)
        stored.push_back(row.text);
    QStringList lines;
    for (const std::string& line :
         StepsForStoredRows(stored, ws.ObjectiveText, ws.PrecisionFactor, WorkspaceWindow(ws)))
        lines << ToQ(line);
    return lines.join(u'\n');
}
} // namespace

void UpdateStepsCommand(Workspace& ws) {
    const bool available = CornerTableAvailable(ws);
    SetEnabledIfPresent(ws.Window->stepsButton, available);
    if (ws.Window->stepsAction)
        ws.Window->stepsAction->setEnabled(available);
    if (StepsForm* form = CornerTableWindowOf(ws); form && !available)
        form->hide();
}

void OnStepsClicked(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    MainWindow& f = *ws.Window;
    if (!f.StepsForm)
        f.StepsForm = new StepsForm(ws, &f);
    RefreshSteps(ws);
    f.StepsForm->show();
    f.StepsForm->raise();
}

void RefreshSteps(Workspace& ws) {
    StepsForm* form = CornerTableWindowOf(ws);
    if (form && CornerTableAvailable(ws))
        form->parts.text->setPlainText(CurrentSteps(ws));
}

void CopySteps(Workspace& ws) {
    if (!CornerTableAvailable(ws))
        return;
    QGuiApplication::clipboard()->setText(CurrentSteps(ws) + u'\n');
}

StepsParts StepsPartsOf(const Workspace& ws) {
    const StepsForm* form = CornerTableWindowOf(ws);
    return form ? form->parts : StepsParts{};
}
