/*
 * Turns the command line into one run of the tool and an exit status. The arguments are parsed, a
 * named problem file is merged into the options, and the combination is checked; only then is one
 * path taken: worksheet, polygon rows, batch, or a single problem that is solved, drawn if asked,
 * and reported.
 */
#include "run_cli.h"

#include "batch.h"
#include "cli_options.h"
#include "cli_problem.h"
#include "cli_problem_file.h"
#include "picture_handoff.h"
#include "usable_cores.h"
#include "worksheet_output.h"
#include "optimise/answer_writer.h"
#include "optimise/polygon_rows.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
int RunBatchFrom(const std::string& name, int jobs, std::ostream& out, std::ostream& err) {
    // The batch writes through C's stdout, which may have a buffer apart from that of `out`;
    // flushing first keeps the output in order.
    out.flush();
    if (name == kStandardStream)
        return RunBatch(stdin, stdout, jobs);
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        err << "lumeqa-cli: cannot read " << name << ": " << std::strerror(errno) << '\n';
        return kCliExitBadInput;
    }
    const int status = RunBatch(file, stdout, jobs);
    std::fclose(file);
    return status;
}

// One row a line, as the add command stores them; a refused list is the window's message.
int PrintPolygonRows(const std::string& corners, std::ostream& out, std::ostream& err) {
    const PolygonRows rows = RowsOfPolygon(corners);
    if (rows.error) {
        err << *rows.error << '\n';
        return kCliExitBadInput;
    }
    for (const std::string& row : rows.rows)
        out << row << '\n';
    // The flush comes before the test, since a failed write may show in the stream only then.
    out.flush();
    return out ? kCliExitDone : kCliExitWriteFailed;
}
} // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const std::string& pictureProgram) {
    const CliParse parse = ParseCliArguments(arguments);
    if (parse.helpRequested) {
        out << CliUsage();
        return kCliExitDone;
    }
    // A copy, because the problem file changes the options while `parse` stays constant.
    std::optional<CliOptions> given = parse.options;
    if (given && !given->problemFile.empty() && given->batchFile.empty() && !given->rowsOf) {
        // A file that cannot be used is the same message the window shows, and nothing runs.
        const std::string fileError = ApplyProblemFile(*given);
        if (!fileError.empty()) {
            err << fileError << '\n';
            return kCliExitBadInput;
        }
    }
    std::string error = parse.error;
    // `given` is dereferenced without a test, so the parser must supply options whenever it
    // reports no error.
    if (error.empty())
        error = CheckCliCombination(*given);
    if (!error.empty()) {
        err << "lumeqa-cli: " << error << '\n' << CliUsage();
        return kCliExitBadInput;
    }
    const CliOptions& options = *given;
    if (options.worksheet)
        return WriteWorksheet(options, out, err, pictureProgram);
    if (options.rowsOf)
        return PrintPolygonRows(*options.rowsOf, out, err);
    if (!options.batchFile.empty())
        return RunBatchFrom(options.batchFile, options.jobs.value_or(UsableCores()), out, err);

    const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(options));
    if (!outcome.ok()) {
        err << outcome.FirstError() << '\n';
        return kCliExitBadInput;
    }
    if (!options.exportFile.empty()) {
        // The picture comes before the report, so a failed drawing leaves no answer on `out`.
        // Every failure of the child becomes status 1, even its own 2, because the input has
        // already been solved here.
        const int drawn = RenderPictureWith(pictureProgram, options, err);
        if (drawn != kCliExitDone)
            return kCliExitWriteFailed;
        // Standard output carried the picture: nothing else may follow it.
        if (options.exportFile == kStandardStream)
            return kCliExitDone;
    }
    std::string report;
    if (options.json)
        AppendAnswerJson(report, outcome.answer);
    else
        AppendAnswerText(report, outcome.answer);
    out << report;
    out.flush();
    return out ? kCliExitDone : kCliExitWriteFailed;
}
