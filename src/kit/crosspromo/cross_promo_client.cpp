/*
 * Fetches a video into memory and then stores it under its final name by writing a neighbouring
 * file and renaming it. DownloadVideo sleeps until the request ends, and a failed request and a
 * failed write leave through the same lines, which log one error text and set the player Offline.
 */
#include "kit/crosspromo/cross_promo_client.hpp"

#include <filesystem>
#include <fstream>

#include "kit/crosspromo/brindle_more.hpp"
#include "platform/http/http_request.hpp"
#include "platform/log.hpp"

namespace Brindlewerk::CrossPromo::Core {
namespace {

// Through a temporary file, so an interrupted write never passes for a cached video.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    // A failure here is not tested, because opening the file in the missing folder then fails and
    // is reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, since Windows refuses to rename a
        // file that is still open.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + partial.string();
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot store " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace

engine::TimedTask CrossPromoClient::DownloadVideo(std::string URL, std::string FileName) {
    const auto request = engine::http::Request::Get(URL, {kMaxVideoBytes, kDownloadSeconds});
    co_await engine::http::WaitFor(request);
    std::string error = request->error();
    // WriteWhole runs only after a successful request, and replaces the error text with its own
    // reason if it fails.
    if (request->result() == engine::http::Result::Success && WriteWhole(FileName, request->text(), error)) co_return;
    engine::Log::Error(error);
    BrindleMore::CrossPromoStatus = CrossPromoEnums::CrossPromoStatus::Offline;
}

}  // namespace Brindlewerk::CrossPromo::Core
