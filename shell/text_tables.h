// The displayed strings of "data/ALL_TEXT.txt": a UTF-8 file of sections, each opened by a
// line that begins with "[" and identified by letters at fixed positions of that line, and of
// entries "<key>text", one per line. The shell keeps the 80 menu texts and the game the 50
// other texts here; every other entry lands in a field of a game record, reached through a
// receiver that the game fills with its records' buffers.
#pragma once

#include <functional>
#include <string>
#include <vector>

constexpr int MENU_TEXT_COUNT = 80;
constexpr int OTHER_TEXT_COUNT = 50;
// Capacities in UTF-16 units, the terminating zero included.
constexpr int SHORT_TEXT_CAPACITY = 100;
constexpr int LONG_TEXT_CAPACITY = 200;

constexpr int MENU_TEXT_TITLE = 40;
constexpr int MENU_TEXT_PLAYER_NAME = 41;

constexpr int TASK_TITLE_COUNT = 100;
constexpr int FEEDBACK_TEXT_COUNT = 80;
constexpr int DIARY_PAGE_COUNT = 18;
constexpr int DIARY_PAGE_LINES = 20;
constexpr int DIALOGUE_BLOCK_LINES = 6;
constexpr int HELP_PAGE_LINES = 6;
constexpr int CAPTION_LINES = 6;
constexpr int HOG_ITEM_COUNT = 12;

extern char16_t menu_texts[MENU_TEXT_COUNT][SHORT_TEXT_CAPACITY];
extern char16_t other_texts[OTHER_TEXT_COUNT][SHORT_TEXT_CAPACITY];

// The lines of a UTF-8 data file as UTF-16, each with its line break (the last line may have
// none); a byte-order mark is skipped and a carriage return before a line feed dropped.
// A file that cannot be read gives no lines.
std::vector<std::u16string> Read_Text_Lines(const std::string& name);

// A receiving string buffer; a null text means the record does not exist.
struct Text_Field
{
    char16_t* text = nullptr;
    int capacity = 0;
};

// The line buffers of a record whose text is broken into lines while it is read: max_lines
// buffers of line_capacity units, one after another, starting empty. Widths and the line count
// are written only where the record keeps them.
struct Wrapped_Text_Field
{
    char16_t* lines = nullptr;
    int line_capacity = 0;
    int max_lines = 0;
    float* widths = nullptr;
    float width_scale = 1.0f; // the font scale the widths are measured at
    int* line_count = nullptr;
};

struct Hog_Item_Field
{
    Text_Field name;
    float* label_x = nullptr;
    float font_scale = 1.0f; // scale of the scene slot's list font
};

// Where each game entry goes. A function returns an empty field when the numbers name no
// record; an unset function takes nothing. Negative numbers and numbers beyond the fixed counts
// above never reach it.
struct Cls_Text_Receiver
{
    int chapter = 0;   // the running chapter index, 0 to 7
    int cut_scene = 0; // the cut-scene whose captions are read
    std::function<float(const char16_t* text, float scale)> measure_text;

    std::function<Text_Field(int location, int hotspot)> hotspot_name;
    std::function<Text_Field(int location, int object, int use)> use_name;
    std::function<Text_Field(int location, int object)> object_name;
    std::function<Text_Field(int location)> click_task_text;
    std::function<Wrapped_Text_Field(int location, int block)> dialogue_block;
    std::function<Text_Field(int task_line, int text)> task_line_text;     // text 0 or 1
    std::function<Hog_Item_Field(int slot, int round, int item)> hog_item; // slot, round 0 or 1
    std::function<Wrapped_Text_Field(int page)> help_page;
    std::function<Text_Field(int sub_scene)> task_title;
    std::function<Text_Field(int index)> feedback_text;
    std::function<Text_Field(int zone)> click_message;
    std::function<Text_Field(int tooltip)> tooltip;
    std::function<Wrapped_Text_Field(int page)> diary_page;
    std::function<Wrapped_Text_Field(int caption)> caption;
};

// Makes the 80 menu texts empty.
void Create_Menu_Texts();
// Fills the menu texts from the menu section.
void Load_Menu_Texts();
// Makes the 50 other texts empty; done whenever a game object is built, before its texts are read.
void Clear_Other_Texts();
// The game's reader: fills the other texts and every field of the receiver that belongs to the
// receiver's chapter or to no chapter.
void Read_Chapter_Texts(const Cls_Text_Receiver& receiver);
// The cut-scene player's reader: fills the captions of the receiver's cut-scene.
void Read_Cut_Scene_Captions(const Cls_Text_Receiver& receiver);
