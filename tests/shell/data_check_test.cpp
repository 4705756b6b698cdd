#include "shell/data_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_helpers/hge.h"
#include "platform/files.h"
#include "tests/fixtures/picture_forms.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/shell/shell_data.h"

namespace {

const int WIDTH = 21, HEIGHT = 13;

// The PNG form as written, with a text chunk whose checksum is wrong after its header: a decoder
// drops the text and shows the picture.
std::string With_Damaged_Text_Chunk(const std::string& png)
{
    std::string text = Png_Chunk("tEXt", std::string("Comment\0made by hand", 20));
    text.back() ^= 0x01;
    const size_t after_header = 8 + 12 + 13;
    return png.substr(0, after_header) + text + png.substr(after_header);
}

// Whether the engine makes a texture of the picture.
bool Engine_Decodes(const char* picture)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    const HTEXTURE texture = hge->Texture_Load(picture);
    hge->Texture_Free(texture);
    hge->Release();
    return texture != 0;
}

class Start_Check : public testing::Test
{
protected:
    void SetUp() override
    {
        Write_Shell_Data(data, "Ashfern start check");
        Set_Asset_Root(data.Path());
    }
    void TearDown() override { Set_Asset_Root(saved_root); }

    Temp_Folder data;
    const std::string saved_root = Asset_Root();
};

// The glyph bitmaps are refused only when they cannot be read: every form the engine decodes
// passes the start check.
TEST_F(Start_Check, TakesTheGlyphBitmapsInEveryFormTheEngineDecodes)
{
    Png_Form palette, grey, interlaced;
    palette.colour_type = PNG_PALETTE;
    palette.bit_depth = 4;
    palette.transparency = true;
    grey.colour_type = PNG_GREY;
    grey.bit_depth = 16;
    grey.gamma = true;
    interlaced.interlaced = true;
    const std::vector<uint32_t> cells = Grey_Cells(WIDTH, HEIGHT);

    for (const char* bitmap : {"data/en_font.png", "data/font_p.png"}) {
        for (const Png_Form& form : {Png_Form(), palette, grey, interlaced}) {
            SCOPED_TRACE(std::string(bitmap) + ", " + Png_Form_Name(form));
            ASSERT_FALSE(Write_Png_Form(data.Path(bitmap), form, WIDTH, HEIGHT, 7).empty());
            EXPECT_EQ(Unusable_Start_Files(), std::vector<std::string>{});
            std::string png;
            ASSERT_TRUE(Read_Whole_File(data.Path(bitmap), &png));
            data.Write_File(bitmap, With_Damaged_Text_Chunk(png));
            ASSERT_TRUE(Engine_Decodes(bitmap)) << "with a damaged text chunk";
            EXPECT_EQ(Unusable_Start_Files(), std::vector<std::string>{}) << "with a damaged text chunk";
        }
        for (bool progressive : {false, true}) {
            SCOPED_TRACE(std::string(bitmap) + (progressive ? ", progressive JPEG" : ", JPEG"));
            ASSERT_TRUE(Write_Jpeg_Form(data.Path(bitmap), WIDTH, HEIGHT, cells, progressive, JPEG_CHROMA_420, 90));
            ASSERT_TRUE(Engine_Decodes(bitmap));
            EXPECT_EQ(Unusable_Start_Files(), std::vector<std::string>{});
        }
    }
}

} // namespace
