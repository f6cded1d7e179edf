#pragma once
// Small images (text runs, sprites, a white block for plain colour) packed
// into a few large textures, so most of the UI draws from one texture in one
// call. Pages are filled shelf by shelf; when every page is full the atlas
// starts over between frames and what is still shown is packed again.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.hpp"
#include "platform/sdl/gl_objects.hpp"
#include "platform/sdl/rgba_image.hpp"

namespace engine::sdl {

struct AtlasSlot {
    GLuint texture = 0;
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    int width = 0;
    int height = 0;
};

class TextureAtlas {
public:
    explicit TextureAtlas(int pageSize = 2048, int maxPages = 4);

    const AtlasSlot* Find(const std::string& key) const;
    // Copies the image into a page; nothing (logged once per key) when it is larger than a page.
    std::optional<AtlasSlot> Insert(const std::string& key, const RgbaImage& image);
    // A plain white area: quads of one colour sample it.
    const AtlasSlot& White();
    // Between frames: forgets everything once the last page is full.
    void StartOverIfFull();

    // Rises every time the atlas starts over (slots found before are then stale).
    std::uint64_t generation() const { return generation_; }
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Page {
        GlTexture texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };

    bool Place(Page& page, int width, int height, int& x, int& y);
    Page& AddPage();
    void Clear();

    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<std::string, AtlasSlot> slots_;
    std::unordered_map<std::string, bool> tooLarge_;
    bool full_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::sdl
