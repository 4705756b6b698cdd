// The picture budget: textures hold their pixels' bytes against it from their decoding (or
// creation) until they are freed, and a texture that would pass it is refused with a log line.
#include "tests/engine/engine_test.h"

#include "tools/data_writers/images.h"

#include <string>
#include <vector>

namespace {

class Picture_Budget_Test : public Engine_Test
{
protected:
    std::string Last_Log_Line() const { return engine->Log_Lines().empty() ? "" : engine->Log_Lines().back(); }
};

TEST_F(Picture_Budget_Test, TexturesPastTheBudgetAreRefusedUntilOneIsFreed)
{
    const int64_t picture = 40 * 30 * 4;
    ASSERT_TRUE(Write_Png(root.Path("a.png"), 40, 30, 0xFF102030));
    ASSERT_TRUE(Write_Jpeg(root.Path("b.jpg"), 40, 30, 0xFFFFFFFF));
    ASSERT_TRUE(Write_Png(root.Path("c.png"), 40, 30, 0xFF405060));
    engine->Set_Picture_Budget(2 * picture + picture / 2);

    HTEXTURE a = hge->Texture_Load("a.png");
    HTEXTURE b = hge->Texture_Load("b.jpg");
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(engine->Picture_Bytes_Held(), 2 * picture);

    EXPECT_EQ(hge->Texture_Load("c.png"), 0u);
    EXPECT_EQ(Last_Log_Line(),
              "Texture_Load: c.png: 40 x 30 pixels (5 KB) over the picture budget (12 KB, 10 KB in use)");
    EXPECT_EQ(hge->Texture_Create(40, 30), 0u);
    EXPECT_EQ(Last_Log_Line(), "Texture_Create: 40 x 30 pixels (5 KB) over the picture budget (12 KB, 10 KB in use)");
    std::string bytes;
    ASSERT_TRUE(Read_Whole_File(root.Path("c.png"), &bytes));
    EXPECT_EQ(engine->Texture_Load_Bytes("c.png", reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
              0u);
    EXPECT_EQ(engine->Picture_Bytes_Held(), 2 * picture);

    // What is left still takes a smaller texture.
    HTEXTURE small = hge->Texture_Create(20, 15);
    EXPECT_NE(small, 0u);
    hge->Texture_Free(small);

    hge->Texture_Free(a);
    HTEXTURE c = hge->Texture_Load("c.png");
    EXPECT_NE(c, 0u);
    EXPECT_EQ(engine->Picture_Bytes_Held(), 2 * picture);
    hge->Texture_Free(b);
    hge->Texture_Free(c);
    EXPECT_EQ(engine->Picture_Bytes_Held(), 0);
}

} // namespace
