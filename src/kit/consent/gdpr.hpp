#pragma once
// The kit's data-protection window: the player allows or refuses
// personalised ads and analytics (kept in the store), and can ask the maker,
// through the maker's web API, to delete or to show and correct their data.
// A small banner shows once both are refused. One object for the whole run:
// a second GDPR destroys itself.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/timed_task.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rich_label.hpp"
#include "platform/ui/toggle.hpp"

namespace Brindlewerk::GDPR {

class GDPR : public engine::Behaviour<GDPR> {
public:
    enum class TabType : std::int32_t { Settings = 0, DeleteData = 1, AccessModifyData = 2, DeleteDataSure = 3 };

    static constexpr const char* kAdsAllowedKey = "GPDR_AdsAllowed";
    static constexpr const char* kAnalyticsAllowedKey = "GPDR_AnalyticsAllowed";
    static constexpr const char* kFirstLaunchKey = "GPDR_FirstLaunch";
    static constexpr double kBannerCloseSeconds = 0.5;

    engine::Ref<engine::GameObject> SettingsTab, DeleteDataTab, AccessModifyTab, DeleteDataSureTab;
    engine::Ref<engine::Animator> myAnimator;  // taken from this object at start: "Open", "Close"
    engine::Ref<engine::Toggle> AdsToggle, AnalyticsToggle;
    engine::Ref<engine::InputField> DeleteIDFAInput, DeleteNameInput, DeleteEmailInput;
    engine::Ref<engine::RichLabel> DeleteResetLink;
    engine::Ref<engine::InputField> ModifyIDFAInput, ModifyNameInput, ModifyMessageInput;
    engine::Ref<engine::Animator> BannerObject;  // "Close"

    static std::function<void()> OnWindowClosed;
    static std::string IDFA;
    // What ShowWindow () closes with: the ads controller's settings refresh, once it is there.
    static std::function<void()> AdsSettingsCallback;
    static GDPR* Instance();

    // Straight from and to the store; only a stored 1 reads as true.
    static bool AdsAllowed();
    static void SetAdsAllowed(bool allowed);
    static bool AnalyticsAllowed();
    static void SetAnalyticsAllowed(bool allowed);
    static bool FirstLaunch();
    static void SetFirstLaunch(bool first);

    // The 27 country codes for which the consent question applies (case matters).
    static bool IsEuropeanCountry(const std::string& Code);

    void ShowWindow();
    void ShowWindow(std::function<void()> CloseCallback);
    void ChangeTab(TabType Type);
    void ShowDeleteWindow() { ChangeTab(TabType::DeleteData); }
    void ShowModifyWindow() { ChangeTab(TabType::AccessModifyData); }
    void BackToSettings() { ChangeTab(TabType::Settings); }
    void SaveChoices(bool Force);
    void UpdateAllowedStatus();
    void HideWindow();
    void ShowBanner();
    void HideBanner();
    void SendDeleteRequest();
    void SendModifyRequest();
    void SendMail(const std::string& Message);

    // The texts sent to the maker, in the markup the e-mail uses.
    std::string DeleteRequestText() const;
    std::string ModifyRequestText() const;
    // The web API address for one message: base "?" and the query with both values encoded.
    static std::string MailRequestAddress(const std::string& productName, const std::string& message);
    // Web addresses from the settings file.
    static std::string WebApiAddress();
    static std::string AdvertisingIdHelpAddress();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    void TakeAnimator();
    engine::TimedTask CloseBanner();
    engine::TimedTask Mail(std::string message);
    bool duplicate_ = false;
    int windowStackId_ = 0;  // on the window stack while shown, so Escape closes it
};

}  // namespace Brindlewerk::GDPR
