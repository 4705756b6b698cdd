/*
 * Loads and plays the game's sound effects, fills the chapter's text slots, and draws and measures
 * text through glyph_table. Load_Chapter_Texts gives Read_Chapter_Texts a receiver of callbacks.
 * Each callback maps indices to a writable field: a buffer with its capacity, or, for wrapped
 * text, the line array, the width array, the width scale and a pointer to the line count. An index
 * past a checked bound gives a default field. Load_Sound_Effects has to run before
 * Play_Sound_Effect, which uses sound_effects without a check.
 */
#include "game/game.h"

#include "shell/text_tables.h"

void Cls_Game::Load_Sound_Effects()
{
    // Assigning a new unique_ptr destroys any earlier sound effects object, so a second load
    // replaces the first.
    sound_effects = std::make_unique<Cls_Sound_Effects>(sound_queries);
    sound_effects->Load_Sound_Effects();
}

HCHANNEL Cls_Game::Play_Sound_Effect(E_Sound_Effect id)
{
    return sound_effects->Play_Sound_Effect(id);
}

void Cls_Game::Load_Other_Texts()
{
    Clear_Other_Texts();
}

namespace {

// The drawn lines of a dialogue page, measured at the main font's scale.
Wrapped_Text_Field Dialogue_Block_Field(Cls_Game& game, int location, int block)
{
    Wrapped_Text_Field field;
    // A missing location array or an index at or past either count returns the default-constructed
    // field unchanged.
    if (!game.locations || location >= game.location_count || block >= DIALOGUE_BLOCK_COUNT) return field;
    Cls_Dialogue_Block& page = game.locations[location].dialogue_box.blocks[block];
    // The first character of the page's two-dimensional line array is passed as one pointer, with
    // line_capacity and max_lines giving the row size and row count.
    field.lines = &page.wide_lines[0][0];
    field.line_capacity = NAME_SIZE;
    field.max_lines = DIALOGUE_LINE_COUNT;
    field.widths = page.line_widths;
    // With no main font loaded, widths are measured at scale 1.0.
    field.width_scale = game.main_font ? game.main_font->GetScale() : 1.0f;
    // The line count is a pointer into the page, so the reader's count lands in the page itself.
    field.line_count = &page.line_count;
    return field;
}

// The wide lines of a help page of the frame, measured at the main font's scale.
Wrapped_Text_Field Help_Page_Field(Cls_Game& game, int page)
{
    Wrapped_Text_Field field;
    // The page is checked against both the loaded page count and the slot array size.
    if (page >= game.sub_scene_frame.help_page_count || page >= HELP_PAGE_SLOTS) return field;
    Cls_Help_Page& help = game.sub_scene_frame.help_pages[page];
    field.lines = &help.wide_lines[0][0];
    field.line_capacity = HELP_LINE_SIZE;
    field.max_lines = HELP_LINE_COUNT;
    field.widths = help.line_widths;
    field.width_scale = game.main_font ? game.main_font->GetScale() : 1.0f;
    field.line_count = &help.line_count;
    return field;
}

// Only a hotspot that shows its name receives one.
Text_Field Hotspot_Name_Field(Cls_Game& game, int location, int hotspot)
{
    if (!game.locations || location >= game.location_count) return Text_Field();
    Cls_Location& place = game.locations[location];
    // A hotspot without has_tooltip gets an empty field, so it never receives a name.
    if (hotspot >= place.hotspot_count || !place.hotspots[hotspot].has_tooltip) return Text_Field();
    return Text_Field{place.hotspots[hotspot].wide_name, NAME_SIZE};
}

Text_Field Click_Message_Field(Cls_Game& game, int zone)
{
    if (zone >= game.click_messages.zone_count) return Text_Field();
    return Text_Field{game.click_messages.texts[zone], CLICK_MESSAGE_CAPACITY};
}

// The widths are measured at the scale the diary draws its lines at.
Wrapped_Text_Field Diary_Page_Field(Cls_Game& game, int page)
{
    Cls_Diary_Page& record = game.diary.pages[page];
    Wrapped_Text_Field field;
    field.lines = &record.lines[0][0];
    field.line_capacity = DIARY_LINE_CAPACITY;
    field.max_lines = DIARY_PAGE_LINES;
    field.widths = record.line_widths;
    field.width_scale = DIARY_LINE_SCALE;
    field.line_count = &record.line_count;
    return field;
}

} // namespace

