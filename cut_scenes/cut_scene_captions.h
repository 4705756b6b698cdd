// The captions of a cut-scene: short texts shown near the bottom of the screen, each from its own
// start time for 2.8 seconds. The 8-bit text of a caption (data/txt_cutNN.txt) sets when it shows
// and how its lines are laid out: a reveal walks through it at one character a frame and the caption
// shows once the walk has passed its end. The wide text (the cut-scene's section of
// data/ALL_TEXT.txt) is what is drawn.
#pragma once

#include <functional>
#include <string>

constexpr int CUT_CAPTION_RECORDS = 20;
constexpr int CAPTION_LINE_COUNT = 6;
constexpr int CAPTION_LINE_SIZE = 100; // characters of a line buffer, the terminating zero included

struct Cls_Cut_Caption
{
    char lines[CAPTION_LINE_COUNT][CAPTION_LINE_SIZE] = {}; // the 8-bit text's lines
    char16_t wide_lines[CAPTION_LINE_COUNT][CAPTION_LINE_SIZE] = {};
    float line_widths[CAPTION_LINE_COUNT] = {}; // of the 8-bit lines in the caption font
    int reveal_count = 0;                       // how far the reveal is into its line
    int reveal_line = 0;                        // the line the reveal is in
    bool revealed = false;                      // the reveal has ended and the caption shows
    int line_count = 0;                         // of the 8-bit text
    float delay = 0; // time left before the reveal starts; it goes on falling while the caption shows
};

// The captions of a cut-scene number (0 for a number without captions) and the start time of each.
int Caption_Count(int number);
float Caption_Start_Time(int number, int caption);
// The 8-bit caption file of a cut-scene number: cut-scenes 0, 1 and 2 read 01, 02 and 03.
std::string Caption_Text_File(int number);

// Width of an 8-bit line in pixels.
typedef std::function<float(const char* line)> Caption_Measure;

// Reads the first line of a caption file into the 8-bit lines of the captions below the count.
// "<tN>" opens caption N, whose text wraps after 25 characters; "<tNN>" opens caption NN, wrapping
// after 20. A line closes before a space once it holds more than the wrap length (into at most six
// lines), and where the text ends: at the next '<' or at the end of the line. Other tags, tags of
// more than four characters, captions beyond the count and everything outside caption texts are
// skipped; characters beyond a line buffer are dropped. A caption opened again starts afresh.
void Read_Caption_Texts(const std::string& line, Cls_Cut_Caption* captions, int caption_count,
                        const Caption_Measure& measure);

// One frame of a caption's reveal: it walks its lines one character a frame and ends when it finds
// a line with nothing after its first place (the line after the last one, or one past the sixth).
void Reveal_Caption_Step(Cls_Cut_Caption& caption);
