// A player with progress in chapter 1 whose location data files are damaged: the chapter loads, the log
// names each file that could not be read, and the saves keep the profile's progress in those locations,
// so that it is all there again once the files are put back.
#include <cstdio>
#include <functional>
#include <regex>
#include <string>

#include "tests/fixtures/sample_data_cache.h"
#include "tests/game/game_test.h"

namespace {

const int LOCATION_COUNT = 4; // chapter 1's

std::string Data_File(int location)
{
    return "data/data_lev" + std::to_string(location + 1) + ".txt";
}

struct File_Damage
{
    const char* name;
    std::function<std::string(const std::string&)> damaged; // null: the file is removed
};

class Damaged_Location_Files_Test : public Game_Test
{
protected:
    void SetUp() override
    {
        Game_Test::SetUp();
        ASSERT_TRUE(Make_Test_Sample_Data(root.Path()));
        for (int k = 0; k < LOCATION_COUNT; ++k) ASSERT_TRUE(Read_Whole_File(root.Path(Data_File(k)), &files[k]));
    }

    std::string Profile() const
    {
        std::string line;
        EXPECT_TRUE(Read_Whole_File(paths[0], &line));
        return line;
    }

    // Loads the profile into a new game object, which saves it again.
    std::string Load_And_Save() const
    {
        Make_Game()->Save_Profile();
        return Profile();
    }

    void Put_Files_Back() const
    {
        for (int k = 0; k < LOCATION_COUNT; ++k) root.Write_File(Data_File(k), files[k]);
    }

    std::string files[LOCATION_COUNT];
};

// Progress in every location: items obtained and some used, objects opened and some done, hotspots
// solved, each as play leaves them.
void Make_Progress(Cls_Game& game)
{
    for (int k = 0; k < game.location_count; ++k) {
        Cls_Location& location = game.locations[k];
        for (int m = 0; m < location.object_count; ++m) {
            Cls_Location_Object& object = location.objects[m];
            object.first_activation = true;
            object.done = m % 2 == 0;
            for (int s = 0; s < object.use_count; ++s) {
                object.uses[s].obtained = true;
                object.uses[s].done = object.done || s % 2 == 0;
            }
        }
        for (int o = 0; o < location.hotspot_count; ++o) {
            Cls_Hotspot& hotspot = location.hotspots[o];
            hotspot.solved = hotspot.opened = o % 2 == 0;
            hotspot.available = !hotspot.solved;
        }
    }
}

TEST_F(Damaged_Location_Files_Test, AProfileKeepsItsProgressThroughALoadAndASaveAndTheLogNamesTheFiles)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    {
        auto game = Make_Game();
        Make_Progress(*game);
        game->Save_Profile();
    }
    const std::string progress = Profile();
    ASSERT_NE(progress.find("<l0m0s0>11"), std::string::npos) << progress;
    ASSERT_NE(progress.find("<l3m0>11"), std::string::npos) << progress;
    ASSERT_EQ(Load_And_Save(), progress) << "the progress comes back as saved";

    const File_Damage damages[] = {
        {"missing", nullptr},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut to a third", [](const std::string& file) { return file.substr(0, file.size() / 3); }},
        {"huge numbers",
         [](const std::string& file) { return std::regex_replace(file, std::regex("[0-9]+"), std::string(40, '9')); }},
    };
    for (const File_Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        for (int k = 0; k < LOCATION_COUNT; ++k) {
            if (damage.damaged)
                root.Write_File(Data_File(k), damage.damaged(files[k]));
            else
                std::remove(root.Path(Data_File(k)).c_str());
        }
        const size_t logged = engine->Log_Lines().size();
        EXPECT_EQ(Load_And_Save(), progress);
        std::string log;
        for (size_t i = logged; i < engine->Log_Lines().size(); ++i) log += engine->Log_Lines()[i] + "\n";
        for (int k = 0; k < LOCATION_COUNT; ++k)
            EXPECT_NE(log.find("Location data: " + std::string(damage.damaged ? "" : "cannot open ") + Data_File(k)),
                      std::string::npos)
                << log;

        Put_Files_Back();
        EXPECT_EQ(Load_And_Save(), progress) << "the files put back, the progress is there";
    }
}

} // namespace
