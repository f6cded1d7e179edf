/*
 * Runs HTTP requests against a loopback server and checks how each outcome is reported: success,
 * an HTTP status error, or a network error. The network error also covers refused schemes and
 * replies that are too large. Requests make progress only while the world runs, so most tests pass
 * them through Finish before reading a result.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/services/kit_world.hpp"
#include "platform/http/http_request.hpp"
#include "platform/http/http_system.hpp"

using namespace engine::http;
using testing_support::KitWorld;

namespace {

// Runs the world until the request says it is done, whether it succeeded or failed. The lambda may
// hold a reference because it is used only before this function returns.
RequestPtr Finish(KitWorld& w, RequestPtr request) {
    w.RunUntil([&request] { return request->isDone(); });
    return request;
}

TEST(HttpRequest, ResultsTellSuccessStatusAndConnectionFailures) {
    KitWorld w;
    w.server.Reply("/ok", 200, "hello");
    w.server.Reply("/gone", 410, "gone for good");
    const auto ok = Finish(w, Request::Get(w.server.base() + "/ok"));
    EXPECT_EQ(ok->result(), Result::Success);
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hello");
    EXPECT_TRUE(ok->error().empty());

    const auto gone = Finish(w, Request::Get(w.server.base() + "/gone"));
    EXPECT_TRUE(gone->isHttpError());
    EXPECT_EQ(gone->responseCode(), 410);
    // A status error still delivers the body the server sent.
    EXPECT_EQ(gone->text(), "gone for good");
    EXPECT_EQ(gone->error(), "HTTP error 410");

    // The inner scope ends the second server after its address is taken, which leaves an address
    // where no server of this test listens.
    std::string closed;
    {
        testing_support::LoopbackServer other;
        closed = other.base();
    }
    EXPECT_TRUE(Finish(w, Request::Get(closed + "/ok"))->isNetworkError());
}

TEST(HttpRequest, OnlyHttpAddressesAreFetched) {
    KitWorld w;
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not an address"}) {
        const auto request = Finish(w, Request::Get(address));
        EXPECT_TRUE(request->isNetworkError()) << address;
        EXPECT_TRUE(request->text().empty()) << address;
    }
}

TEST(HttpRequest, RepliesBeyondTheSizeLimitFail) {
    KitWorld w;
    w.server.Reply("/big", 200, std::string(64 * 1024, 'x'), "application/octet-stream");
    // The first option is the size limit in bytes. The body has 65536 bytes, so 1024 is too small,
    // while a limit of exactly 65536 lets it through: the limit itself is allowed.
    const auto big = Finish(w, Request::Get(w.server.base() + "/big", {1024, 10}));
    EXPECT_TRUE(big->isNetworkError());
    EXPECT_EQ(big->error(), "The reply is larger than 1024 bytes");
    const auto fits = Finish(w, Request::Get(w.server.base() + "/big", {64 * 1024, 10}));
    EXPECT_EQ(fits->result(), Result::Success);
    EXPECT_EQ(fits->text().size(), 64u * 1024);
}

TEST(HttpRequest, DroppingTheLastHandleEndsTheTransfer) {
    KitWorld w;
    w.server.Reply("/ok", 200, "hello");
    auto request = Request::Get(w.server.base() + "/ok");
    auto* http = w.world.engine().GetSystem<HttpSystem>();
    ASSERT_TRUE(http);
    EXPECT_EQ(http->activeCount(), 1u);
    // This is the only handle, so releasing it gives the transfer up. The count is read after a
    // frame, which gives the system its chance to drop it.
    request.reset();
    w.world.RunFrames(1);
    EXPECT_EQ(http->activeCount(), 0u);
}

}  // namespace
