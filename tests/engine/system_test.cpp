/*
 * Tests the engine object's life and its plain services. hgeCreate hands out one shared,
 * reference-counted object, and live counts must return to zero after release or shutdown. States
 * and callbacks read back, and the file also covers the log file, whole-file resources, the random
 * generator and the window calls recorded by the headless platform. The first tests create engines
 * directly and set their own asset root; the rest use the Engine_Test fixture, which supplies hge,
 * engine and root. A default Engine_Counts stands for nothing being held.
 */
#include "tests/engine/engine_test.h"

#include "platform/window.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"

#include <sys/stat.h>

#include <set>
#include <string>

namespace {

TEST(Engine_Object, OneObjectSharedByReferencesAndDestroyedWithTheLast)
{
    ASSERT_EQ(headless::Live_Counts(), Engine_Counts());
    EXPECT_EQ(Headless(), nullptr);
    // A version number other than HGE_VERSION gives no engine.
    EXPECT_EQ(hgeCreate(0x170), nullptr);
    HGE* first = hgeCreate(HGE_VERSION);
    HGE* second = hgeCreate(HGE_VERSION);
    EXPECT_EQ(first, second);
    EXPECT_EQ(headless::Live_Counts().references, 2);
    // Releasing one of two references keeps the object alive; only the last release destroys it.
    first->Release();
    EXPECT_NE(Headless(), nullptr);
    second->Release();
    EXPECT_EQ(Headless(), nullptr);
    EXPECT_EQ(headless::Live_Counts().references, 0);
}

TEST(Engine_Object, EveryLiveCountIsBackToZeroAfterEverythingIsReleased)
{
    Temp_Folder root;
    Set_Asset_Root(root.Path());
    Write_Png(root.Path("t.png"), 4, 4, 0xFFFFFFFF);
    Write_Ogg(root.Path("s.ogg"), 0.1);
    root.Write_File("data.bin", "12345");

    HGE* hge = hgeCreate(HGE_VERSION);
    HGE* helper = hgeCreate(HGE_VERSION);
    hge->System_Initiate();
    HTEXTURE loaded = hge->Texture_Load("t.png");
    HTEXTURE created = hge->Texture_Create(3, 3);
    HEFFECT effect = hge->Effect_Load("s.ogg");
    HSTREAM stream = hge->Stream_Load("s.ogg");
    hge->Effect_PlayEx(effect);
    hge->Stream_Play(stream, true);
    void* resource = hge->Resource_Load("data.bin");
    // At this point the engine holds two references, two textures, two channels, and one each of
    // effect, stream and resource.
    Engine_Counts busy = {2, 2, 1, 1, 2, 1};
    EXPECT_EQ(headless::Live_Counts(), busy);

    hge->Texture_Free(loaded);
    hge->Texture_Free(created);
    hge->Effect_Free(effect);
    hge->Stream_Free(stream);
    hge->Resource_Free(resource);
    hge->System_Shutdown();
    hge->Release();
    EXPECT_NE(headless::Live_Counts(), Engine_Counts()) << "the helper still holds a reference";
    helper->Release();
    EXPECT_EQ(headless::Live_Counts(), Engine_Counts());
}

TEST(Engine_Object, DestroyingTheEngineFreesWhatIsStillLoaded)
{
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Texture_Create(2, 2);
    // Release without Shutdown and without Texture_Free must still free the texture.
    hge->Release();
    EXPECT_EQ(headless::Live_Counts(), Engine_Counts());
}

using Engine_States = Engine_Test;

TEST_F(Engine_States, StatesReadBackAndTheWideTitleBecomesUtf8)
{
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_HIDEMOUSE, false);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_FXVOLUME, 55);
    // The title goes in as UTF-16, with the emoji as a surrogate pair. Title returns it as UTF-8
    // with the newline kept.
    hge->System_SetStateStringW(HGE_TITLE, u"Brumholt \u00e9\U0001F600\n");
    hge->System_SetState(HGE_LOGFILE, "data/Brumholt 2: Ashfern.log");

    EXPECT_TRUE(hge->System_GetState(HGE_WINDOWED));
    EXPECT_FALSE(hge->System_GetState(HGE_HIDEMOUSE));
    EXPECT_EQ(hge->System_GetState(HGE_SCREENWIDTH), 1024);
    EXPECT_EQ(hge->System_GetState(HGE_FXVOLUME), 55);
    EXPECT_EQ(engine->Title(), "Brumholt \xC3\xA9\xF0\x9F\x98\x80\n");
    EXPECT_EQ(engine->Log_File(), "data/Brumholt 2: Ashfern.log");

    bool (*callback)() = []() { return true; };
    hge->System_SetState(HGE_EXITFUNC, callback);
    EXPECT_EQ(engine->Callback(HGE_EXITFUNC), callback);
    // A callback that was never set reads back as null.
    EXPECT_EQ(engine->Callback(HGE_FRAMEFUNC), nullptr);
}

TEST_F(Engine_States, WindowHandleExistsBetweenInitiateAndShutdown)
{
    EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_NE(hge->System_GetState(HGE_HWND), nullptr);
    hge->System_Shutdown();
    EXPECT_EQ(hge->System_GetState(HGE_HWND), nullptr);
}

using Engine_Log = Engine_Test;

