// The task panel: its set-up, the sweeps that reveal and strike through the lines, and its drawing.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "shell/glyph_font.h"

namespace {

const int CHAPTER_COUNT = 8;
const int line_counts[CHAPTER_COUNT] = {5, 6, 6, 6, 6, 7, 5, 6};
const int LOCATION_LINES = 5; // lines 1 to 5, one per location

const E_Sound_Effect SWEEP_SOUND = 3;
const float SWEEP_SPEED = 200; // px a second
const float SWEEP_DROP = 7;    // the sparkle runs this far below the line's top
// The text fades out until the sweep reaches the middle of its width from this x, and in after.
const float SWEEP_MIDDLE_SHIFT = 150;
const uint32_t TEXT_FADE_STEP = 0x07000000, TEXT_FADE_TOP = 0xF8000000, TEXT_FADE_BOTTOM = 0x08000000;
const uint32_t OPAQUE = 0xFF000000;

const float CHAPTER_LINE_X = 154, CHAPTER_LINE_Y = 707;
const float LOCATION_LINE_X = 154, LOCATION_LINE_Y = 729;
const float PANEL_X = 512, PANEL_Y = 768;
const float END_CAP_X = 965, END_CAP_Y = 733;

// The chapter line's box reaches past its text and counter.
const float BOX_LEFT = 6, BOX_RIGHT = 52, BOX_TOP = 3, BOX_BOTTOM = 19;
const uint32_t BOX_RGB = 0x5E4433, BOX_TOP_ALPHA = 0x8F;
const uint32_t CHAPTER_LINE_RGB = 0xD9CDC5;
const float STRIKE_DROP = 8; // the strike's two lines run this far and one more below the top
const float STRIKE_Z = 0.5f;

// The alpha byte of a colour less the frame's, never below 0.
uint32_t Alpha_Less(uint32_t colour, uint32_t frame_alpha)
{
    const uint32_t alpha = colour >> 24, frame = frame_alpha >> 24;
    return alpha > frame ? alpha - frame : 0;
}

uint32_t With_Alpha(uint32_t alpha, uint32_t rgb)
{
    return alpha << 24 | rgb;
}

} // namespace

void Cls_Game::Init_Task_Messages()
{
    Cls_Task_Panel& panel = task_panel;
    const HTEXTURE interface = textures[TEXTURE_INTERFACE];
    panel.left_panel = Make_Sprite(interface, 0, 572, 512, 130, 512, 130);
    panel.right_panel = Make_Sprite(interface, 0, 130, 512, 80, 0, 80);
    panel.font = std::make_unique<hgeFont>("data/font_p.fnt", false);
    panel.font->SetColor(OPAQUE);
    panel.font->SetScale(TASK_FONT_SCALE);
    panel.end_cap = Make_Sprite(interface, 100, 210, 76, 24, 38, 12);
    panel.line_count = line_counts[chapter_index];
    for (int k = 0; k < panel.line_count; ++k) {
        Cls_Task_Line& line = panel.lines[k];
        line = Cls_Task_Line();
        line.active = k == 0;
        line.x = k == 0 ? CHAPTER_LINE_X : LOCATION_LINE_X;
        line.y = k == 0 ? CHAPTER_LINE_Y : LOCATION_LINE_Y;
        line.sparkle_sprite = std::make_unique<hgeSprite>(textures[TEXTURE_PARTICLES], 64, 0, 32, 32);
        line.sparkle_sprite->SetHotSpot(16, 16);
        line.sparkle_sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
        line.sparkle_sprite->SetColor(OPAQUE);
        line.sparkle = std::make_unique<hgeParticleSystem>("textures/mess_par.psi", line.sparkle_sprite.get());
        if (k >= 1 && k <= LOCATION_LINES) {
            line.linked_piece = k - 1;
            line.linked = true;
        }
        if (line.active) {
            line.highlight.tex = 0;
            line.highlight.blend = BLEND_COLORADD | BLEND_ALPHABLEND;
            for (hgeVertex& corner : line.highlight.v) corner.z = 0.5f;
        }
    }
}

Cls_Task_Line* Cls_Game::Task_Line(int line)
{
    if (line < 0 || line >= task_panel.line_count || line >= TASK_LINE_COUNT) return nullptr;
    return &task_panel.lines[line];
}

float Cls_Game::Task_Text_Width(const Cls_Task_Line& line, int text)
{
    const float scale = task_panel.font ? task_panel.font->GetScale() : TASK_FONT_SCALE;
    return Get_Text_Width(line.texts[text == 1 ? 1 : 0], scale);
}

// The sweep starts again from the line's left end, with its sparkle and sound.
void Cls_Game::Start_Task_Sweep(Cls_Task_Line& line)
{
    line.sweeping = true;
    line.revealed = false;
    line.sweep_x = line.x;
    line.sweep_y = line.y + SWEEP_DROP;
    if (line.sparkle) line.sparkle->FireAt(line.sweep_x, line.sweep_y);
    Play_Sound_Effect(SWEEP_SOUND);
}

