/*
 * Fetches a cross-promotion ad and plays its video in a sliding panel. Play starts Launch, which
 * waits for the location and ad requests in turn and hands a successful ad to Show; Show downloads
 * the video if needed, opens the panel and reports the impression. Hide slides the panel shut and
 * returns the status to Offline. The status and the current ad are static, so all players share
 * them, and the status decides whether Play may start.
 */
#include "kit/crosspromo/brindle_more.hpp"

#include <algorithm>
#include <filesystem>

#include "kit/crosspromo/cross_promo_client.hpp"
#include "kit/crosspromo/cross_promo_constants.hpp"
#include "kit/crosspromo/cross_promo_server.hpp"
#include "kit/crosspromo/task_wait.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/quality_settings.hpp"
#include "platform/tween/tweens.hpp"

namespace Brindlewerk::CrossPromo {
namespace {

using Core::CrossPromoServer;
using Core::UntilEnded;
using engine::Log;

// Holds the first player to awake; once that one is gone, the next to awake takes its place.
engine::Ref<BrindleMore>& FirstPlayer() {
    static engine::Ref<BrindleMore> first;
    return first;
}

// With no slash allowed and "." and ".." refused, an accepted name cannot lead out of the
// directory it is appended to.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > BrindleMore::kMaxVideoNameLength || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

}  // namespace

BrindleMore::Status BrindleMore::CrossPromoStatus = BrindleMore::Status::Offline;
std::optional<Core::CrossPromoClasses::AdPreset> BrindleMore::CurrentAd;

BrindleMore* BrindleMore::Instance() { return FirstPlayer().get(); }

void BrindleMore::Awake() {
    if (!FirstPlayer()) FirstPlayer() = engine::Ref<BrindleMore>(this);
    engine::QualitySettings::SetAntiAliasing(kAntiAliasingSamples);
}

void BrindleMore::OnEnable() {
    CrossPromoStatus = Status::Offline;
    if (engine::GameObject* panel = Panel()) panel->SetActive(false);
}

engine::GameObject* BrindleMore::Panel() const { return VideoPlayerWindow ? VideoPlayerWindow->gameObject() : nullptr; }

// An address ending in "/promo/clip_1.mp4" gives "clip_1.mp4" in the data directory. One ending in
// a slash has an empty name and gives nullopt.
std::optional<std::string> BrindleMore::LocalVideoPath(const std::string& videoAddress) {
    const std::size_t slash = videoAddress.rfind('/');
    const std::string name = slash == std::string::npos ? videoAddress : videoAddress.substr(slash + 1);
    if (!IsPlainFileName(name)) return std::nullopt;
    return engine::Engine::Current().application().persistentDataPath().string() + "/" + name;
}

// Walks the path piece by piece: "/videos/clip.mp4" passes, "/a/../clip.mp4" stops at "..", and
// "/clip.mp4?x=1" fails on its last piece. Middle pieces are tested only for "." and "..".
bool BrindleMore::IsPlainVideoPath(const std::string& videoUrl) {
    if (videoUrl.empty() || videoUrl.front() != '/') return false;
    std::size_t start = 1;
    for (;;) {
        const std::size_t end = videoUrl.find('/', start);
        const std::string piece = videoUrl.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) return IsPlainFileName(piece);
        if (piece == "." || piece == "..") return false;
        start = end + 1;
    }
}

void BrindleMore::Play() {
    // A call during loading or playing is ignored, so two launches do not overlap.
    if (CrossPromoStatus != Status::Offline) return;
    if (engine::GameObject* panel = Panel(); panel && panel->activeSelf()) Hide();
    if (engine::Engine::Current().application().internetReachability() == engine::NetworkReachability::NotReachable) {
        CrossPromoStatus = Status::Offline;
        return;
    }
    StartTask(Launch());
}

