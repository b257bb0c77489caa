// lumeqa-cli --worksheet: its options refused with clear messages, and the real tool run as
// its own process: the same seed gives the same files, nothing is overwritten, every exercise
// re-solved from its file by another run of the tool agrees with the key, and the PDFs read
// back as text.

#include "run_tool.h"
#include "temp_folder.h"
#include "tool_process.h"
#include "worksheet/worksheet_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>

namespace fs = std::filesystem;

namespace {
// A refusal means status 2, a message on the error stream and nothing on the output. Only part of
// the message is looked for, so a case pins the value or option it is about, not the full wording.
TEST(WorksheetOption, RefusesBadValuesAndCombinations) {
    struct Case {
        std::vector<std::string> arguments;
        const char* messagePart;
    };
    // Several numbers sit just outside the accepted range: 0 and 201 around 1 to 200, levels 0 and
    // 4 around 1 to 3, and 18446744073709551616, which is 2^64, one more than an unsigned 64-bit
    // integer can hold.
    const std::vector<Case> cases = {
        {{"--worksheet", "0", "--out", "f"}, "--worksheet takes a number of exercises from 1 to 200, not '0'"},
        {{"--worksheet", "201", "--out", "f"}, "not '201'"},
        {{"--worksheet", "ten", "--out", "f"}, "not 'ten'"},
        {{"--worksheet", "5"}, "--worksheet needs --out FOLDER"},
        {{"--worksheet", "5", "--out", ""}, "--out needs a folder name"},
        {{"--worksheet", "5", "--out", "f", "--level", "4"}, "--level takes 1, 2 or 3, not '4'"},
        {{"--worksheet", "5", "--out", "f", "--level", "0"}, "not '0'"},
        {{"--worksheet", "5", "--out", "f", "--seed", "-1"}, "--seed takes a whole number"},
        {{"--worksheet", "5", "--out", "f", "--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--worksheet", "5", "--out", "f", "--seed", "1.5"}, "not '1.5'"},
        {{"--worksheet", "5", "--out", "f", "--kinds", "real,cubic"}, "not 'cubic'"},
        {{"--worksheet", "5", "--out", "f", "--kinds", "real,real"}, "twice"},
        {{"--worksheet", "5", "--out", "f", "--plots", "dots"}, "--plots takes grid or lines, not 'dots'"},
        {{"--worksheet", "5", "--out", "f", "-z", "x+y"}, "--worksheet writes exercises: no other option"},
        {{"--worksheet", "5", "--out", "f", "x+y<=4"}, "no other option or constraint"},
        {{"--worksheet", "5", "--out", "f", "--batch", "-"}, "no other option"},
        {{"--seed", "3", "x+y<=4"}, "need --worksheet"},
        {{"--out", "f", "x+y<=4"}, "need --worksheet"},
        {{"--kinds", "all", "x+y<=4"}, "need --worksheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CliRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(WorksheetOption, RefusesAnOutThatIsAFileAndLeavesItAlone) {
    TempFolder root;
    ASSERT_TRUE(root.ok());
    const std::string file = root.Write("notes.txt", "mine");
    const CliRun run = RunTool({"--worksheet", "2", "--out", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("is not a folder"), std::string::npos) << run.err;
    // Reading the file back shows that the refusal came before anything was written over it.
    EXPECT_EQ(TempFolder::Read(file), "mine");
}

// Puts the tool's path in front, since RunProcess takes the program as the first argument.
ProcessRun RunCliProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), LUMEQA_CLI_PATH);
    return RunProcess(arguments);
}

// Maps each name directly in the folder to its bytes, so that a single == between two such maps
// covers added files, missing files and changed contents.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = TempFolder::Read(entry.path().string());
    return files;
}

