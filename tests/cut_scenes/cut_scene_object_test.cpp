/*
 * Exercises Cls_Cut_Scene on its own against the headless engine: which picture files each number
 * loads into which texture slots, how Apply_Mask turns a mask into a picture's alpha, how the skip
 * and skip-forward buttons answer clicks and hovering, what a frame draws and in which order, and
 * that destroying the object returns every engine object it made. Scripts are built in code
 * through the shared fixture's helpers, so no sample data set is involved.
 */
#include "tests/cut_scenes/cut_scene_test.h"

namespace {

// Colour-add with alpha blending; the scene's own cursor quad must carry exactly this blend.
const int BLEND_FADE_MODE = BLEND_COLORADD | BLEND_ALPHABLEND;

class Cut_Scene_Object_Test : public Cut_Scene_Test
{
protected:
    std::string Texture_Name(HTEXTURE texture) const
    {
        const Texture_Data* data = engine->Find_Texture(texture);
        // Returns an empty name when the engine holds no data for the handle, so a check fails on
        // the name instead of dereferencing null.
        return data ? data->name : "";
    }

    // A script with an element of every kind, each with every option that creates something.
    static Cut_Scene_Script Full_Script()
    {
        // The first step lasts 5 and gets one layer, a plain and an animated figure, a plane with
        // overlay, swing, animation and glare, and three emitters.
        Cut_Step_Row step = Plain_Step(5, true, true);
        step.layers.push_back(Cut_Layer_Row{3, {0, 0, 32, 32}, {16, 16}, {400, 384}, {500, 384}, 0.1f, true, 0.5f});
        Cut_Figure_Row animated = Figure({300, 400}, {400, 400}, 0.1f);
        animated.flags = FIGURE_ANIMATED;
        animated.animation = {4, 10, HGEANIM_LOOP};
        step.figures = {Figure({300, 400}, {400, 400}, 0.1f), animated};
        Cut_Plane_Row plane = Plane(0, 5);
        plane.overlay = {true, {0, 0, 16, 16}, {8, 8}, {500, 300}};
        plane.swing = {true, 2, {0, 0, 16, 16}, {8, 0}, {512, 100}, 0.5f, 0, 0.1f, true};
        plane.animation = {true, 2, {3, 5, HGEANIM_LOOP}, {0, 0, 16, 16}, {8, 8}, {500, 260}};
        plane.glare = {true, 2, {0, 0, 64, 64}};
        step.planes = {plane};
        Cut_Emitter_Row missing_preset = Emitter(0.015f, 1);
        missing_preset.preset = "textures/missing.psi"; // an inert emitter
        step.emitters = {Emitter(0.015f, 1), Emitter(0.025f, 1), missing_preset};
        Cut_Step_Row boy_step = Plain_Step(5);
        // Five planes, as cut-scene 0's second step holds in the sample tables, with the boy and
        // clouds turned on beside them.
        boy_step.planes = {Plane(0, 5), Plane(0, 5), Plane(0, 5), Plane(0, 5), Plane(0, 5)};
        boy_step.boy_and_clouds.on = true;
        boy_step.boy_and_clouds.boy = {24, {0, 0, 30, 42}, {15, 21}};
        boy_step.boy_and_clouds.backdrop = {24, {30, 0, 30, 42}, {15, 21}};
        // Each cloud gets the same cut from slot 23 and the same start and target.
        for (Cut_Cloud_Row& cloud : boy_step.boy_and_clouds.clouds)
            cloud = {{23, {0, 0, 29, 12}, {14, 6}}, {288, 270}, {1000, 280}};
        return Script({step, boy_step});
    }
};

TEST_F(Cut_Scene_Object_Test, NumbersWithoutAScriptEndInTheFirstUpdate)
{
    // Includes -1 and 99 as well as real numbers. Each builds no steps, and the first Update
    // returns true, meaning the scene has ended.
    for (int number : {3, 13, 99, -1}) {
        Cls_Cut_Scene scene(number);
        EXPECT_EQ(scene.step_count, 0) << number;
        EXPECT_TRUE(Update(scene)) << number;
    }
}

TEST_F(Cut_Scene_Object_Test, TheSkipButtonEndsAtOnceAndTheSkipForwardButtonWorksOnlyAfterTheFirstUpdate)
{
    auto scene = Make(3, Script({Plain_Step(10)}));
    EXPECT_FALSE(Update(*scene, Click_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y)));
    // Only one update's 0.01 came off the 10-second step, so the click did not skip ahead.
    EXPECT_NEAR(scene->steps[0].duration, 10 - 0.01f, 1e-4f) << "the skip-forward button is not yet armed";
    EXPECT_FALSE(Update(*scene, Click_At(512, 735))) << "a click between the buttons does nothing";
    EXPECT_FALSE(Update(*scene, Click_At(1020, 735))) << "the button's right edge lies outside it";
    EXPECT_FALSE(Update(*scene, Mouse_At(SKIP_BUTTON_X, BUTTON_ROW_Y))) << "hovering is no click";
    EXPECT_TRUE(Update(*scene, Click_At(SKIP_BUTTON_X, BUTTON_ROW_Y)));

