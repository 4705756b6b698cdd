// The quest collections' items played on the sample data set from prepared profiles (no sub-scene
// hands out pieces yet): the first collection's item used in the hall starts the chapter's second
// part; the second's shows the passage, whose click ends chapter 1, and chapter 2 follows its video.
#include <algorithm>

#include "tests/e2e/program_run.h"

namespace {

const int PLAY = 25;
// The hall has faded in 32 frames after Play; the item then flies up from the middle of the screen
// to the bar in about 40 frames.
const int PICK_UP = 150, USE = 170;
const Frame_Input Bar_First_Slot = Click_At(526, 733);
const Frame_Input Hall_Use_Place = Click_At(950, 200);
const Frame_Input Passage = Click_At(850, 250); // right of the exit to the garden

class Chapter_End_Test : public Program_Run_Test
{
protected:
    void Start_With(const std::string& profile)
    {
        app_data.Write_File("Ashfern/Sample data/profile_01.txt", profile);
        engine->Script_Frame(PLAY, Play);
        engine->Script_Frame(PICK_UP, Bar_First_Slot);
        engine->Script_Frame(USE, Hall_Use_Place);
    }

    void Close_At(int frame)
    {
        Frame_Input close = Mouse_At(512, 384);
        close.close_request = true;
        engine->Script_Frame(frame, close);
    }

    std::vector<std::string> Streams() const
    {
        std::vector<std::string> names;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.kind == Sound_Call::STREAM) names.push_back(call.name);
        return names;
    }

    int Effect_Frame(const std::string& name) const
    {
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.kind == Sound_Call::EFFECT && call.name == name) return call.frame;
        return -1;
    }

    std::string Profile() const { return User_File("profile_01.txt"); }
};

TEST_F(Chapter_End_Test, TheFirstCollectionsItemUsedInTheHallStartsTheSecondPart)
{
    Start_With("<nm>Player<ns>0<nl>0<il0>4<il1>0<il2>0<il3>0<pz>1111<end>");
    Close_At(USE + 30);
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_EQ(Effect_Frame("sound/1_1_smeh2.ogg"), USE) << "the sound of the second part";
    const std::string profile = Profile();
    EXPECT_NE(profile.find("<il0>5<il1>1<il2>1<il3>1"), std::string::npos) << profile;
    EXPECT_NE(profile.find("<pz>1111"), std::string::npos) << profile;
    EXPECT_NE(profile.find("<p2>1<q2>"), std::string::npos) << profile;
}

TEST_F(Chapter_End_Test, TheSecondCollectionsItemShowsThePassageWhoseClickEndsTheChapterAndChapter2Follows)
{
    const int passage_click = USE + 130; // 124 frames of fade
    const int skip_video = passage_click + 40;
    Start_With("<nm>Player<ns>0<nl>0<il0>5<il1>1<il2>1<il3>1<pz>1111<p2>1<z2>1111<end>");
    engine->Script_Frame(passage_click, Passage);
    engine->Script_Frame(skip_video, Key_Press(HGEK_ESCAPE));
    Close_At(skip_video + 100);
    EXPECT_EQ(Run_Program(), 0);

    EXPECT_EQ(Effect_Frame("sound/puzzle_isComplete.ogg"), USE) << "the passage is shown";
    const std::vector<std::string> streams = Streams();
    const auto video = std::find(streams.begin(), streams.end(), "sound/rolik2.ogg");
    ASSERT_NE(video, streams.end()) << "the video after chapter 1";
    EXPECT_NE(std::find(video, streams.end(), "sound/track04_gnet.ogg"), streams.end()) << "then chapter 2's music";
    // Chapter 2 ran and saved on the way out, with the piece it hands over at its start.
    const std::string profile = Profile();
    EXPECT_EQ(profile.substr(0, 20), "<nm>Player<ns>1<nl>0") << profile;
    EXPECT_NE(profile.find("<pz>00001"), std::string::npos) << profile;
}

} // namespace
