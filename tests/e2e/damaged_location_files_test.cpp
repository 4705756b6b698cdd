// A player with progress in chapter 1 whose location data files are damaged: the chapter loads, the log
// names each file that could not be read, and the saves keep the profile's progress in the records those
// files did not give, so that it is all there again once the files are put back; progress made in the
// records they did give is saved with it.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// The file with every number written as forty nines.
std::string Huge_Numbers(const std::string& file)
{
    std::string huge;
    bool in_number = false;
    for (char c : file) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit)
            huge += c;
        else if (!in_number)
            huge += std::string(40, '9');
        in_number = digit;
    }
    return huge;
}

// The tags of a saved line, each with its value.
std::vector<std::string> Tags_Of(const std::string& line)
{
    std::vector<std::string> tags;
    for (size_t at = line.find('<'); at != std::string::npos;) {
        const size_t next = line.find('<', at + 1);
        tags.push_back(line.substr(at, next - at));
        at = next;
    }
    return tags;
}

// Progress in every location: items obtained and some used, objects opened and the odd ones done,
// hotspots solved, each as play leaves them.
void Make_Progress(Cls_Game& game)
{
    for (int k = 0; k < game.location_count; ++k) {
        Cls_Location& location = game.locations[k];
        for (int m = 0; m < location.object_count; ++m) {
            Cls_Location_Object& object = location.objects[m];
            object.first_activation = true;
            object.done = m % 2 == 1;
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
    ASSERT_NE(progress.find("<l3m1>11"), std::string::npos) << progress;
    ASSERT_EQ(Load_And_Save(), progress) << "the progress comes back as saved";

    const File_Damage damages[] = {
        {"missing", nullptr},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut to a third", [](const std::string& file) { return file.substr(0, file.size() / 3); }},
        {"huge numbers", Huge_Numbers},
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
        // Records that a damaged file makes up beside the stored ones are saved too, with no progress.
        const std::vector<std::string> saved = Tags_Of(Load_And_Save());
        for (const std::string& tag : Tags_Of(progress))
            EXPECT_NE(std::find(saved.begin(), saved.end(), tag), saved.end()) << tag;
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

// A damaged copy of location 1's file (data_lev2.txt: object 0 with two uses, object 1 with six, four
// hotspots), and whether the copy still gives the hotspots.
struct Play_Case
{
    const char* name;
    std::function<std::string(const std::string&)> damaged;
    bool hotspots_read;
};

std::string Replaced(const std::string& line, const std::string& tag, const std::string& by)
{
    const size_t at = line.find(tag);
    EXPECT_NE(at, std::string::npos) << tag << " in " << line;
    return at == std::string::npos ? line : line.substr(0, at) + by + line.substr(at + tag.size());
}

TEST_F(Damaged_Location_Files_Test, ProgressMadeInAPartlyReadLocationIsSavedWithTheStoredProgressOfTheRest)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    {
        auto game = Make_Game();
        Make_Progress(*game);
        game->Save_Profile();
    }
    const std::string stored = Profile();
    const Play_Case cases[] = {
        {"lacking only its end tag", [](const std::string& file) { return file.substr(0, file.find("<end>")); }, true},
        {"cut before the uses of object 1 and the hotspots",
         [](const std::string& file) { return file.substr(0, file.find("<ksm1>")); }, false},
    };
    for (const Play_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Profile(stored);
        root.Write_File(Data_File(1), c.damaged(files[1]));
        const size_t logged = engine->Log_Lines().size();
        std::string expected = Replaced(stored, "<l1m0s1>01", "<l1m0s1>11");
        {
            auto game = Make_Game();
            Cls_Location& location = game->locations[1];
            ASSERT_TRUE(location.data_unread);
            ASSERT_EQ(location.hotspot_count > 0, c.hotspots_read);
            Cls_Object_Use& use = location.objects[0].uses[1];
            ASSERT_TRUE(use.obtained && !use.done);
            use.done = true; // placed on its object
            if (c.hotspots_read) {
                Cls_Hotspot& hotspot = location.hotspots[3];
                ASSERT_TRUE(hotspot.available && !hotspot.solved);
                hotspot.solved = hotspot.opened = true;
                hotspot.available = false;
                expected = Replaced(expected, "<l1o3>010", "<l1o3>101");
            }
            game->Save_Profile();
        }
        EXPECT_EQ(Profile(), expected) << "saved with the damaged file";
        const std::vector<std::string>& log = engine->Log_Lines();
        EXPECT_NE(
            std::find(log.begin() + logged, log.end(), "Location data: data/data_lev2.txt ends before its end tag"),
            log.end());

        Put_Files_Back();
        EXPECT_EQ(Load_And_Save(), expected) << "the file put back";
    }
}

} // namespace
