/*
 * Creates a uniquely named directory, hands out paths and does whole-file binary reads and writes
 * for tests. Callers check ok() first, because a failed creation leaves the path empty.
 */
#pragma once
// A folder of its own for a test's files, removed with everything in it afterwards.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumeqa-test-XXXXXX").string();
        // mkdtemp replaces the Xs in place, so it needs a writable string.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failures without throwing from the destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would each delete the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = File(name);
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};
