// The folder the sample data set is written into, and the parts of the set. Each part writes
// its files below the folder; the first file that cannot be written is reported on standard error,
// fails the whole set and ends the writing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "tools/canvas.h"

class Sample_Folder
{
public:
    Sample_Folder(const std::string& folder, const Text_Face& face) : folder(folder), face(face) {}

    const Text_Face& Face() const { return face; }
    // Every write so far succeeded.
    bool Ok() const { return ok; }

    // Each takes a name relative to the folder ("textures/interf2.png") and makes its folders. A picture file
    // written again replaces the pictures recorded for it: a PNG holds the pictures its canvas declares, a JPEG,
    // which has no clear texels to part pictures, one picture of its full size.
    void Write_Png(const std::string& name, const Canvas& canvas);
    void Write_Jpeg(const std::string& name, const Canvas& canvas);
    void Write_Bytes(const std::string& name, const std::string& bytes);
    // PICTURE_RECORDS_FILE: every picture file written, one a line, its name and the boxes of its pictures.
    void Write_Picture_Records();

private:
    void Check(bool written, const std::string& name);

    std::string folder;
    const Text_Face& face;
    bool ok = true;
    std::map<std::string, std::vector<Box>> pictures; // by file name
};

// The records of the pictures in the set's picture files, at the set's root; the game never reads it. A line
// names a file ("textures/4_3_img.png") and gives a box "x,y,w,h" of the file's texels for each picture in it,
// separated by spaces; a file whose writer has declared no picture has none. Lines that start with '#' explain.
extern const char* const PICTURE_RECORDS_FILE;

enum E_Label
{
    LABEL_CENTRE, // the name fills the shape
    LABEL_CORNER, // the name is small in the top left corner: the program draws its own texts over it
    LABEL_NONE,   // too small for a name
};

struct Region
{
    std::string name;
    Box box;
    E_Label label;
};

// A fixed cut the program takes from an atlas; an animation's first frame and its frame count.
struct Atlas_Cut
{
    std::string name;
    Box first;
    int frames;
};

// The bottom panels the game draws over a scene, the task panel and the hidden-object item list, cover
// the screen from this row down; at their left end, round the hint button and its meter, from this row
// and left of this column. Their pictures are clear above.
const int BOTTOM_PANEL_TOP = 688, BOTTOM_PANEL_CORNER_TOP = 638, BOTTOM_PANEL_CORNER_RIGHT = 130;

// The diary's close button, painted on its background about (891, 132) where the diary takes its click.
// The pictures of the pages lie over parts of it and of the back button about (128, 641): each keeps a
// corner of these sizes clear, at its top right and at its bottom left.
const Box DIARY_CLOSE_BUTTON = {861, 102, 60, 60};
const int DIARY_CLOSE_CORNER_W = 50, DIARY_CLOSE_CORNER_H = 44;
const int DIARY_BACK_CORNER_W = 40, DIARY_BACK_CORNER_H = 60;

// A number from 0 to 9, and from 0 to 99 with a leading zero, as the keys of the text sections write them.
std::string Digit(int value);
std::string Two_Digits(int value);
// Fill colours of shapes, one after the other.
uint32_t Palette(int index);
// The colour with that alpha, from 0 to 255.
uint32_t With_Alpha(uint32_t colour, uint32_t alpha);
// A translucent shape with an opaque frame and its name.
void Draw_Region(const Text_Face& face, Canvas* canvas, const Region& region, uint32_t colour, uint32_t alpha);
// A hotspot's two pictures in an atlas: at the box the one shown once it is solved, with "(solved)"
// under its name, and right below it the one shown before, with its state word under the name.
void Draw_Hotspot_Pictures(const Text_Face& face, Canvas* canvas, const std::string& name, const Box& solved,
                           const std::string& unsolved_word = "(unsolved)");
// The rows at the top of an object's place and of its animation frames that hold its name.
const int OBJECT_NAME_ROWS = 40;
// Where an object of a location takes its clicks and items, on the location's background: the square
// of the radius about its point, framed, with its name in its top rows (a hotspot may lie at its foot).
void Draw_Object_Place(const Text_Face& face, Canvas* canvas, const std::string& name, int x, int y, int radius);
// The volume rows' tracks and the empty check boxes on an options panel whose left edge is at the
// canvas column given: the menu's and the game's panels have their controls at the same places.
void Draw_Options_Controls(Canvas* canvas, int panel_x);
// A whole opaque picture showing its role, written in the text colour given.
Canvas Title_Picture(const Text_Face& face, int width, int height, uint32_t colour, const std::string& role,
                     uint32_t text_colour = 0xFFFFFFFF);
