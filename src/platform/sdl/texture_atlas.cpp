/*
 * Packs images into square textures and remembers by key where each one lies. Insert tries the
 * newest page, adds another when that has no room, uploads the pixels and stores the slot. Going
 * past the page limit only raises a flag; StartOverIfFull acts on it, and must run when no slot is
 * still needed for drawing. Clearing raises the generation, which tells holders of copied slots
 * that their textures are gone.
 */
#include "platform/sdl/texture_atlas.hpp"

#include "platform/log.hpp"

namespace engine::sdl {
namespace {
// Transparent gap around every image, so filtering never mixes neighbours.
constexpr int kPadding = 1;
const std::string kWhiteKey = "\x01white";
constexpr int kWhiteSide = 4;
// A new page starts transparent (the gaps between images are sampled at their edges).
// Clearing through a framebuffer spares a page-sized upload.
void ClearToTransparent(GLuint texture) {
    // Images can be inserted while a frame is being drawn, so the current target is saved here and
    // bound again at the end.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    GlFramebuffer framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The scissor test and colour mask also limit glClear, and would leave parts of the page
    // undefined.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace

TextureAtlas::TextureAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages < 1 ? 1 : maxPages) {}

const AtlasSlot* TextureAtlas::Find(const std::string& key) const {
    auto it = slots_.find(key);
    return it == slots_.end() ? nullptr : &it->second;
}

TextureAtlas::Page& TextureAtlas::AddPage() {
    Page page;
    page.texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, page.texture.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ClearToTransparent(page.texture.id());
    pages_.push_back(std::move(page));
    return pages_.back();
}

// Finds room for a padded image, first on an existing shelf and then on a new one above the last.
// A shelf 20 high takes heights 15 to 20; an image 14 high opens its own shelf. False means the
// page is unchanged.
bool TextureAtlas::Place(Page& page, int width, int height, int& x, int& y) {
    for (Shelf& shelf : page.shelves) {
        // A shelf takes images up to its height, and not much lower ones, to waste little.
        if (height <= shelf.height && height * 4 >= shelf.height * 3 && shelf.usedWidth + width <= pageSize_) {
            x = shelf.usedWidth;
            y = shelf.y;
            shelf.usedWidth += width;
            return true;
        }
    }
    if (page.usedHeight + height > pageSize_ || width > pageSize_) return false;
    page.shelves.push_back({page.usedHeight, height, width});
    x = 0;
    y = page.usedHeight;
    page.usedHeight += height;
    return true;
}

std::optional<AtlasSlot> TextureAtlas::Insert(const std::string& key, const RgbaImage& image) {
    // A known key keeps its first image; the new pixels are ignored.
    if (const AtlasSlot* known = Find(key)) return *known;
    const int width = image.width + 2 * kPadding;
    const int height = image.height + 2 * kPadding;
    if (image.empty() || width > pageSize_ || height > pageSize_) {
        // The lookup creates a false entry for a new key, so only the first attempt logs. Clear
        // keeps these entries, and the warning isn't repeated after a restart.
        if (!tooLarge_[key]) Log::Warning("Renderer: an image of " + std::to_string(image.width) + "x" +
                                          std::to_string(image.height) + " pixels does not fit the texture atlas");
        tooLarge_[key] = true;
        return std::nullopt;
    }
    int x = 0, y = 0;
    // Only the newest page is tried; space left on earlier pages stays unused until the atlas
    // starts over.
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !Place(*page, width, height, x, y)) {
        // Within a frame the atlas grows past its limit rather than lose images in use.
        if (static_cast<int>(pages_.size()) >= maxPages_) full_ = true;
        page = &AddPage();
        // Cannot fail, as the size was checked against an empty page above.
        Place(*page, width, height, x, y);
    }
    glBindTexture(GL_TEXTURE_2D, page->texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + kPadding, y + kPadding, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    const float side = static_cast<float>(pageSize_);
    AtlasSlot slot;
    slot.texture = page->texture.id();
    // The slot excludes the padding: a 10 pixel wide image at x = 0 of a 2048 page spans 1/2048 to
    // 11/2048.
    slot.uvMin = Vec2(static_cast<float>(x + kPadding), static_cast<float>(y + kPadding)) / side;
    slot.uvMax = Vec2(static_cast<float>(x + kPadding + image.width), static_cast<float>(y + kPadding + image.height)) / side;
    slot.width = image.width;
    slot.height = image.height;
    slots_.emplace(key, slot);
    return slot;
}

// The reference points into the slot map, where later inserts don't move it, but Clear ends its
// life.
const AtlasSlot& TextureAtlas::White() {
    if (const AtlasSlot* white = Find(kWhiteKey)) return *white;
    RgbaImage block(kWhiteSide, kWhiteSide);
    std::fill(block.pixels.begin(), block.pixels.end(), std::uint8_t{255});
    AtlasSlot slot = *Insert(kWhiteKey, block);
    // Sample the middle only, away from the transparent border.
    const Vec2 middle = (slot.uvMin + slot.uvMax) * 0.5f;
    // Both corners become one point, so a quad of any size reads the same white spot. For a block
    // placed at 0 that is texel position 3, whose filtered neighbours are all white.
    slot.uvMin = slot.uvMax = middle;
    // Insert has already stored the slot with the full block's corners, so it is overwritten for
    // later calls to Find.
    slots_[kWhiteKey] = slot;
    return slots_[kWhiteKey];
}

void TextureAtlas::StartOverIfFull() {
    if (full_) Clear();
}

void TextureAtlas::Clear() {
    pages_.clear();
    // Slots name textures by id, so they have to go together with the pages.
    slots_.clear();
    full_ = false;
    ++generation_;
}

}  // namespace engine::sdl
