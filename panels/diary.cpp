/*
 * Runs the diary: a corner icon that opens a book of two-page spreads, buttons to turn or close
 * it, particle bursts around the icon and over a newly opened page, and replays of story videos
 * with a caption and subtitles. Init_Diary builds the sprites, rectangles and bursts, and
 * Open_Diary_Pages unlocks the pages that loaded progress has reached. After that, Update_Diary
 * unlocks pages and handles clicks each frame, and Render_Diary draws one layer per call. The
 * update and the video layer hand the frame's click between them through
 * game_globals.input_consumed.
 */
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

// Rows of page_conditions; a chapter_index outside 0 to 7 opens neither page.
const int CHAPTER_COUNT = 8;
const float PAGE_WIDTH = 400, PAGE_HEIGHT = 290;
// Pages below this index take picture cell i, later pages cell i - 2 (see Init_Diary).
const int PAGE_PICTURES = 16;

// The icon's hit square is 40 px each way from this centre.
const float ICON_X = 961, ICON_Y = 693, ICON_HALF_SIZE = 40;
const float BUTTON_HALF_SIZE = 30;
const float VIDEO_HALF_SIZE = 120;
// blink_timer counts down from 0.5 and the highlight shows while it is above 0; below -0.3 it goes
// back to 0.5, so it is off for 0.3 s of every 0.8 s.
const float BLINK_ON_SECONDS = 0.5f, BLINK_OFF_SECONDS = 0.3f;
const float FIRST_BLINK_SECONDS = 1.0f;
// The first open-burst delays are drawn in [0, 0.5]; after a full round they are drawn in [0, 1.5]
// for the next opening.
const float OPEN_DELAY_MAX = 0.5f, OPEN_DELAY_REPEAT_MAX = 1.5f;
const float ICON_DELAY_MIN = 0.5f, ICON_DELAY_MAX = 20.5f;
const E_Sound_Effect PAGE_TURN_SOUND = 19;

const uint32_t OPAQUE = 0xFF000000;
const uint32_t BUTTON_HOVER = 0xFF808080;
const uint32_t INK = 0xFF000000;
// Offsets from the left page's text position: the label is right-aligned and the number
// left-aligned at the same x.
const float LABEL_DX = -40, LABEL_DY = -30, NUMBER_DY = -29;
const float LINE_SPACING = 15;
// The video picture of the first two spreads sits a little left of their first page's picture.
const float LEFT_VIDEO_X = 324, LEFT_VIDEO_Y = 521;

// The caption box spans the caption's width plus 14 px each side, centred on x 512, from y 717 to
// 748.
const float CAPTION_X = 512, CAPTION_TEXT_Y = 720, CAPTION_TOP = 717, CAPTION_BOTTOM = 748, CAPTION_MARGIN = 14;
const float CAPTION_SCALE = 0.5f;
const uint32_t CAPTION_BOX = 0xAF4B4B43, CAPTION_INK = 0xFFAFAFAF;
// Indexes into other_texts: the caption is 21 and the subtitles are 16 to 20.
const int CAPTION_TEXT = 21, FIRST_SUBTITLE_TEXT = 16, SUBTITLE_COUNT = 5;
const float SUBTITLE_Y = 604, SUBTITLE_SCALE = 0.6f;
const uint32_t SUBTITLE_INK = 0xFFFFFFFF;
const float SUBTITLE_PERIOD = 3.0f, SUBTITLE_FROM = 0.3f, SUBTITLE_UNTIL = 2.7f;

// When a chapter's pages unlock: always, once a location has reached a stage, or once the first
// quest collection is complete.
enum E_Page_Test
{
    ALWAYS,
    STAGE_REACHED,
    FIRST_COLLECTION_COMPLETE,
};

struct Page_Condition
{
    // location and stage are read only by STAGE_REACHED.
    E_Page_Test test;
    int location;
    int stage;
};

