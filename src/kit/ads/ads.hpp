#pragma once
// The one door to advertising: a static facade over the installed mediation
// adapter. Until an adapter is installed every request does nothing and no ad
// counts as loaded; without network no ad counts as loaded either.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Brindle::Ads {

class Ads {
public:
    enum class AdType : std::int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
    using Callback = std::function<void()>;

    class IAdsMediation {
    public:
        // So adapters can name them as their own.
        using AdType = Ads::AdType;
        using Callback = Ads::Callback;

        virtual ~IAdsMediation() = default;
        virtual void Show(AdType adType) = 0;
        virtual void Show(AdType adType, Callback onCompleted) = 0;
        virtual void Show(AdType adType, Callback onCompleted, Callback onCanceled) = 0;
        virtual void HideBanner() = 0;
        virtual void ShowDebug() = 0;
        virtual bool Loaded(AdType adType) = 0;
    };

    // Installs the adapter, replacing any earlier one.
    static void Init(std::unique_ptr<IAdsMediation> mediation);
    static void Show(AdType adType);
    static void Show(AdType adType, Callback onCompleted);
    static void Show(AdType adType, Callback onCompleted, Callback onClosed);
    static void HideBanner();
    static void ShowDebug();
    static bool Loaded(AdType adType);
    // Forgets the adapter: a new engine run starts with none.
    static void Reset();

    // The value's enumeration name, or its number when it has none.
    static std::string AdTypeName(AdType adType);

private:
    static std::unique_ptr<IAdsMediation> _mediation;
};

}  // namespace Brindle::Ads
