// Which lumeqa-picture lumeqa-cli starts: the one beside it in the build folder, the installed
// helper (<prefix>/libexec/lumeqa, as the package lays it out) when it runs from <prefix>/bin.

#include "picture_handoff.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(PictureProgram, BesideTheProgramElseInTheInstalledHelpersFolder) {
    struct Case {
        const char* name;
        bool beside;
        const char* expected; // relative to the temporary folder
    };
    const Case cases[] = {
        {"build folder", true, "prefix/bin/lumeqa-picture"},
        {"installed", false, "prefix/libexec/lumeqa/lumeqa-picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        ASSERT_TRUE(root.ok());
        fs::create_directories(root.File("prefix/bin"));
        if (c.beside)
            root.Write("prefix/bin/lumeqa-picture", "");
        EXPECT_EQ(fs::path(PictureProgramFor(root.File("prefix/bin"))),
                  fs::path(root.File(c.expected)));
        EXPECT_EQ(fs::path(PictureProgramFor(root.File("prefix/bin") + "/")),
                  fs::path(root.File(c.expected)));
    }
}
