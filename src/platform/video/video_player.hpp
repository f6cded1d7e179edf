#pragma once
// Plays a local video file into a render texture in real time, frame by
// frame as the frame loop runs; the texture keeps its size and each frame is
// scaled into it. A file that cannot be played is logged and nothing plays.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/scene3d/render_texture.hpp"

namespace engine {

class VideoDecoder;

class VideoPlayer : public Behaviour<VideoPlayer> {
public:
    VideoPlayer();
    // A copy takes the settings, not the playback.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    std::string url;  // the file to play
    RenderTexturePtr targetTexture;
    bool isLooping = true;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds played of the current round.
    double time() const { return time_; }
    // Frames written into the texture since Play.
    long framesShown() const { return framesShown_; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool ShowDueFrames();

    std::unique_ptr<VideoDecoder> decoder_;
    std::vector<std::uint8_t> pixels_;
    bool playing_ = false;
    bool pending_ = false;  // pixels_ hold a decoded frame not yet due
    double pendingTime_ = 0;
    double time_ = 0;
    long framesShown_ = 0;
};

}  // namespace engine
