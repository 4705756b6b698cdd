/*
 * Tests for hgeParticleSystem, run against the headless engine. Each test builds a system from a
 * preset struct, or from a .psi file written into a temporary asset root. It then drives the
 * system with Fire, FireAt, MoveTo, Update and Stop, and checks the quads that Render presents.
 * The fixture creates the engine in SetUp and releases it in TearDown, so every system is built
 * and destroyed while the engine exists. Draw wraps Render in one scene and reads the frame just
 * presented. Some tests replay the engine's random draws from a fixed seed, and some compare
 * Live_Counts before and after to show that resources and references come back even.
 */
#include "engine_helpers/hgeParticleSystem.h"

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/particle_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Used as a direction value: with relative off, direction 0 moves a particle up the screen and
// HALF_PI moves it right.
const float HALF_PI = 1.57079632679489661923f;

// A preset whose particles live 100 seconds where they are born, white, at size 1.
hgeParticleSystemInfo Still_Preset(int emission)
{
    hgeParticleSystemInfo info{};
    info.emission = emission;
    // Lifetime -1 keeps the system emitting until Stop. A 100-second particle life keeps every
    // particle alive through any test here. The zero speeds and accelerations left by
    // value-initialisation keep particles where they were born.
    info.lifetime = -1.0f;
    info.particle_life_min = info.particle_life_max = 100.0f;
    info.size_start = info.size_end = 1.0f;
    info.color_start = info.color_end = hgeColorRGB(1, 1, 1, 1);
    return info;
}

// The mean of the four vertices. With the fixture's hot spot at the middle of a 32x32 sprite and
// no rotation or scale, this is the particle's location.
hgeVector Centre(const hgeQuad& q)
{
    return hgeVector((q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4, (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4);
}

// The length and the angle of the quad's top edge.
float Top_Width(const hgeQuad& q)
{
    // For the 32-pixel-wide fixture sprite this is 32 times the particle's size, times the system
    // scale.
    return std::hypot(q.v[1].x - q.v[0].x, q.v[1].y - q.v[0].y);
}

float Top_Angle(const hgeQuad& q)
{
    return std::atan2(q.v[1].y - q.v[0].y, q.v[1].x - q.v[0].x);
}

// Compares each 8-bit channel of two packed colours within one step. This allows for float
// interpolation landing a channel one step away, e.g. 127.5 becoming 127 or 128.
void Expect_Color_Near(uint32_t expected, uint32_t actual)
{
    for (int shift = 0; shift < 32; shift += 8)
        EXPECT_NEAR(int((expected >> shift) & 0xFF), int((actual >> shift) & 0xFF), 1)
            << std::hex << expected << " vs " << actual;
}

class ParticleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine exists before the asset root is set and before any system or sprite call in a
        // test.
        hge = hgeCreate(HGE_VERSION);
        Set_Asset_Root(root.Path());
        // Puts the hot spot at the middle of the 32x32 sprite, so Centre of a drawn quad gives the
        // particle position.
        sprite.SetHotSpot(16, 16);
    }
    void TearDown() override { hge->Release(); }

    hgeParticleSystemInfo With_Sprite(hgeParticleSystemInfo info)
    {
        info.sprite = &sprite;
        return info;
    }

    // Presents exactly one frame, then keeps only its QUAD entries. Presented().back() is the
    // frame that Gfx_EndScene has just ended.
    std::vector<hgeQuad> Draw(hgeParticleSystem& ps)
    {
        hge->Gfx_BeginScene();
        ps.Render();
        hge->Gfx_EndScene();
        std::vector<hgeQuad> quads;
        for (const Drawn& d : Headless()->Presented().back().drawn)
            if (d.kind == Drawn::QUAD) quads.push_back(d.quad);
        return quads;
    }

    std::vector<hgeVector> Centres(hgeParticleSystem& ps)
    {
        std::vector<hgeVector> centres;
        for (const hgeQuad& q : Draw(ps)) centres.push_back(Centre(q));
        return centres;
    }

    Temp_Folder root;
    HGE* hge = nullptr;
    // A 32x32 sprite with texture handle 0, shared by every system in a test through With_Sprite.
    hgeSprite sprite{0, 0, 0, 32, 32};
};