    // A fresh scene shows that the skip button needs no earlier update, unlike skip-forward.
    auto first = Make(3, Script({Plain_Step(10)}));
    EXPECT_TRUE(Update(*first, Click_At(SKIP_BUTTON_X, BUTTON_ROW_Y))) << "the skip button works in the first update";
}

// Pictures load by the number's table: its prefixes do not follow the number.
TEST_F(Cut_Scene_Object_Test, EachNumberLoadsItsOwnPicturesIntoTheirSlots)
{
    struct Case
    {
        int number, slot;
        const char* file;
    };
    const Case cases[] = {
        {0, 24, "textures/cut_boy.jpg"},       {1, 13, "textures/cut02_plan_01.jpg"},
        {2, 15, "textures/cut03_plan_03.jpg"}, {4, 1, "textures/cut05_fon_01.jpg"},
        {5, 12, "textures/cut04_pers_01.jpg"}, {8, 10, "textures/cut07_fon_07.jpg"},
        {14, 5, "textures/cut14_fon_03.png"},  {7, 11, "textures/cut07_fon_08.jpg"},
    };
    // Every listed file is written as a 4x4 grey picture before any scene is built.
    for (const Case& c : cases) Write_Png(root.Path(c.file), 4, 4, 0xFF808080);
    for (const Case& c : cases) {
        Cls_Cut_Scene scene(c.number);
        EXPECT_EQ(Texture_Name(scene.texture_slots[c.slot]), c.file) << c.number;
        // The cursor and particle pictures are loaded whatever the number.
        EXPECT_EQ(Texture_Name(scene.texture_slots[CUT_SLOT_CURSOR]), "textures/cursor_a.png");
        EXPECT_EQ(Texture_Name(scene.texture_slots[CUT_SLOT_PARTICLES]), "textures/particles_hge.png");
        EXPECT_EQ(scene.texture_slots[6], 0u) << "slot 6 is never loaded";
        EXPECT_EQ(scene.texture_slots[20], 0u) << "slot 20 is never loaded";
    }
    Cls_Cut_Scene missing(9);
    EXPECT_EQ(missing.texture_slots[1], 0u) << "a missing picture leaves its slot empty";
}

