/*
 * Drives the main menu through the headless engine one frame at a time and checks its profile,
 * options, exit and play behaviour. The fixture points the asset root at a temporary folder with a
 * font, blank textures and a menu music track, writes every profile slot as free and slot 0 as
 * "Player", builds the shell's sprites and menu records, and starts the music looping. Each Frame
 * call sets the input, copies the mouse position into the shell state, runs Update_Main_Menu and
 * then Render_Main_Menu in a scene of its own, so a check can read both the state fields and the
 * quads drawn. Profile and settings files are read back raw to see what the menu wrote.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "shell/glyph_font.h"
#include "shell/profiles.h"
#include "shell/shell_state.h"
#include "shell/text_tables.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"

namespace {

const uint32_t NAME_COLOUR = 0xFF5D513E;    // profile names in the dialogs
const uint32_t WARNING_COLOUR = 0xFFDD513E; // "name taken" and "list full"

// Every letter the tests draw has a glyph.
const std::string FONT_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789\n";
// The font description names font_p.png, which SetUp writes next to it.
const std::string FONT_DESCRIPTION = "[HGEFONT]\nBitmap=font_p.png\nChar=\"|\",0,0,4,20,0,0\n";

// Screen points of the menu's controls.
const float PROFILE_BUTTON[2] = {212, 750};
const float OPTIONS_AREA[2] = {925, 725};
const float EXIT_AREA[2] = {535, 725};
const float PLAY_AREA[2] = {728, 720};
const float NEW_BUTTON[2] = {352, 504};
const float DELETE_BUTTON[2] = {512, 504};
const float CLOSE_BUTTON[2] = {672, 504};
// Create, Confirm and Leave share one point; each sits in a different dialog.
const float CREATE_BUTTON[2] = {392, 504};
const float CANCEL_BUTTON[2] = {632, 504};
const float CONFIRM_BUTTON[2] = {392, 504};
const float LEAVE_BUTTON[2] = {392, 504};
const float OPTIONS_CLOSE_BUTTON[2] = {512, 504};
const float FULLSCREEN_BOX[2] = {336, 456};
const float CURSOR_BOX[2] = {536, 456};

Frame_Input Click(const float (&point)[2])
{
    return Click_At(point[0], point[1]);
}

// A point inside list row o of the profile dialog.
Frame_Input Click_Row(int o)
{
    // Rows are 20 points apart from y 290, so row 1 is at 310.
    return Click_At(512, 290 + 20.0f * o);
}

// A point inside volume step i of a row.
Frame_Input Click_Step(int i, float row_y)
{
    // Step i is clicked 5 points into a 22-wide cell, with step 1 starting at 466; step 0 falls
    // left of it at 449. Step 5 gives x 559, which sets a volume of 50.
    return Click_At(466 + 22.0f * (i - 1) + 5, row_y);
}

void Set_Menu_Text(int index, const std::u16string& text)
{
    // Overwrites a row made by Create_Menu_Texts, so it must run after that call; the text and its
    // terminator must fit the row.
    std::copy(text.begin(), text.end(), menu_texts[index]);
    menu_texts[index][text.size()] = 0;
}

std::string File_Content(const std::string& path)
{
    std::string content;
    Read_Whole_File(path, &content);
    return content;
}

std::string Profile_Path(const Temp_Folder& root, int slot)
{
    // Slot 0 maps to profile_01.txt; the name has one fixed 0, matching the paths written in SetUp
    // and by Write_Profile.
    return root.Path("user/profile_0" + std::to_string(slot + 1) + ".txt");
}

// The menu with its sprites on blank textures, the profile files in a temporary user folder and
// the menu music playing. A frame sets the input, runs the menu frame and draws the menu.
class Main_Menu_Test : public testing::Test
{
protected:
    void SetUp() override
    {
        // The asset root is global; TearDown restores it.
        saved_root = Asset_Root();
        Set_Asset_Root(root.Path());
        root.Write_File("data/Text_font.txt", FONT_CHARACTERS);
        root.Write_File("data/font_p.fnt", FONT_DESCRIPTION);
        Write_Png(root.Path("data/font_p.png"), 64, 64, 0xFFFFFFFF);
        Write_Ogg(root.Path("sound/track00_menu.ogg"), 1.0);

        hge = hgeCreate(HGE_VERSION);
        // The engine must be initiated before textures are created and the music stream is played.
        ASSERT_TRUE(hge->System_Initiate());
        Create_Menu_Texts();
        // Rows 30 and 39 are the warnings counted by colour below: five letters for TAKEN and four
        // for FULL.
        Set_Menu_Text(30, u"TAKEN");
        Set_Menu_Text(39, u"FULL");
        Load_Font_Characters();
        // The glyph sprites sample a blank texture; only the glyph positions and colours matter
        // here.
        Init_Glyph_Sprites(hge->Texture_Create(2048, 512));

        shell = std::make_unique<Shell_State>();
        shell->engine = hge;
        // Every slot starts free, so each test names only the profiles it needs.
        for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
            shell->profile_paths[slot] = Profile_Path(root, slot);
            root.Write_File("user/profile_0" + std::to_string(slot + 1) + ".txt", Free_Slot_Line());
        }
        shell->profile_paths[SETTINGS_PATH] = root.Write_File("user/ini_f.txt", Default_Settings_Line());
        // Slot 0 holds Player, so New first picks slot 1.
        Write_Profile(0, "<nm>Player<ns>2<end>");
        Build_Sprites();
        Build_Menu_Records(*shell);
        // Looping at volume 40; the options and profile tests read this channel's volume.
        shell->menu_music_channel = hge->Stream_Play(hge->Stream_Load("sound/track00_menu.ogg"), true, 40);
        ASSERT_NE(shell->menu_music_channel, 0u);
    }

    void TearDown() override
    {
        // The shell goes before the glyph sprites and the engine; the glyph table is global and is
        // freed by hand.
        shell.reset();
        Shell_Glyph_Table().Free_Glyph_Sprites();
        hge->System_Shutdown();
        hge->Release();
        Set_Asset_Root(saved_root);
    }

    void Write_Profile(int slot, const std::string& line)
    {
        root.Write_File("user/profile_0" + std::to_string(slot + 1) + ".txt", line);
    }

    // Reads the names and the settings as the shell does at start-up.
    void Start_Menu()
    {
        Load_Profile_Names(*shell);
        Load_Settings(*shell, true);
    }

    // The shell's own sprites over blank textures of the sizes they are cut from.
    void Build_Sprites()
    {
        Shell_State& s = *shell;
        s.menu_picture_texture = hge->Texture_Create(1124, 768);
        s.dialog_atlas_texture = hge->Texture_Create(1060, 420);
        s.menu_atlas_texture = hge->Texture_Create(2048, 2048);
        s.title_texture = hge->Texture_Create(400, 300);
        s.sky_texture = hge->Texture_Create(1024, 430);
        // The cursor texture is also kept in the fixture so Cursor_Quads can find the drawn
        // cursor.
        s.cursor_texture = cursor_texture = hge->Texture_Create(512, 1024);
        ::Build_Sprites(s);
        Build_Animations_And_Font(s);
    }

    // One frame of the menu; returns what it drew.
    const std::vector<Drawn>& Frame(const Frame_Input& input)
    {
        Headless()->Set_Current_Input(input);
        // The menu reads the mouse from the shell state, so the position is copied there before
        // the update.
        hge->Input_GetMousePos(&shell->mouse_x, &shell->mouse_y);
        Update_Main_Menu(*shell);
        hge->Gfx_BeginScene();
        Render_Main_Menu(*shell);
        hge->Gfx_EndScene();
        return Headless()->Presented().back().drawn;
    }

    void Type(const std::u16string& text)
    {
        // One frame per character; a backspace becomes a key press and anything else a typed
        // character.
        for (char16_t c : text) Frame(c == u'\b' ? Key_Press(HGEK_BACKSPACE) : Typed(c));
    }

    static int Quads_Coloured(const std::vector<Drawn>& drawn, uint32_t colour)
    {
        int count = 0;
        // Each glyph is one quad, so this counts the letters drawn in the colour, judged by the
        // first vertex.
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == colour) ++count;
        return count;
    }

    int Cursor_Quads(const std::vector<Drawn>& drawn) const
    {
        int count = 0;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.tex == cursor_texture) ++count;
        return count;
    }

    // Reads the engine's channel, so it checks what the engine was told rather than the shell's
    // field.
    int Channel_Volume() const { return Headless()->Find_Channel(shell->menu_music_channel)->volume; }

    Temp_Folder root;
    std::string saved_root;
    HGE* hge = nullptr;
    HTEXTURE cursor_texture = 0;
    std::unique_ptr<Shell_State> shell;
};

TEST_F(Main_Menu_Test, New_Profile_Is_Written_Listed_And_Named_Current_In_The_Settings)
{
    Start_Menu();
    Frame(Click(PROFILE_BUTTON));
    ASSERT_TRUE(shell->profile_dialog && shell->profile_list);
    Frame(Click(NEW_BUTTON));
    ASSERT_TRUE(shell->name_entry);
    // Slot 0 holds Player, so the first free slot is 1.
    EXPECT_EQ(shell->name_slot, 1);
    Type(u"Ann");
    Frame(Click(CREATE_BUTTON));

    // The line Create writes for the new profile: its name followed by the fields the menu sets
    // for it.
    EXPECT_EQ(File_Content(Profile_Path(root, 1)), "<nm>Ann<ns>0<nw>1<end>");
    EXPECT_TRUE(shell->profile_list);
    EXPECT_FALSE(shell->name_entry);
    EXPECT_EQ(shell->profile_slots[1].list_order, 1);
    EXPECT_EQ(shell->profile_slots[1].wide_name, u"Ann");
    EXPECT_EQ(shell->selected_profile, 1);
    // The settings file names the new profile as current; the session keeps its profile.
    EXPECT_EQ(File_Content(shell->profile_paths[SETTINGS_PATH]).substr(0, 5), "<pr>1");
    EXPECT_EQ(shell->current_profile, 0);
    // The list shows both names: "Player" and "Ann".
    EXPECT_EQ(Quads_Coloured(Frame(Mouse_At(0, 0)), NAME_COLOUR), 9);
}

TEST_F(Main_Menu_Test, Name_Entry_Keeps_Letters_Of_The_Letter_Code_Up_To_Eleven)
{
    struct Case
    {
        std::u16string typed; // '\b' is the backspace key
        std::u16string wide_name;
        std::string name;
    };
    // Twelve letters keep eleven; two backspaces remove two; hyphen, space, underscore and dot are
    // dropped; é, ê and ń each become one byte, é and ê the same one.
    const Case cases[] = {
        {u"Ann", u"Ann", "Ann"},
        {u"abcdefghijkl", u"abcdefghijk", "abcdefghijk"},
        {u"abcd\b\b", u"ab", "ab"},
        {u"a-b c_.", u"abc", "abc"},
        {u"\u00E9\u00EA\u0144", u"\u00E9\u00EA\u0144", "\xE2\xE2\xEC"},
        // A letter the code has no byte for would read back as another letter.
        {u"\u00F8x", u"x", "x"},
    };
    Start_Menu();
    Frame(Click(PROFILE_BUTTON));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Frame(Click(NEW_BUTTON));
        ASSERT_TRUE(shell->name_entry);
        // Every entry starts empty: the previous one was cancelled.
        EXPECT_TRUE(shell->profile_slots[shell->name_slot].wide_name.empty());
        Type(c.typed);
        EXPECT_EQ(shell->profile_slots[shell->name_slot].wide_name, c.wide_name);
        EXPECT_EQ(shell->profile_slots[shell->name_slot].name, c.name);
        // name_length counts the bytes of the coded name, one per kept letter.
        EXPECT_EQ(shell->name_length, static_cast<int>(c.name.size()));
        // Cancel returns to the list and leaves the slot empty for the next case.
        Frame(Click(CANCEL_BUTTON));
        EXPECT_TRUE(shell->profile_list);
    }
}

TEST_F(Main_Menu_Test, Names_Differing_Only_In_Folded_Accents_Collide)
{
    Write_Profile(1, "<nm>Zo\xE2<ns>3<end>"); // "Zoé"
    Start_Menu();
    Frame(Click(PROFILE_BUTTON));
    Frame(Click(NEW_BUTTON));
    // Slots 0 and 1 are taken, so New picks 2.
    ASSERT_EQ(shell->name_slot, 2);
    EXPECT_EQ(Quads_Coloured(Frame(Mouse_At(0, 0)), WARNING_COLOUR), 0);
    // ê codes to the same byte as é (see the previous test), so Zoê matches Zoé.
    Type(u"Zo\u00EA");

    EXPECT_TRUE(shell->name_taken);
    EXPECT_EQ(Quads_Coloured(Frame(Mouse_At(0, 0)), WARNING_COLOUR), 5); // "TAKEN"
    // Create is refused while the name is taken: the entry stays open and the slot's file is
    // untouched.
    Frame(Click(CREATE_BUTTON));
    EXPECT_TRUE(shell->name_entry);
    EXPECT_EQ(File_Content(Profile_Path(root, 2)), Free_Slot_Line());
    EXPECT_EQ(shell->profile_slots[2].list_order, -1);

    // Removing the last letter leaves a name no profile has, so the flag clears.
    Type(u"\b");
    EXPECT_FALSE(shell->name_taken);
}

TEST_F(Main_Menu_Test, Options_Set_Volumes_Window_Mode_And_Cursor)
{
    Start_Menu();
    // The default settings start fullscreen with the drawn cursor.
    ASSERT_TRUE(shell->fullscreen);
    ASSERT_FALSE(shell->system_cursor);
    Frame(Click(OPTIONS_AREA));
    ASSERT_TRUE(shell->options_dialog);

    // The music row is at y 340 and effects at 410; each step is worth ten volume points.
    Frame(Click_Step(5, 340));
    EXPECT_EQ(shell->music_volume, 50);
    EXPECT_EQ(Channel_Volume(), 50);
    Frame(Click_Step(3, 410));
    EXPECT_EQ(shell->effects_volume, 30);
    // Changing the effects volume leaves the music channel at 50.
    EXPECT_EQ(Channel_Volume(), 50);
    Frame(Click_Step(0, 340));
    EXPECT_EQ(shell->music_volume, 0);
    EXPECT_EQ(Channel_Volume(), 0);

    // The window is moved once on a 1920 by 1080 display, to 448 = (1920 - 1024) / 2 and 156 =
    // (1080 - 768) / 2.
    Headless()->Set_Display_Size(1920, 1080);
    Frame(Click(FULLSCREEN_BOX));
    EXPECT_FALSE(shell->fullscreen);
    EXPECT_TRUE(hge->System_GetState(HGE_WINDOWED));
    ASSERT_EQ(Headless()->Window_Moves().size(), 1u);
    EXPECT_EQ(Headless()->Window_Moves()[0].x, 448);
    EXPECT_EQ(Headless()->Window_Moves()[0].y, 156);
    Frame(Click(FULLSCREEN_BOX));
    EXPECT_TRUE(shell->fullscreen);
    EXPECT_FALSE(hge->System_GetState(HGE_WINDOWED));
    // Going back to fullscreen adds no move.
    EXPECT_EQ(Headless()->Window_Moves().size(), 1u);

    // With the system cursor on, the menu draws no cursor quad and the engine shows its mouse; the
    // second click reverses both.
    EXPECT_EQ(Cursor_Quads(Frame(Click(CURSOR_BOX))), 0);
    EXPECT_TRUE(shell->system_cursor);
    EXPECT_FALSE(hge->System_GetState(HGE_HIDEMOUSE));
    EXPECT_EQ(Cursor_Quads(Frame(Click(CURSOR_BOX))), 1);
    EXPECT_FALSE(shell->system_cursor);
    EXPECT_TRUE(hge->System_GetState(HGE_HIDEMOUSE));

    Frame(Click(OPTIONS_CLOSE_BUTTON));
    EXPECT_FALSE(shell->options_dialog);
}

TEST_F(Main_Menu_Test, Exit_Saves_The_Settings_And_Closes_The_Window)
{
    Start_Menu();
    shell->music_volume = 70;
    Frame(Click(EXIT_AREA));
    ASSERT_TRUE(shell->exit_dialog);
    // The first click only opens the dialog; nothing asks to close yet.
    EXPECT_EQ(Headless()->Close_Requests(), 0);
    Frame(Click(LEAVE_BUTTON));
    // Music 70 is written after ms0 as the digit 7: the settings hold volumes in tens, as 60 gives
    // 6 below and ms1 8 gives 80 in the profile test.
    EXPECT_NE(File_Content(shell->profile_paths[SETTINGS_PATH]).find("<ms0>7"), std::string::npos);
    EXPECT_EQ(Headless()->Close_Requests(), 1);
}

TEST_F(Main_Menu_Test, Play_Saves_The_Settings_Only_Without_A_Dialog)
{
    Start_Menu();
    shell->music_volume = 60;
    Frame(Click(OPTIONS_AREA));
    // While the options dialog is open the play area does nothing.
    Frame(Click(PLAY_AREA));
    EXPECT_FALSE(shell->play_request);
    Frame(Click(OPTIONS_CLOSE_BUTTON));
    Frame(Click(PLAY_AREA));
    EXPECT_TRUE(shell->play_request);
    EXPECT_NE(File_Content(shell->profile_paths[SETTINGS_PATH]).find("<ms0>6"), std::string::npos);
}

TEST_F(Main_Menu_Test, Closing_The_List_Makes_The_Selected_Profile_Current)
{
    Write_Profile(1, "<nm>Bob<ns>4<end>");
    std::string settings = Default_Settings_Line();
    // Slot 1's own settings: music 8 (80), fullscreen off and the system cursor on, so that
    // closing the list visibly applies them.
    settings.replace(settings.find("<ms1>4"), 6, "<ms1>8");
    settings.replace(settings.find("<fs1>1"), 6, "<fs1>0");
    settings.replace(settings.find("<sc1>0"), 6, "<sc1>1");
    root.Write_File("user/ini_f.txt", settings);
    Start_Menu();

    Frame(Click(PROFILE_BUTTON));
    // Selecting a row changes only the selection; the current profile changes when the list
    // closes.
    Frame(Click_Row(1));
    EXPECT_EQ(shell->selected_profile, 1);
    EXPECT_EQ(shell->current_profile, 0);
    Frame(Click(CLOSE_BUTTON));

    EXPECT_FALSE(shell->profile_dialog);
    EXPECT_EQ(shell->current_profile, 1);
    EXPECT_EQ(shell->music_volume, 80);
    EXPECT_EQ(Channel_Volume(), 80);
    EXPECT_FALSE(shell->fullscreen);
    EXPECT_TRUE(hge->System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(shell->system_cursor);
}

TEST_F(Main_Menu_Test, Delete_Asks_First_And_Keeps_The_Last_Profile)
{
    Write_Profile(1, "<nm>Bob<ns>4<end>");
    Start_Menu();
    Frame(Click(PROFILE_BUTTON));
    // Bob is selected, so he is the one deleted.
    Frame(Click_Row(1));
    Frame(Click(DELETE_BUTTON));
    ASSERT_TRUE(shell->delete_confirmation);
    // The confirmation replaces the list.
    EXPECT_FALSE(shell->profile_list);
    Frame(Click(CONFIRM_BUTTON));

    EXPECT_TRUE(shell->profile_list);
    EXPECT_EQ(File_Content(Profile_Path(root, 1)), Free_Slot_Line());
    EXPECT_EQ(shell->profile_slots[1].list_order, -1);
    // With slot 1 gone, the selection falls back to slot 0.
    EXPECT_EQ(shell->selected_profile, 0);

    // Player is now the only profile, so Delete neither asks nor removes it.
    Frame(Click(DELETE_BUTTON));
    EXPECT_TRUE(shell->profile_list);
    EXPECT_FALSE(shell->delete_confirmation);
}

TEST_F(Main_Menu_Test, A_Full_List_Refuses_A_New_Profile)
{
    // Every slot from 1 to the last gets a name, so no slot is free.
    for (int slot = 1; slot < PROFILE_COUNT; ++slot) Write_Profile(slot, "<nm>P" + std::to_string(slot) + "<ns>0<end>");
    Start_Menu();
    Frame(Click(PROFILE_BUTTON));
    const std::vector<Drawn>& drawn = Frame(Click(NEW_BUTTON));
    // New keeps the list open and shows the warning instead of opening the name entry.
    EXPECT_TRUE(shell->profile_list);
    EXPECT_FALSE(shell->name_entry);
    EXPECT_EQ(Quads_Coloured(drawn, WARNING_COLOUR), 4); // "FULL"
}

} // namespace