TEST_F(ParticleTest, PresetFileIsReadAsItsRecordLayout)
{
    hgeParticleSystemInfo info{};
    info.emission = 37;
    info.lifetime = 2.5f;
    info.particle_life_min = 0.75f;
    info.particle_life_max = 1.25f;
    info.direction = 0.1f;
    info.spread = 0.2f;
    info.relative = true;
    info.speed_min = 3;
    info.speed_max = 4;
    info.gravity_min = 5;
    info.gravity_max = 6;
    info.radial_accel_min = 7;
    info.radial_accel_max = 8;
    info.tangential_accel_min = 9;
    info.tangential_accel_max = 10;
    info.size_start = 11;
    info.size_end = 12;
    info.size_var = 0.13f;
    info.spin_start = 14;
    info.spin_end = 15;
    info.spin_var = 0.16f;
    info.color_start = hgeColorRGB(0.17f, 0.18f, 0.19f, 0.20f);
    info.color_end = hgeColorRGB(0.21f, 0.22f, 0.23f, 0.24f);
    info.color_var = 0.25f;
    info.alpha_var = 0.26f;

    std::string bytes = Particle_Preset_Bytes(info);
    // A preset is a 128-byte record. The next test shows that a file even one byte shorter is not
    // loaded.
    ASSERT_EQ(bytes.size(), 128u);
    bytes.replace(0, 4, "\xDE\xAD\xBE\xEF"); // the stored sprite slot means nothing
    bytes[28] = 2;                           // any non-zero byte is "relative"
    bytes += std::string(40, '\xFF');        // bytes past the record are not read
    root.Write_File("textures/all_fields.psi", bytes);

    // Taken before construction, so an equal count afterwards shows that loading the file left no
    // resource held.
    const Engine_Counts before = headless::Live_Counts();
    hgeParticleSystem ps("textures/all_fields.psi", &sprite);
    EXPECT_EQ(headless::Live_Counts().resources, before.resources); // the file buffer is given back

    // The sprite given to the constructor replaces whatever the file held in its sprite slot.
    EXPECT_EQ(ps.info.sprite, &sprite);
    EXPECT_EQ(ps.info.emission, 37);
    EXPECT_TRUE(ps.info.relative);
    EXPECT_EQ(ps.info.color_start.r, 0.17f);
    EXPECT_EQ(ps.info.alpha_var, 0.26f);
    // Writing both records compares every remaining field at once, although the file's sprite slot
    // and relative byte were altered.
    EXPECT_EQ(Particle_Preset_Bytes(ps.info), Particle_Preset_Bytes(info));

    // A system just loaded is stopped, and age -2 marks that state. GetBoundingBox then returns a
    // clean rect, even though box was set to 1,2,3,4 beforehand.
    EXPECT_EQ(ps.GetAge(), -2.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    EXPECT_EQ(ps.GetScale(), 1.0f);
    hgeRect box(1, 2, 3, 4);
    EXPECT_TRUE(ps.GetBoundingBox(&box)->IsClean());
}

TEST_F(ParticleTest, MissingOrShortPresetGivesAStoppedSystemThatNeverEmits)
{
    const std::string full = Particle_Preset_Bytes(Fountain_Preset());
    // One byte short of a full record.
    root.Write_File("textures/short.psi", full.substr(0, 127));
    root.Write_File("textures/empty.psi", "");

    for (const char* name : {"textures/missing.psi", "textures/short.psi", "textures/empty.psi"}) {
        SCOPED_TRACE(name);
        const Engine_Counts before = headless::Live_Counts();
        hgeParticleSystem ps(name, &sprite);
        EXPECT_EQ(headless::Live_Counts().resources, before.resources);

        // The expected result is an all-zero record apart from the sprite pointer.
        hgeParticleSystemInfo zero{};
        zero.sprite = &sprite;
        EXPECT_EQ(Particle_Preset_Bytes(ps.info), Particle_Preset_Bytes(zero));
        EXPECT_EQ(ps.info.sprite, &sprite);
        EXPECT_EQ(ps.GetAge(), -2.0f);

        // As the hotspot sparkles do: a new emission rate, then fired again and again.
        ps.info.emission = 2;
        // Each frame refires at the same spot, and the updates alternate between 0.01 s and 0 s.
        // Through all 50 frames the age must stay at -2 with nothing born.
        for (int frame = 0; frame < 50; ++frame) {
            ps.FireAt(100, 100);
            ps.Update(frame % 2 ? 0.0f : 0.01f);
        }
        EXPECT_EQ(ps.GetAge(), -2.0f);
        EXPECT_EQ(ps.GetParticlesAlive(), 0);
        EXPECT_TRUE(Draw(ps).empty());
    }
}

TEST_F(ParticleTest, EmissionCarriesItsResidueAndRoundsHalfToEven)
{
    struct Case
    {
        int emission;
        float dt;
        std::vector<int> new_per_frame;
    };
    // Emission times dt is added to a carried residue and rounded half to even. Emission 1 with dt
    // 0.25 traces 0.25→0, 0.5→0, 0.75→1 (leaving -0.25), then 0→0, and the cycle repeats.
    const Case cases[] = {
        {2, 0.25f, {0, 1, 0, 1, 0, 1}},       // 0.5 rounds to 0, then 1.0
        {6, 0.25f, {2, 1, 2, 1, 2, 1}},       // 1.5 rounds to 2 leaving -0.5
        {1, 0.25f, {0, 0, 1, 0, 0, 0, 1, 0}}, // one every fourth frame
        {10, 0.25f, {2, 3, 2, 3}},            // 2.5 rounds to 2
        {100, 0.01f, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        hgeParticleSystem ps(With_Sprite(Still_Preset(c.emission)));
        ps.Fire();
        std::vector<int> got;
        int before = 0;
        for (size_t frame = 0; frame < c.new_per_frame.size(); ++frame) {
            ps.Update(c.dt);
            // New births are the change in the live count; the 100-second life means none die in
            // between.
            got.push_back(ps.GetParticlesAlive() - before);
            before = ps.GetParticlesAlive();
        }
        EXPECT_EQ(got, c.new_per_frame) << "emission " << c.emission;
    }
}

TEST_F(ParticleTest, LiveCountStopsAt500AndDroppedParticlesAreNotCarriedOver)
{
    // With emission 100000 and dt 0.01, 1000 are wanted each frame.
    hgeParticleSystem ps(With_Sprite(Still_Preset(100000))); // 1000 wanted per frame
    ps.Fire();
    for (int frame = 0; frame < 3; ++frame) {
        ps.Update(0.01f);
        // The count stays at 500 on the second and third frames, with no room for more.
        EXPECT_EQ(ps.GetParticlesAlive(), 500);
    }
    EXPECT_EQ(Draw(ps).size(), 500u);

    // Stop(true) removes live particles at once. Stop() alone lets them live out their life.
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    EXPECT_TRUE(Draw(ps).empty());
    // If the thousands dropped at the cap had been carried over, this zero-emission update would
    // give birth to them.
    ps.info.emission = 0;
    ps.Fire();
    ps.Update(0.01f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

TEST_F(ParticleTest, LifetimeEndsEmissionBeforeTheFrameThatReachesIt)
{
    // Emission 10 with dt 0.2 gives 2 per frame.
    hgeParticleSystemInfo info = Still_Preset(10); // 2 per 0.2 s
    info.lifetime = 0.5f;
    hgeParticleSystem ps(With_Sprite(info));
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), 0.0f);

    // Ages go 0.2 and 0.4. The third update would reach 0.6, which is at or past the 0.5 lifetime,
    // so the system stops before emitting: age becomes -2 and the count stays at 4.
    // EXPECT_FLOAT_EQ allows for float sums such as 0.2+0.2.
    const float ages[] = {0.2f, 0.4f, -2.0f, -2.0f};
    const int alive[] = {2, 4, 4, 4};
    for (int frame = 0; frame < 4; ++frame) {
        ps.Update(0.2f);
        EXPECT_FLOAT_EQ(ps.GetAge(), ages[frame]) << frame;
        EXPECT_EQ(ps.GetParticlesAlive(), alive[frame]) << frame;
    }
}

TEST_F(ParticleTest, LifetimeMinusOneEmitsUntilStopped)
{
    // 100 × 0.01 gives one particle per update, so 300 updates give 300 particles.
    hgeParticleSystem ps(With_Sprite(Still_Preset(100)));
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), -1.0f);
    for (int frame = 0; frame < 300; ++frame) ps.Update(0.01f);
    EXPECT_EQ(ps.GetAge(), -1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 300);

    // The age turns to -2 only at the next Update, and the 300 particles live on.
    ps.Stop();
    ps.Update(0.01f);
    EXPECT_EQ(ps.GetAge(), -2.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 300);
}

