/*
 * Turns command-line arguments into CliOptions and back, and checks which options go together.
 * ParseCliArguments walks the arguments once and hands each value to ApplyValue, which checks it
 * on its own; the first error ends the walk. CheckCliCombination then looks at the whole:
 * worksheet, polygon rows and batch are settled first and return early, and the remaining rules
 * are for a single problem. CliArgumentsFor writes a single problem's settings as arguments again,
 * and the worksheet and polygon checks compare such lists to find options that do not belong.
 * Errors travel as texts, and an empty text means there was none.
 */
#include "cli_options.h"

#include "model/stated_answer.h"
#include "optimise/parametric_objective.h"
#include "model/parameter_condition.h"
#include "optimise/parametric_rows.h"
#include "optimise/whole_number_rows.h"

#include <array>
#include <charconv>

namespace {
// A name listed here needs its own branch in ApplyValue, because a name without one is stored
// there as the objective. The number in the type has to match the list.
constexpr std::array<std::string_view, 20> kOptionsWithValue = {
    "--accuracy", "--decimals", "--export", "--format", "--size",    "--show",  "-z",
    "--batch",    "--jobs",     "--file",   "--param",  "--check",   "--rows-of",
    "--worksheet", "--out",     "--seed",   "--kinds",  "--level",   "--plots", "--when"};

bool TakesValue(std::string_view name) {
    for (std::string_view option : kOptionsWithValue)
        if (option == name)
            return true;
    return false;
}

std::optional<int> WholeNumber(std::string_view text, std::size_t maxDigits) {
    // The limit counts characters, a minus sign included, and keeps the value well inside int.
    // from_chars takes a leading minus, so callers that allow two characters or more must check
    // the lower bound.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 12a stops at the a and gives nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool ParseSize(std::string_view text, CliOptions& options) {
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos)
        return false;
    // 800x600 is cut at place 3 into 800 and 600. A second cross stays in the height's text, so
    // 8x6x4 fails there.
    const auto width = WholeNumber(text.substr(0, cross), 5);
    const auto height = WholeNumber(text.substr(cross + 1), 5);
    const auto inRange = [](std::optional<int> side) {
        return side && *side >= kCliMinSide && *side <= kCliMaxSide;
    };
    // Both sides are checked before either is stored, so a refused size leaves the options as they
    // were.
    if (!inRange(width) || !inRange(height))
        return false;
    options.width = *width;
    options.height = *height;
    return true;
}

std::string Quoted(std::string_view value) {
    std::string text = "'";
    text += value;
    text += "'";
    return text;
}

