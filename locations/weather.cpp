// Clouds that drift across the sky of some locations, and the storm of chapter index 1: a shade that
// darkens the sky, clouds that turn grey, rain with splashes, and back to calm, every 110 seconds.
#include "game/game.h"

namespace {

const int CLOUDS_ENTRY = 19; // "textures/clouds.png" and the like
const uint32_t WHITE = 0xFFFFFFFF;
const int CLOUD_BLEND = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE;

struct Cloud_Cut
{
    float x, y, w, h;
};

const Cloud_Cut cloud_cuts[CLOUD_COUNT] = {
    {0, 0, 512, 216},     {0, 216, 292, 122}, {292, 216, 220, 122}, {0, 338, 284, 100},
    {284, 338, 228, 100}, {0, 438, 242, 74},  {242, 438, 116, 74},  {358, 438, 154, 74},
};
const int FAST_CLOUDS = 4; // clouds 0 to 3 drift faster
const float FAST_LOW = 20, FAST_HIGH = 40, SLOW_LOW = 10, SLOW_HIGH = 15;
const float ROW_TOP = 50, ROW_STEP = 35;
const float START_STEP = 64;     // the start places: 0, 64, ..., 448
const float SECOND_COPY_X = 730; // the second x starts this far right of the first
// The band the clouds drift in: past its right end a position starts again at its left end.
const float WRAP_RIGHT = 1300, WRAP_LEFT = -256, WRAP_WIDTH = WRAP_RIGHT - WRAP_LEFT;

// The six further copies of each cloud, from its first and second x.
struct Copy_Offset
{
    float dx, dy;
};
const Copy_Offset copy_offsets[] = {{500, -40}, {300, -20}, {700, 20}};

// The storm.
const float STORM_CYCLE = 110, COLOUR_STEP_TIME = 0.1f;
const float RISING_HALF_END = 54;

struct Storm_Band
{
    float start; // seconds of the storm clock, the band's end being the next band's start
    int drops;
    uint32_t shade_top, shade_bottom;
    uint32_t cloud_bottom, cloud_top; // the greys the clouds' lower and upper corners turn to
};

const Storm_Band storm_bands[] = {
    {0, 0, 0x00000000, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFF},
    {10, 10, 0x0F000000, 0x0F000000, 0xFFEFEFEF, 0xFFEFEFEF},
    {14, 30, 0x1F000000, 0x1F000000, 0xFFDFDFDF, 0xFFEFEFEF},
    {18, 50, 0x2F000000, 0x2F000000, 0xFFCFCFCF, 0xFFEFEFEF},
    {22, 80, 0x3F000000, 0x2F000000, 0xFFBFBFBF, 0xFFDFDFDF},
    {26, 120, 0x4F000000, 0x3F000000, 0xFFAFAFAF, 0xFFDFDFDF},
    {30, 150, 0x5F000000, 0x4F000000, 0xFF9F9F9F, 0xFFDFDFDF},
    {34, 170, 0x6F000000, 0x4F000000, 0xFF9F9F9F, 0xFFCFCFCF},
    {38, 200, 0x7F000000, 0x4F000000, 0xFF8F8F8F, 0xFFCFCFCF},
    {42, 200, 0x8F000000, 0x5F000000, 0xFF8F8F8F, 0xFFCFCFCF},
    {44, 200, 0x9F000000, 0x5F000000, 0xFF8F8F8F, 0xFFAFAFAF},
    {54, 200, 0x8F000000, 0x5F000000, 0xFF8F8F8F, 0xFFAFAFAF},
    {58, 200, 0x7F000000, 0x5F000000, 0xFF8F8F8F, 0xFFCFCFCF},
    {62, 200, 0x6F000000, 0x5F000000, 0xFF9F9F9F, 0xFFCFCFCF},
    {66, 170, 0x5F000000, 0x4F000000, 0xFF9F9F9F, 0xFFCFCFCF},
    {70, 150, 0x4F000000, 0x3F000000, 0xFFAFAFAF, 0xFFDFDFDF},
    {78, 120, 0x3F000000, 0x2F000000, 0xFFBFBFBF, 0xFFDFDFDF},
    {82, 80, 0x2F000000, 0x2F000000, 0xFFCFCFCF, 0xFFDFDFDF},
    {86, 50, 0x1F000000, 0x1F000000, 0xFFDFDFDF, 0xFFEFEFEF},
    {90, 20, 0x0F000000, 0x0F000000, 0xFFEFEFEF, 0xFFEFEFEF},
    {94, 0, 0x00000000, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFF},
};

const uint32_t SHADE_STEP = 0x01000000; // one alpha unit
const uint32_t GREY_STEP = 0x010101;    // one grey level
const float SHADE_HEIGHT = 348;
const float SCREEN_W = 1024, SCREEN_H = 768;

// Drops and splashes, cut from the clouds texture.
const float DROP_X = 272, DROP_Y = 538, DROP_W = 10, DROP_H = 16;
const uint32_t RAIN_COLOUR = 0x6F000000;
const int RAIN_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const float SPLASH_X = 286, SPLASH_Y = 541, SPLASH_W = 18, SPLASH_H = 13;
const int SPLASH_FRAMES = 6;
const float SPLASH_FPS = 15;
const float SPLASH_FIRST_LOW = 1, SPLASH_FIRST_HIGH = 20;
const float SPLASH_WAIT_LOW = 100, SPLASH_WAIT_HIGH = 300; // divided by the drops falling
const float DROP_START_LOW = -500, DROP_START_HIGH = 0;
const float DROP_X_LOW = 10, DROP_X_HIGH = 1000;
const float RESTART_X_LOW = -300, RESTART_X_HIGH = 1000;
const float ABOVE_SCREEN_SPEED = 500;            // px/s of a drop above the screen
const float PATH_WIDTH = 300, PATH_HEIGHT = 770; // of a slanted fall
const float RESTART_BELOW = 770;                 // a drop past it starts again from its start height
const float PATH_START_BAND = -10;               // a drop in [-10, 0) starts a new slanted fall
const float SPEED_FACTOR_TOP = 3, SPEED_FACTOR_GROWTH = 5;
const float DROP_ANGLE = -0.5f, FAR_SCALE = 0.5f, FAR_DIVISOR = 3, FAR_SHIFT_X = 300;

// The splash areas of locations 0 and 1, (x1, y1, x2, y2).
const float splash_areas[RAIN_LOCATIONS][RAIN_AREA_COUNT][4] = {
    {{205, 595, 1024, 768},
     {314, 503, 496, 594},
     {605, 550, 852, 593},
     {740, 427, 856, 494},
     {142, 426, 262, 465},
     {658, 418, 721, 453},
     {278, 434, 522, 455},
     {513, 402, 623, 417},
     {287, 382, 498, 393},
     {573, 469, 630, 488}},
    {{0, 660, 1024, 768},
     {330, 463, 522, 571},
     {202, 572, 492, 658},
     {494, 621, 1024, 658},
     {523, 502, 683, 544},
     {171, 474, 299, 500},
     {171, 501, 234, 522},
     {695, 416, 820, 428},
     {204, 376, 240, 393},
     {416, 407, 475, 413}},
};
// How many splashes land in each area, in splash order.
const int splashes_per_area[RAIN_AREA_COUNT] = {20, 8, 7, 6, 5, 4, 3, 3, 2, 2};

const Storm_Band& Band_Of(float clock)
{
    const Storm_Band* band = &storm_bands[0];
    for (const Storm_Band& candidate : storm_bands)
        if (clock >= candidate.start) band = &candidate;
    return *band;
}

void Move_Cloud_X(float& x, float step)
{
    x += step;
    if (x > WRAP_RIGHT) x = WRAP_LEFT;
}

// A copy shifted to or past the band's right end is drawn one band width further left.
float Wrapped_Copy_X(float x)
{
    return x >= WRAP_RIGHT ? x - WRAP_WIDTH : x;
}

void Place_In_Area(HGE* hge, Cls_Rain_Splash& splash, const hgeRect& area)
{
    splash.x = hge->Random_Float(area.x1, area.x2);
    splash.y = hge->Random_Float(area.y1, area.y2);
}

// A slanted fall from where the drop is: 300 px across and 770 px down.
void Start_Drop_Path(Cls_Game& game, Cls_Rain_Drop& drop)
{
    drop.path_start_x = drop.x;
    drop.path_start_y = drop.y;
    drop.path_end_x = drop.x + PATH_WIDTH;
    drop.path_end_y = drop.y + PATH_HEIGHT;
    drop.speed_factor = 0;
    game.Compute_Axis_Ratios(drop.path_start_x, drop.path_end_x, drop.path_start_y, drop.path_end_y, drop.ratio_x,
                             drop.ratio_y);
}

std::unique_ptr<hgeSprite> Drop_Sprite(HTEXTURE texture)
{
    auto sprite = std::make_unique<hgeSprite>(texture, DROP_X, DROP_Y, DROP_W, DROP_H);
    sprite->SetHotSpot(DROP_W / 2, DROP_H / 2);
    sprite->SetColor(RAIN_COLOUR);
    sprite->SetBlendMode(RAIN_BLEND);
    return sprite;
}

// One step of the shade's alpha and the clouds' grey towards the band: darkening while the storm
// rises, lightening while it falls; what is past the band's value stays.
void Step_Storm_Colours(Cls_Game& game, const Storm_Band& band)
{
    hgeVertex* shade = game.rain.shade.v;
    const bool rising = game.rain.storm_clock < RISING_HALF_END;
    for (int v = 0; v < 4; ++v) {
        const uint32_t target = v < 2 ? band.shade_top : band.shade_bottom;
        if (rising && shade[v].col < target) shade[v].col += SHADE_STEP;
        if (!rising && shade[v].col > target) shade[v].col -= SHADE_STEP;
    }
    // The lower corners (2, 3) turn towards the band's lower grey, the upper ones (0, 1) towards its
    // upper grey; each pair follows its first corner.
    const struct
    {
        int first;
        uint32_t grey;
    } pairs[] = {{2, band.cloud_bottom}, {0, band.cloud_top}};
    for (Cls_Cloud& cloud : game.clouds) {
        if (!cloud.sprite) continue;
        hgeSprite& sprite = *cloud.sprite;
        for (const auto& pair : pairs) {
            const uint32_t colour = sprite.GetColor(pair.first);
            const bool darker = rising && pair.grey < colour, lighter = !rising && colour < pair.grey;
            if (!darker && !lighter) continue;
            for (int v = pair.first; v <= pair.first + 1; ++v)
                sprite.SetColor(darker ? sprite.GetColor(v) - GREY_STEP : sprite.GetColor(v) + GREY_STEP, v);
        }
    }
}

// A splash whose wait has run out plays once at a new place of its area.
void Update_Splashes(Cls_Game& game, int drops)
{
    const float dt = game_globals.frame_delta_time;
    const int location = game.location_index == 1 ? 1 : 0;
    for (Cls_Rain_Splash& splash : game.rain.splashes) {
        if (!splash.animation) continue;
        splash.animation->Update(dt);
        splash.delay -= dt;
        if (splash.delay >= 0) continue;
        splash.animation->Play();
        splash.delay = game.hge->Random_Float(SPLASH_WAIT_LOW / float(drops), SPLASH_WAIT_HIGH / float(drops));
        Place_In_Area(game.hge, splash, game.rain.areas[location][splash.area]);
    }
}

// Above the screen a drop falls straight; entering the band just above it, it starts a slanted fall,
// speeding up as it goes, and past the bottom it starts again from its start height.
void Update_Drop(Cls_Game& game, Cls_Rain_Drop& drop)
{
    const float dt = game_globals.frame_delta_time;
    if (drop.y < 0) drop.y += ABOVE_SCREEN_SPEED * dt;
    if (drop.y > RESTART_BELOW) {
        drop.y = drop.start_y;
        drop.x = game.hge->Random_Float(RESTART_X_LOW, RESTART_X_HIGH);
    }
    if (drop.y >= PATH_START_BAND && drop.y < 0) Start_Drop_Path(game, drop);
    if (drop.y >= 0) {
        if (drop.speed_factor < SPEED_FACTOR_TOP) drop.speed_factor += SPEED_FACTOR_GROWTH * dt;
        game.Move_Point_Towards(drop.path_start_x, drop.path_end_x, drop.path_start_y, drop.path_end_y, drop.ratio_x,
                                drop.ratio_y, drop.speed_factor + 1, drop.x, drop.y);
    }
}

} // namespace

