// Batch mode: one JSON problem a line in, one answer a line out, in order; bad lines answered
// with an error line while the others are still answered.

#include "batch.h"
#include "cli_problem.h"
#include "run_cli.h"
#include "optimise/answer_writer.h"

#include "batch_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

/// Runs the batch over `input` written to a file of its own, answers into another file.
BatchRun RunBatchOn(const std::string& input) {
    return OverFiles(input, [](std::FILE* in, std::FILE* out) { return RunBatch(in, out); });
}

/// The --json answer of the same problem given on the command line, with "id" in front.
std::string CommandLineAnswer(const std::vector<std::string>& arguments, std::string_view id) {
    const CliParse parse = ParseCliArguments(arguments);
    const ProblemOutcome outcome = SolveProblem(ProblemFromOptions(*parse.options));
    std::string out;
    AppendAnswerJson(out, outcome.answer, id);
    return out;
}
} // namespace

TEST(Batch, EachLineIsAnsweredAsTheCommandLineAnswersIt) {
    const BatchRun run = RunBatchOn(
        "{\"constraints\":[\"x+y<=4\",\"x>=0\",\"y>=0\"],\"objective\":\"2x+y\",\"id\":1}\n"
        "{\"id\":\"b\",\"constraints\":[\"x+y<=3.5\",\"x>=0\",\"y>=0\"],\"objective\":\"x+y\","
        "\"integer\":true,\"decimals\":0}\n"
        "{\"constraints\":[\"x+y<=0.25\",\"x>=0\",\"y>=0\"],\"objective\":\"x+y\","
        "\"accuracy\":0.1}\n"
        "{\"constraints\":[\"x+y<=4\"],\"id\":{\"sheet\":[3,4]}}\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              CommandLineAnswer({"-z", "2x+y", "x+y<=4", "x>=0", "y>=0"}, "1") +
                  CommandLineAnswer(
                      {"--integer", "--decimals", "0", "-z", "x+y", "x+y<=3.5", "x>=0", "y>=0"},
                      "\"b\"") +
                  CommandLineAnswer({"--accuracy", "0.1", "-z", "x+y", "x+y<=0.25", "x>=0", "y>=0"},
                                    "null") +
                  CommandLineAnswer({"x+y<=4"}, "{\"sheet\":[3,4]}"));
}

TEST(Batch, BadLinesGetErrorLinesAndTheRestIsStillAnswered) {
    struct Case {
        const char* name;
        std::string line;
        std::string answer; ///< the whole answer line, or its start for a good line
    };
    const Case cases[] = {
        {"good", R"({"constraints":["x>=0"],"id":7})", "{\"id\":7,\"accuracy\":1,"},
        {"refused row", R"({"constraints":["x>=0","x+y"],"objective":"x","id":"r"})",
         "{\"id\":\"r\",\"line\":2,\"error\":\"二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。\"}\n"},
        {"refused objective", R"({"constraints":["x>=0"],"objective":"x+y<=3","id":3})",
         "{\"id\":3,\"line\":3,\"error\":\"目标函数错误!目标函数中不能有不等号或等号（可写作z=2x+y）。\"}\n"},
        {"not JSON", "constraints: x>=0",
         "{\"id\":null,\"line\":4,\"error\":\"the line is not a JSON object\"}\n"},
        {"JSON but not an object", "[\"x>=0\"]",
         "{\"id\":null,\"line\":5,\"error\":\"the line is not a JSON object\"}\n"},
        {"not UTF-8", "{\"constraints\":[\"x>=0\xff\"]}",
         "{\"id\":null,\"line\":6,\"error\":\"the line is not UTF-8 text\"}\n"},
        {"no constraints", R"({"objective":"x","id":8})",
         "{\"id\":8,\"line\":7,\"error\":\"\\\"constraints\\\" must be a list of texts\"}\n"},
        {"a row that is not text", R"({"constraints":["x>=0",3]})",
         "{\"id\":null,\"line\":8,\"error\":\"\\\"constraints\\\" must be a list of texts\"}\n"},
        {"unknown key", R"({"constraints":["x>=0"],"objectve":"x"})",
         "{\"id\":null,\"line\":9,\"error\":\"unknown key 'objectve'\"}\n"},
        {"accuracy not offered", R"({"constraints":["x>=0"],"accuracy":0.5})",
         "{\"id\":null,\"line\":10,\"error\":\"\\\"accuracy\\\" takes 1, 0.1 or 0.01\"}\n"},
        {"decimals out of range", R"({"constraints":["x>=0"],"decimals":5})",
         "{\"id\":null,\"line\":11,\"error\":\"\\\"decimals\\\" takes 0 to 4\"}\n"},
        {"integer with accuracy",
         R"({"constraints":["x>=0"],"objective":"x","integer":true,"accuracy":0.01})",
         "{\"id\":null,\"line\":12,\"error\":\"--integer cannot be combined"},
        {"nested too deeply", std::string(40, '[') + std::string(40, ']'),
         "{\"id\":null,\"line\":13,\"error\":\"the line is nested too deeply\"}\n"},
        {"good after the bad ones", R"({"constraints":["y<=1"],"id":"last"})",
         "{\"id\":\"last\",\"accuracy\":1,"},
    };
    std::string input;
    for (const Case& c : cases)
        input += c.line + "\n";
    const BatchRun run = RunBatchOn(input);
    EXPECT_EQ(run.status, 2);
    std::istringstream answers(run.out);
    std::string answer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(std::getline(answers, answer));
        answer += '\n';
        EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer;
    }
    EXPECT_FALSE(std::getline(answers, answer)) << "one answer a line";
}

