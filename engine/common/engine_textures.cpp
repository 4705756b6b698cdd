#include "engine/common/decode.h"
#include "engine/common/engine_base.h"

namespace {

// Larger textures are refused rather than allocated (64 M pixels, 256 MB).
const int64_t max_texture_pixels = int64_t(1) << 26;

} // namespace

HTEXTURE Engine_Base::Texture_Create(int width, int height)
{
    if (width <= 0 || height <= 0 || int64_t(width) * height > max_texture_pixels) return 0;
    HTEXTURE handle = New_Handle();
    Texture_Data& texture = textures[handle];
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(size_t(width) * size_t(height), 0);
    ++counts.textures;
    Upload_Texture(handle, texture);
    return handle;
}

HTEXTURE Engine_Base::Texture_Load(const char* filename, uint32_t, bool)
{
    std::vector<unsigned char> bytes;
    Texture_Data texture;
    if (!Read_File(filename, &bytes)) {
        System_Log("Texture_Load: cannot open %s", filename ? filename : "(null)");
        return 0;
    }
    if (!Decode_Image(bytes, &texture.width, &texture.height, &texture.pixels)) {
        System_Log("Texture_Load: cannot decode %s", filename);
        return 0;
    }
    texture.name = filename;
    HTEXTURE handle = New_Handle();
    const Texture_Data& stored = textures[handle] = std::move(texture);
    ++counts.textures;
    Upload_Texture(handle, stored);
    return handle;
}

void Engine_Base::Texture_Free(HTEXTURE texture)
{
    auto found = textures.find(texture);
    if (found == textures.end()) return;
    Forget_Texture(texture);
    textures.erase(found);
    --counts.textures;
}

int Engine_Base::Texture_GetWidth(HTEXTURE texture, bool)
{
    const Texture_Data* found = Find_Texture(texture);
    return found ? found->width : 0;
}

int Engine_Base::Texture_GetHeight(HTEXTURE texture, bool)
{
    const Texture_Data* found = Find_Texture(texture);
    return found ? found->height : 0;
}

uint32_t* Engine_Base::Texture_Lock(HTEXTURE texture, bool read_only, int left, int top, int width, int height)
{
    auto found = textures.find(texture);
    if (found == textures.end() || found->second.locked) return nullptr;
    Texture_Data& locked = found->second;
    if (width == 0 || height == 0) {
        left = 0;
        top = 0;
    } else if (left < 0 || top < 0 || width < 0 || height < 0 || width > locked.width - left ||
               height > locked.height - top) {
        return nullptr;
    }
    locked.locked = true;
    locked.locked_read_only = read_only;
    return locked.pixels.data() + size_t(top) * size_t(locked.width) + size_t(left);
}

void Engine_Base::Texture_Unlock(HTEXTURE texture)
{
    auto found = textures.find(texture);
    if (found == textures.end() || !found->second.locked) return;
    found->second.locked = false;
    if (!found->second.locked_read_only) Upload_Texture(texture, found->second);
}

const Texture_Data* Engine_Base::Find_Texture(HTEXTURE texture) const
{
    auto found = textures.find(texture);
    return found == textures.end() ? nullptr : &found->second;
}
