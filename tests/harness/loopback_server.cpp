/*
 * Runs an httplib server on a thread of its own, between a constructor that returns only once the
 * server accepts requests and a destructor that stops and joins it. One catch-all handler records
 * each GET request and answers it from the route table. The test's thread fills that table and
 * reads the records, so both are guarded by mutex_.
 */
#include "harness/loopback_server.hpp"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        // Recorded before the route lookup, so requests answered with 404 appear in the list too.
        received_.push_back({request.path, request.target, {request.params.begin(), request.params.end()}});
        const auto route = routes_.find(request.path);
        if (route == routes_.end()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = route->second.status;
        response.set_content(route->second.body, route->second.contentType.c_str());
    });
    // Binding happens here, before the thread starts, so the port is known to base() and a failure
    // can be thrown to the caller.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port for the test server");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost and leave the thread listening.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // The stop has to come first: it ends listen_after_bind, which join waits for.
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::Reply(const std::string& path, int status, std::string body, std::string contentType) {
    std::lock_guard lock(mutex_);
    // A second reply for the same path replaces the first.
    routes_[path] = {status, std::move(body), std::move(contentType)};
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<ReceivedRequest> LoopbackServer::RequestsTo(const std::string& prefix) const {
    std::vector<ReceivedRequest> matching;
    // requests() returns a copy made under the lock, so its elements can be moved out without
    // touching received_.
    for (auto& request : requests()) {
        if (request.path.rfind(prefix, 0) == 0) matching.push_back(std::move(request));
    }
    return matching;
}

}  // namespace testing_support