TEST_F(ParticleTest, ParticlesDieAtTheirEndAndStopLetsThemLiveOutUnlessKilled)
{
    // Emission 40 with dt 0.25 gives 10 per update; each lives 0.5 s.
    hgeParticleSystemInfo info = Still_Preset(40); // 10 per 0.25 s
    info.particle_life_min = info.particle_life_max = 0.5f;
    hgeParticleSystem ps(With_Sprite(info));
    ps.FireAt(50, 50);
    ps.Update(0.25f);
    ASSERT_EQ(ps.GetParticlesAlive(), 10);

    ps.Stop(false);
    // Ages reach 0.25, short of 0.5, so all 10 survive.
    ps.Update(0.25f);
    EXPECT_EQ(ps.GetParticlesAlive(), 10);
    EXPECT_EQ(Draw(ps).size(), 10u);
    // Every particle reaches its end in this update; the ones moved into freed slots too.
    ps.Update(0.25f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);

    // Refired and then killed by Stop(true) without any Update between.
    ps.FireAt(50, 50);
    ps.Update(0.25f);
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
    EXPECT_TRUE(Draw(ps).empty());
}

TEST_F(ParticleTest, FireAtJumpsWithoutATrailWhileMoveToEmitsAlongThePath)
{
    // The 2-pixel tolerances below cover the ±2 position jitter drawn for each birth.
    hgeParticleSystem ps(With_Sprite(Still_Preset(20000))); // 200 per 0.01 s, none moving
    ps.FireAt(100, 300);
    ps.Update(0.01f);
    // FireAt moves the emitter before the next update, so that update gives birth only at 700, not
    // along 100→700.
    ps.FireAt(700, 300);
    ps.Update(0.01f);
    int near_old = 0, near_new = 0;
    for (const hgeVector& c : Centres(ps)) {
        EXPECT_NEAR(c.y, 300, 2.0f);
        EXPECT_TRUE(std::fabs(c.x - 100) <= 2 || std::fabs(c.x - 700) <= 2) << c.x;
        near_old += std::fabs(c.x - 100) <= 2;
        near_new += std::fabs(c.x - 700) <= 2;
    }
    EXPECT_EQ(near_old, 200);
    EXPECT_EQ(near_new, 200);

    ps.Stop(true);
    // The emitter is still at 700. Fire then MoveTo(300) makes the next update spread births along
    // 700→300.
    ps.Fire();
    ps.MoveTo(300, 300);
    ps.Update(0.01f);
    const std::vector<hgeVector> trail = Centres(ps);
    ASSERT_EQ(trail.size(), 200u);
    int bins[4] = {}; // quarters of the path from 700 back to 300
    for (const hgeVector& c : trail) {
        EXPECT_NEAR(c.y, 300, 2.0f);
        ASSERT_GE(c.x, 298);
        ASSERT_LE(c.x, 702);
        // Bins are 101 wide starting at 298. The last bin also takes the 702 edge, where
        // (702−298)/101 = 4 is clamped to 3. More than 20 of 200 in each bin shows births are
        // spread along the whole path.
        ++bins[std::min(3, int((c.x - 298) / 101))];
    }
    for (int bin : bins) EXPECT_GT(bin, 20);

    // Moving a stopped system leaves no trail either.
    ps.Stop(true);
    // Moved while stopped, so Fire starts emitting at 900 with no path from 300.
    ps.MoveTo(900, 300);
    ps.Fire();
    ps.Update(0.01f);
    for (const hgeVector& c : Centres(ps)) EXPECT_NEAR(c.x, 900, 2.0f);
}

