// The pause panels and location feedback of the sample set: the labels of the options panel's two
// buttons, the messages of the click zones of chapters 1 to 5, and the diary's book and sparks.
#include <iterator>
#include <string>
#include <vector>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

// The click messages of chapters 1 to 5, one per click zone in the zone order of each chapter. Each tells
// what the location's objects need and where it comes from, or what its puzzles, searches and marked places
// wait for, true whenever it can show, and names what lies under its zone where there is something. A zone
// that reaches over an exit or the back strip shows its message also with the click that leaves, and the
// message stays on over the next location: it names its own location and where the way leads, and says
// nothing that the way's use makes untrue.
//
// Chapter 1: the hall has four zones (the first round the clock hand, the second speaks in the second part
// only, the third and fourth during the click task only), the garden two (the first in the second part
// only), the cellar and the attic three each (the attic's first until its chest is done). The cellar's
// second zone lies round the tap, which a click cannot take before the shelves are searched; the attic's
// third round the chest.
const std::vector<const char*> chapter_1_messages = {
    "The clock hand can be taken once the clock is open: click the clock first",
    "Collection 2: solve a puzzle in every room, then bring it to the window",
    "Find the ten marked things: the panel below shows their numbers",
    "The ten marked things lie all over the hall; the Hint button points at one",
    "The bench needs a cushion, four slats and the flower bed's second find",
    "The well needs a rope, and a bucket from searching the flower bed",
    "The barrel needs a tap, a hoop, two staves and the wine rack's first find",
    "The barrel's tap is freed by searching the shelves below it",
    "Once the barrel is mended, the crate can be looked at closely",
    "After collection 1 the wardrobe and the rocking horse wait for you here",
    "Open the chest and the skylight is ready for a close look",
    "The chest opens with its lock and its hinge: both lie here in the attic",
};
// Chapter 2: the courtyard's zones lie on the archway with its two rows of items, on the sky above the
// fountain and just above the puzzles' pictures; the gate's on its marked place and beside the lantern
// post; the tower's on the gears' puzzle and the bell; the chapel's on the altar and the tiles' puzzle.
const std::vector<const char*> chapter_2_messages = {
    "The fountain needs the top row's six things, the cart the second row's five and a tower spoke",
    "The fountain needs the six things of the top row and a token from the gate",
    "Beside the old crate, the pieces' puzzle opens with the mended fountain, the basin with the cart",
    "Collection 2's item is used on this marked place: the passage then opens here",
    "The lantern post needs wick, glass, hook, oil can, flint and the cart load's cap",
    "The gears' puzzle opens once the ledge has its latch, hinge and courtyard pin",
    "The bell needs clapper, rope, yoke, bolt, wedge, collar, pin and the chapel strap",
    "The altar needs a candle and a cloth; clicking it opens the tiles' puzzle",
    "The tiles' puzzle opens once the altar is clicked, the niche with the font",
};
// Chapter 3: the gatehouse's zones lie on the way to the great hall, on the crypt's door (which opens in
// the second part), on the shelves and below the marked place of collection 1; the great hall's on the
// table, on the floor and on the chandelier's puzzle; the library's on the rings' and the maze's puzzles
// and the book cart, which reaches the back strip; the laboratory's on the top rows of items, on the floor,
// on the puzzles and the cabinet, which reaches the back strip; the crypt's on collection 2's marked place,
// on the floor by the back strip, on the tiles' puzzle and the sarcophagus.
const std::vector<const char*> chapter_3_messages = {
    "The gatehouse's way to the great hall leads on to the library and the laboratory",
    "The gatehouse door to the crypt opens once collection 1's item is used",
    "The shelves hold the winch's crank, the lower shelves the bench's cushion",
    "Collection 1's item, once whole, is used on its marked place above",
    "The table needs a plate and a goblet, both lying in this hall",
    "The stand needs a leg and a bowl; clicking it opens the tripod's close look",
    "The chandelier's puzzle opens once the table is laid",
    "The rings' puzzle opens with the mended lectern; the lens is for the laboratory cabinet",
    "The maze's puzzle opens once the book cart has been clicked",
    "Library book cart: tome, scroll, map, atlas, the lower stacks' index; the way back: great hall",
    "Top row: workbench and cabinet things; the gear is the gatehouse winch's, the seal the lectern's",
    "The workbench needs the tongs and the mortar lying in this laboratory",
    "Click the cabinet for the levers; the stones open once the workbench is done",
    "Laboratory cabinet: flask, funnel, retort, burner, the library's lens; the way back: great hall",
    "Collection 2's item is used on this marked place: the way on then opens",
    "The crypt's search asks for the marked things 1 to 10; the way back leads to the gatehouse",
    "The tiles' puzzle opens once the sarcophagus has been clicked",
    "The sarcophagus needs a lid stone and an urn, both lying in this crypt",
};
// Chapter 4: the quay's first zone (silent in the second part) lies on the way to the wardrobe room and
// the mooring post's items, its second on the nets; the wardrobe room's on the top row of items, with the
// way to the tower room, and the marked place of collection 1; the pump house's on the top row, the crates
// and the pipes' puzzle; the tower room's on the two halves of the top row, on the floor, between the
// puzzles and by the telescope, which reaches the back strip; the forge's on its floor, by the anvil and
// the bellows and on collection 2's marked place.
const std::vector<const char*> chapter_4_messages = {
    "Quay mooring post: rope, hook, cleat, buoy, knot, pump-house ring; way to the wardrobe room",
    "The nets hold the mooring post's knot, the lower nets the boat's rudder",
    "Wardrobe room's wardrobe: coat, hat, scarf, the quay's glove; a way to the tower room",
    "Collection 1's item is used on this marked place: the second part then begins",
    "The boiler needs a lid, a bolt, a poker and a bucket; the ring is for the quay's mooring post",
    "The crates hold the pump's valve, the lower crates the boiler's whistle",
    "The pipes' puzzle opens once the boiler is fired, the knobs' with the pump",
    "The lens and the cap are the telescope's; hand, pendulum and weight, the clock's",
    "Dial and key are the clock's too; its spring lies in the forge",
    "The tower flag up top is for the boat on the quay",
    "The tokens' puzzle opens with the mended telescope, the column with the clock",
    "Tower room telescope: the lens and the cap lying there; the way back: wardrobe room",
    "The levers' puzzle opens with the finished anvil, the tiles' with the bellows",
    "The forge spring up top is for the clock in the tower room",
    "The anvil needs a hammer and tongs, both lying in this forge",
    "The bellows need a handle, leather and a nozzle, all lying here",
    "Collection 2's item is used on this marked place: the way on then opens",
};
// Chapter 5: the orchard gate's zones lie on the cart's items, on the way to the clock room beside the
// searches and on the cart and the well; the clock room's on the marked places of both collections, over
// its title, between its two ways out and by the wall clock; the glasshouse's on the cupboard and beside
// the planter; the cellar stair's on the lantern, beside the cellar door and below the puzzles; the
// chapel's over its title, left of the puzzles and by the candle stand.
const std::vector<const char*> chapter_5_messages = {
    "The cart needs wheel, axle, shaft, yoke, a harness and the clock room's lamp",
    "Orchard gate searches: the cart's harness, the well's winch; a way to the clock room",
    "Cart and well: the well needs a bucket, a rope and the winch from the orchard well's search",
    "Clock case: collection 1's item goes on its mark; once collection 2 is done, click its mark twice",
    "The clock case needs a weight, a key, a hand and the chapel's chain",
    "The clock room lamp up top is for the cart at the orchard gate",
    "The wall clock needs a chime and a spring; clicking it opens the lock's puzzle",
    "The cupboard opens once the planter is clicked, the tiling with the water butt",
    "The planter needs seeds, a trowel, a pot and the cellar stair's lantern",
    "The cellar lantern is for the planter in the glasshouse",
    "The cellar door needs a bolt and a hinge, both lying on this stair",
    "The seal opens once the cellar door is clicked, the blocks with the shelf",
    "The lectern needs a book and a cloth; the chain up top is the clock case's",
    "The mosaic opens once the lectern is clicked, the toggles with the candle stand",
    "The candle stand needs a candle and a taper, both lying in this chapel",
};
// By chapter index.
const std::vector<const char*>* const click_messages[] = {&chapter_1_messages, &chapter_2_messages, &chapter_3_messages,
                                                          &chapter_4_messages, &chapter_5_messages};

