/*
 * Checks that each Temp_Folder gets its own path and that Write_File creates the missing folders
 * above a file, returning a path it can be read from. Leaving scope must remove the folder with
 * its nested files and empty subfolders.
 */
#include "tests/fixtures/temp_folder.h"

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

TEST(Temp_Folder, UniqueFolderRemovedWithEverythingInIt)
{
    std::string kept;
    {
        Temp_Folder first, second;
        EXPECT_NE(first.Path(), second.Path());
        std::string file = first.Write_File("a/b/c.txt", "text");
        first.Make_Folder("empty/inner");
        std::string content;
        ASSERT_TRUE(Read_Whole_File(file, &content));
        EXPECT_EQ(content, "text");
        EXPECT_TRUE(Exists(first.Path("empty/inner")));
        kept = first.Path();
    }
    EXPECT_FALSE(Exists(kept));
}

} // namespace
