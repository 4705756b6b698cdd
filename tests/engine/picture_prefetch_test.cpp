// Loading spans: pictures decoded ahead on worker threads, handed out by Texture_Load as it would
// load them, and files read once.
#include "tests/engine/engine_test.h"

#include "engine/common/picture_prefetch.h"
#include "tools/data_writers/images.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class Loading_Span_Test : public Engine_Test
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
// not listed, asked for twice, and a listed one asked for a third time.
TEST_F(Loading_Span_Test, TexturesAndLogLinesAreThoseOfLoadingWithoutIt)
{
    root.Write_File("textures/damaged.png", "\x89PNG\r\n\x1a\n damaged");
    std::vector<std::string> listed = names;
    listed.insert(listed.begin() + 2, {"textures/missing.png", "textures/damaged.png", names[1]});
    std::vector<std::string> load_order = listed;
    load_order.insert(load_order.begin() + 4, {"textures/other.png", names[1], names[5], names[5]});

    const std::vector<std::string> expected = Load_All(load_order);
    const std::vector<std::string> expected_log = engine->Log_Lines();
    ASSERT_EQ(expected_log.size(), 3u) << "missing twice, damaged once";

    for (int workers : {1, 3, 0}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        engine->Set_Picture_Workers(workers);
        const size_t log_start = engine->Log_Lines().size();
        hge->Loading_Begin(listed);
        EXPECT_EQ(Load_All(load_order), expected);
        hge->Loading_End();
        EXPECT_EQ(std::vector<std::string>(engine->Log_Lines().begin() + long(log_start), engine->Log_Lines().end()),
                  expected_log);
    }
}

// Pictures never asked for are dropped with the span, decoded ahead or not begun alike; files
// changed since are read anew.
TEST_F(Loading_Span_Test, WhatTheLoaderDidNotTakeIsDroppedAndLaterLoadsReadTheFile)
{
    for (int workers : {1, 0}) {
        engine->Set_Picture_Workers(workers);
        hge->Loading_Begin(names);
        EXPECT_EQ(Load_All({names[3]}).size(), 1u);
        hge->Loading_End();
        EXPECT_EQ(headless::Live_Counts().textures, 0);
    }
    hge->Loading_Begin({names[0]});
    ASSERT_TRUE(Write_Png(root.Path(names[0]), 2, 2, 0xFF00FF00));
    hge->Loading_Begin({});
    EXPECT_EQ(Load_All({names[0]})[0].substr(0, names[0].size() + 4), names[0] + " 2x2")
        << "a new span ends the one before";
    hge->Loading_End();
}

// In a span a file is read once: a change on disk shows only after the span. Every buffer handed
// out is the caller's to free.
TEST_F(Loading_Span_Test, ResourcesAreReadOncePerSpan)
{
    const auto read = [&] {
        uint32_t size = 0;
        void* bytes = hge->Resource_Load("data/preset.psi", &size);
        std::string text = bytes ? std::string(static_cast<const char*>(bytes), size) : "missing";
        hge->Resource_Free(bytes);
        return text;
    };
    root.Write_File("data/preset.psi", "first");
    hge->Loading_Begin({});
    EXPECT_EQ(read(), "first");
    root.Write_File("data/preset.psi", "second, longer");
    EXPECT_EQ(read(), "first");
    EXPECT_EQ(read(), "first");
    hge->Loading_End();
    EXPECT_EQ(read(), "second, longer");
    EXPECT_EQ(headless::Live_Counts().resources, 0);
}

// Over the budget a span refuses exactly the pictures that loading without it refuses, with the
// same log lines, although it decodes pictures ahead (the largest first) and keeps copies of
// pictures loaded again. The loader keeps what it loads and frees its second texture on the way.
TEST_F(Loading_Span_Test, OverTheBudgetASpanRefusesWhatLoadingWithoutItRefuses)
{
    ASSERT_TRUE(Write_Png(root.Path("textures/extra.png"), 30, 30, 0xFF00FF00));
    std::vector<std::string> load_order = names;
    load_order.insert(load_order.begin() + 3, {"textures/extra.png", "textures/extra.png"});
    const auto load = [&] {
        std::vector<std::string> loaded;
        std::vector<HTEXTURE> kept;
        for (const std::string& name : load_order) {
            kept.push_back(hge->Texture_Load(name.c_str()));
            loaded.push_back(kept.back() ? name : "none");
            if (kept.size() == 5) hge->Texture_Free(std::exchange(kept[1], 0));
        }
        for (HTEXTURE texture : kept) hge->Texture_Free(texture);
        return loaded;
    };
    const auto log_since = [&](size_t start) {
        return std::vector<std::string>(engine->Log_Lines().begin() + long(start), engine->Log_Lines().end());
    };
    // Pictures of 4800 to 5400 bytes, the extra one 3600.
    for (int64_t budget : {10000, 20000}) {
        SCOPED_TRACE("budget " + std::to_string(budget));
        engine->Set_Picture_Budget(budget);
        size_t log_start = engine->Log_Lines().size();
        const std::vector<std::string> expected = load();
        const std::vector<std::string> expected_log = log_since(log_start);
        ASSERT_EQ(std::count(expected.begin(), expected.end(), "none"), budget == 10000 ? 5 : 3);
        for (int workers : {1, 3, 0}) {
            SCOPED_TRACE(std::to_string(workers) + " workers");
            engine->Set_Picture_Workers(workers);
            log_start = engine->Log_Lines().size();
            hge->Loading_Begin(names);
            EXPECT_EQ(load(), expected);
            hge->Loading_End();
            EXPECT_EQ(log_since(log_start), expected_log);
            EXPECT_EQ(engine->Picture_Bytes_Held(), 0);
        }
    }
}

// Pictures decoded ahead hold at most the bound between them (or one picture, when the bound is
// smaller), and the one taken may come on top, whatever the order they are taken in; a bound
// below one picture still hands out every picture.
TEST_F(Loading_Span_Test, PicturesDecodedAheadStayWithinTheirBound)
{
    int64_t one_picture = 0; // the most that decoding one of them allocates
    for (const std::string& name : names) {
        Load_Picture_File(root.Path(name), [&](const Decode_Cost& cost, Budget_Claim*) {
            one_picture = std::max(one_picture, cost.Total());
            return false;
        });
    }
    ASSERT_GT(one_picture, 45 * 30 * 4);
    Picture_Budget budget(Picture_Budget::Largest);
    for (int64_t bound : {int64_t(1), one_picture, 3 * one_picture}) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE("bound " + std::to_string(bound) + (reversed ? ", taken last first" : ""));
            Picture_Prefetch prefetch(names, 3, budget, bound);
            for (size_t k = 0; k < names.size(); ++k) {
                const size_t i = reversed ? names.size() - 1 - k : k;
                Picture_File file;
                ASSERT_TRUE(prefetch.Take(names[i], &file));
                EXPECT_EQ(file.result, PICTURE_DECODED);
                EXPECT_EQ(file.picture.width, 40 + int(i));
            }
            EXPECT_LE(prefetch.Peak_Bytes_Held(), std::max(bound, one_picture) + one_picture);
        }
    }
    EXPECT_EQ(budget.Used(), 0);
}

} // namespace