// The title of an 800 x 600 sub-scene background, along its bottom edge above the frame's skip bar: the
// top rows lie under the frame's title and the celebration's text, the top right corner under the help
// and close buttons, and most sub-scenes draw their pieces about the middle.
void Draw_Sub_Scene_Title(const Text_Face& face, Canvas* canvas, const std::string& title, uint32_t colour);
// An 800 x 600 sub-scene background shaded from the top colour down to the bottom one, framed, with its
// title.
Canvas Sub_Scene_Backdrop(const Text_Face& face, uint32_t top, uint32_t bottom, const std::string& title);
// An 800 x 600 close-up background: its colour darkening downwards, with no title (the frame writes its
// title) and the caption, if any, where a sub-scene's title goes.
Canvas Close_Up_Background(const Text_Face& face, uint32_t colour, const std::string& caption = "");
// The named regions of the cuts in an atlas that wide, an animation's frames laid as the engine finds
// them; only the larger ones show their names.
std::vector<Region> Atlas_Regions(int atlas_width, const std::vector<Atlas_Cut>& cuts);
// A round shape with its coverage at the edge.
void Fill_Disc(Canvas* canvas, float centre_x, float centre_y, float radius, uint32_t colour);
// Whether the screen point lies inside one of the boxes with a pixel to spare on every side: a picture drawn
// only at such points lies wholly where the game takes a click in the boxes.
bool Well_Inside(const std::vector<hgeRect>& boxes, float x, float y);
// Clears every pixel of the cut that, the cut drawn with its top left corner at (left, top) on the screen, lies
// well inside none of the boxes.
void Keep_Over(Canvas* canvas, const Box& cut, float left, float top, const std::vector<hgeRect>& boxes);
// Frames of an animation laid left to right from (x, y), continuing from the picture's left edge on
// the rows below, the way the animations of the engine find them.
std::vector<Box> Animation_Frames(int picture_width, int x, int y, int w, int h, int frames);
// The part of the frame at the place given within it, counted from the frame's top left corner.
Box Part_Of_Frame(const Box& frame, const Box& part);

// Draws the text centred in the box, one line per '\n'-separated part, each as large as fits.
void Draw_Label(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& text, float max_height,
                uint32_t colour);
// The text's words, whatever lines they were written on, laid on lines that each take as many words as `fits`
// lets them hold; a word too wide alone still gets a line of its own.
std::vector<std::string> Wrapped_Words(const std::string& text, const std::function<bool(const std::string&)>& fits);
// The lines as one text, a line break between each two.
std::string Joined_Lines(const std::vector<std::string>& lines);