engine::TimedTask BrindleMore::Launch() {
    CrossPromoStatus = Status::Loading;
    co_await UntilEnded(StartTask(CrossPromoServer::UserDevice::GetGeoInformation()));
    co_await UntilEnded(StartTask(CrossPromoServer::Interaction::GetAd(*this)));
    // CurrentAd is read only after the ad request has ended, and may be empty or marked
    // unsuccessful.
    if (CurrentAd && CurrentAd->Success) {
        StartTask(Show());
    } else {
        Log::Info("Ad for this app not find!");
    }
}

engine::TimedTask BrindleMore::Show() {
    // Relies on Launch having checked that CurrentAd holds a value.
    const std::string address = Core::CrossPromoConstants::ServerAdress() + CurrentAd->Content.VideoURL;
    const auto localPath = LocalVideoPath(address);
    if (!localPath || !IsPlainVideoPath(CurrentAd->Content.VideoURL)) {
        Log::Error("Cross-promotion: the video address \"" + address +
                   "\" does not end in a plain file name; the ad is not shown");
        co_return;
    }
    std::error_code ec;
    // A video already on disk is reused without a download. The error_code overload reports
    // trouble as false instead of throwing.
    if (!std::filesystem::exists(*localPath, ec)) {
        co_await UntilEnded(StartTask(Core::CrossPromoClient::DownloadVideo(address, *localPath)));
    }
    // The file is looked for again because the download may have failed.
    if (!std::filesystem::exists(*localPath, ec)) co_return;
    // Hide or OnEnable may have set Offline during the download; opening the panel now would undo
    // that.
    if (CrossPromoStatus == Status::Offline) co_return;

    if (GameTitle) GameTitle->SetText(CurrentAd->Content.GameTitle);
    if (ButtonTitle) ButtonTitle->SetText(CurrentAd->Content.ButtonTitle);
    if (CrossPromoPlayer && CrossPromoPlayer->targetTexture) CrossPromoPlayer->targetTexture->Release();

    if (engine::GameObject* panel = Panel()) {
        panel->SetActive(true);
        const float width = VideoPlayerWindow->sizeDelta().x;
        // The height starts at 0 and grows to kOpenHeight while the width is kept, so the panel
        // unrolls.
        VideoPlayerWindow->SetSizeDelta({width, 0});
        engine::tween::SizeDelta(*VideoPlayerWindow, {width, kOpenHeight}, kSlideSeconds);
    }
    if (CrossPromoPlayer) {
        CrossPromoPlayer->url = *localPath;
        CrossPromoPlayer->Play();
    }
    CrossPromoStatus = Status::Playing;
    StartTask(CrossPromoServer::Analytics::SendImpression());
    if (CrossPromoPlayer) CrossPromoPlayer->gameObject()->SetActive(true);
}

void BrindleMore::Hide() {
    if (!VideoPlayerWindow) {
        // Without a window there is no slide whose end could reset the status, so it is done here.
        CrossPromoStatus = Status::Offline;
        return;
    }
    // The player may be destroyed during the slide, so the completion handler holds a Ref and
    // tests it.
    engine::Ref<BrindleMore> self(this);
    const float width = VideoPlayerWindow->sizeDelta().x;
    engine::tween::SizeDelta(*VideoPlayerWindow, {width, 0}, kSlideSeconds).OnComplete([self] {
        if (!self) return;
        if (self->CrossPromoPlayer) self->CrossPromoPlayer->Stop();
        if (engine::GameObject* panel = self->Panel()) panel->SetActive(false);
        // Set only when the slide has ended, so a Play during the closing of a playing ad is still
        // refused.
        CrossPromoStatus = Status::Offline;
    });
}

void BrindleMore::Click() {
    StartTask(CrossPromoServer::Analytics::SendClick());
    const std::string target = CurrentAd ? CurrentAd->TargetAppURL().value_or("") : "";
    engine::Engine::Current().application().OpenURL(target);
}

// Gives a clone its own video player, window and labels, so it does not drive those of its source.
void BrindleMore::RemapReferences(const engine::CloneContext& context) {
    context.Remap(CrossPromoPlayer);
    context.Remap(VideoPlayerWindow);
    context.Remap(GameTitle);
    context.Remap(ButtonTitle);
}

}  // namespace Brindlewerk::CrossPromo