/// Stores one option's value; an error text when the value is not one the option takes.
std::string ApplyValue(CliOptions& options, std::string_view name, const std::string& value) {
    // An option given twice keeps its last value, except --check and --when, which add to a list.
    // The accuracy is compared as text, so 0.10 is refused, and it is stored as a factor: 0.1 as
    // 10, 0.01 as 100.
    if (name == "--accuracy") {
        if (value == "0.1")
            options.precisionFactor = 10;
        else if (value == "0.01")
            options.precisionFactor = 100;
        else
            return "--accuracy takes 0.1 or 0.01, not " + Quoted(value);
        options.accuracyGiven = true;
    } else if (name == "--decimals") {
        // One character cannot hold a minus sign and a digit, so only the upper bound needs a
        // test.
        const auto places = WholeNumber(value, 1);
        if (!places || *places > kCliMaxDecimals)
            return "--decimals takes 0 to " + std::to_string(kCliMaxDecimals) + ", not " +
                   Quoted(value);
        options.decimalPlaces = places;
    } else if (name == "--export") {
        if (value.empty())
            return "--export needs a file name";
        options.exportFile = value;
    } else if (name == "--format") {
        if (value == "bmp")
            options.format = CliPictureFormat::Bmp;
        else if (value == "jpeg")
            options.format = CliPictureFormat::Jpeg;
        else if (value == "png")
            options.format = CliPictureFormat::Png;
        else if (value == "svg")
            options.format = CliPictureFormat::Svg;
        else if (value == "pdf")
            options.format = CliPictureFormat::Pdf;
        else
            return "--format takes bmp, jpeg, png, svg or pdf, not " + Quoted(value);
    } else if (name == "--size") {
        if (!ParseSize(value, options))
            return "--size takes WxH, each side " + std::to_string(kCliMinSide) + " to " +
                   std::to_string(kCliMaxSide) + " pixels, not " + Quoted(value);
    } else if (name == "--show") {
        if (value == "min")
            options.show = CliShow::Minimum;
        else if (value == "max")
            options.show = CliShow::Maximum;
        else
            return "--show takes min or max, not " + Quoted(value);
    } else if (name == "--batch") {
        if (value.empty())
            return "--batch needs a file name or -";
        options.batchFile = value;
    } else if (name == "--jobs") {
        const auto jobs = WholeNumber(value, 3);
        if (!jobs || *jobs < 1 || *jobs > kCliMaxJobs)
            return "--jobs takes a number of threads from 1 to " + std::to_string(kCliMaxJobs) +
                   ", not " + Quoted(value);
        options.jobs = jobs;
    } else if (name == "--file") {
        if (value.empty())
            return "--file needs a file name";
        options.problemFile = value;
    } else if (name == "--check") {
        options.checks.push_back(value);
    } else if (name == "--when") {
        // The condition is read here only to find mistakes; the text itself is kept, and
        // CliArgumentsFor writes it out again.
        if (const ParameterConditionReading reading = ReadParameterCondition(value);
            !reading.condition)
            return "--when cannot read " + Quoted(value) + ": " + reading.reason;
        options.when.push_back(value);
    } else if (name == "--param") {
        if (!ReadParameterValue(value))
            return "--param takes LETTER=VALUE such as a=2 or a=-1/2, not " + Quoted(value);
        options.parameter = value;
    } else if (name == "--rows-of") {
        options.rowsOf = value;
    } else if (name == "--worksheet") {
        const auto count = WholeNumber(value, 3);
        if (!count || *count < 1 || *count > kMaxWorksheetExercises)
            return "--worksheet takes a number of exercises from 1 to " +
                   std::to_string(kMaxWorksheetExercises) + ", not " + Quoted(value);
        options.worksheet = count;
    } else if (name == "--out") {
        if (value.empty())
            return "--out needs a folder name";
        options.outFolder = value;
    } else if (name == "--seed") {
        // The seed may use all 64 bits, too wide for WholeNumber. Being unsigned it takes no minus
        // sign, and from_chars reports a number past the largest value as an error.
        std::uint64_t seed = 0;
        const char* end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, seed);
        if (value.empty() || error != std::errc() || stop != end)
            return "--seed takes a whole number from 0 to 18446744073709551615, not " +
                   Quoted(value);
        options.seed = seed;
    } else if (name == "--kinds") {
        ExerciseKindsReading reading = ReadExerciseKinds(value);
        if (!reading.ok())
            return reading.error;
        options.kinds = std::move(reading.kinds);
    } else if (name == "--level") {
        const auto level = WholeNumber(value, 1);
        if (!level || *level < kLowestLevel || *level > kHighestLevel)
            return "--level takes " + std::to_string(kLowestLevel) + ", 2 or " +
                   std::to_string(kHighestLevel) + ", not " + Quoted(value);
        options.level = level;
    } else if (name == "--plots") {
        if (value == "grid")
            options.plots = WorksheetPlots::Grid;
        else if (value == "lines")
            options.plots = WorksheetPlots::Lines;
        else
            return "--plots takes grid or lines, not " + Quoted(value);
    } else { // -z
        // The text is stored unread, and even an empty one counts as an objective being there.
        options.objective = value;
        options.objectiveGiven = true;
    }
    return {};
}

