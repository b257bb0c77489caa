// What ./dev fuzz passes to libFuzzer, checked against the seeds: a seed longer than the
// longest input a target is given would be cut short, and the run would fuzz something else.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = LUMEQA_SOURCE_DIR;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FuzzOptions, TheObjectiveTargetTakesItsLongestSeedOf200KB) {
    const std::string dev = ReadText(kSourceRoot / "dev");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(dev, match,
                                  std::regex(R"(\[ "\$target" = objective \] && max_len=\(-max_len=(\d+)\))")))
        << "./dev fuzz no longer sets the objective target's -max_len as this test reads it";
    const std::uintmax_t maxLen = std::stoull(match[1].str());
    std::uintmax_t longest = 0;
    for (const auto& seed : fs::directory_iterator(kSourceRoot / "fuzz" / "corpus_objective"))
        longest = std::max(longest, fs::file_size(seed.path()));
    // 100,000 brackets about an objective: the deepest text the readers are held to.
    EXPECT_GE(longest, 200000u);
    EXPECT_GE(maxLen, longest);
    EXPECT_GE(maxLen, 200u * 1024u);
}

} // namespace
