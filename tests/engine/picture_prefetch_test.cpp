// Pictures decoded ahead on worker threads: Texture_Load hands them out as it would load them.
#include "tests/engine/engine_test.h"

#include "engine/common/picture_prefetch.h"
#include "tools/data_writers/images.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class Prefetch_Test : public Engine_Test
{
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        for (int i = 0; i < 6; ++i) {
            const std::string name = "textures/p" + std::to_string(i) + (i % 2 ? ".jpg" : ".png");
            std::vector<uint32_t> pixels = Dense_Picture(40 + i, 30, uint32_t(i));
            ASSERT_TRUE(i % 2 ? Write_Jpeg_Pixels(root.Path(name), 40 + i, 30, pixels)
                              : Write_Png_Pixels(root.Path(name), 40 + i, 30, pixels));
            names.push_back(name);
        }
    }

    void TearDown() override
    {
        Picture_Prefetch::Set_Worker_Count(0);
        Engine_Test::TearDown();
    }

    // What Texture_Load made of each name: size, pixels and name, or "none".
    std::vector<std::string> Load_All(const std::vector<std::string>& load_order)
    {
        std::vector<std::string> loaded;
        for (const std::string& name : load_order) {
            HTEXTURE texture = hge->Texture_Load(name.c_str());
            const Texture_Data* data = engine->Find_Texture(texture);
            if (!data) {
                loaded.push_back("none");
                continue;
            }
            std::string pixels(reinterpret_cast<const char*>(data->pixels.data()), data->pixels.size() * 4);
            loaded.push_back(data->name + " " + std::to_string(data->width) + "x" + std::to_string(data->height) + " " +
                             std::to_string(std::hash<std::string>()(pixels)));
            hge->Texture_Free(texture);
        }
        return loaded;
    }

    std::vector<std::string> names;
};

// The list includes a missing file, a damaged one and one named twice; the loads include a file
// not listed and a listed one asked for a third time.
TEST_F(Prefetch_Test, TexturesAndLogLinesAreThoseOfLoadingWithoutIt)
{
    root.Write_File("textures/damaged.png", "\x89PNG\r\n\x1a\n damaged");
    std::vector<std::string> listed = names;
    listed.insert(listed.begin() + 2, {"textures/missing.png", "textures/damaged.png", names[1]});
    std::vector<std::string> load_order = listed;
    load_order.insert(load_order.begin() + 4, {"textures/other.png", names[1]});

    const std::vector<std::string> expected = Load_All(load_order);
    const std::vector<std::string> expected_log = engine->Log_Lines();
    ASSERT_EQ(expected_log.size(), 3u) << "missing twice, damaged once";

    for (int workers : {1, 3, 0}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        Picture_Prefetch::Set_Worker_Count(workers);
        const size_t log_start = engine->Log_Lines().size();
        {
            const Picture_Prefetch prefetch(listed);
            EXPECT_EQ(Load_All(load_order), expected);
        }
        EXPECT_EQ(std::vector<std::string>(engine->Log_Lines().begin() + long(log_start), engine->Log_Lines().end()),
                  expected_log);
        EXPECT_EQ(Picture_Prefetch::Active(), nullptr);
    }
}

// Pictures never asked for are dropped with the prefetch, on-the-spot or decoded ahead alike.
TEST_F(Prefetch_Test, PicturesNotTakenAreDroppedAndLaterLoadsReadTheFile)
{
    for (int workers : {1, 0}) {
        Picture_Prefetch::Set_Worker_Count(workers);
        {
            const Picture_Prefetch prefetch(names);
            EXPECT_EQ(Picture_Prefetch::Active(), &prefetch);
            EXPECT_EQ(Load_All({names[3]}).size(), 1u);
        }
        EXPECT_EQ(headless::Live_Counts().textures, 0);
    }
    // The file changed after a prefetch was dropped: the next load reads it anew.
    ASSERT_TRUE(Write_Png(root.Path(names[0]), 2, 2, 0xFF00FF00));
    EXPECT_EQ(Load_All({names[0]})[0].substr(0, names[0].size() + 4), names[0] + " 2x2");
}

TEST_F(Prefetch_Test, AnInnerPrefetchServesUntilItIsDroppedThenTheOuterOneAgain)
{
    const Picture_Prefetch outer({names[0]});
    {
        const Picture_Prefetch inner({names[1]});
        EXPECT_EQ(Picture_Prefetch::Active(), &inner);
        Picture_File file;
        EXPECT_FALSE(Picture_Prefetch::Active()->Take(names[0], &file));
        EXPECT_TRUE(Picture_Prefetch::Active()->Take(names[1], &file));
        EXPECT_EQ(file.picture.width, 41);
    }
    EXPECT_EQ(Picture_Prefetch::Active(), &outer);
}

} // namespace