std::string_view FormatName(CliPictureFormat format) {
    switch (format) {
    case CliPictureFormat::Bmp:
        return "bmp";
    case CliPictureFormat::Jpeg:
        return "jpeg";
    case CliPictureFormat::Png:
        return "png";
    case CliPictureFormat::Svg:
        return "svg";
    case CliPictureFormat::Pdf:
        return "pdf";
    // This case has no name and gives an empty text; CliArgumentsFor asks only for the other
    // formats.
    case CliPictureFormat::ByName:
        break;
    }
    return {};
}
} // namespace

// Reads the arguments from left to right and hands the options over only if all of them are good.
// They are not checked against each other here; that is CheckCliCombination's part.
CliParse ParseCliArguments(const std::vector<std::string>& arguments) {
    CliParse result;
    CliOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone - and an empty argument are constraints here, as is everything after --. The - of
        // --export - does not come this way, since an option takes its value along below.
        if (optionsEnded || argument.size() <= 1 || argument.front() != '-') {
            options.constraints.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            // Help wins over whatever follows, but an error in an earlier argument has already
            // returned.
            result.helpRequested = true;
            return result;
        }
        if (argument == "--integer") {
            options.integer = true;
            options.integerGiven = true;
            continue;
        }
        if (argument == "--json") {
            options.json = true;
            continue;
        }
        if (argument == "--fractions") {
            options.fractions = true;
            continue;
        }
        if (argument == "--corners") {
            options.corners = true;
            continue;
        }
        if (argument == "--steps") {
            options.steps = true;
            continue;
        }
        if (argument == "--region") {
            options.region = true;
            continue;
        }
        if (argument == "--page") {
            options.page = true;
            continue;
        }
        if (argument == "--check-hint") {
            options.checkHint = true;
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string> value;
        // --size=800x600 is cut at place 6 into --size and 800x600. Only the first = counts, so
        // --param=a=2 gives a=2. Short options are not cut, so -z takes its value from the next
        // argument.
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos && equals > 2) {
            name = std::string_view(argument).substr(0, equals);
            value = argument.substr(equals + 1);
        }
        // A switch with a value, such as --json=1, ends up here as well, because the switches
        // above match whole arguments only. So does -x+y<=4 without -- before it, hence the hint.
        if (!TakesValue(name)) {
            result.error = "unknown option " + Quoted(argument) +
                           " (a constraint that starts with '-' goes after '--')";
            return result;
        }
        // --export= has an empty value, not a missing one, so ApplyValue judges it.
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(name) + " needs a value";
                return result;
            }
            // The next argument is taken whatever it begins with, so -z -x+y gives the objective
            // -x+y. The index moves past it, or it would be read again as a constraint or an
            // option.
            value = arguments[++i];
        }
        result.error = ApplyValue(options, name, *value);
        if (!result.error.empty())
            return result;
    }
    // Reached only without an error; otherwise the result keeps the options it was made with.
    result.options = std::move(options);
    return result;
}

bool ExportsPdf(const CliOptions& options) {
    // A format that was named decides alone: plot.pdf with --format png is not a PDF.
    if (options.format != CliPictureFormat::ByName)
        return options.format == CliPictureFormat::Pdf;
    const std::string& name = options.exportFile;
    constexpr std::string_view kSuffix = ".pdf";
    // A shorter name would make the index below wrap round, as sizes are unsigned.
    if (name.size() < kSuffix.size())
        return false;
    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        const char c = name[name.size() - kSuffix.size() + i];
        // Capital letters are lowered one by one, so Plot.PDF counts too.
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kSuffix[i])
            return false;
    }
    return true;
}

std::string JoinedCheckText(const CliOptions& options) {
    std::string joined;
    for (const std::string& text : options.checks) {
        // The separator goes in only once there is text before it: max=3 and min=1 become
        // max=3;min=1.
        if (!joined.empty())
            joined += ';';
        joined += text;
    }
    return joined;
}

