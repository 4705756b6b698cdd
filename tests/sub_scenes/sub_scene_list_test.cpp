// The list of sub-scene numbers names the file that holds each: a reader finds a sub-scene's code from
// its number in one step, and the dispatch finds its methods.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/game.h"

namespace {

std::string Source(const std::string& file)
{
    std::ifstream in(std::string(ASHFERN_SOURCE_DIR) + "/sub_scenes/" + file + ".cpp");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// 1 to 75 are listed but 13, which names nothing, and 68, the hidden-object scene.
TEST(Sub_Scene_List, EveryNumberNamesTheFileThatDefinesItsMethods)
{
    for (int number = 0; number <= 76; ++number) {
        const char* file = Sub_Scene_File(number);
        const bool listed = number >= 1 && number <= 75 && number != 13 && number != SUB_SCENE_HOG;
        ASSERT_EQ(file != nullptr, listed) << "sub-scene " << number;
        if (!file) continue;
        SCOPED_TRACE("sub-scene " + std::to_string(number) + " in " + file);
        const std::string source = Source(file);
        ASSERT_FALSE(source.empty());
        for (const char* step : {"Init", "Update", "Render"}) {
            const std::string method =
                "void Cls_Game::" + std::string(step) + "_Sub_Scene_" + std::to_string(number) + "()";
            EXPECT_NE(source.find(method), std::string::npos) << method;
        }
    }
}