// Cut-scene 0's second background takes its alpha from the blue bytes of its mask.
TEST_F(Cut_Scene_Object_Test, TheMaskGivesEveryOpaquePixelTheMasksBlueByteAsAlpha)
{
    const int W = 1380, H = 530;
    std::vector<uint32_t> mask(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) mask[size_t(y) * W + x] = 0xFF000000 | ((x / 10 + y / 7) % 3 == 0 ? 0x80 : 0);
    ASSERT_TRUE(Write_Jpeg(root.Path("textures/cut_fon_02.jpg"), W, H, 0xFFFFFFFF));
    ASSERT_TRUE(Write_Png_Pixels(root.Path("textures/cut_fon_mask_02.png"), W, H, mask));

    // Cut-scene 0 with an empty script still loads its pictures and masks its second background
    // while it is being built.
    auto scene = Make(0, Script({}));
    const Texture_Data* picture = engine->Find_Texture(scene->texture_slots[CUT_SLOT_MASKED]);
    ASSERT_NE(picture, nullptr);
    // Picture and mask are both 1380x530, so the pixels compare one to one.
    ASSERT_EQ(picture->pixels.size(), mask.size());
    int wrong = 0;
    for (size_t i = 0; i < mask.size(); ++i)
        if (picture->pixels[i] >> 24 != (mask[i] & 0xFF)) ++wrong;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(picture->pixels[0] & 0x00FFFFFF, 0x00FFFFFFu) << "the colour stays";
}

// Textures of other sizes change only where both the picture and the mask lie.
TEST_F(Cut_Scene_Object_Test, TheMaskCoversOnlyTheAreaBothTexturesHave)
{
    struct Case
    {
        int picture_w, picture_h, mask_w, mask_h;
    };
    const Case cases[] = {{100, 50, 60, 80}, {40, 90, 120, 30}, {1400, 600, 1380, 530}};
    auto scene = Make(3, Script({}));
    for (const Case& c : cases) {
        const HTEXTURE picture = hge->Texture_Create(c.picture_w, c.picture_h);
        const HTEXTURE mask = hge->Texture_Create(c.mask_w, c.mask_h);
        // false asks for a writable lock, so the 0x20 fill reaches the mask's pixels.
        uint32_t* pixels = hge->Texture_Lock(mask, false);
        for (int i = 0; i < c.mask_w * c.mask_h; ++i) pixels[i] = 0x20;
        hge->Texture_Unlock(mask);

        // Every size passed is 1380 by 530, so only the two textures' own sizes bound the area.
        scene->Apply_Mask(picture, mask, 1380, 530, 1380, 530);
        const Texture_Data* result = engine->Find_Texture(picture);
        // For {100, 50, 60, 80} the overlap is 60 by 50, so columns 60 to 99 must stay 0. For
        // {1400, 600, 1380, 530} the last 20 columns and 70 rows stay 0.
        const int w = std::min({c.picture_w, c.mask_w, 1380}), h = std::min({c.picture_h, c.mask_h, 530});
        for (int y = 0; y < c.picture_h; ++y)
            for (int x = 0; x < c.picture_w; ++x) {
                // New textures start all zero, so any pixel outside the overlap must still be 0.
                const uint32_t expected = x < w && y < h ? 0x21000000 : 0;
                ASSERT_EQ(result->pixels[size_t(y) * c.picture_w + x], expected) << x << "," << y;
            }
        hge->Texture_Free(picture);
        hge->Texture_Free(mask);
    }
}

TEST_F(Cut_Scene_Object_Test, AMaskThatCannotBeLockedChangesNothing)
{
    auto scene = Make(3, Script({}));
    const HTEXTURE picture = hge->Texture_Create(8, 8);
    const HTEXTURE mask = hge->Texture_Create(8, 8);
    ASSERT_NE(hge->Texture_Lock(mask), nullptr); // held by someone else
    // The mask is still locked by the test, so Apply_Mask's own lock of it fails and the picture
    // must come out unchanged.
    scene->Apply_Mask(picture, mask, 8, 8, 8, 8);
    EXPECT_EQ(engine->Find_Texture(picture)->pixels[0], 0u);
    EXPECT_FALSE(engine->Find_Texture(picture)->locked) << "the picture is unlocked again";
    hge->Texture_Unlock(mask);
    hge->Texture_Free(picture);
    hge->Texture_Free(mask);
}