namespace {
/// Whether a typed row on the command line holds a parameter.
bool RowsHoldParameter(const CliOptions& options) {
    return ProblemParameterLetter(options.constraints, std::nullopt).inRows;
}

std::string CheckCheckOptions(const CliOptions& options) {
    if (options.checkHint && options.checks.empty())
        return "--check-hint needs --check";
    if (options.checks.empty())
        return {};
    if (!options.objective)
        return "--check needs an objective (-z)";
    if (!options.parameter && (ParameterLetter(LowerObjectiveLetters(*options.objective)) ||
                               RowsHoldParameter(options)))
        return "--check of a problem with a parameter needs --param";
    // Each text is read alone first, so the message can quote the one that cannot be read. The
    // joined text is read afterwards, because texts that are good alone may not go together.
    for (const std::string& text : options.checks)
        if (const AnswerTextReading reading = ReadStatedAnswer(text); !reading.ok())
            return "--check cannot read " + Quoted(text) + ": " + AnswerFaultText(reading);
    if (const AnswerTextReading reading = ReadStatedAnswer(JoinedCheckText(options)); !reading.ok())
        return "--check: " + AnswerFaultText(reading);
    return {};
}
} // namespace

namespace {
std::string CheckWorksheetOptions(const CliOptions& options) {
    // Without --worksheet its companion options are refused; with it they are the only ones
    // allowed, and --out is required.
    if (!options.worksheet) {
        if (!options.outFolder.empty() || options.seed || options.kinds || options.level ||
            options.plots)
            return "--out, --seed, --kinds, --level and --plots need --worksheet";
        return {};
    }
    if (options.outFolder.empty())
        return "--worksheet needs --out FOLDER";
    // CliArgumentsFor names every setting of one problem; the batch and the file are apart.
    if (CliArgumentsFor(options) != CliArgumentsFor(CliOptions{}) || !options.batchFile.empty() ||
        options.jobs || !options.problemFile.empty() || options.rowsOf)
        return "--worksheet writes exercises: no other option or constraint than --out, --seed, "
               "--kinds, --level and --plots";
    return {};
}
} // namespace

std::string CheckCliCombination(const CliOptions& options) {
    // The second test ends the work for a good worksheet too: error is then empty, which reports
    // success, and the rules below, such as needing a constraint, are not applied.
    if (std::string error = CheckWorksheetOptions(options); !error.empty() || options.worksheet)
        return error;
    if (options.rowsOf) {
        // CliArgumentsFor names every setting of one problem; the batch and the file are apart.
        CliOptions alone;
        // The same corners go into both sides of the comparison, so they cancel out and a
        // difference comes from another option.
        alone.rowsOf = options.rowsOf;
        if (CliArgumentsFor(options) != CliArgumentsFor(alone) || !options.batchFile.empty() ||
            options.jobs || !options.problemFile.empty())
            return "--rows-of prints the rows of a polygon: no other option or constraint";
        return {};
    }
    // The settings refused here are named one by one, so a new option for a single problem has to
    // be added by hand.
    if (!options.batchFile.empty()) {
        if (!options.constraints.empty() || options.objective || options.integer ||
            options.precisionFactor != 1 || options.decimalPlaces || !options.exportFile.empty() ||
            options.show != CliShow::None || !options.problemFile.empty() ||
            options.format != CliPictureFormat::ByName || options.fractions || options.corners ||
            options.steps || options.region || options.parameter || options.page ||
            !options.when.empty() ||
            !options.checks.empty() || options.checkHint)
            return "--batch takes its problems from the file: no other option or constraint";
        return {};
    }
    // From here on there is one problem. ReadProblem in the batch reader calls this function too,
    // so these texts also appear in batch error lines.
    if (options.jobs)
        return "--jobs needs --batch";
    if (options.integer && options.precisionFactor != 1)
        return "--integer cannot be combined with --accuracy (the window disables the integer "
               "command while an accuracy is chosen)";
    if (options.integer && !options.objective)
        return "--integer needs an objective (-z)";
    // A row with a parameter is enough, because a row such as y>=a can be discussed for every
    // value without an objective.
    if (options.steps && !options.objective && !RowsHoldParameter(options))
        return "--steps needs an objective (-z) or a row with a parameter";
    if (!options.when.empty() && options.parameter)
        return "--when asks for the parameter's values: it cannot be combined with --param";
    if (!options.when.empty() && !RowsHoldParameter(options) &&
        !(options.objective && ParameterLetter(LowerObjectiveLetters(*options.objective))))
        return "--when needs a parameter in a row or in the objective";
    if (options.parameter && !options.objective && !RowsHoldParameter(options))
        return "--param needs an objective (-z) or a row with a parameter";
    // The parameter may stand in the objective or in a row: -z ax+y with --export is refused until
    // a value such as --param a=2 is given.
    if (!options.exportFile.empty() && !options.parameter &&
        ((options.objective && ParameterLetter(LowerObjectiveLetters(*options.objective))) ||
         RowsHoldParameter(options)))
        return "--export of a problem with a parameter needs --param";
    if (options.show != CliShow::None && !options.objective)
        return "--show needs an objective (-z)";
    if (options.show != CliShow::None && options.exportFile.empty())
        return "--show needs --export";
    if (options.format != CliPictureFormat::ByName && options.exportFile.empty())
        return "--format needs --export";
    // Standard output has no file name whose ending could tell the format.
    if (options.exportFile == kStandardStream && options.format == CliPictureFormat::ByName)
        return "--export - needs --format bmp, jpeg, png, svg or pdf";
    // ExportsPdf does not look for --export when a format is named; --format pdf without it has
    // already been refused above. With neither, the empty name is no PDF name.
    if (options.page && !ExportsPdf(options))
        return "--page needs --export of a PDF (a name ending in .pdf, or --format pdf)";
    if (std::string error = CheckCheckOptions(options); !error.empty())
        return error;
    // Tested last, so a mistake in the options is reported before the lack of a constraint.
    if (options.constraints.empty())
        return "no constraint given";
    return {};
}

