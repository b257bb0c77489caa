/*
 * Records edits of the problem as undo steps that hold the whole problem twice, so no edit needs
 * its own reverse. ChangeProblem edits a copy and pushes a step only if the copy differs; the push
 * runs redo, which first puts the new problem into the document. Until CreateProblemHistory has
 * run, edits go straight to the document.
 */
#include "window/problem_commands.h"

#include "window/workspace.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace {
class ProblemChange final : public QUndoCommand {
  public:
    ProblemChange(ProblemDocument& document, const QString& name, ProblemFile before,
                  ProblemFile after, ChangeKind kind)
        : QUndoCommand(name), document_(document), before_(std::move(before)),
          after_(std::move(after)), kind_(kind) {}

    // Qt tries to merge only commands with equal ids, and -1 rules merging out.
    int id() const override { return kind_ == ChangeKind::ObjectiveTyping ? 1 : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        if (other->id() != id())
            return false;
        // Keeps this step's own before_: typing "x", then "xy", leaves one step from the empty
        // text to "xy".
        after_ = static_cast<const ProblemChange*>(other)->after_;
        setObsolete(after_ == before_); // typed back to where it began
        return true;
    }

    void undo() override { document_.Replace(before_); }
    void redo() override { document_.Replace(after_); }

  private:
    // Held by reference, so the document must outlive the steps.
    ProblemDocument& document_;
    ProblemFile before_, after_;
    ChangeKind kind_;
};
} // namespace

QUndoStack* CreateProblemHistory(Workspace& ws, QObject* owner) {
    ws.History = new QUndoStack(owner);
    return ws.History;
}

void ChangeProblem(Workspace& ws, const QString& name,
                   const std::function<void(ProblemFile&)>& edit, ChangeKind kind) {
    ProblemFile after = ws.Document.problem();
    edit(after);
    after = WithoutViewPosition(std::move(after));
    if (after == ws.Document.problem())
        return;
    if (!ws.History) {
        ws.Document.Replace(std::move(after));
        return;
    }
    // Pushing does the step.
    ws.History->push(new ProblemChange(ws.Document, name, ws.Document.problem(),
                                       std::move(after), kind));
}

void StartProblemHistory(Workspace& ws, const ProblemFile& problem) {
    // Replaced without a push, so the loading itself is no step.
    ws.Document.Replace(problem);
    ResetProblemHistory(ws);
}

void ResetProblemHistory(Workspace& ws) {
    if (!ws.History)
        return;
    ws.History->clear();
    ws.History->setClean();
}
