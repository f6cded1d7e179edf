#pragma once
// Facts about the running application and the device: identity, the data
// folder, the system language, opening web addresses, network reachability.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    std::string identifier = "com.brushwork.idle";
    std::string productName = "Brushwork";
    std::string version = "0.1.0";

    // Where the store, logs and caches live.
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }
    void SetPersistentDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }
    // The XDG data folder of this game ($XDG_DATA_HOME/brushwork or ~/.local/share/brushwork).
    static std::filesystem::path DefaultDataPath();

    // The system language as a name ("English", "German", "ChineseSimplified" …), from the locale.
    std::string systemLanguage = LanguageFromLocale();
    static std::string LanguageFromLocale();
    static std::string LanguageFromLocaleName(const std::string& locale);

    // Opens http and https addresses only; anything else is refused and logged.
    bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // How a backend opens an address (the desktop starts the browser); tests record it.
    std::function<void(const std::string&)> urlOpener;

    NetworkReachability internetReachability() const;
    // Replaces the device probe (tests, and a setting to play offline).
    std::function<NetworkReachability()> reachabilityProbe;
    static NetworkReachability ProbeInterfaces();

private:
    std::filesystem::path dataPath_ = DefaultDataPath();
};

}  // namespace engine
