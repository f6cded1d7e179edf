#pragma once
// A web server on 127.0.0.1 for the kit's tests: it answers set routes by
// path (404 for the rest) and records every request as it arrived.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

struct ReceivedRequest {
    std::string path;                                // decoded
    std::string target;                              // path and query exactly as sent
    std::multimap<std::string, std::string> params;  // decoded by the server
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:port"
    std::string base() const;
    void Reply(const std::string& path, int status, std::string body, std::string contentType = "application/json");
    std::vector<ReceivedRequest> requests() const;
    // Requests whose path starts with prefix.
    std::vector<ReceivedRequest> RequestsTo(const std::string& prefix) const;

private:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType;
    };
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<ReceivedRequest> received_;
};

}  // namespace testing_support
