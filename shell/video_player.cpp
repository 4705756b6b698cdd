/*
 * Plays a clip by driving Cls_Theora_Decoder. Open loads the whole file with Resource_Load, reads
 * the headers and builds the frame texture and a sprite hot-spotted at its centre; Update adds the
 * frame time and decodes up to it; Render stretches the sprite over the display area. Close frees
 * the decoder before the file bytes it reads.
 */
#include "shell/video_player.h"

Cls_Video_Player::Cls_Video_Player(HGE* engine, const hgeVector& size, bool with_controls)
    : hge(engine), display_size(size), centre(size * 0.5f), controls(with_controls)
{
}

Cls_Video_Player::Cls_Video_Player(HGE* engine, const std::string& file, const hgeVector& size, bool with_controls)
    : Cls_Video_Player(engine, size, with_controls)
{
    Open(file, with_controls);
}

Cls_Video_Player::~Cls_Video_Player()
{
    Close();
}

bool Cls_Video_Player::Open(const std::string& file, bool with_controls)
{
    Close();
    // Cleared so that a stop key pressed during the previous clip does not end this one.
    stopped = false;
    if (!Load_File(file)) return false;

    decoder = std::make_unique<Cls_Theora_Decoder>(file_bytes, file_size, hge);
    if (!decoder->Read_Headers()) {
        Close();
        return false;
    }
    frame_texture = decoder->Create_Frame_Texture();
    if (!frame_texture) {
        Close();
        return false;
    }

    float w = float(hge->Texture_GetWidth(frame_texture));
    float h = float(hge->Texture_GetHeight(frame_texture));
    frame_sprite = std::make_unique<hgeSprite>(frame_texture, 0.0f, 0.0f, w, h);
    frame_sprite->SetHotSpot(w * 0.5f, h * 0.5f);
    // The picture is stretched to fill the area: a 512×384 picture in a 1024×768 area gives 2 and
    // 2.
    scale_x = display_size.x / w;
    scale_y = display_size.y / h;

    controls = with_controls;
    open = true;
    return true;
}

bool Cls_Video_Player::Load_File(const std::string& file)
{
    file_bytes = hge->Resource_Load(file.c_str(), &file_size);
    return file_bytes != nullptr;
}

bool Cls_Video_Player::Update(float delta_time, bool /*system_cursor*/)
{
    // Is_Playing reads the stop keys, so a stop here leaves play_time where it was.
    if (!Is_Playing()) return false;
    play_time += delta_time;
    return decoder->Decode_To_Time(play_time, frame_texture);
}

bool Cls_Video_Player::Check_Stop()
{
    int key = hge->Input_GetKey();
    if (key == HGEK_ESCAPE || (controls && key == HGEK_LBUTTON)) stopped = true;
    return stopped;
}

bool Cls_Video_Player::Is_Playing()
{
    return open && !Check_Stop() && decoder && decoder->Has_Data();
}

void Cls_Video_Player::Render()
{
    if (Is_Playing()) frame_sprite->RenderEx(centre.x, centre.y, 0.0f, scale_x, scale_y);
}

void Cls_Video_Player::Close()
{
    if (frame_texture) {
        hge->Texture_Free(frame_texture);
        frame_texture = 0;
    }
    // Reset so that a reopened clip starts from time 0.
    play_time = 0.0f;
    frame_sprite.reset();
    decoder.reset();
    if (file_bytes) {
        hge->Resource_Free(file_bytes);
        file_bytes = nullptr;
        file_size = 0;
    }
    open = false;
}
