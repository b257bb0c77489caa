#include "cli_problem_file.h"

#include "model/problem_file.h"
#include "optimise/whole_number_rows.h"

#include <vector>

std::string ApplyProblemFile(CliOptions& options) {
    const ProblemFileRead read = LoadProblemFile(options.problemFile);
    if (!read.ok()) return read.error;
    const ProblemFile& file = *read.file;

    std::vector<std::string> rows;
    rows.reserve(file.rows.size() + options.constraints.size());
    for (const ProblemRow& row : file.rows) rows.push_back(row.text);
    // The window asks for whole numbers through a row; here that is the integer command,
    // which the window offers only while no accuracy is chosen.
    const bool wholeNumbers = !NeedsWholeNumberRow(rows);
    rows.insert(rows.end(), options.constraints.begin(), options.constraints.end());
    options.constraints = std::move(rows);

    if (!options.accuracyGiven) options.precisionFactor = file.precisionFactor;
    if (!options.decimalPlaces) options.decimalPlaces = file.decimals;
    if (file.fractions) options.fractions = true; // "分数" ticked in the window
    // The slider's value, unless the command line asks for the parameter's values.
    if (!options.parameter && options.when.empty()) options.parameter = file.parameter;

    if (!options.objectiveGiven && file.objectiveOn) options.objective = file.objectiveText;
    if (!options.integerGiven)
        options.integer = wholeNumbers && options.precisionFactor == 1 && options.objective;
    return {};
}