std::string Two_Digit_Key(int number)
{
    return std::string("<") + char('0' + number / 10) + char('0' + number % 10) + ">";
}

// A short burst of golden sparks flying out in every direction and fading as they slow.
hgeParticleSystemInfo Diary_Sparks()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = 0.15f;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 1.0f;
    info.spread = 6.28f;
    info.speed_min = 30.0f;
    info.speed_max = 90.0f;
    info.radial_accel_min = -40.0f;
    info.radial_accel_max = -20.0f;
    info.size_start = 0.8f;
    info.size_end = 0.2f;
    info.spin_start = 1.0f;
    info.spin_end = 4.0f;
    info.color_start = hgeColorRGB(1.0f, 0.9f, 0.5f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.6f, 0.2f, 0.0f);
    info.color_var = 0.2f;
    return info;
}

// The open book: two pages with the close button in the right one's top corner. The game writes the
// pages' texts and draws their pictures, the page number above the left one and the back and forward
// buttons at their bottom corners; the picture's title keeps to the top edge, clear of them.
Canvas Diary_Background(const Text_Face& face)
{
    const uint32_t page = 0xFFF0E6CC, edge = 0xFF6A5430;
    Canvas canvas(1024, 768);
    canvas.Declare_Whole();
    canvas.Vertical_Gradient({0, 0, 1024, 768}, 0xFF3A2A1E, 0xFF1E150F);
    for (const Box& side : {Box{64, 84, 448, 620}, Box{512, 84, 448, 620}}) {
        canvas.Fill(side, page);
        canvas.Outline(side, 3, edge);
    }
    Draw_Region(face, &canvas, {"X", DIARY_CLOSE_BUTTON, LABEL_CENTRE}, 0xFF8A3E32, 0xFF);
    Draw_Label(face, &canvas, {64, 20, 448, 40}, "Diary", 22, 0xFFF0E6CC);
    return canvas;
}

} // namespace

std::string Pause_Panel_Texts()
{
    // "ot" at places 1 and 2 names the other texts; "fb" at 1 and 2 the click messages, with the
    // chapter's digit at place 9.
    std::string texts = "[ot]\n<12>Back\n<13>Exit\n";
    for (int chapter = 0; chapter < int(std::size(click_messages)); ++chapter) {
        texts += "[fb_chap_" + std::to_string(chapter) + "]\n";
        const std::vector<const char*>& messages = *click_messages[chapter];
        for (size_t zone = 0; zone < messages.size(); ++zone) texts += Two_Digit_Key(int(zone)) + messages[zone] + "\n";
    }
    return texts;
}

void Write_Sample_Pause_Panels(Sample_Folder& folder)
{
    folder.Write_Png("textures/diary_fon.png", Diary_Background(folder.Face()));
    folder.Write_Bytes("textures/diary_par.psi", Particle_Preset_Bytes(Diary_Sparks()));
}