TEST_F(ParticleTest, MoveToWithParticlesShiftsTheLiveOnes)
{
    // 1000 × 0.01 gives 10 particles, all at about (100, 100).
    hgeParticleSystem ps(With_Sprite(Still_Preset(1000)));
    ps.FireAt(100, 100);
    ps.Update(0.01f);
    ps.Stop();
    const std::vector<hgeVector> before = Centres(ps);
    // A move of (+50, −20) with the flag set shifts each live particle by that same offset.
    ps.MoveTo(150, 80, true);
    const std::vector<hgeVector> after = Centres(ps);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x + 50, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y - 20, 1e-3f);
    }
    // Without the flag they stay.
    ps.MoveTo(400, 400, false);
    const std::vector<hgeVector> stayed = Centres(ps);
    // Only x is checked; the particle order is unchanged between draws.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(stayed[i].x, after[i].x);
}

TEST_F(ParticleTest, RandomValuesAreDrawnInTheDocumentedOrder)
{
    hgeParticleSystemInfo info{};
    info.emission = 100; // one particle in a 0.01 s update
    info.lifetime = -1;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 0.9f;
    info.direction = 0.3f;
    info.spread = 0.8f;
    info.speed_min = 40;
    info.speed_max = 80;
    info.gravity_min = 10;
    info.gravity_max = 30;
    info.radial_accel_min = 5;
    info.radial_accel_max = 15;
    info.tangential_accel_min = -20;
    info.tangential_accel_max = -10;
    info.size_start = 1;
    info.size_end = 3;
    info.size_var = 0.5f;
    info.spin_start = 2;
    info.spin_end = 6;
    info.spin_var = 0.25f;
    info.color_start = hgeColorRGB(0.2f, 0.3f, 0.4f, 0.9f);
    info.color_end = hgeColorRGB(0.8f, 0.7f, 0.6f, 0.1f);
    info.color_var = 0.5f;
    info.alpha_var = 0.75f;
    hgeParticleSystem ps(With_Sprite(info));
    ps.FireAt(100, 200);
    ps.MoveTo(140, 230); // emits along (100, 200) -> (140, 230)

    // The same draws, replayed from the same seed.
    Headless()->Random_Seed(2024);
    // These are the draws a birth makes, in order: life, the place t along the move, x and y
    // jitter, spread, speed, gravity, radial, tangential, size, spin, then r, g, b and a.
    const float life = hge->Random_Float(0.5f, 0.9f);
    const float t = hge->Random_Float(0, 1);
    const float jitter_x = hge->Random_Float(-2, 2);
    const float jitter_y = hge->Random_Float(-2, 2);
    // The spread draw falls in [0, spread]. Half the spread (0.4) is subtracted below, so the
    // angle is centred on direction − π/2.
    const float spread = hge->Random_Float(0, 0.8f);
    const float speed = hge->Random_Float(40, 80);
    const float gravity = hge->Random_Float(10, 30);
    const float radial = hge->Random_Float(5, 15);
    const float tangential = hge->Random_Float(-20, -10);
    // The ranges run from the start value towards the end value by the var fraction. Size 1 +
    // (3−1)·0.5 = 2; spin 2 + (6−2)·0.25 = 3.
    float size = hge->Random_Float(1, 2);
    float spin = hge->Random_Float(2, 3);
    hgeColorRGB color;
    // Colour channels work the same way. r 0.2 + 0.6·0.5 = 0.5, g 0.3 + 0.4·0.5 = 0.5, b 0.4 +
    // 0.2·0.5 = 0.5, and alpha uses alpha_var: 0.9 + (0.1−0.9)·0.75 = 0.3.
    color.r = hge->Random_Float(0.2f, 0.5f);
    color.g = hge->Random_Float(0.3f, 0.5f);
    color.b = hge->Random_Float(0.4f, 0.5f);
    color.a = hge->Random_Float(0.9f, 0.3f);
    // t places the birth along the move (40, 30) from (100, 200), plus jitter.
    hgeVector location(100 + 40 * t + jitter_x, 200 + 30 * t + jitter_y);
    const float angle = 0.3f - HALF_PI + spread - 0.4f;
    hgeVector velocity = hgeVector(std::cos(angle), std::sin(angle)) * speed;

    // Reseeding makes the Update below draw the same numbers as were just drawn.
    Headless()->Random_Seed(2024);
    ps.Update(0.01f);
    ASSERT_EQ(ps.GetParticlesAlive(), 1);
    std::vector<hgeQuad> quads = Draw(ps);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(Centre(quads[0]).x, location.x, 1e-3f);
    EXPECT_NEAR(Centre(quads[0]).y, location.y, 1e-3f);
    EXPECT_NEAR(Top_Width(quads[0]), 32 * size, 1e-3f);
    EXPECT_NEAR(Top_Angle(quads[0]), 0, 1e-6f); // age 0: no rotation yet
    for (const hgeVertex& v : quads[0].v) Expect_Color_Near(color.GetHWColor(), v.col);

    // One update of 0.1 s moves it by its velocity and accelerations and changes it towards its end.
    ps.Stop();
    // Stopped, the update gives birth to nothing and draws no random numbers, so the one particle
    // can be traced.
    ps.Update(0.1f);
    hgeVector away = location - hgeVector(140, 230);
    away.Normalize();
    // Radial acceleration points from the emitter's current location (140, 230) to the particle.
    // Tangential acceleration points along the perpendicular (−y, x). Velocity takes the
    // accelerations first, and location then moves by the new velocity.
    velocity += (away * radial + hgeVector(-away.y, away.x) * tangential) * 0.1f;
    velocity.y += gravity * 0.1f;
    location += velocity * 0.1f;
    // Spin, size and colour each move towards their end value by (end − current) / life per
    // second.
    spin += (6 - spin) / life * 0.1f;
    size += (3 - size) / life * 0.1f;
    color.r += (0.8f - color.r) / life * 0.1f;
    color.g += (0.7f - color.g) / life * 0.1f;
    color.b += (0.6f - color.b) / life * 0.1f;
    color.a += (0.1f - color.a) / life * 0.1f;

    quads = Draw(ps);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(Centre(quads[0]).x, location.x, 1e-3f);
    EXPECT_NEAR(Centre(quads[0]).y, location.y, 1e-3f);
    EXPECT_NEAR(Top_Width(quads[0]), 32 * size, 1e-3f);
    // The quad's angle is spin × age, using the updated spin and age 0.1.
    EXPECT_NEAR(Top_Angle(quads[0]), spin * 0.1f, 1e-4f);
    for (const hgeVertex& v : quads[0].v) Expect_Color_Near(color.GetHWColor(), v.col);
}

