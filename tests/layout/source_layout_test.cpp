// The shape of src/, checked from the files themselves: which folder includes which, that the
// layers point only downwards, and that the form designer's names have not crept back.
// The compiler already refuses an include that points up a layer (its header is not on the
// include path); these tests say which file does it, and catch cycles inside a layer too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = LUMEQA_SOURCE_DIR;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsCode(const fs::path& file) {
    const auto ext = file.extension();
    return ext == ".cpp" || ext == ".h";
}

std::vector<fs::path> FilesUnder(const fs::path& folder, bool (*keep)(const fs::path&)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && keep(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// The layer a file of src/ belongs to: the first folder under src/.
std::string LayerOf(const fs::path& file) {
    return fs::relative(file, kSourceRoot / "src").begin()->string();
}

/// The folder of src/ a file lies in, as "gui/plot" or "render".
std::string FolderOf(const fs::path& file) {
    return fs::relative(file.parent_path(), kSourceRoot / "src").generic_string();
}

/// Where an #include "…" of `from` lands, as the compiler looks: beside the file, then each
/// layer's include root. Empty for a header outside src/ (Qt, GMP, the standard library).
fs::path ResolveInclude(const fs::path& from, const std::string& included) {
    static const std::vector<fs::path> roots = {"src/core", "src/render", "src/cli",
                                                "src/picture", "src/gui"};
    if (fs::exists(from.parent_path() / included)) return from.parent_path() / included;
    for (const auto& root : roots)
        if (fs::exists(kSourceRoot / root / included)) return kSourceRoot / root / included;
    return {};
}

struct Include {
    fs::path from;
    fs::path to;
};

std::vector<Include> IncludesOfSrc() {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const auto& file : FilesUnder(kSourceRoot / "src", IsCode)) {
        std::istringstream lines(ReadText(file));
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, quoted)) continue;
            const fs::path to = ResolveInclude(file, m[1]);
            if (!to.empty()) includes.push_back({file, to});
        }
    }
    return includes;
}

} // namespace

TEST(SourceLayout, LayersIncludeOnlyTheLayersBelowThem) {
    const std::map<std::string, std::set<std::string>> allowed = {
        {"core", {"core"}},
        {"render", {"render", "core"}},
        {"cli", {"cli", "core"}},
        {"picture", {"picture", "render", "cli", "core"}},
        {"gui", {"gui", "render", "core"}},
    };
    for (const auto& include : IncludesOfSrc()) {
        const std::string from = LayerOf(include.from), to = LayerOf(include.to);
        ASSERT_TRUE(allowed.count(from)) << "a folder of src/ that is no layer: " << from;
        EXPECT_TRUE(allowed.at(from).count(to))
            << fs::relative(include.from, kSourceRoot) << " includes "
            << fs::relative(include.to, kSourceRoot) << " from the layer above it";
    }
}

// Folders stack as the layers do, inside the window layer too: window/ (declarations and the
// session) at the bottom, app/ (which builds the window from every panel) at the top.
TEST(SourceLayout, NoIncludeCycleBetweenFolders) {
    std::map<std::string, std::set<std::string>> uses;
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const auto& include : IncludesOfSrc()) {
        const std::string from = FolderOf(include.from), to = FolderOf(include.to);
        if (from == to) continue;
        uses[from].insert(to);
        example.emplace(std::make_pair(from, to),
                        fs::relative(include.from, kSourceRoot).generic_string() + " -> " +
                            fs::relative(include.to, kSourceRoot).generic_string());
    }
    // Depth-first search; a folder met again while still on the path closes a cycle.
    std::map<std::string, int> state; // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    auto visit = [&](auto&& self, const std::string& folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& next : uses[folder]) {
            if (!cycle.empty()) return;
            if (state[next] == 1) {
                auto start = std::find(path.begin(), path.end(), next);
                for (auto it = start; it != path.end(); ++it) {
                    const auto& to = (it + 1 == path.end()) ? next : *(it + 1);
                    cycle += example[{*it, to}] + "\n";
                }
                return;
            }
            if (state[next] == 0) self(self, next);
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, unused] : uses)
        if (state[folder] == 0 && cycle.empty()) visit(visit, folder);
    EXPECT_EQ(cycle, "") << "folders of src/ include one another in a circle";
}

TEST(SourceLayout, CoreAndCommandLineUseNoQt) {
    static const std::regex qtInclude(R"re(#\s*include\s*<Q)re");
    for (const char* layer : {"src/core", "src/cli"})
        for (const auto& file : FilesUnder(kSourceRoot / layer, IsCode))
            EXPECT_FALSE(std::regex_search(ReadText(file), qtInclude))
                << fs::relative(file, kSourceRoot) << " includes a Qt header";
}

TEST(SourceLayout, PicturesAreDrawnWithoutWidgets) {
    // The renderer and the picture program draw on QtGui alone, so that pictures need no
    // window system and the window cannot leak into what they draw.
    static const std::regex widgetsInclude(
        R"re(#\s*include\s*<(QtWidgets|QWidget|QApplication|QMainWindow|QDialog|QLabel|QPushButton|QToolButton|QMessageBox|QFileDialog|QStyle|QMenu|QPrintDialog)\b)re");
    for (const char* layer : {"src/render", "src/picture"}) {
        for (const auto& file : FilesUnder(kSourceRoot / layer, IsCode))
            EXPECT_FALSE(std::regex_search(ReadText(file), widgetsInclude))
                << fs::relative(file, kSourceRoot) << " includes a Widgets header";
        const std::string build = ReadText(kSourceRoot / layer / "CMakeLists.txt");
        EXPECT_EQ(build.find("Widgets"), std::string::npos) << layer << " links Qt Widgets";
    }
}

TEST(SourceLayout, TheFormDesignersNamesAreGone) {
    // Built from pieces so that this file does not name them itself.
    const std::string prefixes = std::string("Bit") + "Btn|" + "Tool" + "Button|" + "Check" +
                                 "Box|" + "List" + "Box|" + "Group" + "Box|" + "Radio" +
                                 "Button|" + "Combo" + "Box|" + "Popup" + "Menu|" + "Sha" +
                                 "pe|" + "Pan" + "el|" + "Ti" + "mer|" + "Ed" + "it|" + "La" +
                                 "bel|" + "But" + "ton|" + "For" + "m";
    const std::regex designerName("\\b(T?(" + prefixes + ")[0-9]+|La" + "belcx|N[0-9]{1,2})\\b");
    auto isText = [](const fs::path& file) {
        const auto ext = file.extension();
        return ext == ".cpp" || ext == ".h" || ext == ".txt" || ext == ".md";
    };
    for (const char* folder : {"src", "tests", "bench", "fuzz"})
        for (const auto& file : FilesUnder(kSourceRoot / folder, isText)) {
            const std::string text = ReadText(file);
            std::smatch m;
            EXPECT_FALSE(std::regex_search(text, m, designerName))
                << fs::relative(file, kSourceRoot) << " names \"" << m.str() << "\"";
        }
}
