/*
 * Reads command lines given as lists of words and checks the options, defaults and refusals that
 * come out. A line passes two stages: ParseCliArguments reads the words one by one, then
 * CheckCliCombination judges the resulting options together, and an empty text from it means they
 * fit. One helper expects both stages to accept, the other returns the message of the stage that
 * refused. Some tests also send options through CliArgumentsFor and parse the result again, so
 * that writer and parser must be changed together.
 */
#include "cli_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
using Arguments = std::vector<std::string>;

// Failures here are non-fatal, so the calling test goes on. It then sees default options instead
// of reading an empty optional, and the first failure reported is the one to look at.
CliOptions Good(const Arguments& arguments) {
    const CliParse parse = ParseCliArguments(arguments);
    EXPECT_TRUE(parse.error.empty()) << parse.error;
    EXPECT_TRUE(parse.options.has_value());
    if (parse.options) {
        EXPECT_EQ(CheckCliCombination(*parse.options), "");
    }
    return parse.options.value_or(CliOptions{});
}

/// The refusal of a command line, by the parse or by the combination check.
std::string Refusal(const Arguments& arguments) {
    const CliParse parse = ParseCliArguments(arguments);
    // Without options the parser's own error is the refusal. Otherwise the combination check
    // decides, and a line that both stages accept gives an empty text.
    if (!parse.options)
        return parse.error;
    return CheckCliCombination(*parse.options);
}
} // namespace

TEST(CliOptions, ReadsEveryOptionAndKeepsConstraintOrder) {
    // Mixes the two ways to give a value, after a blank and after "=". The accuracy is kept as its
    // reciprocal: 0.01 becomes the factor 100, and 1 stays 1.
    const CliOptions o =
        Good({"--accuracy", "0.01", "--decimals=3", "--json", "--export", "p.png", "--size",
              "640x480", "--show", "max", "-z", "2x+y", "x+y<=4", "x>=0", "y>=0"});
    EXPECT_EQ(o.precisionFactor, 100);
    EXPECT_EQ(o.decimalPlaces, 3);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.exportFile, "p.png");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.show, CliShow::Maximum);
    EXPECT_EQ(o.objective, "2x+y");
    EXPECT_EQ(o.constraints, Arguments({"x+y<=4", "x>=0", "y>=0"}));
    EXPECT_FALSE(o.integer);
}

TEST(CliOptions, DefaultsAreTheWindowsStart) {
    const CliOptions o = Good({"x>=0"});
    EXPECT_EQ(o.precisionFactor, 1);
    // Left unset rather than zero, because "--decimals 0" is a real request that must be told
    // apart from no request.
    EXPECT_FALSE(o.decimalPlaces.has_value());
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.show, CliShow::None);
    EXPECT_FALSE(o.objective.has_value());
}

TEST(CliOptions, DoubleDashEndsOptionsSoLeadingMinusRowsFollow) {
    // Rows may stand on both sides of "--", which is itself dropped. After it "--json" is a
    // constraint text like the others, so the flag stays off.
    const CliOptions o = Good({"-z", "-x+y", "x>=0", "--", "-x+y<=2", "--json"});
    EXPECT_EQ(o.objective, "-x+y"); // a value is taken as it is, minus or not
    EXPECT_EQ(o.constraints, Arguments({"x>=0", "-x+y<=2", "--json"}));
    EXPECT_FALSE(o.json);
}

TEST(CliOptions, HelpStopsParsing) {
    EXPECT_TRUE(ParseCliArguments({"--help"}).helpRequested);
    // The unknown option after -h would be refused on its own; help found first keeps the parser
    // from reaching it.
    EXPECT_TRUE(ParseCliArguments({"x>=0", "-h", "--bogus"}).helpRequested);
}