TEST_F(ParticleTest, DirectionZeroIsUpAndRelativeTurnsWithTheMotion)
{
    struct Case
    {
        float direction;
        bool relative;
        float dx, dy; // the move of a particle in 0.1 s
    };
    const Case cases[] = {
        {0, false, 0, -10},      // straight up
        {HALF_PI, false, 10, 0}, // to the right
        {0, true, -10, 0},       // the emitter moves right: back along its path
        {HALF_PI, true, 0, -10},
    };
    // Spread and accelerations are zero and speed is 100, so 0.1 s moves a particle 10 pixels.
    // MoveTo gives the emitter motion to the right.
    for (const Case& c : cases) {
        hgeParticleSystemInfo info = Still_Preset(100);
        info.direction = c.direction;
        info.relative = c.relative;
        info.speed_min = info.speed_max = 100;
        hgeParticleSystem ps(With_Sprite(info));
        ps.FireAt(100, 100);
        ps.MoveTo(200, 100);
        ps.Update(0.01f);
        ps.Stop();
        // Only the displacement over the next 0.1 s is compared, so the birth point along the path
        // does not matter.
        const hgeVector born = Centres(ps).at(0);
        ps.Update(0.1f);
        const hgeVector moved = Centres(ps).at(0);
        EXPECT_NEAR(moved.x - born.x, c.dx, 1e-3f) << c.direction << " " << c.relative;
        EXPECT_NEAR(moved.y - born.y, c.dy, 1e-3f) << c.direction << " " << c.relative;
    }
}