// Per chapter: the condition of its first page, then of its second.
const Page_Condition page_conditions[CHAPTER_COUNT][2] = {
    {{ALWAYS, 0, 0}, {STAGE_REACHED, 0, 4}},        {{ALWAYS, 0, 0}, {FIRST_COLLECTION_COMPLETE, 0, 0}},
    {{STAGE_REACHED, 0, 3}, {STAGE_REACHED, 4, 3}}, {{STAGE_REACHED, 0, 3}, {STAGE_REACHED, 0, 5}},
    {{ALWAYS, 0, 0}, {STAGE_REACHED, 0, 1}},        {{STAGE_REACHED, 2, 1}, {STAGE_REACHED, 2, 7}},
    {{STAGE_REACHED, 0, 1}, {STAGE_REACHED, 0, 3}}, {{STAGE_REACHED, 3, 1}, {STAGE_REACHED, 3, 3}},
};

// side 0: the chapter's first page, 1: its second. A location the chapter lacks reads as stage 0.
bool Page_Opens(const Cls_Game& game, int side)
{
    if (game.chapter_index < 0 || game.chapter_index >= CHAPTER_COUNT) return false;
    const Page_Condition& condition = page_conditions[game.chapter_index][side];
    switch (condition.test) {
    case STAGE_REACHED: {
        const int l = condition.location;
        // Example: chapter 2's second page needs location 4 at stage 3, so with four locations it
        // reads stage 0 and stays shut.
        const int stage = l < game.location_count ? game.locations[l].stage_index : 0;
        return stage >= condition.stage;
    }
    case FIRST_COLLECTION_COMPLETE:
        // Counts only equality, so zero pieces placed of zero also counts as complete.
        return game.quest_collections.first_placed_count == game.quest_collections.first_piece_count;
    case ALWAYS: break;
    }
    // ALWAYS, and any other test value, opens the page.
    return true;
}

// The story videos that a spread replays from a click on its video picture.
struct Replay
{
    // The spread on which the picture can be clicked; right_square chooses right_video_rect over
    // left_video_rect.
    int spread;
    bool right_square;
    // Page that must be unlocked before the replay can start.
    int needed_page; // -1: none
    const char* video;
    // Index into video_sound_streams, played alongside the video.
    int sound_stream;
};

// Update_Diary starts the first entry that matches the spread, square and page, then stops
// looking.
const Replay replays[] = {
    {0, false, -1, "textures/rolik_1.ogv", 0},
    {1, false, -1, "textures/rolik_2.ogv", 1},
    {5, true, 11, "textures/rolik_3.ogv", 2},
};

// Spread 5 shows the right video picture at this page's picture place, once the page is unlocked.
const int RIGHT_VIDEO_PAGE = 11;

bool Page_Unlocked(const Cls_Diary& diary, int page)
{
    // Guards indices past the book, such as 2 * spread + 2 on the last spread.
    return page >= 0 && page < DIARY_PAGE_COUNT && diary.pages[page].unlocked;
}

bool Forward_Allowed(const Cls_Game& game)
{
    const Cls_Diary& diary = game.diary;
    // Forward needs the reader to be behind the chapter's spread and the next spread's left page
    // to be unlocked. Example: on chapter 3 at spread 1, page 4 must be unlocked.
    return diary.spread != game.chapter_index && Page_Unlocked(diary, 2 * diary.spread + 2);
}

void Advance_Bursts(Cls_Diary& diary, float dt)
{
    // Called from Render_Icon and Render_Book; Render_Icon returns before reaching it while the
    // book is open, so the two draw paths don't both advance the systems.
    for (Cls_Diary_Burst& burst : diary.bursts) {
        burst.system->Update(dt);
        burst.system->Render();
    }
}

