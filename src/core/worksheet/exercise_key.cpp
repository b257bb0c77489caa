/*
 * Turns an exercise into its problem file, its command-line options and the problem to solve, then
 * solves it for the key text. KeyProblem starts from ExerciseProblemFile, so the file and the
 * solved problem share their rows and objective. The options and the problem's steps and region
 * flags both follow AsksRegion, and must change together for the printed key to match.
 */
#include "exercise_key.h"

#include "optimise/answer_writer.h"
#include "optimise/whole_number_rows.h"

namespace {
bool AsksRegion(const Exercise& exercise) {
    return exercise.kind == ExerciseKind::Area || exercise.kind == ExerciseKind::Points;
}
} // namespace

ProblemFile ExerciseProblemFile(const Exercise& exercise) {
    ProblemFile file;
    for (const std::string& row : exercise.rows) file.rows.push_back({row});
    if (exercise.objective) {
        file.objectiveText = *exercise.objective;
        file.objectiveOn = true;
    }
    file.fractions = true;
    // A Points exercise gets the grid whatever its rows say.
    file.grid = !NeedsWholeNumberRow(exercise.rows) || exercise.kind == ExerciseKind::Points;
    return file;
}

std::vector<std::string> KeyArguments(const Exercise& exercise) {
    if (AsksRegion(exercise)) return {"--region"};
    return {"--steps"};
}

Problem KeyProblem(const Exercise& exercise) {
    const ProblemFile file = ExerciseProblemFile(exercise);
    Problem problem;
    for (const ProblemRow& row : file.rows) problem.constraints.push_back(row.text);
    if (file.objectiveOn) problem.objective = file.objectiveText;
    // As the command line reads a file: a row asking for whole numbers is the integer command.
    problem.integer = problem.objective && !NeedsWholeNumberRow(problem.constraints);
    problem.decimalPlaces = file.decimals;
    problem.fractions = file.fractions;
    problem.steps = !AsksRegion(exercise);
    problem.region = AsksRegion(exercise);
    return problem;
}

ExerciseKey KeyOf(const Exercise& exercise) {
    ExerciseKey key;
    key.outcome = SolveProblem(KeyProblem(exercise));
    // After a failed solve the text stays empty, and the caller finds the failure in the outcome.
    if (key.outcome.ok()) AppendAnswerText(key.text, key.outcome.answer);
    return key;
}
