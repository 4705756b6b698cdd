/*
 * Holds the flask game's rules apart from drawing and sound: the layout and colour tables, the
 * preset, each source's state machine, the pour, the emptying click, the skip and the win test.
 * Mg5_Update_Source reads a source's flags in the order home, carried, returning, pouring, and
 * hands it to the matching helper. That helper returns an event that the caller turns into
 * particles and sound. Liquid_Top and Filled_Count are shared by the pour, the skip filling and
 * the emptying click. Mg5_Carrying and Mg5_Pour_Found tie the sources' states to whether a flask
 * click may empty a flask.
 */
#include "sub_scenes/flasks.h"

#include "sub_scenes/carried_piece.h"

// Home points of sources 0 to 2, in the same order as their colours on the next line.
const float Mg5_Source_Homes[MG5_SOURCE_COUNT][2] = {{193, 537}, {305, 537}, {419, 537}};
const uint32_t Mg5_Source_Colours[MG5_SOURCE_COUNT] = {0x66E213, 0x008DE2, 0x881BBC};

// Per flask: hit rectangle corners, flask point, pour point, then layers 0 to 2 as left, right,
// bottom, top. Each layer's bottom equals the top of the one below, so the liquid rises through
// them without a gap.
const Cls_Mg5_Flask_Param Mg5_Flask_Params[MG5_FLASK_COUNT] = {
    {486, 230, 646, 453, 572, 335, 673, 192, {{485, 647, 459, 404}, {485, 647, 404, 349}, {485, 655, 349, 294}}},
    {152, 330, 274, 490, 214, 413, 298, 306, {{151, 255, 492, 469}, {151, 255, 469, 446}, {151, 255, 446, 423}}},
    {656, 254, 740, 452, 695, 355, 766, 233, {{651, 740, 454, 394}, {651, 740, 394, 334}, {655, 740, 334, 274}}},
    {397, 216, 444, 408, 424, 315, 460, 189, {{375, 480, 409, 354}, {375, 480, 354, 299}, {375, 480, 299, 244}}},
};

// Each row holds each source colour once, so a win needs one pour from every source into every
// flask, in the row's order from the bottom up.
const uint32_t Mg5_Target_Colours[MG5_FLASK_COUNT][MG5_LAYER_COUNT] = {
    {0x66E213, 0x881BBC, 0x008DE2},
    {0x66E213, 0x008DE2, 0x881BBC},
    {0x66E213, 0x881BBC, 0x008DE2},
    {0x881BBC, 0x66E213, 0x008DE2},
};

namespace {

const float GRAB_HALF_SIZE = 30;
const float ARRIVAL_DISTANCE = 15;
const float RETURN_SPEED = 2; // 600 px/s on the longer axis
const float RISE_PER_UPDATE = 1.0f;
const float LAYER_Z = 0.5f;
// Layer quads add their vertex colour and alpha-blend without writing depth; they carry no
// texture.
const int LAYER_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_NOZWRITE;
// X offsets of the pour systems, used only for flask 0 by Mg5_Pour_Point.
const float FIRST_FLASK_POUR_START = 30, FIRST_FLASK_POUR_RUN = 40;

// A source at home rests; one pouring is set down. Home_X, Home_Y keep the start of a flight home.
Carried_Piece Carried(Cls_Mg5_Source& source)
{
    // The fields go in the order of Carried_Piece's members: the home, carried, returning and
    // pouring flags, then position, home point, target and ratios.
    return {source.Home,   source.Carried, source.Returning, source.Pouring,  source.X,       source.Y,
            source.Home_X, source.Home_Y,  source.Target_X,  source.Target_Y, source.Ratio_X, source.Ratio_Y};
}

// The liquid rises one pixel; returns true when it has passed the top of the layer being filled.
bool Rise(Cls_Mg5_Flask& flask)
{
    // Screen y grows downward, so the liquid rises as Liquid_Top falls. A layer counts as filled
    // only once Liquid_Top is strictly above its top. In flask 0, layer 0 runs from 459 to 404:
    // after 55 updates the liquid sits at 404 and is not yet full, and the 56th update, at 403,
    // fills it. Once all three layers are filled the top keeps falling but nothing more is
    // counted.
    flask.Liquid_Top -= RISE_PER_UPDATE;
    if (flask.Filled_Count >= MG5_LAYER_COUNT || !(flask.Layer_Top[flask.Filled_Count] > flask.Liquid_Top))
        return false;
    flask.Filled_Count++;
    return true;
}

// True while any source follows the mouse; a pouring source does not count.
bool Any_Carried(const Cls_Flasks& block)
{
    for (const Cls_Mg5_Source& source : block.Mg5_Sources)
        if (source.Carried) return true;
    return false;
}

E_Mg5_Event Update_Home(Cls_Flasks& block, Cls_Mg5_Source& source, float mouse_x, float mouse_y, bool click)
{
    // The grab box is rebuilt around the source every update, 30 px each way: at home (193, 537)
    // it spans 163 to 223 across and 507 to 567 down.
    source.Grab_Rect.SetRadius(source.X, source.Y, GRAB_HALF_SIZE);
    if (!click || !source.Grab_Rect.TestPoint(mouse_x, mouse_y)) return MG5_NONE;
    Pick_Up(Carried(source));
    block.Mg5_Carrying = true;
    return MG5_PICKED_UP;
}

E_Mg5_Event Update_Carried(Cls_Flasks& block, int c, float mouse_x, float mouse_y, bool click)
{
    Cls_Mg5_Source& source = block.Mg5_Sources[c];
    // The carried source sits on the mouse every update, clicked or not.
    source.X = mouse_x;
    source.Y = mouse_y;
    if (!click) return MG5_NONE;
    // Flasks are tried in index order and a full flask under the click is passed over, so a click
    // on a full flask alone sends the source home.
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
        if (!flask.Hit_Rect.TestPoint(mouse_x, mouse_y) || flask.Filled_Count >= MG5_LAYER_COUNT) continue;
        block.Mg5_Pour_Found = true;
        block.Mg5_Pour_Target = f;
        source.Pouring = true;
        source.Target_Flask = f;
        // The colour is stored in the layer about to fill at the moment of the click, before any
        // liquid rises; Mg5_Carrying stays set through the pour.
        flask.Layer_Colours[flask.Filled_Count] = source.Colour;
        source.Carried = false;
        return MG5_POURED;
    }
    // No open flask was hit, so the flight runs from the mouse point to the home point.
    Start_Flight(Carried(source), source.X, source.Y, source.Home_X, source.Home_Y);
    // Cleared only when no other source is still carried.
    if (!Any_Carried(block)) block.Mg5_Carrying = false;
    return MG5_SENT_HOME;
}

