/*
 * Keeps textures as pixels in memory, each holding a claim on the picture budget, and reports
 * created, loaded and written-back pixels to the backend through Upload_Texture. Texture_Load gets
 * its picture from Load_Picture, which takes one decoded ahead by the prefetch, or in a loading
 * span one kept from an earlier decode, or else decodes it on the spot. Texture_From_Picture then
 * turns the result into a stored texture, or into a log line and handle 0. Texture_Lock hands out
 * a pointer into the stored pixels, and Texture_Unlock ends that lock and uploads what was
 * written.
 */
#include "engine/common/engine_base.h"
#include "engine/common/picture_decode.h"
#include "engine/common/picture_prefetch.h"
#include "platform/files.h"

HTEXTURE Engine_Base::Texture_Create(int width, int height)
{
    // The pixel count is taken in 64 bits, because 65536 by 65536 would overflow an int before the
    // limit check.
    if (width <= 0 || height <= 0 || int64_t(width) * height > MAX_TEXTURE_PIXELS) return 0;
    // Four bytes a pixel, so 256 by 128 claims 131072 bytes; with no room the texture is refused
    // and logged.
    Budget_Claim claim = picture_budget.Claim(int64_t(width) * height * 4);
    if (!claim) {
        System_Log("Texture_Create: %s", Over_Budget(picture_budget, width, height).c_str());
        return 0;
    }
    HTEXTURE handle = New_Handle();
    Texture_Data& texture = textures[handle];
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(size_t(width) * size_t(height), 0u);
    // The claim is held by the stored texture until that texture is erased.
    texture.claim = std::move(claim);
    ++counts.textures;
    Upload_Texture(handle, texture);
    return handle;
}

HTEXTURE Engine_Base::Texture_Load(const char* filename, uint32_t, bool)
{
    Picture_File file;
    // A null name is never loaded and is logged as (null).
    if (filename) file = Load_Picture(filename);
    if (!file.opened) {
        System_Log("Texture_Load: cannot open %s", filename ? filename : "(null)");
        return 0;
    }
    return Texture_From_Picture(filename, file.result, std::move(file.picture));
}

// A picture refused for want of room in a loading span is tried once more: what the span holds for
// speed (pictures decoded ahead, copies kept for loading again) gives its room up first, so that a
// picture is refused only when it would be without the span.
Picture_File Engine_Base::Load_Picture(const std::string& name)
{
    Picture_File file = Load_Picture_Once(name);
    // Only an over-budget refusal inside a span is retried: outside a span nothing is held for
    // speed, so a second try would find no more room.
    if (file.result != PICTURE_OVER_BUDGET || !loading) return file;
    if (prefetch) prefetch->Give_Up_Pictures_Ahead();
    pictures_decoded.clear();
    // The retry decodes straight from the file and keeps no copy.
    return Load_Picture_File(Resolve_Path(name), Claim_From(picture_budget));
}

// A picture decoded on the spot in a loading span is kept, so that loading it again is a copy.
Picture_File Engine_Base::Load_Picture_Once(const std::string& name)
{
    Picture_File file;
    // A picture decoded ahead is taken first; outside a span a picture is decoded on the spot each
    // time.
    if (prefetch && prefetch->Take(name, &file)) return file;
    if (!loading) return Load_Picture_File(Resolve_Path(name), Claim_From(picture_budget));
    auto kept = pictures_decoded.find(name);
    if (kept == pictures_decoded.end())
        kept = pictures_decoded.emplace(name, Load_Picture_File(Resolve_Path(name), Claim_From(picture_budget))).first;
    file = Copy_Within_Budget(kept->second);
    // The kept picture already holds its claim, so handing it over needs no new room, and the name
    // decodes anew next time. A kept over-budget result leaves here too, since its copy carries
    // that result.
    if (file.result == PICTURE_OVER_BUDGET) { // no room for a copy: the kept picture itself goes
        file = std::move(kept->second);
        pictures_decoded.erase(kept);
    }
    return file;
}

