/*
 * Keeps the rules of a puzzle in which coins are drawn at random from a pile and dropped into
 * their slots, all held in a Cls_Coin_Pile block. Mg36_Preset lays every coin at rest at the entry
 * point. Mg36_Click alternates between drawing a random coin from the pile and dropping the
 * carried one, which lands only inside its own slot and is otherwise sent back. The coin's flags
 * and coordinates go through Carried, so the carried_piece.h helpers do the picking, dropping,
 * flying and skipping. Mg36_Step_Flights moves the flying coins once per update and reports an
 * event for each.
 */
#include "sub_scenes/coin_pile.h"

#include "sub_scenes/carried_piece.h"

// Four columns of five coins, one column per size.
const Cls_Mg36_Coin_Param Mg36_Coin_Params[MG36_COIN_COUNT] = {
    {0, 0, 80, 52, 40, 26, 431, 241},    {0, 52, 80, 52, 40, 26, 429, 295},    {0, 104, 80, 52, 40, 26, 428, 352},
    {0, 156, 80, 52, 40, 26, 426, 415},  {0, 208, 80, 52, 40, 26, 425, 482},   {80, 0, 70, 48, 35, 24, 529, 241},
    {80, 48, 70, 48, 35, 24, 529, 295},  {80, 96, 70, 48, 35, 24, 530, 352},   {80, 144, 70, 48, 35, 24, 531, 415},
    {80, 192, 70, 48, 35, 24, 532, 482}, {150, 0, 60, 40, 30, 20, 624, 241},   {150, 40, 60, 40, 30, 20, 625, 295},
    {150, 80, 60, 40, 30, 20, 627, 352}, {150, 120, 60, 40, 30, 20, 629, 415}, {150, 160, 60, 40, 30, 20, 632, 482},
    {210, 0, 50, 32, 25, 16, 709, 241},  {210, 32, 50, 32, 25, 16, 711, 295},  {210, 64, 50, 32, 25, 16, 714, 352},
    {210, 96, 50, 32, 25, 16, 717, 415}, {210, 128, 50, 32, 25, 16, 721, 482},
};

namespace {

const float REWARD_X = 513, REWARD_Y = 206;

// A coin in the pile rests; Rest_X, Rest_Y keep the start of a flight.
Carried_Piece Carried(Cls_Mg36_Coin& coin)
{
    // Passes the coin's fields in the order Carried_Piece takes them. Each call builds a fresh
    // Carried_Piece for the helper it is handed to.
    return {coin.In_Pile, coin.Carried, coin.Flying,          coin.Placed,          coin.X,       coin.Y,
            coin.Rest_X,  coin.Rest_Y,  coin.Flight_Target_X, coin.Flight_Target_Y, coin.Ratio_X, coin.Ratio_Y};
}

// Clears Carrying but keeps Mg36_Carried_Index, so the caller can still fire the dropped coin's
// effects. Only this coin's own slot rectangle counts as a hit.
E_Mg36_Click Drop_Coin(Cls_Coin_Pile& block, float x, float y)
{
    Cls_Mg36_Coin& coin = block.Mg36_Coins[block.Mg36_Carried_Index];
    block.Mg36_Carrying = false;
    return Drop(Carried(coin), coin.Slot_Rect.TestPoint(x, y), x, y, coin.Rest_X, coin.Rest_Y) ? MG36_LANDED
                                                                                               : MG36_SENT_BACK;
}

E_Mg36_Click Draw(Cls_Coin_Pile& block, const Mg36_Random_Source& random)
{
    int pile[MG36_COIN_COUNT];
    // Only coins with In_Pile set can be drawn.
    const int count = Mg36_Pile_Coins(block, pile);
    // Every coin not yet landed may still be flying back: nothing to draw.
    if (count == 0) return MG36_NO_EFFECT;
    // Picks uniformly among the pile's coins. With coins 2, 5 and 9 in the pile, count is 3, and
    // random(0, 2) returning 1 draws coin 5.
    const int drawn = pile[random(0, count - 1)];
    Pick_Up(Carried(block.Mg36_Coins[drawn]));
    block.Mg36_Carrying = true;
    block.Mg36_Carried_Index = drawn;
    return MG36_DRAWN;
}

} // namespace

