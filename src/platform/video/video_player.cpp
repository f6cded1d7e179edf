#include "platform/video/video_player.hpp"

#include "platform/draw_revision.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/video/video_decoder.hpp"

namespace engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other), url(other.url), targetTexture(other.targetTexture), isLooping(other.isLooping) {}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    Stop();
    if (!targetTexture) {
        Log::Warning("Video player \"" + gameObject()->name() + "\" has no target texture; nothing to play into");
        return;
    }
    std::string error;
    decoder_ = VideoDecoder::Open(url, error);
    if (!decoder_) {
        Log::Error("Video: " + error);
        return;
    }
    playing_ = true;
    ShowDueFrames();  // the first frame at once
}

void VideoPlayer::Stop() {
    decoder_.reset();
    playing_ = false;
    pending_ = false;
    time_ = 0;
    framesShown_ = 0;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    ShowDueFrames();
}

bool VideoPlayer::ShowDueFrames() {
    const int width = targetTexture->width();
    const int height = targetTexture->height();
    bool shown = false;
    bool rewound = false;  // at most one new round per frame, so a file of no length cannot spin
    for (;;) {
        if (!pending_) {
            if (!decoder_->Next(width, height, pixels_, pendingTime_)) {
                if (!isLooping || framesShown_ == 0 || rewound || !decoder_->Rewind()) {
                    playing_ = false;
                    return shown;
                }
                rewound = true;
                time_ = 0;
                continue;
            }
            pending_ = true;
        }
        // Always the first frame; later ones when their time has come.
        if (framesShown_ > 0 && pendingTime_ > time_) return shown;
        targetTexture->WritePixels(pixels_);
        DrawRevision::Bump();  // the screen shows a new frame
        pending_ = false;
        ++framesShown_;
        shown = true;
    }
}

}  // namespace engine
