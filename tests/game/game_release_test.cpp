#include <gtest/gtest.h>

#include <set>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"

namespace {

// By chapter index: chapters with sub-scenes build their sprites and particle systems besides.
class Chapter_Release_Test : public Game_Test, public testing::WithParamInterface<int>
{
};

// Every file the loader asks for exists, so every texture, stream and effect is really loaded and
// every sprite, animation and font is built on a real texture.
TEST_P(Chapter_Release_Test, DeletingTheGameGivesBackEverythingItTook)
{
    Write_Profile("<nm>Tester<ns>" + std::to_string(GetParam()) + "<end>");
    std::set<std::string> textures, sounds;
    {
        auto game = Make_Game();
        for (const std::string& file : Logged_Files("Texture_Load: cannot open ")) textures.insert(file);
        for (const std::string& file : Logged_Files("Sound: cannot open ")) sounds.insert(file);
    }
    for (const std::string& file : textures) ASSERT_TRUE(Write_Png(root.Path(file), 8, 8, 0xFF808080)) << file;
    std::string clip = Ogg_Vorbis_Bytes(0.05);
    for (const std::string& file : sounds) root.Write_File(file, clip);
    root.Write_File("data/Text_font.txt", "ABC\n");
    root.Write_File("data/font_p.fnt", "[HGEFONT]\nBitmap=font_p.png\nChar=\"A\",0,0,4,4,0,0\n");
    ASSERT_TRUE(Write_Png(root.Path("data/font_p.png"), 8, 8, 0xFFFFFFFF));

    Engine_Counts before = headless::Live_Counts();
    auto game = Make_Game();
    Engine_Counts loaded = headless::Live_Counts();
    EXPECT_EQ(loaded.textures - before.textures, int(textures.size()) + 1)
        << "with the one bitmap that the main font, the hidden-object scenes' list fonts, the sub-scene frame's "
           "font, the feedback font, the task panel's font and a click task's panel font share";
    EXPECT_EQ(loaded.effects - before.effects, 90);
    EXPECT_EQ(loaded.streams - before.streams, 4) << "three video sounds and the music";
    EXPECT_EQ(loaded.channels - before.channels, 1) << "the music plays";
    EXPECT_GT(loaded.references, before.references);

    game.reset();
    EXPECT_EQ(headless::Live_Counts(), before);
}

// Chapter 1, chapter 4, chapter 7 and chapter 8 with their sub-scenes.
INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Release_Test, testing::Values(0, 3, 6, 7));

} // namespace
