/*
 * Sends each message to stderr unless quiet, to the log file if one is open, and to the listeners.
 * The level helpers all go through Write, and the shared state lives in one static object behind
 * State().
 */
#include "platform/log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::unique_ptr<std::ofstream> file;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool quiet = false;
};

// Built on the first call, so logging also works during the static initialisation of other files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (!state.quiet) {
        std::cerr << "[" << LogLevelName(level) << "] " << message << '\n';
    }
    if (state.file) {
        *state.file << "[" << LogLevelName(level) << "] " << message << '\n';
        // Flushed after each message so that the last lines survive a crash of the process.
        state.file->flush();
    }
    // Copy so a listener may remove itself while being called.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) listener(level, message);
}

void Log::OpenFile(const std::filesystem::path& file) {
    auto stream = std::make_unique<std::ofstream>(file, std::ios::app);
    if (!*stream) {
        // The previous file is closed before the warning, which therefore reaches only stderr and
        // the listeners.
        State().file.reset();
        Warning("Log: cannot write the log file " + file.string());
        return;
    }
    State().file = std::move(stream);
}

void Log::CloseFile() { State().file.reset(); }

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

int Log::AddListener(Listener listener) {
    auto& state = State();
    // Ids count up from 1 and aren't reused, so an old id can't remove a newer listener.
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

}  // namespace engine