// With the new page mark set, the bursts fire one by one from around the icon; once all have fired
// they wait again.
void Fire_Icon_Bursts(Cls_Game& game, float dt)
{
    Cls_Diary& diary = game.diary;
    const hgeRect& icon = diary.icon_rect;
    bool all_fired = true;
    for (Cls_Diary_Burst& burst : diary.bursts) {
        // A delay of exactly 0 marks a burst that has fired this round; it waits until the whole
        // round is reset.
        if (burst.icon_delay == 0) continue;
        burst.icon_delay -= dt;
        if (burst.icon_delay <= 0) {
            // Picks a point in the icon square widened 10 px left and up and 20 px right, but
            // ending 20 px above its bottom. With the square 921 to 1001 by 653 to 733, that gives
            // x in [911, 1021] and y in [643, 713].
            const float x = game.hge->Random_Float(icon.x1 - 10, icon.x2 + 20);
            const float y = game.hge->Random_Float(icon.y1 - 10, icon.y2 - 20);
            burst.system->FireAt(x, y);
            burst.icon_delay = 0;
        }
        all_fired = all_fired && burst.icon_delay == 0;
    }
    if (!all_fired) return;
    // Delays are redrawn only after every burst has fired, so each round fires every burst exactly
    // once.
    for (Cls_Diary_Burst& burst : diary.bursts)
        burst.icon_delay = game.hge->Random_Float(ICON_DELAY_MIN, ICON_DELAY_MAX);
}

// Over the new page: the video square of its side, widened 300 px up (left) or down (right).
void Fire_Open_Bursts(Cls_Game& game, float dt)
{
    Cls_Diary& diary = game.diary;
    bool all_fired = true;
    for (Cls_Diary_Burst& burst : diary.bursts) {
        if (burst.open_delay == 0) continue;
        burst.open_delay -= dt;
        // Here the test is < 0 rather than <= 0, so a delay landing exactly on 0 counts as fired
        // without firing.
        if (burst.open_delay < 0) {
            burst.open_delay = 0;
            if (diary.new_page_side == 0)
                burst.system->FireAt(game.hge->Random_Float(210, 450), game.hge->Random_Float(100, 640));
            else
                burst.system->FireAt(game.hge->Random_Float(587, 827), game.hge->Random_Float(147, 687));
        }
        all_fired = all_fired && burst.open_delay == 0;
    }
    if (!all_fired) return;
    // One round per opening: the flag stays clear until the icon is clicked again with the new
    // page mark set.
    diary.open_burst_pending = false;
    for (Cls_Diary_Burst& burst : diary.bursts) burst.open_delay = game.hge->Random_Float(0, OPEN_DELAY_REPEAT_MAX);
}

void Render_Icon(Cls_Game& game)
{
    Cls_Diary& diary = game.diary;
    diary.icon_sprite->Render(ICON_X, ICON_Y);
    // The icon always draws, but its hover and blink highlights and the bursts stop while the
    // diary, the options or the collections panel is up.
    if (diary.open || game.options_panel.open || game.quest_collections.panel_shown) return;
    if (diary.icon_rect.TestPoint(game.mouse_x, game.mouse_y)) diary.icon_highlight_sprite->Render(ICON_X, ICON_Y);
    if (diary.new_page_mark && diary.blink_timer > 0) diary.icon_highlight_sprite->Render(ICON_X, ICON_Y);
    Advance_Bursts(diary, game_globals.frame_delta_time);
}

void Render_Button(Cls_Game& game, int button)
{
    Cls_Diary& diary = game.diary;
    hgeSprite& sprite = *diary.button_sprites[button];
    // The colour is set on every draw, so the hover grey goes away as soon as the mouse leaves.
    sprite.SetColor(diary.button_rects[button].TestPoint(game.mouse_x, game.mouse_y) ? BUTTON_HOVER : OPAQUE);
    sprite.Render(diary.button_x[button], diary.button_y[button]);
}