// Writes only what differs from the defaults, except --size and --, which are written for any
// options. Default options therefore give just these, the list the worksheet check compares with.
// A new setting of a single problem has to be added here, or the worksheet and polygon checks
// would let it through.
std::vector<std::string> CliArgumentsFor(const CliOptions& options) {
    std::vector<std::string> arguments;
    if (options.integer)
        arguments.emplace_back("--integer");
    if (options.precisionFactor != 1)
        arguments.insert(arguments.end(),
                         {"--accuracy", options.precisionFactor == 10 ? "0.1" : "0.01"});
    if (options.decimalPlaces)
        arguments.insert(arguments.end(), {"--decimals", std::to_string(*options.decimalPlaces)});
    if (options.json)
        arguments.emplace_back("--json");
    if (options.fractions)
        arguments.emplace_back("--fractions");
    if (options.corners)
        arguments.emplace_back("--corners");
    if (options.steps)
        arguments.emplace_back("--steps");
    if (options.region)
        arguments.emplace_back("--region");
    if (options.parameter)
        arguments.insert(arguments.end(), {"--param", *options.parameter});
    // One --check for each text, in order, so reading the arguments again builds the same list.
    for (const std::string& text : options.checks)
        arguments.insert(arguments.end(), {"--check", text});
    for (const std::string& text : options.when)
        arguments.insert(arguments.end(), {"--when", text});
    if (options.checkHint)
        arguments.emplace_back("--check-hint");
    if (options.rowsOf)
        arguments.insert(arguments.end(), {"--rows-of", *options.rowsOf});
    if (!options.exportFile.empty())
        arguments.insert(arguments.end(), {"--export", options.exportFile});
    if (options.format != CliPictureFormat::ByName)
        arguments.insert(arguments.end(), {"--format", std::string(FormatName(options.format))});
    if (options.page)
        arguments.emplace_back("--page");
    arguments.insert(arguments.end(), {"--size", std::to_string(options.width) + "x" +
                                                     std::to_string(options.height)});
    if (options.show != CliShow::None)
        arguments.insert(arguments.end(),
                         {"--show", options.show == CliShow::Minimum ? "min" : "max"});
    // The value is an argument of its own, so an objective such as -x+y is read back as a value.
    if (options.objective)
        arguments.insert(arguments.end(), {"-z", *options.objective});
    // Everything after this is a constraint, so a row such as -x+y<=4 is not taken for an option.
    arguments.emplace_back("--");
    arguments.insert(arguments.end(), options.constraints.begin(), options.constraints.end());
    return arguments;
}