void Cls_Game::Load_Chapter_Texts()
{
    Cls_Text_Receiver receiver;
    receiver.chapter = chapter_index;
    // Wrapped widths are measured by the same glyph_table that Render_Text draws with, so measured
    // and drawn lengths agree.
    receiver.measure_text = [this](const char16_t* text, float scale) { return Get_Text_Width(text, scale); };
    receiver.dialogue_block = [this](int location, int block) { return Dialogue_Block_Field(*this, location, block); };
    receiver.hog_item = [this](int slot, int round, int item) {
        // Unlike the helpers above, this callback checks each index on both sides.
        if (slot < 0 || slot >= HOG_SLOT_COUNT || round < 0 || round >= HOG_ROUND_COUNT || item < 0 ||
            item >= HOG_ROUND_ITEM_COUNT)
            return Hog_Item_Field();
        Cls_Hog_Scene& scene = hog_scenes[slot];
        Cls_Hog_Item& entry = scene.items[round][item];
        // The field carries the name buffer, a pointer where the item's strike-through end is
        // stored, and the list font's scale. A missing name buffer or list font gives an empty
        // field.
        if (!entry.wide_name || !scene.list_font) return Hog_Item_Field();
        return Hog_Item_Field{{entry.wide_name.get(), HOG_NAME_SIZE}, &entry.strike_end_x, scene.list_font->GetScale()};
    };
    receiver.tooltip = [this](int k) {
        if (k >= inventory_bar.tooltip_count || k >= INVENTORY_TOOLTIP_COUNT) return Text_Field();
        return Text_Field{inventory_bar.tooltips[k].text, TOOLTIP_TEXT_SIZE};
    };
    receiver.hotspot_name = [this](int l, int h) { return Hotspot_Name_Field(*this, l, h); };
    receiver.object_name = [this](int l, int o) {
        if (!locations || l >= location_count || o >= locations[l].object_count) return Text_Field();
        return Text_Field{locations[l].objects[o].wide_name, NAME_SIZE};
    };
    receiver.use_name = [this](int l, int o, int u) {
        Cls_Object_Use* use = Object_Use(l, o, u);
        return use ? Text_Field{use->wide_name, NAME_SIZE} : Text_Field();
    };
    receiver.click_task_text = [this](int l) {
        if (!locations || l >= location_count || !locations[l].click_task_panel.wide_task_text) return Text_Field();
        return Text_Field{locations[l].click_task_panel.wide_task_text.get(), CLICK_TASK_TEXT_SIZE};
    };
    receiver.click_message = [this](int zone) { return Click_Message_Field(*this, zone); };
    receiver.task_line_text = [this](int line, int text) {
        Cls_Task_Line* task_line = Task_Line(line);
        // A task line holds two texts, so only indices 0 and 1 are accepted.
        if (!task_line || text < 0 || text > 1) return Text_Field();
        return Text_Field{task_line->texts[text], TASK_TEXT_SIZE};
    };
    receiver.diary_page = [this](int page) { return Diary_Page_Field(*this, page); };
    receiver.task_title = [this](int number) {
        Cls_Sub_Scene_Text* titles = sub_scene_frame.task_titles.get();
        // Until the titles array is allocated, every title index gets an empty field.
        if (!titles || number >= TASK_TITLE_SLOTS) return Text_Field();
        return Text_Field{titles[number].wide_text, SUB_SCENE_TEXT_SIZE};
    };
    receiver.feedback_text = [this](int index) {
        Cls_Sub_Scene_Text* texts = completion_overlay.feedback_texts.get();
        if (!texts || index >= FEEDBACK_TEXT_SLOTS) return Text_Field();
        return Text_Field{texts[index].wide_text, SUB_SCENE_TEXT_SIZE};
    };
    receiver.help_page = [this](int page) { return Help_Page_Field(*this, page); };
    // Every callback captures this, so the receiver is only good while this game object lives.
    // Here it is used only within this call.
    Read_Chapter_Texts(receiver);
}

void Cls_Game::Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour)
{
    // All game text is drawn with the one spacing GLYPH_SPACING_GAME.
    glyph_table.Render_Text(x, y, text, scale, align, colour, GLYPH_SPACING_GAME);
}

float Cls_Game::Get_Text_Width(const char16_t* text, float scale) const
{
    return glyph_table.Get_Text_Width(text, scale);
}