TEST_F(ParticleTest, NegativeStartRedKeepsTheSpriteColourAndFadesAlphaOnly)
{
    struct Case
    {
        hgeColorRGB start, end;
        uint32_t born, halfway;
    };
    const Case cases[] = {
        {{-1, 0, 0, 1}, {-1, 0, 0, 0}, 0xFF336699, 0x80336699}, // 0.5 * 255 = 127.5 rounds to 128
        {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 0}, 0xFFFF8000, 0x80FF8000},
    };
    for (const Case& c : cases) {
        // Reset for each case, because drawing changes the sprite's colours.
        sprite.SetColor(0xFF336699);
        sprite.SetColor(0xFF000000, 2); // a different corner: the top-left colour is the one kept
        hgeParticleSystemInfo info = Still_Preset(100);
        info.particle_life_min = info.particle_life_max = 1.0f;
        info.color_start = c.start;
        info.color_end = c.end;
        hgeParticleSystem ps(With_Sprite(info));
        ps.FireAt(10, 10);
        ps.Update(0.01f);
        ps.Stop();
        for (uint32_t expected : {c.born, c.halfway}) {
            const std::vector<hgeQuad> quads = Draw(ps);
            ASSERT_EQ(quads.size(), 1u);
            for (const hgeVertex& v : quads[0].v) EXPECT_EQ(v.col, expected) << std::hex << v.col;
            // After drawing, all four sprite corners hold the colour the top-left corner had
            // before, including corner 2, which was set to black above.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite.GetColor(i), 0xFF336699u);
            // With a life of 1 s, two updates of 0.25 s reach half life, where alpha is 0.5.
            ps.Update(0.25f);
            ps.Update(0.25f);
        }
    }
}