void Cls_Game::Init_Clouds()
{
    bool taken[CLOUD_COUNT] = {};
    for (int i = 0; i < CLOUD_COUNT; ++i) {
        Cls_Cloud& cloud = clouds[i];
        const Cloud_Cut& cut = cloud_cuts[i];
        cloud.sprite = std::make_unique<hgeSprite>(textures[CLOUDS_ENTRY], cut.x, cut.y, cut.w, cut.h);
        cloud.sprite->SetHotSpot(cut.w / 2, cut.h / 2);
        cloud.sprite->SetColor(WHITE);
        cloud.sprite->SetBlendMode(CLOUD_BLEND);
        cloud.speed = i < FAST_CLOUDS ? hge->Random_Float(FAST_LOW, FAST_HIGH) : hge->Random_Float(SLOW_LOW, SLOW_HIGH);
        cloud.row_y = ROW_TOP + ROW_STEP * float(i);
        int j = hge->Random_Int(0, CLOUD_COUNT - 1);
        while (taken[j]) j = (j + 1) % CLOUD_COUNT;
        taken[j] = true;
        cloud.first_x = START_STEP * float(j);
        cloud.second_x = cloud.first_x + SECOND_COPY_X;
    }
}

void Cls_Game::Update_Clouds()
{
    for (Cls_Cloud& cloud : clouds) {
        const float step = game_globals.frame_delta_time * cloud.speed / 2;
        Move_Cloud_X(cloud.first_x, step);
        Move_Cloud_X(cloud.second_x, step);
    }
}