// The numbers here, such as 0..4 for --decimals and 1|2|3 for --level, are plain text and do not
// follow the constants ApplyValue tests against, so both have to be changed together.
std::string CliUsage() {
    return "usage: lumeqa-cli [--integer] [--accuracy 0.1|0.01] [--decimals 0..4] [--json]\n"
           "                  [--export FILE|- [--format bmp|jpeg|png|svg|pdf] [--page]]\n"
           "                  [--size WxH] [--show min|max] [--file PROBLEM.lumeqa] [--fractions]\n"
           "                  [--corners] [--steps] [--region] [--param LETTER=VALUE]\n"
           "                  [--check ANSWER [--check-hint]] [--when CONDITION]...\n"
           "                  [-z OBJECTIVE]\n"
           "                  [--] CONSTRAINT...\n"
           "       lumeqa-cli --batch FILE|- [--jobs N]\n"
           "       lumeqa-cli --rows-of CORNERS\n"
           "       lumeqa-cli --worksheet N --out FOLDER [--seed S] [--kinds LIST]\n"
           "                  [--level 1|2|3] [--plots grid|lines]\n"
           "Adds each CONSTRAINT as the window's add command does, then with -z solves for\n"
           "the objective (real solutions, or whole numbers with --integer) and reports the\n"
           "minimum and maximum. --export writes the plot (BMP, JPEG, PNG, SVG or PDF by the\n"
           "name, or as --format says; '-' is standard output, which then carries only the\n"
           "picture). With --page a PDF is the printed page: the plot, the rows, the objective\n"
           "and the answer shown with --show, on A4.\n"
           "--fractions writes exact values as fractions; --corners adds the corner-point table\n"
           "(in JSON: \"corners\"); --steps adds the solution steps (in JSON: \"steps\");\n"
           "--region adds the region's shape, corners, area and whole-number points, with or\n"
           "without -z (in JSON: \"region\").\n"
           "An objective may hold one parameter (\"ax+y\"): without --param the answer is given\n"
           "for every value of it (in JSON: \"parametric\"); --param a=2 solves that instance.\n"
           "Rows may hold it too (\"y>=a\", \"kx-y+1>=0\"): without --param the region and the\n"
           "optima are discussed for every value (in JSON: \"discussion\"). --when 'max=3'\n"
           "(nonempty, bounded, triangle, quadrilateral, shape=N, max=V, min=V, area=V,\n"
           "max-infinite, min-infinite, max-at=(X,Y), min-at=(X,Y), max-only-at=(X,Y),\n"
           "min-only-at=(X,Y)) answers for which values a condition holds (in JSON: \"when\").\n"
           "--check 'max=19/4 at (3/2,13/4)' judges a student's answer (in JSON: \"check\");\n"
           "--check-hint names a better point where a stated one is not optimal.\n"
           "--batch answers one JSON problem a line with one JSON answer a line, in order,\n"
           "on every core or on the N threads --jobs names.\n"
           "--rows-of '(0,0),(4,0)~(0,3)' prints the rows of the convex polygon with these\n"
           "corners, one per edge; '~' in place of a comma (or after the last corner, for the\n"
           "closing edge) leaves that edge out of the region (a strict row).\n"
           "--worksheet writes N exercises into FOLDER (made when missing; files already there\n"
           "are never overwritten: the run is refused) as exercise-NN.lumeqa problem files,\n"
           "worksheet.json (questions and keys), worksheet.pdf and its key answers.pdf. The same\n"
           "--seed gives the same files; without it the seed is taken from the clock and\n"
           "printed. --kinds takes all or a list of real, integer, edge, ray, strict, slope,\n"
           "distance, abs, param, area, points; --plots: an empty grid or the drawn rows.\n"
           "Put -- before a constraint that starts with '-'.\n"
           "Exit status: 0 done, 1 the picture could not be written, 2 bad input or options.\n";
}
