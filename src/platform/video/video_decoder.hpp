#pragma once
// Decodes the first video stream of a local file frame by frame into RGBA
// pixels of a chosen size (FFmpeg stays inside this file's source).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder {
public:
    // Null, with the reason in error, when the file holds no decodable video.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const;
    int height() const;
    // Decodes the next frame, scaled to width × height, into rgba (top row first).
    // Its presentation time in seconds from the start goes to seconds. False at the end or on a fault.
    bool Next(int width, int height, std::vector<std::uint8_t>& rgba, double& seconds);
    // Back to the first frame.
    bool Rewind();

private:
    struct Impl;
    explicit VideoDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