TEST_F(ParticleTest, TransposeAndScaleMoveTheDrawnQuads)
{
    root.Write_File("textures/fountain.psi", Particle_Preset_Bytes(Fountain_Preset()));
    hgeParticleSystem ps("textures/fountain.psi", &sprite);
    ps.FireAt(200, 150);
    // The fountain preset gives 10 particles after these 20 frames.
    for (int frame = 0; frame < 20; ++frame) ps.Update(0.01f);
    const std::vector<hgeQuad> plain = Draw(ps);
    ASSERT_EQ(plain.size(), 10u);

    // Transpose shifts what is drawn without moving the particles. Transpose(0,0) removes the
    // shift again before scaling.
    ps.Transpose(-27, 13);
    const std::vector<hgeQuad> shifted = Draw(ps);
    ps.Transpose(0, 0);
    ps.SetScale(2);
    EXPECT_EQ(ps.GetScale(), 2.0f);
    const std::vector<hgeQuad> scaled = Draw(ps);
    ASSERT_EQ(shifted.size(), plain.size());
    ASSERT_EQ(scaled.size(), plain.size());
    for (size_t q = 0; q < plain.size(); ++q) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(shifted[q].v[i].x, plain[q].v[i].x - 27, 1e-3f);
            EXPECT_NEAR(shifted[q].v[i].y, plain[q].v[i].y + 13, 1e-3f);
        }
        // Scale multiplies positions about the origin as well as sizes.
        EXPECT_NEAR(Centre(scaled[q]).x, 2 * Centre(plain[q]).x, 1e-3f);
        EXPECT_NEAR(Centre(scaled[q]).y, 2 * Centre(plain[q]).y, 1e-3f);
        EXPECT_NEAR(Top_Width(scaled[q]), 2 * Top_Width(plain[q]), 1e-3f);
    }
}