// A request from another component: the line is revealed anew by a sweep, moving to its next text
// on the way when advance is set. A line the chapter does not have is left alone.
void Cls_Game::Sweep_Task_Line(int line, bool advance)
{
    Cls_Task_Line* task_line = Task_Line(line);
    if (!task_line) return;
    if (advance) task_line->advance_pending = true;
    Start_Task_Sweep(*task_line);
}

void Cls_Game::Update_Task_Line_Sparkle(int line)
{
    Cls_Task_Line* task_line = Task_Line(line);
    if (task_line && task_line->sparkle) task_line->sparkle->Update(game_globals.frame_delta_time);
}

// The line's task is complete: it is struck through behind a new sweep.
void Cls_Game::Mark_Task_Line_Done(int line)
{
    Cls_Task_Line* task_line = Task_Line(line);
    if (!task_line) return;
    task_line->done = true;
    Start_Task_Sweep(*task_line);
    Update_Task_Line_Sparkle(line);
}

void Cls_Game::Reset_Task_Lines()
{
    for (int k = 0; k < task_panel.line_count && k < TASK_LINE_COUNT; ++k) {
        Cls_Task_Line& line = task_panel.lines[k];
        line.done = line.revealed = line.sweeping = line.advance_pending = false;
        line.full_text_a = line.full_text_b = false;
        if (!line.active) line.text_index = 0;
        line.text_alpha = 0;
    }
}

void Cls_Game::Update_Task_Messages()
{
    Cls_Task_Panel& panel = task_panel;
    const uint32_t colour = OPAQUE - (sub_scene_frame.alpha & OPAQUE);
    for (hgeSprite* sprite : {panel.left_panel.get(), panel.right_panel.get(), panel.end_cap.get()})
        if (sprite) sprite->SetColor(colour);
    if (panel.font) panel.font->SetColor(colour);

    const Cls_Location& location = locations[location_index];
    const int count = std::min(panel.line_count, TASK_LINE_COUNT);
    if (location.Stage_Type() == STAGE_EXPLORATION) {
        const bool first_stage_of_chapter = chapter_index == 0 && location_index == 0 && location.stage_index == 0;
        for (int k = 0; k < count; ++k) {
            Cls_Task_Line& line = panel.lines[k];
            if (!line.revealed && !line.sweeping && line.active && !first_stage_of_chapter) Sweep_Task_Line(k, false);
            if (!game_globals.second_part && line.linked && line.linked_piece >= 0 &&
                line.linked_piece < QUEST_PIECE_SLOTS && quest_collections.first_pieces[line.linked_piece].placed &&
                !line.sweeping && !line.done)
                Mark_Task_Line_Done(k);
        }
    }
    for (int k = 0; k < count; ++k)
        if (panel.lines[k].sweeping) Run_Task_Sweep(panel.lines[k]);
}

// One frame of a sweep: the old text fades out up to the middle and the new one in after it; at the
// end of the text the line is revealed, once, and the sweep ends when the sparkle has died out.
void Cls_Game::Run_Task_Sweep(Cls_Task_Line& line)
{
    const float dt = game_globals.frame_delta_time;
    if (!line.revealed) {
        line.sweep_x += dt * SWEEP_SPEED;
        if (line.sparkle) line.sparkle->MoveTo(line.sweep_x, line.sweep_y, false);
        const float middle = Task_Text_Width(line, line.text_index) / 2 + SWEEP_MIDDLE_SHIFT;
        if (line.sweep_x <= middle)
            line.text_alpha = line.text_alpha > TEXT_FADE_BOTTOM ? line.text_alpha - TEXT_FADE_STEP : 0;
        if (line.sweep_x >= middle) {
            if (line.advance_pending) {
                line.advance_pending = false;
                if (!(game_globals.second_part && line.active)) line.text_index = 1;
            }
            line.text_alpha = line.text_alpha >= TEXT_FADE_TOP ? OPAQUE : line.text_alpha + TEXT_FADE_STEP;
        }
    }
    if (line.sparkle) line.sparkle->Update(dt);
    if (!line.revealed && line.sweep_x >= line.x + Task_Text_Width(line, line.text_index)) {
        if (line.sparkle) line.sparkle->Stop(false);
        Reset_Hint_Button(true);
        line.revealed = true;
        Choose_Hint_Target();
        line.text_alpha = OPAQUE;
    }
    // A line that has not reached the end of its text sweeps on even without a live sparkle.
    if (line.revealed && (!line.sparkle || line.sparkle->GetParticlesAlive() <= 0)) line.sweeping = false;
}