// An unreadable description is reported with EXPECT, because ASSERT needs a function returning
// void. The caller then gets an empty description and has to check the number of exercises before
// relying on it.
WorksheetDescription DescriptionIn(const std::string& folder) {
    const WorksheetDescriptionRead read =
        ReadWorksheetDescription(TempFolder::Read(folder + "/worksheet.json"));
    EXPECT_TRUE(read.description) << read.error;
    return read.description.value_or(WorksheetDescription{});
}

// Drops ASCII blanks byte by byte, which leaves UTF-8 text whole because the bytes of its
// multi-byte characters are all 0x80 or above. The form feed is included since pdftotext puts one
// at page ends.
std::string WithoutSpace(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r') kept += c;
    return kept;
}

/// The PDF's text as pdftotext reads it, spaces and line breaks left out.
std::string PdfText(const std::string& pdf) {
    // The final "-" sends the text to standard output, where RunProcess catches it. The program is
    // looked up on PATH; if it cannot be started, the status is -1 and the check below fails.
    const ProcessRun run = RunProcess({"pdftotext", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(run.status, 0) << "pdftotext: " << run.err;
    return WithoutSpace(run.out);
}

std::string WithoutCreationDate(std::string pdf) {
    const std::string key = "/CreationDate (";
    const std::size_t start = pdf.find(key);
    // Cuts from the slash up to and including the closing bracket: with the key at 100 and the
    // bracket at 140, 140 + 1 - 100 = 41 bytes go.
    if (start != std::string::npos) pdf.erase(start, pdf.find(')', start) + 1 - start);
    return pdf;
}

TEST(WorksheetOption, SameSeedWritesTheSameFilesAndAnotherSeedOthers) {
    TempFolder root;
    ASSERT_TRUE(root.ok());
    const auto write = [&](const std::string& name, const char* seed) {
        const ProcessRun run = RunCliProcess({"--worksheet", "12", "--out", root.File(name),
                                              "--seed", seed, "--level", "2", "--plots", "lines"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("seed ") + seed + "\n"), std::string::npos) << run.out;
        return FilesIn(root.File(name));
    };
    const auto first = write("first", "41"), second = write("second", "41"), other = write("other", "42");
    ASSERT_EQ(first.size(), 12u + 3u);
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(second.count(name));
        // The PDF writer stamps the time of writing; nothing else may differ.
        if (name.ends_with(".pdf"))
            EXPECT_EQ(WithoutCreationDate(bytes), WithoutCreationDate(second.at(name)));
        else
            EXPECT_EQ(bytes, second.at(name));
    }
    EXPECT_NE(first.at("worksheet.json"), other.at("worksheet.json"));
    EXPECT_NE(first.at("exercise-01.lumeqa"), other.at("exercise-01.lumeqa"));
}

TEST(WorksheetOption, RefusesAFolderThatHoldsItsFilesAndChangesNothing) {
    TempFolder root;
    ASSERT_TRUE(root.ok());
    const std::vector<std::string> arguments = {"--worksheet", "3", "--out", root.File("sheet"),
                                                "--seed", "5"};
    ASSERT_EQ(RunCliProcess(arguments).status, 0);
    const auto before = FilesIn(root.File("sheet"));
    std::vector<std::string> again = arguments;
    // Index 5 is the seed's value. With another seed an overwrite would change the exercises and
    // show in the comparison below; with the same seed their files could be rewritten unnoticed.
    again[5] = "6";
    const ProcessRun refused = RunCliProcess(again);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("already holds exercise-01.lumeqa"), std::string::npos) << refused.err;
    EXPECT_EQ(FilesIn(root.File("sheet")), before);

    // One of its names taken is enough: the folder is otherwise left as it was.
    fs::create_directories(root.File("taken"));
    root.Write("taken/answers.pdf", "mine");
    const ProcessRun taken = RunCliProcess({"--worksheet", "3", "--out", root.File("taken")});
    EXPECT_EQ(taken.status, 2);
    EXPECT_NE(taken.err.find("already holds answers.pdf"), std::string::npos) << taken.err;
    // Only answers.pdf clashes, so a count of one shows that no exercise file was left behind by
    // the refused run.
    EXPECT_EQ(FilesIn(root.File("taken")).size(), 1u);
    EXPECT_EQ(TempFolder::Read(root.File("taken/answers.pdf")), "mine");
}