TEST_F(ParticleTest, ZeroParticleLifeDrawsOnceWithFiniteValuesAndDies)
{
    hgeParticleSystemInfo info = Still_Preset(100);
    // A zero life must not turn the (end − start)/life steps into infinities or NaNs in the drawn
    // quad.
    info.particle_life_min = info.particle_life_max = 0;
    info.size_start = 1;
    info.size_end = 3;
    info.spin_start = 1;
    info.spin_end = 5;
    info.color_end = hgeColorRGB(0, 0, 0, 0);
    hgeParticleSystem ps(With_Sprite(info));
    ps.FireAt(50, 50);
    ps.Update(0.01f);
    ASSERT_EQ(ps.GetParticlesAlive(), 1);
    const std::vector<hgeQuad> quads = Draw(ps);
    ASSERT_EQ(quads.size(), 1u);
    for (const hgeVertex& v : quads[0].v) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // Drawn with its start values: white, and 32 wide for size 1.
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
    }
    EXPECT_NEAR(Top_Width(quads[0]), 32, 1e-3f);

    ps.Stop();
    ps.Update(0.01f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);
}

// A copy, made or assigned over a system with more particles alive, carries on as the original.
TEST_F(ParticleTest, CopyKeepsLiveParticlesAndEngineReferencesBalance)
{
    // Engine counts taken before any system exists, to compare with after the scope closes.
    const Engine_Counts before = headless::Live_Counts();
    {
        hgeParticleSystem ps(With_Sprite(Fountain_Preset()));
        ps.FireAt(300, 300);
        for (int frame = 0; frame < 10; ++frame) ps.Update(0.01f);
        hgeParticleSystem assigned(With_Sprite(Still_Preset(5000)));
        assigned.FireAt(10, 10);
        assigned.Update(0.1f);
        ASSERT_GT(assigned.GetParticlesAlive(), ps.GetParticlesAlive());
        // Assigned over a system that has more particles alive than ps.
        assigned = ps;
        hgeParticleSystem copy(ps);
        // Three systems in scope, each holding one engine reference.
        EXPECT_EQ(headless::Live_Counts().references, before.references + 3);
        for (hgeParticleSystem* other : {&copy, &assigned}) {
            EXPECT_EQ(other->GetParticlesAlive(), ps.GetParticlesAlive());
            EXPECT_EQ(other->GetAge(), ps.GetAge());
        }
        // Stopped, they draw no random numbers: every particle moves, turns and fades alike.
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<hgeQuad> original = Draw(ps);
            for (hgeParticleSystem* other : {&copy, &assigned}) {
                const std::vector<hgeQuad> drawn = Draw(*other);
                ASSERT_EQ(drawn.size(), original.size());
                for (size_t i = 0; i < drawn.size(); ++i)
                    for (int v = 0; v < 4; ++v) {
                        EXPECT_EQ(drawn[i].v[v].x, original[i].v[v].x);
                        EXPECT_EQ(drawn[i].v[v].y, original[i].v[v].y);
                        EXPECT_EQ(drawn[i].v[v].col, original[i].v[v].col);
                    }
            }
            for (hgeParticleSystem* system : {&ps, &copy, &assigned}) {
                // All three receive the same Stop and Update, so they must stay identical frame
                // after frame.
                system->Stop();
                system->Update(0.3f);
            }
        }
    }
    // Leaving the scope must give back every reference and resource.
    EXPECT_EQ(headless::Live_Counts(), before);
}

// While the engine loads (a loading span), systems built from one preset read its file once.
TEST_F(ParticleTest, PresetsOfALoadingSpanAreReadOnce)
{
    hgeParticleSystemInfo first = Fountain_Preset(), second = Fountain_Preset();
    second.emission = first.emission + 1;
    root.Write_File("textures/spark.psi", Particle_Preset_Bytes(first));
    // Between Loading_Begin and Loading_End, a preset file is read once and reused.
    hge->Loading_Begin({});
    hgeParticleSystem a("textures/spark.psi", &sprite);
    // Rewritten mid-span, yet b still gets the first contents.
    root.Write_File("textures/spark.psi", Particle_Preset_Bytes(second));
    hgeParticleSystem b("textures/spark.psi", &sprite);
    hge->Loading_End();
    // After Loading_End the file is read again and gives the new emission.
    hgeParticleSystem c("textures/spark.psi", &sprite);
    EXPECT_EQ(a.info.emission, first.emission);
    EXPECT_EQ(b.info.emission, first.emission);
    EXPECT_EQ(c.info.emission, second.emission);
}

} // namespace
