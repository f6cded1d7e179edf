/*
 * Opens a media file with FFmpeg, decodes its best video stream and converts each decoded frame to
 * RGBA at the size the caller asks for. Open fills an Impl step by step and wraps it in a
 * VideoDecoder only once the demuxer, codec, frame and packet all exist, so the other methods use
 * them without null checks. Next pulls one frame through Impl::Decode, scales it and works out its
 * time. Rewind seeks back and clears the end-of-stream state so that Next can run again.
 */
#include "platform/video/video_decoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns the FFmpeg objects. Each pointer starts null and the free functions accept null, so Open
// can return early and drop a half-filled Impl.
struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    // Seconds per timestamp unit of the chosen stream, for example 1/90000.
    double timeBase = 0;
    // Set once the demuxer has run out; from then on Decode only collects the frames the codec
    // still holds.
    bool draining = false;

    ~Impl() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // The next decoded frame into `frame`; false at the end of the stream or on a fault.
    bool Decode() {
        for (;;) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) return true;
            // EAGAIN means the codec needs more input. Other codes, end of stream included, finish
            // the call.
            if (received != AVERROR(EAGAIN)) return false;
            if (draining) return false;
            const int read = av_read_frame(format, packet);
            // A read error is handled like the end of the file: the null packet tells the codec to
            // give out the frames it still buffers.
            if (read < 0) {
                draining = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            // The same packet serves the next read, so its data is released here for skipped
            // streams, such as audio, as well.
            av_packet_unref(packet);
        }
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string& error) {
    auto impl = std::make_unique<Impl>();
    if (const int code = avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr); code < 0) {
        error = "cannot open " + path + ": " + ErrorText(code);
        return nullptr;
    }
    if (const int code = avformat_find_stream_info(impl->format, nullptr); code < 0) {
        error = "cannot read " + path + ": " + ErrorText(code);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || !decoder) {
        error = path + " holds no video that can be decoded";
        return nullptr;
    }
    const AVStream* stream = impl->format->streams[impl->stream];
    impl->timeBase = av_q2d(stream->time_base);
    impl->codec = avcodec_alloc_context3(decoder);
    if (!impl->codec || avcodec_parameters_to_context(impl->codec, stream->codecpar) < 0 ||
        avcodec_open2(impl->codec, decoder, nullptr) < 0 || impl->codec->width <= 0 || impl->codec->height <= 0) {
        error = "cannot decode the video of " + path;
        return nullptr;
    }
    impl->frame = av_frame_alloc();
    impl->packet = av_packet_alloc();
    if (!impl->frame || !impl->packet) {
        error = "out of memory while opening " + path;
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::width() const { return impl_->codec->width; }
int VideoDecoder::height() const { return impl_->codec->height; }

bool VideoDecoder::Next(int width, int height, std::vector<std::uint8_t>& rgba, double& seconds) {
    Impl& d = *impl_;
    if (width <= 0 || height <= 0 || !d.Decode()) return false;
    // Keeps the scaler while sizes and pixel format stay the same, and replaces it when the stream
    // or the caller changes them.
    d.scaler =
        sws_getCachedContext(d.scaler, d.frame->width, d.frame->height, static_cast<AVPixelFormat>(d.frame->format),
                             width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scaler) return false;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    // Packed RGBA uses one plane without row padding: a width of 640 gives a stride of 2560 bytes.
    int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
    const std::int64_t pts =
        d.frame->best_effort_timestamp != AV_NOPTS_VALUE ? d.frame->best_effort_timestamp : d.frame->pts;
    const std::int64_t start = d.format->streams[d.stream]->start_time;
    // Time counts from the stream's own start: with a time base of 1/1000, a pts of 1500 and a
    // start of 500 give 1 second. A frame without a timestamp gets 0.
    seconds = pts == AV_NOPTS_VALUE ? 0 : static_cast<double>(pts - (start == AV_NOPTS_VALUE ? 0 : start)) * d.timeBase;
    av_frame_unref(d.frame);
    return true;
}

bool VideoDecoder::Rewind() {
    Impl& d = *impl_;
    if (av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // After draining, the codec takes no new packets until it is flushed; flushing also drops
    // frames left from before the seek.
    avcodec_flush_buffers(d.codec);
    d.draining = false;
    return true;
}

}  // namespace engine