// Cloud 0 lies on top: the clouds are drawn from the last one.
void Cls_Game::Render_Clouds()
{
    for (int i = CLOUD_COUNT - 1; i >= 0; --i) {
        Cls_Cloud& cloud = clouds[i];
        if (!cloud.sprite) continue;
        cloud.sprite->Render(cloud.first_x, cloud.row_y);
        cloud.sprite->Render(cloud.second_x, cloud.row_y);
        for (const Copy_Offset& offset : copy_offsets) {
            cloud.sprite->Render(Wrapped_Copy_X(cloud.first_x + offset.dx), cloud.row_y + offset.dy);
            cloud.sprite->Render(Wrapped_Copy_X(cloud.second_x + offset.dx), cloud.row_y + offset.dy);
        }
    }
}

// Every drop gets its first slanted fall here, so that a drop whose first fall passes the start band
// within one frame still has a path.
void Cls_Game::Init_Rain()
{
    const HTEXTURE texture = textures[CLOUDS_ENTRY];
    rain.area_count = RAIN_AREA_COUNT;
    for (int location = 0; location < RAIN_LOCATIONS; ++location)
        for (int a = 0; a < RAIN_AREA_COUNT; ++a) {
            const float(&area)[4] = splash_areas[location][a];
            rain.areas[location][a].Set(area[0], area[1], area[2], area[3]);
        }
    rain.splash_count = RAIN_SPLASH_COUNT;
    int area = 0, left_in_area = splashes_per_area[0];
    for (Cls_Rain_Splash& splash : rain.splashes) {
        splash.animation =
            std::make_unique<hgeAnimation>(texture, SPLASH_FRAMES, SPLASH_FPS, SPLASH_X, SPLASH_Y, SPLASH_W, SPLASH_H);
        splash.animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
        splash.animation->SetHotSpot(SPLASH_W / 2, SPLASH_H);
        splash.animation->SetColor(RAIN_COLOUR);
        splash.animation->SetBlendMode(RAIN_BLEND);
        splash.animation->SetFrame(SPLASH_FRAMES - 1);
        if (left_in_area == 0) left_in_area = splashes_per_area[++area];
        --left_in_area;
        splash.area = area;
        Place_In_Area(hge, splash, rain.areas[0][area]);
        splash.delay = hge->Random_Float(SPLASH_FIRST_LOW, SPLASH_FIRST_HIGH);
    }
    for (int j = 0; j < RAIN_DROP_COUNT; ++j) {
        Cls_Rain_Drop& drop = rain.drops[j];
        drop.sprite = Drop_Sprite(texture);
        rain.drops[RAIN_DROP_COUNT + j].sprite = Drop_Sprite(texture);
        drop.start_y = hge->Random_Float(DROP_START_LOW, DROP_START_HIGH);
        drop.y = drop.start_y;
        drop.x = hge->Random_Float(DROP_X_LOW, DROP_X_HIGH);
        Start_Drop_Path(*this, drop);
    }
    hgeQuad& shade = rain.shade;
    shade.tex = 0;
    shade.blend = RAIN_BLEND;
    const float corners[4][2] = {{0, 0}, {SCREEN_W, 0}, {SCREEN_W, SHADE_HEIGHT}, {0, SHADE_HEIGHT}};
    for (int v = 0; v < 4; ++v) {
        shade.v[v].x = corners[v][0];
        shade.v[v].y = corners[v][1];
        shade.v[v].z = 0.5f;
        shade.v[v].col = 0;
    }
    rain.drop_count = 0;
    rain.storm_clock = rain.step_clock = 0;
}