void Mg36_Preset(Cls_Coin_Pile& block)
{
    block.Mg36_Reward_X = REWARD_X;
    block.Mg36_Reward_Y = REWARD_Y;
    block.Mg36_Finished = block.Mg36_Skip = false;
    block.Mg36_Pile_Rect.SetRadius(MG36_PILE_X, MG36_PILE_Y, MG36_PILE_RADIUS);
    block.Mg36_Carrying = false;
    // Index 0 rather than -1, so the update can safely read a coin by this index before any draw.
    block.Mg36_Carried_Index = 0;
    block.Mg36_Coin_Count = MG36_COIN_COUNT;
    for (int i = 0; i < MG36_COIN_COUNT; i++) {
        const Cls_Mg36_Coin_Param& param = Mg36_Coin_Params[i];
        Cls_Mg36_Coin& coin = block.Mg36_Coins[i];
        Lay_At_Rest(Carried(coin), MG36_ENTRY_X, MG36_ENTRY_Y);
        coin.Flight_Target_X = coin.Flight_Target_Y = 0;
        coin.Ratio_X = coin.Ratio_Y = 0;
        coin.Slot_X = param.Slot_X;
        coin.Slot_Y = param.Slot_Y;
        coin.Slot_Rect.SetRadius(param.Slot_X, param.Slot_Y, MG36_SLOT_RADIUS);
    }
}

// Writes the indices of the coins in the pile in increasing order and returns how many there are.
// Entries past the count are left untouched.
int Mg36_Pile_Coins(const Cls_Coin_Pile& block, int (&coins)[MG36_COIN_COUNT])
{
    int count = 0;
    for (int i = 0; i < MG36_COIN_COUNT; i++)
        if (block.Mg36_Coins[i].In_Pile) coins[count++] = i;
    return count;
}

// The skip flag blocks further clicks and makes flights end in their slots. Every coin is handed
// to Skip_To_Place with the mouse point and its own slot.
void Mg36_Skip_Send_All(Cls_Coin_Pile& block, float x, float y)
{
    block.Mg36_Skip = true;
    block.Mg36_Carrying = false;
    for (Cls_Mg36_Coin& coin : block.Mg36_Coins) Skip_To_Place(Carried(coin), x, y, coin.Slot_X, coin.Slot_Y);
}

bool Mg36_All_Placed(const Cls_Coin_Pile& block)
{
    for (const Cls_Mg36_Coin& coin : block.Mg36_Coins)
        if (!coin.Placed) return false;
    return true;
}

E_Mg36_Click Mg36_Click(Cls_Coin_Pile& block, float x, float y, const Mg36_Random_Source& random)
{
    // After the finish or skip no click has any effect. A carried coin is dropped wherever the
    // click lands; otherwise only a click on the pile draws.
    if (block.Mg36_Finished || block.Mg36_Skip) return MG36_NO_EFFECT;
    if (block.Mg36_Carrying) return Drop_Coin(block, x, y);
    if (!block.Mg36_Pile_Rect.TestPoint(x, y)) return MG36_NO_EFFECT;
    return Draw(block, random);
}

void Mg36_Step_Flights(Cls_Coin_Pile& block, const Motion_Frame& frame, E_Mg36_Flight (&events)[MG36_COIN_COUNT])
{
    for (int i = 0; i < MG36_COIN_COUNT; i++) {
        Cls_Mg36_Coin& coin = block.Mg36_Coins[i];
        // Each entry defaults to MG36_NOT_FLYING, so the whole event array is always written.
        events[i] = MG36_NOT_FLYING;
        if (!coin.Flying) continue;
        // After the skip a coin lands in its slot, else back in the pile.
        const bool arrived =
            Step_Flight(Carried(coin), frame, MG36_FLIGHT_SPEED, MG36_ARRIVAL_DISTANCE, block.Mg36_Skip);
        events[i] = arrived ? MG36_ARRIVED : MG36_MOVED;
    }
}