// The label and the spread's number above the left page; the number is printed with the frame
// font itself.
void Render_Page_Number(Cls_Game& game)
{
    Cls_Diary& diary = game.diary;
    const int left = 2 * diary.spread;
    // Draws nothing for a spread whose left page lies outside the book, or when there is no font.
    if (left < 0 || left >= DIARY_PAGE_COUNT || !game.main_font) return;
    const Cls_Diary_Page& page = diary.pages[left];
    hgeFont& font = *game.main_font;
    game.Render_Text(page.text_x + LABEL_DX, page.text_y + LABEL_DY, diary.pages[DIARY_LABEL_RECORD].lines[0],
                     font.GetScale(), GLYPH_ALIGN_RIGHT, INK);
    // main_font is shared, so its colour is restored after the number is printed in ink.
    const uint32_t colour = font.GetColor();
    font.SetColor(INK);
    font.printf(page.text_x + LABEL_DX, page.text_y + NUMBER_DY, FONT_ALIGN_LEFT, "%d", diary.spread + 1);
    font.SetColor(colour);
}

void Render_Page(Cls_Game& game, int index)
{
    // A locked page draws neither its lines nor its picture.
    if (!Page_Unlocked(game.diary, index)) return;
    const Cls_Diary_Page& page = game.diary.pages[index];
    for (int i = 0; i < DIARY_PAGE_LINES; ++i)
        game.Render_Text(page.text_x, page.text_y + LINE_SPACING * i, page.lines[i], DIARY_LINE_SCALE,
                         GLYPH_ALIGN_CENTRE, INK);
    page.picture->Render(page.picture_x, page.picture_y);
}

void Render_Video_Picture(Cls_Game& game, const hgeRect& square, float x, float y)
{
    const Cls_Diary& diary = game.diary;
    // Sprite 0 while the mouse is over the square, otherwise sprite 1.
    const int picture = square.TestPoint(game.mouse_x, game.mouse_y) ? 0 : 1;
    diary.video_sprites[picture]->Render(x, y);
}

void Render_Book(Cls_Game& game)
{
    Cls_Diary& diary = game.diary;
    diary.background_sprite->Render(512, 384);
    // Back hides on spread 0 and forward hides unless allowed; the close sprite draws only while
    // hovered.
    if (diary.spread != 0) Render_Button(game, DIARY_BACK);
    if (Forward_Allowed(game)) Render_Button(game, DIARY_FORWARD);
    if (diary.button_rects[DIARY_CLOSE].TestPoint(game.mouse_x, game.mouse_y))
        diary.button_sprites[DIARY_CLOSE]->Render(diary.button_x[DIARY_CLOSE], diary.button_y[DIARY_CLOSE]);
    Render_Page_Number(game);
    Render_Page(game, 2 * diary.spread);
    Render_Page(game, 2 * diary.spread + 1);
    // Matches the spread-5 entry of replays; the picture is hidden while a replay plays.
    if (diary.spread == 5 && !diary.video_replay && diary.pages[RIGHT_VIDEO_PAGE].unlocked) {
        const Cls_Diary_Page& page = diary.pages[RIGHT_VIDEO_PAGE];
        Render_Video_Picture(game, diary.right_video_rect, page.picture_x, page.picture_y);
    }
    // Spreads 0 and 1 need no page for their video picture.
    if ((diary.spread == 0 || diary.spread == 1) && !diary.video_replay)
        Render_Video_Picture(game, diary.left_video_rect, LEFT_VIDEO_X, LEFT_VIDEO_Y);
    Advance_Bursts(diary, game_globals.frame_delta_time);
}

