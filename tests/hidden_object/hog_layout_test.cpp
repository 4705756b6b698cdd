/*
 * Checks the built-in table of hidden-object layouts against values measured from the art.
 * Hog_Layout(scene, round) returns a round's layout, or null past the table, and Stack_Hog_Atlas
 * works out where each item image and part sits vertically in that round's atlas. Given_Piece
 * holds the expected atlas y, size, centre and hit rectangles, and Expect_Piece compares one
 * laid-out piece with it. The tests cover one round in full, a few telling rows, and rules over
 * every round: pieces stacked without gaps, an atlas twice as wide as its widest piece, rectangles
 * inside a 1024 by 768 screen, and totals of rectangle counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hidden_object/hog_scene.h"

namespace {

struct Given_Piece
{
    // y is the atlas row expected from Stack_Hog_Atlas. It is not part of the piece's layout, so
    // Expect_Piece takes the computed row separately as actual_y.
    int y, width, height;
    float centre_x, centre_y;
    std::vector<Hog_Rect_Layout> rects;
};

void Expect_Piece(const Hog_Piece_Layout& piece, int actual_y, const Given_Piece& given)
{
    EXPECT_EQ(actual_y, given.y);
    EXPECT_EQ(piece.width, given.width);
    EXPECT_EQ(piece.height, given.height);
    EXPECT_EQ(piece.centre_x, given.centre_x);
    EXPECT_EQ(piece.centre_y, given.centre_y);
    // Stops this helper when the count differs, before the loop below would index rectangles that
    // the piece does not have.
    ASSERT_EQ(piece.hit_rect_count, int(given.rects.size()));
    for (size_t k = 0; k < given.rects.size(); ++k) {
        const Hog_Rect_Layout& a = piece.hit_rects[k];
        const Hog_Rect_Layout& b = given.rects[k];
        // Rectangles match only when all four corner values are equal.
        EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) << "rectangle " << k;
    }
}

// The first scene's first round, whole.
TEST(Hog_Layout, TheFirstScenesFirstRoundLiesWhereItsArtIs)
{
    // The y values stack each image under the one above it. Item 0 sits at 0 and is 110 high, so
    // item 1 starts at 110. Item 1 is 30 high, so item 2 starts at 140, and so on down to item 11
    // at 670. This round's atlas therefore ends at 720.
    const Given_Piece items[HOG_ROUND_ITEM_COUNT] = {
        {0, 70, 110, 212, 133, {{196, 81, 219, 150}, {188, 150, 236, 179}}},
        {110, 60, 30, 341, 159, {{314, 149, 367, 170}}},
        {140, 40, 30, 423, 155, {{410, 144, 437, 165}}},
        {170, 100, 60, 264, 371, {{221, 347, 305, 389}}},
        {230, 70, 60, 481, 239, {{453, 216, 500, 264}}},
        {290, 50, 50, 394, 390, {{378, 367, 415, 413}}},
        {340, 150, 80, 513, 367, {{447, 334, 468, 388}, {467, 369, 548, 401}, {527, 343, 582, 389}}},
        {420, 80, 70, 560, 616, {{530, 588, 569, 624}, {551, 599, 591, 642}}},
        {490, 70, 70, 584, 120, {{556, 90, 610, 150}}},
        {560, 60, 70, 626, 193, {{602, 164, 635, 219}}},
        {630, 50, 40, 697, 128, {{681, 110, 718, 144}}},
        {670, 50, 50, 925, 445, {{915, 425, 944, 463}}},
    };
    // Dereferenced without a check, because scene 0 round 0 lies inside the table.
    const Hog_Round_Layout& round = *Hog_Layout(0, 0);
    const Hog_Atlas_Rows rows = Stack_Hog_Atlas(round);
    for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        // No item of this round has a second part.
        EXPECT_FALSE(round.items[i].has_part);
        Expect_Piece(round.items[i].item, rows.item_y[i], items[i]);
    }
}

struct Given_Item
{
    int scene, round, item;
    Given_Piece image;
    bool has_part;
    Given_Piece part;
};

// Every multi-part item, and two items the art makes special: the widest image, and an item whose
// first rectangle is upside down.
TEST(Hog_Layout, TheMultiPartItemsAndTheTellingRowsAreThoseOfTheArt)
{
    // A part sits directly under its item in the atlas: scene 0 round 1 item 6 is at 430 and 50
    // high, so its part starts at 480. Scene 10's item 6 is 248 wide, the upper width bound
    // checked later. Scene 9's item 4 has y1 471 above y2 466 in its first rectangle.
    const Given_Item rows[] = {
        {0,
         1,
         6,
         {430, 70, 50, 675, 343, {{649, 324, 703, 360}}},
         true,
         {480, 50, 60, 193, 529, {{174, 512, 194, 542}, {194, 505, 211, 535}}}},
        {1,
         1,
         7,
         {700, 80, 60, 366, 649, {{327, 630, 396, 667}}},
         true,
         {760, 70, 70, 758, 533, {{729, 510, 774, 559}}}},
        {2,
         0,
         5,
         {530, 50, 40, 318, 534, {{297, 518, 336, 549}}},
         true,
         {570, 50, 60, 884, 173, {{865, 156, 904, 199}}}},
        {2,
         1,
         4,
         {440, 50, 60, 575, 399, {{551, 376, 599, 421}}},
         true,
         {500, 70, 70, 114, 529, {{89, 508, 139, 539}, {91, 524, 129, 555}}}},
        {3, 0, 1, {60, 50, 90, 107, 125, {{85, 84, 124, 158}}}, true, {150, 40, 70, 710, 181, {{694, 149, 730, 215}}}},
        {3,
         1,
         1,
         {120, 90, 70, 453, 164, {{411, 136, 427, 153}, {459, 163, 493, 189}}},
         true,
         {190, 80, 40, 577, 628, {{537, 611, 602, 636}}}},
        {10, 0, 6, {810, 248, 210, 911, 538, {{785, 474, 880, 607}, {881, 451, 996, 612}}}, false, {}},
        {9,
         0,
         4,
         {760, 70, 80, 437, 497, {{421, 471, 433, 466}, {428, 479, 441, 494}, {434, 485, 459, 517}}},
         false,
         {}},
    };
    for (const Given_Item& given : rows) {
        // The round is shown counted from 1, while given.round counts from 0.
        SCOPED_TRACE("scene " + std::to_string(given.scene) + " round " + std::to_string(given.round + 1) + " item " +
                     std::to_string(given.item));
        const Hog_Round_Layout& round = *Hog_Layout(given.scene, given.round);
        const Hog_Atlas_Rows atlas = Stack_Hog_Atlas(round);
        const Hog_Item_Layout& item = round.items[given.item];
        Expect_Piece(item.item, atlas.item_y[given.item], given.image);
        ASSERT_EQ(item.has_part, given.has_part);
        // part_y is compared only for items that have a part.
        if (given.has_part) Expect_Piece(item.part, atlas.part_y[given.item], given.part);
    }
}

bool On_Screen(const Hog_Rect_Layout& rect)
{
    // The bounds are inclusive, so a rectangle may touch the screen's right or bottom edge.
    return rect.x1 >= 0 && rect.y1 >= 0 && rect.x2 <= 1024 && rect.y2 <= 768;
}

// Each round's images fill its atlas region from the top, one under the other and never overlapping,
// the region twice as wide as the widest image; every image and rectangle keeps to the art's bounds.
TEST(Hog_Layout, EveryRoundFillsItsAtlasRegionWithImagesAndRectanglesWithinBounds)
{
    int multi_part_items = 0;
    // The array is indexed by a rectangle count, so it has one more entry than the largest count
    // allowed.
    int rect_counts[HOG_LAYOUT_RECT_COUNT + 1] = {};
    for (int scene = 0; scene < HOG_SCENE_COUNT; ++scene)
        for (int r = 0; r < HOG_ROUND_COUNT; ++r) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " round " + std::to_string(r + 1));
            const Hog_Round_Layout& round = *Hog_Layout(scene, r);
            const Hog_Atlas_Rows rows = Stack_Hog_Atlas(round);
            int next_y = 0, widest = 0;
            // Pieces reach check in atlas order, each part right after its item, so next_y always
            // holds the bottom of the previous piece.
            auto check = [&](const Hog_Piece_Layout& piece, int y) {
                EXPECT_EQ(y, next_y) << "starts where the image above it ends";
                next_y = y + piece.height;
                widest = std::max(widest, piece.width);
                EXPECT_TRUE(piece.width >= 20 && piece.width <= 248) << piece.width;
                EXPECT_TRUE(piece.height >= 30 && piece.height <= 360) << piece.height;
                EXPECT_TRUE(piece.hit_rect_count >= 1 && piece.hit_rect_count <= HOG_LAYOUT_RECT_COUNT);
                // The k bound also stops at HOG_LAYOUT_RECT_COUNT, so an out-of-range count cannot
                // read past hit_rects.
                for (int k = 0; k < piece.hit_rect_count && k < HOG_LAYOUT_RECT_COUNT; ++k)
                    EXPECT_TRUE(On_Screen(piece.hit_rects[k])) << "rectangle " << k;
            };
            for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
                const Hog_Item_Layout& item = round.items[i];
                check(item.item, rows.item_y[i]);
                // The clamp keeps a bad count inside the array. Only item images are counted here,
                // not their parts.
                ++rect_counts[std::clamp(item.item.hit_rect_count, 0, HOG_LAYOUT_RECT_COUNT)];
                if (item.has_part) {
                    ++multi_part_items;
                    check(item.part, rows.part_y[i]);
                }
            }
            // The atlas ends exactly at the bottom of its last piece, and its width is twice its
            // widest piece.
            EXPECT_EQ(next_y, round.atlas_height);
            EXPECT_EQ(2 * widest, round.atlas_width);
        }
    // Totals over the whole table: six items have a part, and the four rectangle counts add up to
    // 288.
    EXPECT_EQ(multi_part_items, 6);
    EXPECT_EQ(rect_counts[1], 128);
    EXPECT_EQ(rect_counts[2], 104);
    EXPECT_EQ(rect_counts[3], 54);
    EXPECT_EQ(rect_counts[4], 2);
    // Scene 12 and a third round (index 2) both lie past the table.
    EXPECT_EQ(Hog_Layout(12, 0), nullptr);
    EXPECT_EQ(Hog_Layout(0, 2), nullptr);
}

} // namespace
