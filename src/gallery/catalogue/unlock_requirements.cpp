/*
 * Compares the hooks' completion and the current upgrade levels with thresholds that grow with the
 * picture index, then writes the same four results as coloured rich text. Flags and text come from
 * one pass, so they agree.
 */
#include "gallery/catalogue/unlock_requirements.hpp"

#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/catalogue/upgrade_levels.hpp"
#include "text/localization/localization_controller.hpp"

namespace gallery {
namespace {

std::string Colored(bool met, const std::string& body) {
    return std::string("<color=") + (met ? kRequirementMet : kRequirementMissing) + ">" + body + "</color>";
}

std::string LevelRequirement(bool met, const char* key, std::int32_t level) {
    return Colored(met, LocalizationController::Translate(key) + " Lv." + std::to_string(level));
}

}  // namespace

UnlockRequirements RequirementsOf(std::int32_t picture) {
    const UpgradeLevels levels;
    // Picture 2 needs Tickets 6, Speed 6 and Capacity 8, besides picture 1 at 30 %.
    const std::int32_t tickets = 3 * picture, speed = 3 * picture, capacity = 4 * picture;
    UnlockRequirements result;
    // The order matters: the lines below pick their colour by index. With no levelPercent hook the
    // first reads 0 and stays unmet.
    result.met = {GalleryHooks::LevelPercent(picture - 1) >= kPreviousPicturePercent, levels.Tickets() >= tickets,
                  levels.Speed() >= speed, levels.Capacity() >= capacity};
    // The 30 in this text is written out, so it must change together with kPreviousPicturePercent.
    const std::string a = Colored(result.met[0], GalleryHooks::PictureName(picture - 1) + " 30%");
    const std::string b = LevelRequirement(result.met[1], "tickets", tickets);
    const std::string c = LevelRequirement(result.met[2], "speed", speed);
    const std::string d = LevelRequirement(result.met[3], "capacity", capacity);
    result.text = "<color=#223567>" + LocalizationController::Translate("need") + ": </color> " + a + ",<br>" + b +
                  ", " + c + ", " + d;
    return result;
}

}  // namespace gallery