// The caption under the video, and for the first video five subtitles of 2.4 s, 3 s apart.
void Render_Replay_Texts(Cls_Game& game)
{
    // Example: a caption 200 px wide gives a box from x 398 to 626.
    const float width = game.Get_Text_Width(other_texts[CAPTION_TEXT], CAPTION_SCALE);
    const float left = CAPTION_X - width / 2 - CAPTION_MARGIN, right = CAPTION_X + width / 2 + CAPTION_MARGIN;
    hgeQuad box = {};
    box.blend = BLEND_FADE;
    const float corners[4][2] = {
        {left, CAPTION_TOP}, {right, CAPTION_TOP}, {right, CAPTION_BOTTOM}, {left, CAPTION_BOTTOM}};
    for (int i = 0; i < 4; ++i) {
        box.v[i].x = corners[i][0];
        box.v[i].y = corners[i][1];
        box.v[i].z = 0.5f;
        box.v[i].col = CAPTION_BOX;
    }
    game.hge->Gfx_RenderQuad(&box);
    game.Render_Text(CAPTION_X, CAPTION_TEXT_Y, other_texts[CAPTION_TEXT], CAPTION_SCALE, GLYPH_ALIGN_CENTRE,
                     CAPTION_INK);

    // Both live in game_globals and are reset to 3 s and 0 when a replay ends.
    float& timer = game_globals.diary_caption_timer;
    int& index = game_globals.diary_caption_index;
    // Only spread 0's video has subtitles, and they stop after the fifth.
    if (game.diary.spread != 0 || index >= SUBTITLE_COUNT) return;
    timer -= game_globals.frame_delta_time;
    if (timer > SUBTITLE_FROM && timer < SUBTITLE_UNTIL)
        game.Render_Text(CAPTION_X, SUBTITLE_Y, other_texts[FIRST_SUBTITLE_TEXT + index], SUBTITLE_SCALE,
                         GLYPH_ALIGN_CENTRE, SUBTITLE_INK);
    // Past 0 the next subtitle begins with a fresh 3 s; index 5 ends them.
    if (timer < 0) {
        ++index;
        timer = SUBTITLE_PERIOD;
    }
}

} // namespace

void Cls_Game::Init_Diary()
{
    Cls_Diary& book = diary;
    const HTEXTURE pictures = textures[TEXTURE_DIARY_PICTURES];
    // Each burst has its own sprite and particle system, with delays drawn at random so they don't
    // fire together.
    for (Cls_Diary_Burst& burst : book.bursts) {
        burst.sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16);
        burst.sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
        burst.system = std::make_unique<hgeParticleSystem>("textures/diary_par.psi", burst.sprite.get());
        burst.open_delay = hge->Random_Float(0, OPEN_DELAY_MAX);
        burst.icon_delay = hge->Random_Float(ICON_DELAY_MIN, ICON_DELAY_MAX);
    }
    book.new_page_side = 0;
    book.open_burst_pending = false;
    book.icon_sprite = Make_Centred_Sprite(textures[TEXTURE_INTERFACE], 290, 762, 120, 80);
    book.icon_highlight_sprite = Make_Centred_Sprite(textures[TEXTURE_INTERFACE], 170, 762, 120, 80);
    book.icon_rect.SetRadius(ICON_X, ICON_Y, ICON_HALF_SIZE);
    book.open = false;
    book.background_sprite = Make_Centred_Sprite(textures[TEXTURE_DIARY_BACKGROUND], 0, 0, 1024, 768);
    // Button k is cut 60 by 40 px from the pictures texture at x 60k, y 1160, and its hit square
    // reaches 30 px from its centre.
    const float button_x[DIARY_BUTTON_COUNT] = {128, 903, 891}, button_y[DIARY_BUTTON_COUNT] = {641, 649, 132};
    for (int k = 0; k < DIARY_BUTTON_COUNT; ++k) {
        book.button_sprites[k] = Make_Centred_Sprite(pictures, 60.0f * k, 1160, 60, 40);
        book.button_x[k] = button_x[k];
        book.button_y[k] = button_y[k];
        book.button_rects[k].SetRadius(button_x[k], button_y[k], BUTTON_HALF_SIZE);
    }
    // Open_Diary_Pages may move this back by one.
    book.spread = chapter_index;
    book.new_page_mark = false;
    book.blink_timer = FIRST_BLINK_SECONDS;
    for (int i = 0; i < DIARY_PAGE_COUNT; ++i) {
        Cls_Diary_Page& page = book.pages[i];
        // Cells sit four to a row, 400 by 290 px; page 17, for example, takes cell 15 at (1200,
        // 870).
        const int k = i < PAGE_PICTURES ? i : i - 2;
        page.picture =
            Make_Centred_Sprite(pictures, PAGE_WIDTH * (k % 4), PAGE_HEIGHT * (k / 4), PAGE_WIDTH, PAGE_HEIGHT);
        // Even pages go on the left and odd pages on the right.
        const bool left = i % 2 == 0;
        page.picture_x = left ? 334 : 707;
        page.picture_y = left ? 521 : 267;
        page.text_x = left ? 305 : 727;
        page.text_y = left ? 150 : 410;
        page.unlocked = false;
    }
    book.video_replay = false;
    book.left_video_rect.SetRadius(330, 520, VIDEO_HALF_SIZE);
    book.right_video_rect.SetRadius(707, 267, VIDEO_HALF_SIZE);
    // Video sprite 0 (hover) is cut at x 800 and sprite 1 at x 1200, both on row y 1160.
    for (int k = 0; k < 2; ++k)
        book.video_sprites[k] = Make_Centred_Sprite(pictures, 800 + 400.0f * k, 1160, PAGE_WIDTH, PAGE_HEIGHT);
}