E_Mg5_Event Update_Returning(Cls_Mg5_Source& source, const Motion_Frame& frame)
{
    // Step_Flight gets the speed and the 15 px arrival distance; its true result means the source
    // has landed.
    return Step_Flight(Carried(source), frame, RETURN_SPEED, ARRIVAL_DISTANCE, false) ? MG5_LANDED : MG5_FLYING;
}

E_Mg5_Event Update_Pouring(Cls_Flasks& block, Cls_Mg5_Source& source)
{
    Cls_Mg5_Flask& flask = block.Mg5_Flasks[source.Target_Flask];
    // The source is parked at the flask's pour point for the whole pour.
    source.X = flask.Pour_X;
    source.Y = flask.Pour_Y;
    if (!Rise(flask)) return MG5_POURING;
    source.Pouring = false;
    // After the layer fills, the source goes back to being carried, not home, so the next click
    // can pour it again or send it home.
    block.Mg5_Pour_Found = false;
    source.Carried = true;
    block.Mg5_Carrying = true;
    return MG5_LAYER_FULL;
}

} // namespace

void Mg5_Preset(Cls_Flasks& block)
{
    block.Mg5_Won = block.Mg5_Skip = false;
    block.Mg5_Reward_Box = hgeRect(0, 0, 0, 0);
    block.Mg5_Reward_X = 813;
    block.Mg5_Reward_Y = 475;
    block.Mg5_Source_Count = MG5_SOURCE_COUNT;
    for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
        Cls_Mg5_Source& source = block.Mg5_Sources[c];
        // The source rests at its home; its target and ratios are then set so that no flight is
        // pending.
        Lay_At_Rest(Carried(source), Mg5_Source_Homes[c][0], Mg5_Source_Homes[c][1]);
        source.Target_X = source.X;
        source.Target_Y = source.Y;
        source.Ratio_X = source.Ratio_Y = 0;
        source.Target_Flask = -1;
        source.Colour = Mg5_Source_Colours[c];
        source.Grab_Rect.SetRadius(source.X, source.Y, GRAB_HALF_SIZE);
    }
    block.Mg5_Flask_Count = MG5_FLASK_COUNT;
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        const Cls_Mg5_Flask_Param& param = Mg5_Flask_Params[f];
        Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
        flask.Hit_Rect.Set(param.Hit_X1, param.Hit_Y1, param.Hit_X2, param.Hit_Y2);
        flask.X = param.X;
        flask.Y = param.Y;
        flask.Pour_X = param.Pour_X;
        flask.Pour_Y = param.Pour_Y;
        for (int j = 0; j < MG5_LAYER_COUNT; j++) {
            flask.Layer_Left[j] = param.Layers[j][0];
            flask.Layer_Right[j] = param.Layers[j][1];
            flask.Layer_Bottom[j] = param.Layers[j][2];
            flask.Layer_Top[j] = param.Layers[j][3];
            flask.Layer_Colours[j] = 0;
            hgeQuad& quad = flask.Layer_Quads[j];
            // Each quad is reset before z, texture and blend are set, which drops vertex positions
            // and colours left from an earlier run.
            quad = hgeQuad();
            for (hgeVertex& vertex : quad.v) vertex.z = LAYER_Z;
            quad.tex = 0;
            quad.blend = LAYER_BLEND;
        }
        // An empty flask: the surface sits at the bottom of layer 0.
        flask.Liquid_Top = flask.Layer_Bottom[0];
        flask.Filled_Count = 0;
    }
    block.Mg5_Pour_Found = false;
    block.Mg5_Pour_Target = -1;
    block.Mg5_Carrying = false;
}