TEST_F(Engine_Log, InitiateEmptiesTheLogAndEachCallWritesOneLine)
{
    // The file already holds a line, so the check below proves that Initiate empties it.
    root.Write_File("data/Brumholt 2: Ashfern.log", "old line\n");
    hge->System_SetState(HGE_LOGFILE, "data/Brumholt 2: Ashfern.log");
    ASSERT_TRUE(hge->System_Initiate());
    hge->System_Log("first %d", 1);
    hge->System_Log("%s", "second");

    std::string log;
    ASSERT_TRUE(Read_Whole_File(root.Path("data/Brumholt 2: Ashfern.log"), &log));
    EXPECT_EQ(log, "first 1\nsecond\n");
    // Log_Lines holds the same lines without their newlines.
    EXPECT_EQ(engine->Log_Lines(), (std::vector<std::string>{"first 1", "second"}));
    hge->System_Shutdown();
}

TEST_F(Engine_Log, GoesToStandardErrorWhenItsFolderCannotBeWritten)
{
    // The folder is never created. Initiate still succeeds, and System_Log writes to standard
    // error instead.
    hge->System_SetState(HGE_LOGFILE, "no such folder/engine.log");
    ASSERT_TRUE(hge->System_Initiate());
    testing::internal::CaptureStderr();
    hge->System_Log("lost %s", "texture");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lost texture\n");
    hge->System_Shutdown();
}

using Engine_Resources = Engine_Test;

TEST_F(Engine_Resources, LoadGivesTheWholeFileOrNull)
{
    // The bytes include a NUL and a CR LF pair, so the comparison proves the file comes back whole
    // and untranslated. The path is written in a different case than the one it is loaded with.
    std::string bytes("a\0b\r\nc", 6);
    root.Write_File("Data/Video.OGV", bytes);
    uint32_t size = 0;
    void* resource = hge->Resource_Load("data/video.ogv", &size);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(std::string(static_cast<const char*>(resource), size), bytes);
    EXPECT_EQ(headless::Live_Counts().resources, 1);
    hge->Resource_Free(resource);
    // Freeing null is accepted and changes no count.
    hge->Resource_Free(nullptr);
    EXPECT_EQ(headless::Live_Counts().resources, 0);

    // A failed load must leave the size untouched, so a known value is stored first.
    size = 77;
    EXPECT_EQ(hge->Resource_Load("data/none.ogv", &size), nullptr);
    EXPECT_EQ(size, 77u);
    root.Make_Folder("data/folder");
    // A folder is not a file and gives null too.
    EXPECT_EQ(hge->Resource_Load("data/folder"), nullptr);
}

using Engine_Random = Engine_Test;

TEST_F(Engine_Random, IntegersCoverBothEndsAndFloatsStayInRange)
{
    std::set<int> seen;
    // With 1000 draws over five values, all five are expected to appear, which shows that both
    // bounds are reachable.
    for (int i = 0; i < 1000; ++i) {
        int value = hge->Random_Int(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        seen.insert(value);
        float f = hge->Random_Float(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(hge->Random_Int(7, 7), 7);
    EXPECT_EQ(hge->Random_Float(3.0f, 3.0f), 3.0f);
    int extreme = hge->Random_Int(INT32_MIN, INT32_MAX);
    (void)extreme; // the full range must not overflow
}

TEST_F(Engine_Random, SameSeedSameSequence)
{
    engine->Random_Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(hge->Random_Int(0, 1000));
    engine->Random_Seed(42);
    std::vector<int> second;
    for (int i = 0; i < 10; ++i) second.push_back(hge->Random_Int(0, 1000));
    EXPECT_EQ(first, second);
    // Rules out a generator that returns one constant, which would also pass the equality check.
    EXPECT_NE(std::set<int>(first.begin(), first.end()).size(), 1u);
}

using Window_Services = Engine_Test;

TEST_F(Window_Services, DisplaySizeIsSettable)
{
    int width = 0, height = 0;
    Platform_Get_Display_Size(&width, &height);
    // 1920 by 1080 is the headless display size before any Set_Display_Size.
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    engine->Set_Display_Size(768, 1024);
    Platform_Get_Display_Size(&width, &height);
    EXPECT_EQ(width, 768);
    EXPECT_EQ(height, 1024);
}

TEST_F(Window_Services, WindowCallsAreRecordedAndANullWindowIsIgnored)
{
    ASSERT_TRUE(hge->System_Initiate());
    void* hwnd = hge->System_GetState(HGE_HWND);
    engine->Set_Window_Maximized(true);
    EXPECT_TRUE(Platform_Is_Window_Maximized(hwnd));
    EXPECT_FALSE(Platform_Is_Window_Maximized(nullptr));
    Platform_Restore_Window(hwnd);
    EXPECT_FALSE(Platform_Is_Window_Maximized(hwnd));
    Platform_Move_Window(hwnd, 448, 156);
    // Calls on a null window are dropped: this move is not recorded, the close request below is
    // not counted, and a null window never reads as maximized.
    Platform_Move_Window(nullptr, 1, 1);
    Platform_Raise_Window(hwnd);
    Platform_Close_Window(nullptr);
    Platform_Show_Warning(hwnd, "Profile is damaged, change the player", "Warning!");

    ASSERT_EQ(engine->Window_Moves().size(), 1u);
    EXPECT_EQ(engine->Window_Moves()[0].x, 448);
    EXPECT_EQ(engine->Window_Moves()[0].y, 156);
    EXPECT_EQ(engine->Restores(), 1);
    EXPECT_EQ(engine->Raises(), 1);
    EXPECT_EQ(engine->Close_Requests(), 0);
    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    EXPECT_EQ(engine->Message_Boxes()[0].text, "Profile is damaged, change the player");
    EXPECT_EQ(engine->Message_Boxes()[0].caption, "Warning!");
    hge->System_Shutdown();
}

} // namespace
