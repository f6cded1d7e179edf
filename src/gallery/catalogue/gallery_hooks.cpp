/*
 * Holds static callbacks and wraps each in a method that tests it before calling, so gallery code
 * can call the wrappers before the hooks are set or after Reset.
 */
#include "gallery/catalogue/gallery_hooks.hpp"

#include "gallery/catalogue/picture_titles.hpp"

namespace gallery {

std::function<float(std::int32_t)> GalleryHooks::levelPercent;
std::function<std::string(std::int32_t)> GalleryHooks::pictureName;
std::function<void()> GalleryHooks::choiseGun;
std::function<void(bool)> GalleryHooks::openChoiseGunPanel;
std::function<void(engine::Vec3, std::int32_t)> GalleryHooks::createGalleryCoin;

float GalleryHooks::LevelPercent(std::int32_t level) { return levelPercent ? levelPercent(level) : 0; }

std::string GalleryHooks::PictureName(std::int32_t level) {
    // A set hook's answer is used as it is, even if empty; the fallback title is empty for an
    // index without a picture.
    return pictureName ? pictureName(level) : PictureTitle(level);
}

void GalleryHooks::ChoiseGun() {
    if (choiseGun) choiseGun();
}

void GalleryHooks::OpenChoiseGunPanel(bool open) {
    if (openChoiseGunPanel) openChoiseGunPanel(open);
}

void GalleryHooks::CreateGalleryCoin(engine::Vec3 screenPoint, std::int32_t count) {
    if (createGalleryCoin) createGalleryCoin(screenPoint, count);
}

// Also releases whatever the callbacks had captured.
void GalleryHooks::Reset() {
    levelPercent = nullptr;
    pictureName = nullptr;
    choiseGun = nullptr;
    openChoiseGunPanel = nullptr;
    createGalleryCoin = nullptr;
}

}  // namespace gallery