TEST(Batch, EmptyInputAndBlankLinesAnswerNothing) {
    EXPECT_EQ(RunBatchOn("").status, 0);
    EXPECT_EQ(RunBatchOn("").out, "");
    // Blank lines are skipped but counted; a last line without a line feed is a line.
    const BatchRun run = RunBatchOn("\n  \r\n{\"constraints\":[\"x>=0\"],\"objective\":\"x+\"}");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              "{\"id\":null,\"line\":3,\"error\":\"目标函数错误!运算符号或括号后缺少数或字母。\"}\n");
}

TEST(Batch, AMegabyteLineIsAnsweredAndAnOverlongOneRefused) {
    // About a megabyte of constraint text: the same row many times is one stored row.
    std::string line = "{\"id\":1,\"constraints\":[";
    while (line.size() < (1u << 20))
        line += "\"x+y<=4\",";
    line += "\"x>=0\",\"y>=0\"],\"objective\":\"x+y\"}";
    const BatchRun big = RunBatchOn(line + "\n");
    EXPECT_EQ(big.status, 0);
    EXPECT_EQ(big.out, CommandLineAnswer({"-z", "x+y", "x+y<=4", "x>=0", "y>=0"}, "1"));

    const std::string overlong(kMaxBatchLineBytes + 10, ' ');
    const BatchRun refused = RunBatchOn(overlong + "\n{\"constraints\":[\"x>=0\"]}\n");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out.rfind("{\"id\":null,\"line\":1,\"error\":\"the line is longer than", 0),
              0u);
    EXPECT_NE(refused.out.find("{\"id\":null,\"accuracy\":1,\"constraints\":[\"x\u22650\"]"),
              std::string::npos);
}

TEST(Batch, AMissingFileIsRefusedWithItsName) {
    TempFolder folder;
    const std::string missing = folder.File("missing.jsonl");
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--batch", missing}, out, err, "unused"), kCliExitBadInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();
}

TEST(Batch, ShorthandMembershipAndReasonsAsOnTheCommandLine) {
    const BatchRun run = RunBatchOn(
        "{\"id\":1,\"constraints\":[\"x,y>=0\",\"x+y<=3.5\",\"x,y(-n\"],\"objective\":\"z=x+2y\"}\n"
        "{\"id\":2,\"constraints\":[\"x+ab<=1\"],\"objective\":\"x\"}\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              CommandLineAnswer({"-z", "z=x+2y", "x,y>=0", "x+y<=3.5", "x,y(-n"}, "1") +
                  "{\"id\":2,\"line\":2,\"error\":\"二元一次不等式x+ab<=1错误!"
                  "含有不认识的字母或符号“a”，只能用x和y。\"}\n");
    // The membership row was kept and made the answer whole-numbered.
    EXPECT_NE(run.out.find("\"mode\":\"integer\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"exact\":\"6\""), std::string::npos) << run.out;
}

namespace {
/// One line from `descriptor`, waiting at most `seconds` for it; empty when none came.
std::string ReadLineWithin(int descriptor, int seconds) {
    std::string line;
    char c = 0;
    while (c != '\n') {
        pollfd ready{descriptor, POLLIN, 0};
        if (::poll(&ready, 1, seconds * 1000) <= 0 || ::read(descriptor, &c, 1) != 1)
            return {};
        line += c;
    }
    return line;
}
} // namespace

// A script that writes one problem, waits for its answer and only then writes the next: each
// answer must come out while the input is still open, on one thread or on several.
TEST(Batch, AnswersEachProblemOfAConversationBeforeTheNextArrives) {
    const std::string problems[] = {
        "{\"id\":1,\"constraints\":[\"x>=0\",\"y>=0\",\"x+y<=4\"],\"objective\":\"x+y\"}\n",
        "{\"id\":2,\"constraints\":[\"x>=0\",\"y>=0\",\"x+2y<=4\"],\"objective\":\"x\"}\n",
        "\n", // a blank line has no answer: the next problem's answer must not wait for one
        "{\"id\":3,\"constraints\":[\"x>=0\",\"x+y\"]}\n",
        "{\"id\":4,\"constraints\":[\"y<=1\"]}\n",
    };
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        int toBatch[2], fromBatch[2];
        ASSERT_EQ(::pipe(toBatch), 0);
        ASSERT_EQ(::pipe(fromBatch), 0);
        std::FILE* in = ::fdopen(toBatch[0], "rb");
        std::FILE* out = ::fdopen(fromBatch[1], "wb");
        ASSERT_TRUE(in && out);
        int status = -1;
        std::thread batch([&] {
            status = RunBatch(in, out, jobs);
            std::fclose(out);
        });
        for (const std::string& problem : problems) {
            ASSERT_EQ(::write(toBatch[1], problem.data(), problem.size()),
                      static_cast<ssize_t>(problem.size()));
            if (problem == "\n")
                continue;
            const std::string answer = ReadLineWithin(fromBatch[0], 60);
            EXPECT_EQ(answer.rfind(problem.substr(0, 7), 0), 0u) << "answer: " << answer;
        }
        ::close(toBatch[1]);
        batch.join();
        std::fclose(in);
        EXPECT_EQ(status, 2) << "one problem was refused";
        EXPECT_EQ(ReadLineWithin(fromBatch[0], 60), "") << "nothing after the last answer";
        ::close(fromBatch[0]);
    }
}