// textures/ and logo/: the shell's pictures and atlases.
void Write_Sample_Pictures(Sample_Folder& folder);
// data/en_font.png with data/Text_font.txt, and data/font_p.fnt with its letters.
void Write_Sample_Fonts(Sample_Folder& folder);
// data/ALL_TEXT.txt and data/userdata.txt.
void Write_Sample_Texts(Sample_Folder& folder);
// sound/: the effects, the menu music and the video sounds.
void Write_Sample_Sounds(Sample_Folder& folder);
// Chapter 3's art of its slingshot, rings, levers and close-ups 16, 19 and 20, written over the minimal
// chapter's plain pictures, with their particle presets.
void Write_Sample_Chapter_3_Art(Sample_Folder& folder);
// Chapter 5's turning blocks, items in a fixed order and triangle tiling: backgrounds and atlases,
// written over the chapter's plain pictures.
void Write_Sample_Chapter_5_Art_2(Sample_Folder& folder);
// Chapter 1: its pictures, music, location data, dialogue and name files.
void Write_Sample_Chapter_1(Sample_Folder& folder);
// Chapter 1's six mini-games: their backgrounds, atlases and particle presets.
void Write_Sample_Chapter_1_Mini_Games(Sample_Folder& folder);
// Chapter 2: a minimal chapter with its weather (tools/sample_minimal_chapter.h).
void Write_Sample_Chapter_2(Sample_Folder& folder);
// Chapter 7: a minimal chapter with the art of its mini-games (tools/sample_chapter_7.h).
void Write_Sample_Chapter_7(Sample_Folder& folder);
// Chapter 8: a minimal chapter with the art of its sub-scenes (tools/sample_chapters_7_8.h).
void Write_Sample_Chapter_8(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" of the sub-scenes chapters 7 and 8 add: titles, help, chapter 8's task lines.
std::string Chapters_7_8_Texts();
// The sections of "data/ALL_TEXT.txt" of chapter 7: titles and help of its mini-games, its task lines.
std::string Chapter_7_Texts();
// Chapter 3's magnet maze, stones and hundred tiles: backgrounds, atlases and their sparkle.
void Write_Sample_Maze_Stones_Tiles(Sample_Folder& folder);
// The particle presets of the stacked pairs, the mini-game 46 that no chapter builds.
void Write_Sample_Stacked_Pairs(Sample_Folder& folder);
// Chapter 4: a minimal chapter with the art of its first sub-scenes, their presets and help pictures.
void Write_Sample_Chapter_4(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" of chapter 4: task lines, titles and help of its mini-games.
std::string Chapter_4_Texts();
// Chapter 5: a minimal chapter with the art of its toggles, lock, mosaic, pieces and close-ups 30 to 32.
void Write_Sample_Chapter_5(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" of chapter 5: task lines, titles and help of its mini-games.
std::string Chapter_5_Texts();
// Chapter 4's tile pairs, clothes, knobs, levers and lines: backgrounds, atlases and the nails' sparks.
void Write_Sample_Chapter_4_Art(Sample_Folder& folder);
// Chapter 6: a minimal chapter with plain pictures for its sub-scenes, their help pictures and presets.
void Write_Sample_Chapter_6(Sample_Folder& folder);
// Chapter 6's shard pairs, opening targets, coin pile and close-ups 35, 37 and 38: backgrounds and atlases.
void Write_Sample_Chapter_6_Art(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" of chapter 6: task lines, titles and help of its sub-scenes.
std::string Chapter_6_Texts();
// Chapter 6's edge-matching rings, stones on a board and arrow chain: backgrounds and atlases.
void Write_Sample_Rings_Stones_Arrows(Sample_Folder& folder);
// Chapter 2's sub-scenes: their backgrounds and atlases, which the minimal chapter leaves to them, and
// their particle presets.
void Write_Sample_Chapter_2_Art(Sample_Folder& folder);
std::vector<std::string> Chapter_2_Sub_Scene_Pictures();
// The sections of "data/ALL_TEXT.txt" of chapter 2: names, tooltips, task lines and hidden-object items.
std::string Chapter_2_Texts();
// The sections of "data/ALL_TEXT.txt" of chapter 3: names, tooltips, dialogues, the click tasks, task
// lines and hidden-object items.
std::string Chapter_3_Texts();
// The sections of "data/ALL_TEXT.txt" that chapter 1 reads: dialogues, names, task lines and the like.
std::string Chapter_1_Texts();
// textures/rolik_1.ogv to textures/rolik_4.ogv.
void Write_Sample_Videos(Sample_Folder& folder);
// The hidden-object item atlases of every scene, the name files of chapters 1 and 2, and the sparkles of the exits and
// of found items.
void Write_Sample_Hidden_Objects(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" that name the items of both rounds of a hidden-object scene
// (counted from 0) as its atlases show them.
std::string Hidden_Object_Texts(int scene);
// Every chapter's two quest pictures, their words laid as Sample_Quest_Words (tools/sample_quests.h) lays them, and
// textures/mess_par.psi, the task lines' sparkle.
void Write_Sample_Quests(Sample_Folder& folder);
// textures/inv_par.psi, the inventory bar's sparkle.
void Write_Sample_Inventory(Sample_Folder& folder);
// The section of "data/ALL_TEXT.txt" with chapter 1's inventory tooltips.
std::string Chapter_1_Tooltip_Texts();
// The cut-scenes: their pictures, drawn from their scripts, the mask of cut-scene 0, the particle
// presets and the caption files.
void Write_Sample_Cut_Scenes(Sample_Folder& folder);
// The caption sections of "data/ALL_TEXT.txt", one per cut-scene.
std::string Cut_Scene_Texts();
// The cut-scene's skip and skip-forward buttons, plain and under the mouse, in the cursor picture.
void Draw_Cut_Scene_Buttons(const Text_Face& face, Canvas* canvas);
// textures/diary_fon.png, the diary's open book, and textures/diary_par.psi, its sparks.
void Write_Sample_Pause_Panels(Sample_Folder& folder);
// The sections of "data/ALL_TEXT.txt" of the options panel's buttons and chapter 1's click messages.
std::string Pause_Panel_Texts();
