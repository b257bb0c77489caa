#include "window/problem_history.h"

#include "window/workspace.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <string>
#include <utility>

namespace {
class ProblemHistory final : public QUndoStack {
  public:
    ProblemHistory(QObject* owner, ProblemHistorySteps lent)
        : QUndoStack(owner), steps(std::move(lent)) {}
    const ProblemHistorySteps steps;
    /// A change is being recorded or an undo step applied: changes made meanwhile belong to
    /// that one step.
    bool busy = false;
    /// The objective's text and switch as last recorded. Their controls report a change only
    /// after they show the new value, so the value before it must be kept here.
    std::string objectiveText;
    bool objectiveOn = false;

    void Remember(const ProblemFile& state) {
        objectiveText = state.objectiveText;
        objectiveOn = state.objectiveOn;
    }
};

ProblemHistory& HistoryOf(const Workspace& ws) {
    return static_cast<ProblemHistory&>(*ws.History);
}

/// Sets the history's busy flag for as long as it lives.
class BusyScope {
  public:
    explicit BusyScope(QUndoStack* history) : history_(static_cast<ProblemHistory&>(*history)) {
        history_.busy = true;
    }
    ~BusyScope() { history_.busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    ProblemHistory& history_;
};

class ProblemChange final : public QUndoCommand {
  public:
    ProblemChange(Workspace& ws, ProblemFile before, ProblemFile after, ChangeKind kind)
        : ws_(ws), before_(std::move(before)), after_(std::move(after)), kind_(kind) {}

    int id() const override { return kind_ == ChangeKind::ObjectiveTyping ? 1 : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        if (other->id() != id())
            return false;
        after_ = static_cast<const ProblemChange*>(other)->after_;
        setObsolete(after_ == before_); // typed back to where it began
        return true;
    }

    void undo() override { Apply(before_); }

    void redo() override {
        // The change has already been made when the step is pushed.
        if (std::exchange(applied_, false))
            return;
        Apply(after_);
    }

  private:
    void Apply(const ProblemFile& state) {
        const BusyScope busy(ws_.History);
        HistoryOf(ws_).steps.apply(ws_, state);
        HistoryOf(ws_).Remember(state);
    }

    Workspace& ws_;
    ProblemFile before_, after_;
    ChangeKind kind_;
    bool applied_ = true;
};
} // namespace

QUndoStack* CreateProblemHistory(Workspace& ws, QObject* owner, ProblemHistorySteps steps) {
    auto* history = new ProblemHistory(owner, std::move(steps));
    ws.History = history;
    history->Remember(history->steps.capture(ws));
    return history;
}

void RecordChange(Workspace& ws, const std::function<void()>& change, ChangeKind kind) {
    // Without a history (a window still being built) there is nothing to record.
    if (!ws.History || HistoryOf(ws).busy) {
        change();
        return;
    }
    ProblemHistory& history = HistoryOf(ws);
    ProblemFile before = history.steps.capture(ws);
    before.objectiveText = history.objectiveText;
    before.objectiveOn = history.objectiveOn;
    {
        const BusyScope busy(ws.History);
        change();
    }
    // Whatever the change was, an answer of another problem must not stay on screen.
    history.steps.afterChange(ws);
    ProblemFile after = history.steps.capture(ws);
    history.Remember(after);
    if (after == before)
        return;
    ws.History->push(new ProblemChange(ws, std::move(before), std::move(after), kind));
}

void ResetProblemHistory(Workspace& ws) {
    if (!ws.History)
        return;
    HistoryOf(ws).Remember(HistoryOf(ws).steps.capture(ws));
    ws.History->clear();
    ws.History->setClean();
}