TEST(CliOptions, RefusesBadCommandLines) {
    struct Case {
        const char* name;
        Arguments arguments;
        const char* errorPart;
    };
    // The rows are otherwise complete where it matters: "show other" brings an objective and an
    // export file, so only the word "both" is left to refuse. 257 is one above the highest thread
    // count accepted below, and 99999999999 does not fit a 32-bit int, so the number reader must
    // refuse it rather than wrap.
    const Case cases[] = {
        {"leading minus without --", {"x>=0", "-x+y<=2"}, "after '--'"},
        {"unknown long option", {"--colour", "x>=0"}, "unknown option"},
        {"missing value", {"x>=0", "-z"}, "needs a value"},
        {"accuracy not offered", {"--accuracy", "0.5", "x>=0"}, "--accuracy"},
        {"decimals too many", {"--decimals", "5", "x>=0"}, "--decimals"},
        {"decimals not a digit", {"--decimals", "two", "x>=0"}, "--decimals"},
        {"decimals signed", {"--decimals", "+2", "x>=0"}, "--decimals"},
        {"size malformed", {"--size", "800*600", "x>=0"}, "--size"},
        {"size too small", {"--size", "10x600", "x>=0"}, "--size"},
        {"size too large", {"--size", "800x99999", "x>=0"}, "--size"},
        {"show other", {"--show", "both", "-z", "x", "--export", "a.png", "x>=0"}, "--show"},
        {"empty export name", {"--export=", "x>=0"}, "--export"},
        {"integer with accuracy",
         {"--integer", "--accuracy", "0.1", "-z", "x", "x>=0"},
         "--accuracy"},
        {"integer without objective", {"--integer", "x>=0"}, "-z"},
        {"show without objective", {"--show", "min", "--export", "a.png", "x>=0"}, "-z"},
        {"show without export", {"--show", "min", "-z", "x", "x>=0"}, "--export"},
        {"no constraint", {"-z", "x"}, "no constraint"},
        {"format not offered", {"--export", "-", "--format", "gif", "x>=0"}, "--format"},
        {"standard output without format", {"--export", "-", "x>=0"}, "--format"},
        {"format without export", {"--format", "png", "x>=0"}, "--export"},
        {"page without export", {"--page", "x>=0"}, "--page"},
        {"page of a picture", {"--page", "--export", "a.png", "x>=0"}, "--page"},
        {"page named pdf but formatted svg",
         {"--page", "--export", "a.pdf", "--format", "svg", "x>=0"}, "--page"},
        {"page in a batch", {"--batch", "-", "--page"}, "--batch"},
        {"batch with a constraint", {"--batch", "-", "x>=0"}, "--batch"},
        {"batch with an objective", {"--batch", "p.jsonl", "-z", "x"}, "--batch"},
        {"no threads", {"--batch", "-", "--jobs", "0"}, "--jobs takes"},
        {"threads below none", {"--batch", "-", "--jobs", "-2"}, "--jobs takes"},
        {"threads not a number", {"--batch", "-", "--jobs", "all"}, "--jobs takes"},
        {"threads a fraction", {"--batch", "-", "--jobs=1.5"}, "--jobs takes"},
        {"threads signed", {"--batch", "-", "--jobs", "+2"}, "--jobs takes"},
        {"threads empty", {"--batch", "-", "--jobs="}, "--jobs takes"},
        {"threads too many", {"--batch", "-", "--jobs", "257"}, "--jobs takes"},
        {"threads far too many", {"--batch", "-", "--jobs", "99999999999"}, "--jobs takes"},
        {"threads without a value", {"--batch", "-", "--jobs"}, "--jobs needs a value"},
        {"threads without a batch", {"--jobs", "2", "x>=0"}, "--jobs needs --batch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted line gives an empty refusal, in which no part can be found, so it fails here
        // as well.
        EXPECT_NE(Refusal(c.arguments).find(c.errorPart), std::string::npos)
            << Refusal(c.arguments);
    }
}

TEST(CliOptions, JobsAreCountedForABatch) {
    EXPECT_FALSE(Good({"--batch", "-"}).jobs.has_value()) << "unset: every usable core";
    EXPECT_EQ(Good({"--batch", "-", "--jobs", "1"}).jobs, 1);
    // The upper end of the range is itself allowed, and the option may come before the --batch it
    // depends on.
    EXPECT_EQ(Good({"--jobs=256", "--batch", "p.jsonl"}).jobs, 256);
}

TEST(CliOptions, ArgumentsForOptionsReadBackAsTheSameOptions) {
    // The picture mode of the window program is started with these.
    const CliOptions o =
        Good({"--integer", "--decimals", "0", "--export", "-", "--format", "png", "--size",
              "300x200", "--show", "min", "-z", "-x+y", "--", "-x+y<=2", "--json"});
    const CliOptions back = Good(CliArgumentsFor(o));
    EXPECT_EQ(back.integer, o.integer);
    EXPECT_EQ(back.decimalPlaces, o.decimalPlaces);
    EXPECT_EQ(back.exportFile, o.exportFile);
    EXPECT_EQ(back.format, o.format);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 200);
    EXPECT_EQ(back.show, o.show);
    EXPECT_EQ(back.objective, o.objective);
    EXPECT_EQ(back.constraints, o.constraints);
}

TEST(CliOptions, EveryPictureFormatIsHandedOverByName) {
    const std::pair<const char*, CliPictureFormat> formats[] = {
        {"bmp", CliPictureFormat::Bmp}, {"jpeg", CliPictureFormat::Jpeg},
        {"png", CliPictureFormat::Png}, {"svg", CliPictureFormat::Svg},
        {"pdf", CliPictureFormat::Pdf}};
    for (const auto& [name, format] : formats) {
        SCOPED_TRACE(name);
        const CliOptions o = Good({"--export", "-", "--format", name, "x>=0"});
        EXPECT_EQ(o.format, format);
        // A format added to the parser needs its name in CliArgumentsFor too, or this second
        // reading differs.
        EXPECT_EQ(Good(CliArgumentsFor(o)).format, format);
    }
}

TEST(CliOptions, PageIsAPdfByNameOrByFormat) {
    // The ending counts in either case, and a given format outranks the file name: a.png with pdf
    // is accepted here, while a.pdf with svg is refused in the table above.
    const std::vector<std::vector<std::string>> accepted = {
        {"--page", "--export", "a.pdf", "x>=0"},
        {"--page", "--export", "Worksheet.PDF", "x>=0"},
        {"--page", "--export", "-", "--format", "pdf", "x>=0"},
        {"--page", "--export", "a.png", "--format", "pdf", "x>=0"}};
    for (const auto& arguments : accepted) {
        // Index 2 is the export name in each row, so a new row has to keep that order for a useful
        // trace.
        SCOPED_TRACE(arguments[2]);
        const CliOptions o = Good(arguments);
        EXPECT_TRUE(o.page);
        EXPECT_TRUE(Good(CliArgumentsFor(o)).page);
    }
}