// 200 exercises over every kind: each file, answered by the tool as a script would run it,
// prints exactly the key the worksheet holds; both PDFs read back with every exercise's
// heading, question and answer.
TEST(WorksheetOption, TwoHundredExercisesResolvedFromTheirFilesAgreeWithTheKey) {
    TempFolder root;
    ASSERT_TRUE(root.ok());
    const std::string folder = root.File("sheet");
    const ProcessRun written =
        RunCliProcess({"--worksheet", "200", "--out", folder, "--seed", "2026", "--level", "3"});
    ASSERT_EQ(written.status, 0) << written.err;
    const WorksheetDescription description = DescriptionIn(folder);
    // Stops here if the description was unreadable or short, as the loops below would otherwise
    // check too few exercises.
    ASSERT_EQ(description.exercises.size(), 200u);
    std::map<std::string, int> kinds;
    // The options stored with the entry follow the file, so that the printed answer can be
    // compared with the stored key byte for byte.
    const auto solve = [&](const WorksheetEntry& entry) {
        std::vector<std::string> arguments = {"--file", folder + "/" + entry.file};
        arguments.insert(arguments.end(), entry.keyArguments.begin(), entry.keyArguments.end());
        return RunCliProcess(arguments);
    };
    // A few runs at a time: most of a run is the sanitizers' start-up.
    constexpr std::size_t kRunsAtOnce = 8;
    const std::vector<WorksheetEntry>& entries = description.exercises;
    for (std::size_t first = 0; first < entries.size(); first += kRunsAtOnce) {
        // The futures refer to entries of the description, which outlives them. All results of a
        // batch are collected before the next one starts, which keeps at most eight runs alive.
        std::vector<std::future<ProcessRun>> runs;
        for (std::size_t i = first; i < std::min(first + kRunsAtOnce, entries.size()); ++i)
            runs.push_back(std::async(std::launch::async, solve, std::cref(entries[i])));
        // A last batch may be shorter than eight, hence runs.size(). The index i - first is the
        // place within the batch: exercise index 19 in the batch from 16 is runs[3].
        for (std::size_t i = first; i < first + runs.size(); ++i) {
            SCOPED_TRACE(entries[i].file);
            ++kinds[entries[i].kind];
            const ProcessRun solved = runs[i - first].get();
            EXPECT_EQ(solved.status, 0) << solved.err;
            EXPECT_EQ(solved.out, entries[i].key);
        }
    }
    EXPECT_EQ(kinds.size(), std::size(kEveryExerciseKind));

    const std::string sheet = PdfText(folder + "/worksheet.pdf");
    const std::string key = PdfText(folder + "/answers.pdf");
    EXPECT_NE(sheet.find("线性规划练习"), std::string::npos);
    EXPECT_NE(key.find("线性规划练习答案"), std::string::npos);
    for (const WorksheetEntry& entry : description.exercises) {
        SCOPED_TRACE(entry.file);
        // The leading 第 keeps the numbers apart: 7题 alone would also be found in 第17题.
        const std::string heading = "第" + std::to_string(entry.number) + "题";
        EXPECT_NE(sheet.find(heading + "约束条件："), std::string::npos);
        EXPECT_NE(sheet.find(WithoutSpace(entry.question)), std::string::npos);
        EXPECT_NE(key.find(heading), std::string::npos);
        // Only the key's first line is sought in the PDF. Without a line break, find gives npos
        // and substr takes the whole key.
        const std::string firstLine = entry.key.substr(0, entry.key.find('\n'));
        EXPECT_NE(key.find(WithoutSpace(firstLine)), std::string::npos) << firstLine;
    }
}
} // namespace