TEST_F(Cut_Scene_Object_Test, DeletingTheObjectGivesBackEverythingItHolds)
{
    for (const char* file : {"textures/cut_boy.jpg", "textures/clouds.png", "textures/cut_plan_01.jpg",
                             "textures/cut_eyes_01.jpg", "textures/cut_pers_01.png"})
        Write_Png(root.Path(file), 8, 8, 0xFF808080);
    // The counts are taken after the files are written but before the scene exists. The inner
    // block destroys the scene, so the final comparison sees whether everything was returned.
    const Engine_Counts before = headless::Live_Counts();
    {
        Cls_Cut_Scene scene(0, Full_Script());
        EXPECT_GT(headless::Live_Counts().textures, before.textures);
        // 200 updates and renders make the elements run and draw, not just get built.
        for (int i = 0; i < 200; ++i) {
            Update(scene);
            scene.Render();
        }
    }
    EXPECT_EQ(headless::Live_Counts(), before);
}

TEST_F(Cut_Scene_Object_Test, TheFrameIsClearedBlackAndEndsWithTheButtonsAndTheCursor)
{
    auto scene = Make(3, Script({Plain_Step(10)}));
    // With the system mouse hidden, the scene draws its own cursor as the frame's last quad.
    hge->System_SetState(HGE_HIDEMOUSE, true);
    Update(*scene, Mouse_At(300, 300));
    const size_t presented = engine->Presented().size();
    std::vector<Drawn> drawn = Render(*scene);
    EXPECT_EQ(engine->Presented().size(), presented + 1) << "one scene begin and end";
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn.front().kind, Drawn::CLEAR);
    EXPECT_EQ(drawn.front().color, CUT_BLACK);

    const HTEXTURE cursor = scene->texture_slots[CUT_SLOT_CURSOR];
    // The texture row of a button's picture tells which one it is.
    auto picture_y = [](const Drawn& d) { return d.quad.v[0].ty * 520; };
    // The frame ends in this order: skip-forward button, skip button, cursor.
    const Drawn& skip_forward = drawn[drawn.size() - 3];
    const Drawn& skip = drawn[drawn.size() - 2];
    const Drawn& pointer = drawn.back();
    EXPECT_EQ(skip_forward.quad.tex, cursor);
    EXPECT_NEAR(picture_y(skip_forward), 420, 0.01f);
    // Button quads start 110 left of x 120 and x 905 and 25 above row 735. The cursor starts 10
    // left of and 13 above the mouse.
    EXPECT_FLOAT_EQ(skip_forward.quad.v[0].x, 120 - 110);
    EXPECT_NEAR(picture_y(skip), 320, 0.01f);
    EXPECT_FLOAT_EQ(skip.quad.v[0].x, 905 - 110);
    EXPECT_FLOAT_EQ(skip.quad.v[0].y, 735 - 25);
    EXPECT_EQ(pointer.quad.tex, cursor);
    EXPECT_FLOAT_EQ(pointer.quad.v[0].x, 300 - 10);
    EXPECT_FLOAT_EQ(pointer.quad.v[0].y, 300 - 13);
    EXPECT_EQ(pointer.quad.blend, BLEND_FADE_MODE);

    // Under the mouse the buttons change picture; with the system cursor no cursor is drawn.
    hge->System_SetState(HGE_HIDEMOUSE, false);
    Update(*scene, Mouse_At(SKIP_BUTTON_X, BUTTON_ROW_Y));
    drawn = Render(*scene);
    EXPECT_NEAR(picture_y(drawn.back()), 370, 0.01f) << "the skip button under the mouse, drawn last";
    EXPECT_NEAR(picture_y(drawn[drawn.size() - 2]), 420, 0.01f);
    Update(*scene, Mouse_At(SKIP_FORWARD_BUTTON_X, BUTTON_ROW_Y));
    drawn = Render(*scene);
    // A hovered button's picture lies 50 rows below its idle one: skip goes from 320 to 370 and
    // skip-forward from 420 to 470. With no cursor, skip-forward is second from the end.
    EXPECT_NEAR(picture_y(drawn[drawn.size() - 2]), 470, 0.01f);
}

} // namespace