void Mg5_Put_Sources_Home(Cls_Flasks& block)
{
    for (Cls_Mg5_Source& source : block.Mg5_Sources) {
        // A source flying home keeps the start of its flight in its home fields; its home is its target.
        if (source.Returning) {
            source.Home_X = source.Target_X;
            source.Home_Y = source.Target_Y;
        }
        source.Home = true;
        source.Returning = source.Pouring = source.Carried = false;
        // The source is drawn at its home point at once, with no flight.
        source.X = source.Home_X;
        source.Y = source.Home_Y;
    }
}

void Mg5_Skip(Cls_Flasks& block)
{
    block.Mg5_Skip = true;
    // Putting the sources home clears every pouring flag, so no pour keeps raising a flask during
    // the skip.
    Mg5_Put_Sources_Home(block);
    // Every layer takes its target colour, poured or not. Filled_Count and Liquid_Top stay, so
    // Mg5_Skip_Fill raises each flask from its current level.
    for (int f = 0; f < MG5_FLASK_COUNT; f++)
        for (int j = 0; j < MG5_LAYER_COUNT; j++) block.Mg5_Flasks[f].Layer_Colours[j] = Mg5_Target_Colours[f][j];
}

void Mg5_Skip_Fill(Cls_Flasks& block)
{
    // Full flasks are still stepped; Rise counts nothing more for them.
    for (Cls_Mg5_Flask& flask : block.Mg5_Flasks) Rise(flask);
}

bool Mg5_Flasks_In_Order(const Cls_Flasks& block)
{
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        const Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
        // Colours are compared only in full flasks, since an emptying click leaves the old layer
        // colours in place.
        if (flask.Filled_Count != MG5_LAYER_COUNT) return false;
        for (int j = 0; j < MG5_LAYER_COUNT; j++)
            if (flask.Layer_Colours[j] != Mg5_Target_Colours[f][j]) return false;
    }
    return true;
}

bool Mg5_Win_Test(Cls_Flasks& block)
{
    // Once won, the test returns false, so the win is reported in one update only.
    if (block.Mg5_Won || !Mg5_Flasks_In_Order(block)) return false;
    block.Mg5_Won = true;
    Mg5_Put_Sources_Home(block);
    return true;
}

int Mg5_Click_Flasks(Cls_Flasks& block, float x, float y)
{
    // Nothing is emptied while a source is carried or pouring, or after the skip or the win.
    if (block.Mg5_Carrying || block.Mg5_Skip || block.Mg5_Won) return -1;
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
        // Only the first flask under the point is emptied.
        if (!flask.Hit_Rect.TestPoint(x, y)) continue;
        const bool had_layers = flask.Filled_Count > 0;
        // Stored layer colours are kept; the next pour overwrites layer 0 first.
        flask.Liquid_Top = flask.Layer_Bottom[0];
        flask.Filled_Count = 0;
        // An empty flask under the click returns -1, the same as a miss.
        return had_layers ? f : -1;
    }
    return -1;
}

E_Mg5_Event Mg5_Update_Source(Cls_Flasks& block, int c, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    Cls_Mg5_Source& source = block.Mg5_Sources[c];
    // Flights and pours still advance after the skip or the win; only clicks are masked.
    const bool playing_click = click && !block.Mg5_Skip && !block.Mg5_Won;
    if (source.Home) return Update_Home(block, source, mouse_x, mouse_y, playing_click);
    if (source.Carried) return Update_Carried(block, c, mouse_x, mouse_y, playing_click);
    if (source.Returning) return Update_Returning(source, frame);
    if (source.Pouring) return Update_Pouring(block, source);
    return MG5_NONE;
}

void Mg5_Pour_Point(const Cls_Flasks& block, int flask, bool running, float& x, float& y)
{
    const Cls_Mg5_Flask& f = block.Mg5_Flasks[flask];
    x = f.X;
    // Flask 0's point x is 572, so its pour systems stand at 602 when a pour begins and at 612
    // while it runs; y follows the rising liquid.
    if (flask == 0) x += running ? FIRST_FLASK_POUR_RUN : FIRST_FLASK_POUR_START;
    y = f.Liquid_Top;
}
