// lumeqa-cli: the window's answers without a window, for worksheets, answer keys and
// scripts. See app/cli/run_cli.h.

#include "model/gmp_block_cache.h"
#include "picture_handoff.h"
#include "run_cli.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    UseGmpBlockCache();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return RunCli(arguments, std::cout, std::cerr, PictureProgramForSelf());
}
