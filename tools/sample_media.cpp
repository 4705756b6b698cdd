// Sounds and videos: short quiet tones under every sound name the program loads, and still
// pictures of a few seconds as the story videos.
#include <string>

#include "tools/data_writers/sounds.h"
#include "tools/data_writers/theora_clips.h"
#include "tools/sample_folder.h"

namespace {

// The sound effects, loaded by number as "sound/<name>.ogg".
const char* const effect_names[] = {
    "lose_subject",
    "puzzle_isComplete",
    "subject_inSlot",
    "task_recived",
    "hint_click",
    "hint_full",
    "main_subject_click",
    "mini_start",
    "mini_click_1",
    "clickpoint_click_1",
    "quest_subject_found",
    "key_turn",
    "1_1_oskolki1",
    "1_1_smeh1",
    "1_1_derder1",
    "1_1_smeh2",
    "1_1_nalivaem1",
    "1_1_shoroh1",
    "1_2_treschini",
    "1_2_shoroh2",
    "1_2_shagi1",
    "1_2_shepot1",
    "1_2_svetilnik1",
    "1_2_potresk1",
    "1_2_zabiv",
    "1_3_krishka",
    "1_3_holod",
    "1_3_bulk",
    "2_vse_shoroh3",
    "2_1_fontan",
    "2_vse_grom1",
    "2_vse_liven1",
    "2_2_pomehi",
    "2_2_metall1",
    "2_2_skrejet",
    "2_2_skrip1",
    "2_3_pesnopeniya",
    "2_4_statuya",
    "2_4_drujba",
    "3_1_kosti",
    "3_1_tesak1",
    "3_1_beg",
    "3_1_poliv1",
    "3_2_skrip2",
    "3_2_tictac1",
    "3_vse_veter2",
    "3_2_rogatka",
    "3_2_svechi",
    "3_2_padenie",
    "3_2_uborka",
    "3_3_shtukaturka",
    "3_3_pianino",
    "3_4_kolbi",
    "3_4_sharik",
    "3_4_magnit",
    "3_4_lampi",
    "3_5_kluch",
    "3_5_sarkofag",
    "4_1_butilki1",
    "4_1_listva1",
    "4_1_hlup",
    "4_2_karr",
    "4_2_kolodec",
    "4_2_krilya",
    "4_2_tsep",
    "4_2_lopasti",
    "4_3_krolik",
    "4_4_chirik",
    "4_4_vodopad",
    "4_4_botinok",
    "4_5_kapel",
    "4_5_obval",
    "4_5_plitki",
    "4_5_babah",
    "5_1_skrip4",
    "5_1_volk",
    "5_1_rik",
    "5_2_roy",
    "5_3_mozaika",
    "5_4_vshlip",
    "5_5_bryac1",
    "5_5_plach",
    "5_5_hrap",
    "6_vse_shagi3",
    "6_2_moneti",
    "6_4_medicina",
    "6_4_organi",
    "6_5_provoloka",
    "6_5_radost",
    // The 90th, "rolik3", is also the sound of video 3: it is written with the videos.
};
static_assert(sizeof effect_names / sizeof effect_names[0] == 89, "every effect file once");

const double EFFECT_SECONDS = 0.25;
// A whole number of periods of the tone, so that the looped music has no click.
const double MUSIC_SECONDS = 4.0;

struct Video
{
    int number;
    const char* role;
    uint32_t colour;
};

const Video videos[] = {
    {1, "Intro video", 0xFF30506E},
    {2, "Video after chapter 1", 0xFF5E3E6E},
    {3, "Collection video", 0xFF3E6E52},
    {4, "Final video", 0xFF6E4E30},
};

// Small and short: the player stretches the picture over its display area.
const int VIDEO_WIDTH = 512;
const int VIDEO_HEIGHT = 384;
const int VIDEO_FPS = 10;
const int VIDEO_FRAMES = 20;
const int VIDEO_QUALITY = 40;
const double VIDEO_SOUND_SECONDS = 2.0;

Canvas Video_Picture(const Text_Face& face, const Video& video)
{
    Canvas canvas(VIDEO_WIDTH, VIDEO_HEIGHT);
    canvas.Vertical_Gradient({0, 0, VIDEO_WIDTH, VIDEO_HEIGHT}, video.colour, 0xFF101010);
    Draw_Label(face, &canvas, {0, 110, VIDEO_WIDTH, 80}, video.role, 56, 0xFFFFFFFF);
    return canvas;
}

} // namespace

void Write_Sample_Sounds(Sample_Folder& folder)
{
    const std::string effect = Ogg_Vorbis_Bytes(EFFECT_SECONDS);
    for (const char* name : effect_names) folder.Write_Bytes("sound/" + std::string(name) + ".ogg", effect);
    folder.Write_Bytes("sound/track00_menu.ogg", Ogg_Vorbis_Bytes(MUSIC_SECONDS));
}

void Write_Sample_Videos(Sample_Folder& folder)
{
    const std::string sound = Ogg_Vorbis_Bytes(VIDEO_SOUND_SECONDS);
    for (const Video& video : videos) {
        const std::string number = std::to_string(video.number);
        const std::string file = "textures/rolik_" + number + ".ogv";
        Theora_Clip_Options clip;
        clip.width = VIDEO_WIDTH;
        clip.height = VIDEO_HEIGHT;
        clip.fps = VIDEO_FPS;
        clip.frames = VIDEO_FRAMES;
        clip.quality = VIDEO_QUALITY;
        clip.picture = Video_Picture(folder.Face(), video).Pixels();
        folder.Write_Bytes(file, Make_Theora_Clip(clip));
        folder.Write_Bytes("sound/rolik" + number + ".ogg", sound);
    }
}