void Cls_Game::Render_Task_Messages()
{
    Cls_Task_Panel& panel = task_panel;
    if (panel.left_panel) panel.left_panel->Render(PANEL_X, PANEL_Y);
    if (panel.right_panel) panel.right_panel->Render(PANEL_X, PANEL_Y);
    if (panel.end_cap) panel.end_cap->Render(END_CAP_X, END_CAP_Y);
    const int count = std::min(panel.line_count, TASK_LINE_COUNT);
    const bool second_part = game_globals.second_part;
    const Cls_Quest_Piece& handed_over = quest_collections.second_pieces[4];
    const bool list_hidden = chapter_index == 1 && second_part && !handed_over.placed;
    if (!list_hidden && Current_Stage_Type() == STAGE_EXPLORATION && panel.font)
        for (int k = 0; k < count; ++k) {
            if (panel.lines[k].active)
                Render_Chapter_Line(panel.lines[k]);
            else if (k == location_index + 1)
                Render_Location_Line(panel.lines[k]);
        }
    for (int k = 0; k < count; ++k)
        if (panel.lines[k].sweeping && panel.lines[k].sparkle) panel.lines[k].sparkle->Render();
    Render_Task_Extra_Text();
}

// The chapter line on its box, with the count of the current collection's placed pieces.
void Cls_Game::Render_Chapter_Line(Cls_Task_Line& line)
{
    hgeFont& font = *task_panel.font;
    const bool second_part = game_globals.second_part;
    const uint32_t frame_alpha = sub_scene_frame.alpha;
    const char16_t* text = line.texts[second_part ? 1 : 0];
    const float w = Task_Text_Width(line, second_part ? 1 : 0);
    const float corners[4][2] = {{line.x - BOX_LEFT, line.y - BOX_TOP},
                                 {line.x + w + BOX_RIGHT, line.y - BOX_TOP},
                                 {line.x + w + BOX_RIGHT, line.y + BOX_BOTTOM},
                                 {line.x - BOX_LEFT, line.y + BOX_BOTTOM}};
    const uint32_t box_alpha = std::min(line.text_alpha, BOX_TOP_ALPHA << 24);
    for (int i = 0; i < 4; ++i) {
        line.highlight.v[i].x = corners[i][0];
        line.highlight.v[i].y = corners[i][1];
        line.highlight.v[i].col = With_Alpha(Alpha_Less(box_alpha, frame_alpha), BOX_RGB);
    }
    hge->Gfx_RenderQuad(&line.highlight);
    const uint32_t font_colour = font.GetColor();
    font.SetColor(With_Alpha(Alpha_Less(line.text_alpha, frame_alpha), CHAPTER_LINE_RGB));
    Render_Text(line.x, line.y, text, font.GetScale(), GLYPH_ALIGN_LEFT, font.GetColor());
    const Cls_Quest_Collection& quests = quest_collections;
    font.printf(line.x + w, line.y, FONT_ALIGN_LEFT, " %d / %d",
                second_part ? quests.second_placed_count : quests.first_placed_count,
                second_part ? quests.second_piece_count : quests.first_piece_count);
    font.SetColor(font_colour);
}

// The line of the current location; a done line at the font's full strength, struck through up to
// the sweep.
void Cls_Game::Render_Location_Line(const Cls_Task_Line& line)
{
    const hgeFont& font = *task_panel.font;
    const uint32_t frame_alpha = sub_scene_frame.alpha;
    const char16_t* text = line.texts[line.text_index == 1 ? 1 : 0];
    const uint32_t colour = line.done ? font.GetColor() : With_Alpha(Alpha_Less(line.text_alpha, frame_alpha), 0);
    Render_Text(line.x, line.y, text, font.GetScale(), GLYPH_ALIGN_LEFT, colour);
    const uint32_t full = OPAQUE - (frame_alpha & OPAQUE);
    if (!game_globals.second_part) {
        if (line.full_text_a) Render_Text(line.x, line.y, text, font.GetScale(), GLYPH_ALIGN_LEFT, full);
        if (line.full_text_b) Render_Text(line.x, line.y, text, font.GetScale(), GLYPH_ALIGN_LEFT, full);
    }
    if (!line.done) return;
    hge->Gfx_RenderLine(line.x, line.y + STRIKE_DROP, line.sweep_x, line.y + STRIKE_DROP, full, STRIKE_Z);
    hge->Gfx_RenderLine(line.x, line.y + STRIKE_DROP + 1, line.sweep_x, line.y + STRIKE_DROP + 1, full, STRIKE_Z);
}

// Some chapters lend the upper slot another line's text in their exit stages or their second part.
void Cls_Game::Render_Task_Extra_Text()
{
    const hgeFont* font = task_panel.font.get();
    if (!font) return;
    const bool second_part = game_globals.second_part;
    const bool exit_stage = Current_Stage_Type() == STAGE_TO_EXIT;
    const Cls_Quest_Piece& handed_over = quest_collections.second_pieces[4];
    const Cls_Task_Line* line = nullptr;
    int text = 0;
    if (chapter_index == 1 && second_part && !handed_over.obtained && !handed_over.placed) line = Task_Line(5);
    if (chapter_index == 5 && exit_stage) line = Task_Line(6);
    if (chapter_index == 7 && exit_stage) {
        line = Task_Line(5);
        text = second_part ? 1 : 0;
    }
    if (line)
        Render_Text(CHAPTER_LINE_X, CHAPTER_LINE_Y, line->texts[text], font->GetScale(), GLYPH_ALIGN_LEFT,
                    font->GetColor());
}
