/*
 * Fills a temporary folder with every file the shell reads at start-up. These are the menu text
 * table with the test's title spliced in, the user-data path line, a one-character font with its
 * bitmap, and tiny solid-colour pictures under the logo and texture names. One short Vorbis sound
 * is written under all music and story-sound names, and three Theora clips take their lengths from
 * the header's second counts. Test_User_Folder builds the forward-slash form of the same folder
 * names that TEST_USER_DATA holds, below an application-data root.
 */
#include "tests/shell/shell_data.h"

#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"
#include "tools/data_writers/theora_clips.h"

namespace {

const int PICTURE_SIZE = 16;

std::string Menu_Texts(const std::string& title)
{
    // Each line is a key in angle brackets followed by its text; the title becomes entry 40 and is
    // ended by the same line break as every other entry.
    return "[menu_mm]\n"
           "<00>About\n"
           "<33>Play\n"
           "<34>Options\n"
           "<35>Exit\n"
           "<36>Player\n"
           "<37>Change\n"
           "<40>" +
           title +
           "\n"
           "<41>Player\n"
           "<42>Caption one\n"
           "<43>Caption two\n"
           "<44>Caption three\n"
           "<45>Caption four\n"
           "<46>Caption five\n"
           "<47>Skip\n";
}

std::string Clip(int seconds, int fps, int first_luma)
{
    Theora_Clip_Options options;
    options.fps = fps;
    // Frame count is seconds times rate, e.g. the intro's 16 s at 5 fps gives 80 frames; luma_step
    // is 0, so no per-frame brightness step is asked for.
    options.frames = seconds * fps;
    options.first_luma = first_luma;
    options.luma_step = 0;
    return Make_Theora_Clip(options);
}

} // namespace

void Write_Shell_Data(const Temp_Folder& root, const std::string& title)
{
    root.Write_File("data/ALL_TEXT.txt", Menu_Texts(title));
    // TEST_USER_DATA already ends in a separator; only the line break ending the file's single
    // line is added.
    root.Write_File("data/userdata.txt", std::string(TEST_USER_DATA) + "\n");
    root.Write_File("data/Text_font.txt", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 \n");
    // The font description names font_p.png, written on the next line, as its bitmap and defines a
    // single character.
    root.Write_File("data/font_p.fnt", "[HGEFONT]\nBitmap=font_p.png\nChar=\"|\",0,0,4,16,0,0\n");
    Write_Png(root.Path("data/font_p.png"), PICTURE_SIZE, PICTURE_SIZE, 0xFFFFFFFF);
    Write_Png(root.Path("data/en_font.png"), PICTURE_SIZE, PICTURE_SIZE, 0xFFFFFFFF);

    Write_Png(root.Path("textures/tamsel_logo.png"), PICTURE_SIZE, PICTURE_SIZE, 0xFF808080);
    for (const char* logo : {"logo/logo_1.jpg", "logo/logo_2.jpg", "logo/logo_3.jpg", "textures/main_sky.jpg"})
        Write_Jpeg(root.Path(logo), PICTURE_SIZE, PICTURE_SIZE, 0xFFFFFFFF);
    for (const char* picture : {"textures/main_menu.png", "textures/main_anim.png", "textures/logo_game.png",
                                "textures/cursor_a.png", "textures/interf2.png"})
        Write_Png(root.Path(picture), PICTURE_SIZE, PICTURE_SIZE, 0xFF404040);

    // The sound is generated once and the same bytes are written under all four names, so these
    // files differ only by path.
    const std::string sound = Ogg_Vorbis_Bytes(0.5);
    for (const char* name : {"sound/track00_menu.ogg", "sound/rolik1.ogg", "sound/rolik2.ogg", "sound/rolik4.ogg"})
        root.Write_File(name, sound);
    // The intro clip runs at 5 frames per second, the two later clips at 25.
    root.Write_File("textures/rolik_1.ogv", Clip(INTRO_SECONDS, 5, 40));
    root.Write_File("textures/rolik_2.ogv", Clip(VIDEO_2_SECONDS, 25, 80));
    root.Write_File("textures/rolik_4.ogv", Clip(VIDEO_4_SECONDS, 25, 120));
}

std::string Test_User_Folder(const std::string& app_data)
{
    return app_data + "/Ashfern/Players";
}
