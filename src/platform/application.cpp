/*
 * Answers questions about the environment the process runs in, from environment variables and the
 * network interface list. Language detection goes through two steps: the first locale variable
 * that is set picks a locale name, and that name is matched to a language. Opening an address
 * first passes the scheme and character check, then goes to the injected urlOpener. Reachability
 * likewise prefers an injected probe and walks the interfaces without one.
 */
#include "platform/application.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/log.hpp"

namespace engine {

std::filesystem::path Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset, otherwise the result would be a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brushwork";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brushwork";
    return std::filesystem::temp_directory_path() / "brushwork";
}

std::string Application::LanguageFromLocale() {
    // The order follows POSIX precedence. The first non-empty value decides alone: with LC_ALL=C
    // the result is English even if LANG names another language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageFromLocaleName(value);
    }
    return "English";
}

std::string Application::LanguageFromLocaleName(const std::string& locale) {
    std::string lower = locale;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto starts = [&](const char* prefix) { return lower.rfind(prefix, 0) == 0; };
    static const std::pair<const char*, const char*> table[] = {
        {"ru", "Russian"},  {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"es", "Spanish"},
        {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"de", "German"},
        {"fr", "French"},   {"it", "Italian"},   {"en", "English"},
    };
    // Chinese is split by region or script rather than by language code: "zh_HK.UTF-8" contains
    // "hk" and gives ChineseTraditional, while a plain "zh" gives ChineseSimplified.
    if (starts("zh")) {
        const bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                                 lower.find("hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [prefix, name] : table) {
        // The third character must not be a letter, so "de_DE" matches "de" but the three-letter
        // code "kok" is not taken for Korean.
        if (starts(prefix) && (lower.size() == 2 || !std::isalpha(static_cast<unsigned char>(lower[2])))) return name;
    }
    return "English";
}

bool Application::IsOpenableUrl(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    // No whitespace or control characters: the address goes to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the address \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    Log::Info("Opening " + url);
    // True means the address was accepted; it is also returned when no urlOpener is set.
    if (urlOpener) urlOpener(url);
    return true;
}

NetworkReachability Application::internetReachability() const {
    return reachabilityProbe ? reachabilityProbe() : ProbeInterfaces();
}

NetworkReachability Application::ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // ifa_addr can be null for an interface without an address, so it is tested before the
        // family is read.
        if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = it->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    // The interface type is not examined, so this probe never answers
    // ReachableViaCarrierDataNetwork.
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