// A copy whose pixels hold a claim of their own; refused when the budget has no room for them.
Picture_File Engine_Base::Copy_Within_Budget(const Picture_File& file)
{
    Picture_File copy;
    // Fields are copied one by one so that the pixels get a claim of their own; a result other
    // than decoded is copied without pixels or claim.
    copy.opened = file.opened;
    copy.result = file.result;
    copy.picture.width = file.picture.width;
    copy.picture.height = file.picture.height;
    copy.picture.opaque = file.picture.opaque;
    copy.picture.problem = file.picture.problem;
    if (file.result != PICTURE_DECODED) return copy;
    // Example: a picture of 100 by 50 pixels claims 20000 bytes.
    copy.picture.claim = picture_budget.Claim(int64_t(file.picture.pixels.size() * sizeof(uint32_t)));
    if (!copy.picture.claim) {
        copy.result = PICTURE_OVER_BUDGET;
        return copy;
    }
    copy.picture.pixels = file.picture.pixels;
    return copy;
}

HTEXTURE Engine_Base::Texture_Load_Bytes(const char* name, const unsigned char* bytes, size_t size)
{
    Decoded_Picture picture;
    // Bytes already in memory bypass the prefetch and the span's kept files and pictures.
    E_Picture_Result result = Decode_Picture(bytes, size, &picture, Claim_From(picture_budget));
    return Texture_From_Picture(name ? name : "(null)", result, std::move(picture));
}

HTEXTURE Engine_Base::Texture_From_Picture(const char* name, E_Picture_Result result, Decoded_Picture&& picture)
{
    if (result == PICTURE_OVER_BUDGET) {
        System_Log("Texture_Load: %s: %s", name, Over_Budget(picture_budget, picture.width, picture.height).c_str());
        return 0;
    }
    if (result != PICTURE_DECODED) {
        System_Log("Texture_Load: cannot decode %s (%s)", name, Picture_Failure(result, picture).c_str());
        return 0;
    }
    HTEXTURE handle = New_Handle();
    Texture_Data& texture = textures[handle];
    texture.width = picture.width;
    texture.height = picture.height;
    texture.pixels = std::move(picture.pixels);
    texture.opaque = picture.opaque;
    texture.name = name;
    texture.claim = std::move(picture.claim);
    ++counts.textures;
    Upload_Texture(handle, texture);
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
    // A width or height of 0 locks the whole texture from its top-left corner.
    if (width == 0 || height == 0) {
        left = 0;
        top = 0;
    } else if (left < 0 || top < 0 || width < 0 || height < 0 || width > locked.width - left ||
               height > locked.height - top) {
        return nullptr;
    }
    locked.locked = true;
    locked.locked_read_only = read_only;
    // The pointer is to the rectangle's top-left pixel, and rows stay the full texture width
    // apart.
    return locked.pixels.data() + size_t(top) * size_t(locked.width) + size_t(left);
}

void Engine_Base::Texture_Unlock(HTEXTURE texture)
{
    auto found = textures.find(texture);
    if (found == textures.end() || !found->second.locked) return;
    found->second.locked = false;
    // A read-only lock uploads nothing and keeps the opaque mark.
    if (found->second.locked_read_only) return;
    // Written pixels may now hold alpha, so the texture no longer counts as opaque for
    // Quad_Covers_Screen.
    found->second.opaque = false;
    Upload_Texture(texture, found->second);
}

Texture_Data* Engine_Base::Stored_Texture(HTEXTURE texture)
{
    auto found = textures.find(texture);
    return found == textures.end() ? nullptr : &found->second;
}

const Texture_Data* Engine_Base::Find_Texture(HTEXTURE texture) const
{
    auto found = textures.find(texture);
    return found == textures.end() ? nullptr : &found->second;
}
