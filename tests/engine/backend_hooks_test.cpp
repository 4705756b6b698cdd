// The hooks through which a backend learns of texture and channel changes.
#include "tests/engine/engine_test.h"

#include "tools/data_writers/images.h"
#include "tools/data_writers/sounds.h"

#include <string>
#include <vector>

namespace {

// A backend that writes down every hook call.
class Hook_Recorder : public Headless_Engine
{
public:
    // Each hook call as one line, in call order; the tests compare the whole list.
    std::vector<std::string> calls;

protected:
    void Upload_Texture(HTEXTURE texture, const Texture_Data& data) override
    {
        // Only the texture's width is recorded, so a write to part of it still shows the full
        // width: the 5 x 5 texture locked at a 2 x 2 region gives "upload ... 5".
        calls.push_back("upload " + std::to_string(texture) + " " + std::to_string(data.width));
    }
    void Forget_Texture(HTEXTURE texture) override { calls.push_back("forget " + std::to_string(texture)); }
    void Channel_Started(const Channel_State& channel, const Sound_Data& sound) override
    {
        calls.push_back("start " + std::to_string(channel.handle) + " " + sound.name);
    }
    void Channel_Changed(const Channel_State& channel) override
    {
        // On or off comes from Is_Sounding, so a paused or stopped channel reports off with its
        // volume kept, as the PauseAll and StopAll lines show.
        calls.push_back("change " + std::to_string(channel.handle) + (Is_Sounding(channel) ? " on" : " off") + " " +
                        std::to_string(channel.volume));
    }
    void Channel_Ended(const Channel_State& channel) override
    {
        calls.push_back("end " + std::to_string(channel.handle));
    }
};

TEST(Backend_Hooks, TexturesUploadWhenTheirPixelsAreNewOrWritten)
{
    Temp_Folder root;
    Set_Asset_Root(root.Path());
    Write_Png(root.Path("t.png"), 5, 5, 0xFF000000);
    {
        Hook_Recorder engine;
        HTEXTURE created = engine.Texture_Create(3, 2);
        HTEXTURE loaded = engine.Texture_Load("t.png");
        // Locking the created texture read-only adds no call; only the writable lock of the loaded
        // one brings its second upload.
        engine.Texture_Lock(created, true);
        engine.Texture_Unlock(created);
        engine.Texture_Lock(loaded, false, 1, 1, 2, 2);
        engine.Texture_Unlock(loaded);
        engine.Texture_Free(created);
        // Only the created texture is freed before the check, so the only forget expected is for
        // it.
        std::string c = std::to_string(created), l = std::to_string(loaded);
        EXPECT_EQ(engine.calls, (std::vector<std::string>{"upload " + c + " 3", "upload " + l + " 5",
                                                          "upload " + l + " 5", "forget " + c}));
    }
    // Once the recorder is out of scope, no engine object is still counted live.
    EXPECT_EQ(headless::Live_Counts(), Engine_Counts());
}

TEST(Backend_Hooks, ChannelsReportStartsChangesAndEnds)
{
    Temp_Folder root;
    Set_Asset_Root(root.Path());
    Write_Wav(root.Path("s.wav"), 0.5);
    {
        Hook_Recorder engine;
        HEFFECT effect = engine.Effect_Load("s.wav");
        HSTREAM stream = engine.Stream_Load("s.wav");
        // The effect plays at volume 80, the stream loops at 60, and SetVolume then moves the
        // stream to 20.
        HCHANNEL e = engine.Effect_PlayEx(effect, 80);
        HCHANNEL s = engine.Stream_Play(stream, true, 60);
        engine.Channel_SetVolume(s, 20);
        engine.Channel_PauseAll();
        // StopAll ends the effect's channel but only turns the stream's off; ResumeAll leaves the
        // stream off, and only Stream_Free ends it.
        engine.Channel_StopAll();
        engine.Channel_ResumeAll();
        engine.Stream_Free(stream);
        std::string es = std::to_string(e), ss = std::to_string(s);
        EXPECT_EQ(engine.calls, (std::vector<std::string>{"start " + es + " s.wav", "start " + ss + " s.wav",
                                                          "change " + ss + " on 20", "change " + es + " off 80",
                                                          "change " + ss + " off 20",              // PauseAll
                                                          "change " + ss + " off 20", "end " + es, // StopAll
                                                          "change " + ss + " off 20", // ResumeAll: still stopped
                                                          "end " + ss}));
        // The effect is freed after the check, so any calls it makes are not in the compared list.
        engine.Effect_Free(effect);
    }
    EXPECT_EQ(headless::Live_Counts(), Engine_Counts());
}

} // namespace
