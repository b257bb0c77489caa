#pragma once
// The problem a user works on: rows and their colours, the objective and its switch, the
// accuracy, decimal places, fractions, grid, the print and whole-point switches and the
// notes with their font and colour. It is the ProblemFile without the view, which belongs to
// the window that shows it (where the origin lies and how large a unit is are not undone).
//
// Nothing changes it but Replace. Each Replace that changes it tells every listener once,
// with the problem as it was, so that views follow one change in one step however much of
// the problem it touched.

#include "model/problem_file.h"

#include <functional>
#include <vector>

class ProblemDocument {
  public:
    /// Told after each change, with the problem before it.
    using Listener = std::function<void(const ProblemFile& before)>;

    const ProblemFile& problem() const { return problem_; }

    /// Makes `next` the problem (its view part left out); listeners hear of it once when it
    /// differs from the problem before.
    void Replace(ProblemFile next);

    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

  private:
    ProblemFile problem_;
    std::vector<Listener> listeners_;
};

/// `problem` without where the view stands: what the document holds of a file.
ProblemFile WithoutViewPosition(ProblemFile problem);