// The pages the loaded progress has reached; a first page without its second is new, so the icon
// blinks from the start of such a chapter.
void Cls_Game::Open_Diary_Pages()
{
    const int first_page = 2 * chapter_index;
    const bool first_open = Page_Opens(*this, 0), second_open = Page_Opens(*this, 1);
    // Pages of earlier chapters open, later ones shut; the chapter's own two follow their
    // conditions.
    for (int i = 0; i < DIARY_PAGE_COUNT; ++i) diary.pages[i].unlocked = i < first_page;
    if (first_open) diary.pages[first_page].unlocked = true;
    if (second_open) diary.pages[first_page + 1].unlocked = true;
    if (first_open && !second_open) {
        diary.new_page_mark = true;
        diary.new_page_side = 0;
    }
    // When the chapter's first page is still shut, the book opens on the previous chapter's
    // spread.
    diary.spread = first_open ? chapter_index : chapter_index - 1;
}

// Runs first in every update, paused or not: its timers see the previous frame's delta time and
// its hit tests the previous frame's mouse.
void Cls_Game::Update_Diary()
{
    Cls_Diary& book = diary;
    const float dt = game_globals.frame_delta_time;
    // One key read serves both the click tests and escape for the whole update.
    const int key = hge->Input_GetKey();
    const bool click = key == HGEK_LBUTTON;
    auto clicked = [&](const hgeRect& rect) { return click && rect.TestPoint(mouse_x, mouse_y); };

    const int first_page = 2 * chapter_index;
    for (int i = 0; i < DIARY_PAGE_COUNT; ++i) {
        // Pages of earlier chapters are re-opened every frame.
        if (i < first_page) book.pages[i].unlocked = true;
        const int side = i - first_page;
        // Triggers once per page, because the page is marked unlocked here; the book jumps to the
        // chapter's spread, and the side steers the open bursts.
        if ((side == 0 || side == 1) && !book.pages[i].unlocked && Page_Opens(*this, side)) {
            book.new_page_mark = true;
            book.spread = chapter_index;
            book.new_page_side = side;
            book.pages[i].unlocked = true;
        }
    }

    if (book.new_page_mark) Fire_Icon_Bursts(*this, dt);

    // Escape closes the book as its close button does, save during a replay, which it stops instead.
    const bool escape_closes = key == HGEK_ESCAPE && !book.video_replay;
    // The effects stay muted for each frame of the replay. When the player stops, the replay state
    // is undone: the music resumes, the saved effects volume returns, and the caption is reset for
    // the next replay.
    if (book.video_replay) {
        Set_Effects_Volume(0);
        if (!video_player->Is_Playing()) {
            video_player->Close();
            book.video_replay = false;
            game_globals.diary_caption_timer = SUBTITLE_PERIOD;
            game_globals.diary_caption_index = 0;
            hge->Channel_Pause(book.replay_channel);
            hge->Channel_Resume(music_channel);
            Set_Effects_Volume(book.saved_effects_volume);
            game_globals.input_consumed = true;
        }
    }

    // A click starts a replay only in an open book, outside a replay, and when nothing earlier in
    // this frame has taken it.
    if (book.open && !book.video_replay && !game_globals.input_consumed && click) {
        for (const Replay& replay : replays) {
            const hgeRect& square = replay.right_square ? book.right_video_rect : book.left_video_rect;
            if (book.spread != replay.spread || !square.TestPoint(mouse_x, mouse_y)) continue;
            if (replay.needed_page >= 0 && !book.pages[replay.needed_page].unlocked) continue;
            hge->Channel_StopAll();
            hge->Channel_Pause(music_channel);
            book.video_replay = true;
            video_player->Open(replay.video, true);
            // The video's sound plays at the music volume, with the effects volume saved first so
            // the end of the replay can restore it.
            book.replay_channel =
                hge->Stream_Play(video_sound_streams[replay.sound_stream], false, options_panel.music_volume);
            hge->Channel_Resume(book.replay_channel);
            book.saved_effects_volume = options_panel.effects_volume;
            Set_Effects_Volume(0);
            game_globals.input_consumed = true;
            break;
        }
    }

    // The game update, which clears the flag otherwise, stops early while the diary is open.
    if (book.open && !book.video_replay) game_globals.input_consumed = false;

    // The icon blinks and opens only while no diary, options, sub-scene or collections panel is
    // up.
    if (!book.open && !options_panel.open && !sub_scene_frame.open && !quest_collections.panel_shown) {
        if (book.new_page_mark) {
            book.blink_timer -= dt;
            if (book.blink_timer < -BLINK_OFF_SECONDS) book.blink_timer = BLINK_ON_SECONDS;
        }
        if (clicked(book.icon_rect)) {
            book.open = true;
            // Opening clears the mark; the open bursts run only if there was a new page.
            if (book.new_page_mark) book.open_burst_pending = true;
            book.new_page_mark = false;
        }
    }
    if (!book.open) return;

    if (book.open_burst_pending) Fire_Open_Bursts(*this, dt);
    // escape_closes was taken before the replay check, so escape in the frame a replay ends
    // doesn't close the book.
    if (clicked(book.button_rects[DIARY_CLOSE]) || escape_closes) {
        book.open = false;
        // The scene under the book runs again in this frame: the click was not meant for it.
        game_globals.input_consumed = true;
    }
    // Paging is blocked during a replay.
    if (book.spread != 0 && !book.video_replay && clicked(book.button_rects[DIARY_BACK])) {
        --book.spread;
        Play_Sound_Effect(PAGE_TURN_SOUND);
    }
    if (Forward_Allowed(*this) && !book.video_replay && clicked(book.button_rects[DIARY_FORWARD])) {
        ++book.spread;
        Play_Sound_Effect(PAGE_TURN_SOUND);
    }
}

void Cls_Game::Render_Diary(int layer)
{
    switch (layer) {
    case DIARY_LAYER_ICON:
        if (!sub_scene_frame.open) Render_Icon(*this);
        break;
    case DIARY_LAYER_BOOK:
        if (diary.open) Render_Book(*this);
        break;
    case DIARY_LAYER_VIDEO:
        if (!diary.video_replay) break;
        // The click that started the replay must not stop it in its first frame.
        if (game_globals.input_consumed) {
            game_globals.input_consumed = false;
            break;
        }
        // The video advances with the engine's own timer delta rather than frame_delta_time.
        video_player->Update(hge->Timer_GetDelta(), options_panel.system_cursor);
        video_player->Render();
        Render_Replay_Texts(*this);
        break;
    }
}
