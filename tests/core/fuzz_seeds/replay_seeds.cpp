// Feeds every file of the seed folders named on the command line, in name order, to a fuzz
// target's entry point once: the seeds are run by every test run, without libFuzzer. The
// target reports a broken promise by aborting. A folder without seeds fails, so that a
// moved folder cannot pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " seed-folder...\n";
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> seeds;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file())
                seeds.push_back(entry.path());
        if (seeds.empty()) {
            std::cerr << argv[i] << ": no seeds\n";
            return 1;
        }
        std::sort(seeds.begin(), seeds.end());
        for (const auto& seed : seeds) {
            std::ifstream in(seed, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            std::cout << seed.filename().string() << std::endl; // names the seed that aborts
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
        }
        std::cout << argv[i] << ": " << seeds.size() << " seeds replayed\n";
    }
    return 0;
}