void Cls_Game::Update_Rain()
{
    const float dt = game_globals.frame_delta_time;
    rain.storm_clock += dt;
    rain.step_clock += dt;
    const Storm_Band& band = Band_Of(rain.storm_clock);
    // In the calm before and after the rain the splashes keep drawing their first wait anew.
    if (band.drops == 0)
        for (Cls_Rain_Splash& splash : rain.splashes)
            splash.delay = hge->Random_Float(SPLASH_FIRST_LOW, SPLASH_FIRST_HIGH);
    if (rain.step_clock >= COLOUR_STEP_TIME) Step_Storm_Colours(*this, band);
    rain.drop_count = band.drops;
    if (band.drops > 0) Update_Splashes(*this, band.drops);
    if (rain.storm_clock >= STORM_CYCLE) rain.storm_clock = 0;
    if (rain.step_clock >= COLOUR_STEP_TIME) rain.step_clock = 0;
    for (int i = 0; i < rain.drop_count; ++i) Update_Drop(*this, rain.drops[i]);
}

// The sky shade, under the clouds; or the drops on the screen, each with its far copy, and the
// splashes while rain falls.
void Cls_Game::Render_Rain(E_Rain_Pass pass)
{
    if (pass == RAIN_PASS_SKY_SHADE) {
        hge->Gfx_RenderQuad(&rain.shade);
        return;
    }
    for (int i = 0; i < rain.drop_count; ++i) {
        Cls_Rain_Drop& drop = rain.drops[i];
        if (!(drop.x > 0 && drop.x < SCREEN_W && drop.y > 0 && drop.y < SCREEN_H) || !drop.sprite) continue;
        drop.sprite->RenderEx(drop.x, drop.y, DROP_ANGLE, 1);
        if (hgeSprite* far = rain.drops[RAIN_DROP_COUNT + i].sprite.get())
            far->RenderEx(drop.x / FAR_DIVISOR + FAR_SHIFT_X, drop.y / FAR_DIVISOR, DROP_ANGLE, FAR_SCALE);
    }
    if (rain.drop_count <= 0) return;
    for (Cls_Rain_Splash& splash : rain.splashes)
        if (splash.animation) splash.animation->Render(splash.x, splash.y);
}
