#pragma once
// The batch mode run as --batch FILE runs it: the input written to a file of its own in a
// temporary folder, the answers written into another file and read back.

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

struct BatchRun {
    int status = -1;
    std::string out;
};

/// Runs `run(in, out)` with `in` open on a file holding `input` and `out` on an empty one.
template <typename Run> BatchRun OverFiles(const std::string& input, Run run) {
    TempFolder folder;
    EXPECT_TRUE(folder.ok());
    const std::string in = folder.Write("in.jsonl", input);
    const std::string outName = folder.File("out.jsonl");
    std::FILE* inFile = std::fopen(in.c_str(), "rb");
    std::FILE* outFile = std::fopen(outName.c_str(), "wb");
    BatchRun result;
    if (inFile && outFile)
        result.status = run(inFile, outFile);
    if (inFile)
        std::fclose(inFile);
    if (outFile)
        std::fclose(outFile);
    result.out = TempFolder::Read(outName);
    return result;
}
