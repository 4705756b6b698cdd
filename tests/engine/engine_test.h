// A fresh headless engine for each test, its asset root in a temporary folder,
// and a check that the test gave back everything it took from the engine.
#pragma once

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const Engine_Counts& counts)
{
    return out << "{references " << counts.references << ", textures " << counts.textures << ", effects "
               << counts.effects << ", streams " << counts.streams << ", channels " << counts.channels << ", resources "
               << counts.resources << "}";
}

class Engine_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(headless::Live_Counts(), Engine_Counts()) << "an earlier test left engine objects alive";
        Set_Asset_Root(root.Path());
        hge = hgeCreate(HGE_VERSION);
        ASSERT_NE(hge, nullptr);
        engine = Headless();
        ASSERT_NE(engine, nullptr);
    }

    void TearDown() override
    {
        if (hge) hge->Release();
        EXPECT_EQ(Headless(), nullptr);
    }

    Temp_Folder root;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};
