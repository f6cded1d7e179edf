/*
 * Runs the consent window from opening to saved choice. ShowWindow fills the toggles from the
 * store and puts the window on the window stack; SaveChoices writes the toggles back, or asks for
 * confirmation when both are off, and HideWindow takes the window off the stack and runs the close
 * callback. Data requests are composed from the input fields and sent by a task that runs on after
 * the window closes. The close callback and the advertising identifier are static, so they do not
 * belong to one window object.
 */
#include "kit/consent/gdpr.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/advertising_id.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/engine.hpp"
#include "platform/http/http_request.hpp"
#include "platform/http/url_encoding.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/window_stack.hpp"

namespace Brindlewerk::GDPR {
namespace {

using engine::PrefsStore;

engine::Ref<GDPR>& Current() {
    static engine::Ref<GDPR> current;
    return current;
}

// A key not yet stored reads as 1, so before the player has chosen anything both permissions and
// the first-launch flag are true.
bool ReadFlag(const char* key) { return PrefsStore::GetInt(key, 1) == 1; }
void WriteFlag(const char* key, bool value) { PrefsStore::SetInt(key, value ? 1 : 0); }

std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

void Show(const engine::Ref<engine::GameObject>& tab, bool shown) {
    if (tab) tab->SetActive(shown);
}

void SetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) field->SetText(text);
}

}  // namespace

std::function<void()> GDPR::OnWindowClosed;
std::string GDPR::IDFA;
std::function<void()> GDPR::AdsSettingsCallback;

GDPR* GDPR::Instance() { return Current().get(); }

bool GDPR::AdsAllowed() { return ReadFlag(kAdsAllowedKey); }
void GDPR::SetAdsAllowed(bool allowed) { WriteFlag(kAdsAllowedKey, allowed); }
bool GDPR::AnalyticsAllowed() { return ReadFlag(kAnalyticsAllowedKey); }
void GDPR::SetAnalyticsAllowed(bool allowed) { WriteFlag(kAnalyticsAllowedKey, allowed); }
bool GDPR::FirstLaunch() { return ReadFlag(kFirstLaunchKey); }
void GDPR::SetFirstLaunch(bool first) { WriteFlag(kFirstLaunchKey, first); }

bool GDPR::IsEuropeanCountry(const std::string& Code) {
    static constexpr std::array<std::string_view, 27> kCodes{"AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                             "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT",
                                                             "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    return std::find(kCodes.begin(), kCodes.end(), Code) != kCodes.end();
}

std::string GDPR::WebApiAddress() { return desktop_ads::DeploymentSettings::Text("/services/consentMailUrl"); }
std::string GDPR::AdvertisingIdHelpAddress() {
    return desktop_ads::DeploymentSettings::Text("/services/advertisingIdHelpUrl");
}

void GDPR::Awake() {
    if (Current()) {
        // Marks this object so that Start leaves it alone if it still runs before the destruction
        // takes effect.
        duplicate_ = true;
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    Current() = engine::Ref<GDPR>(this);
    // The lambda captures no object, so the answer may arrive after this window is gone. IDFA
    // stays empty until then.
    engine::AdvertisingId::Request([](const std::string& identifier, bool, const std::string&) { IDFA = identifier; });
}

void GDPR::Start() {
    if (!duplicate_) TakeAnimator();
}

// Can be called repeatedly: the component is looked up only while the reference is empty.
void GDPR::TakeAnimator() {
    if (!myAnimator) myAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void GDPR::OnDestroy() {
    // A duplicate that destroys itself must not clear the reference to the first window.
    if (Current().get() == this) Current() = {};
}

void GDPR::ShowWindow() {
    ShowWindow(AdsSettingsCallback);
    HideBanner();
}

void GDPR::ShowWindow(std::function<void()> CloseCallback) {
    SetFirstLaunch(false);
    OnWindowClosed = std::move(CloseCallback);
    // The toggles are reset from the store at each opening, so changes left unsaved last time are
    // dropped.
    if (AdsToggle) AdsToggle->SetIsOn(AdsAllowed());
    if (AnalyticsToggle) AnalyticsToggle->SetIsOn(AnalyticsAllowed());
    ChangeTab(TabType::Settings);
    TakeAnimator();  // the window may be opened before its first frame
    if (myAnimator) myAnimator->Play("Open");
    engine::WindowStack* windows = engine::WindowStack::Of(engine::Engine::Current());
    // A non-zero id means the window is already on the stack, so opening it twice does not push it
    // twice.
    if (windows && !windowStackId_) {
        // The handler holds a Ref, not this, because it may be called after the window object has
        // been destroyed.
        engine::Ref<GDPR> self(this);
        windowStackId_ = windows->Push(gameObject(), [self] {
            if (self) self->HideWindow();
            return true;
        });
    }
}

void GDPR::ChangeTab(TabType Type) {
    // All four tabs are hidden first, so at most one is visible whichever was open before.
    for (const auto* tab : {&SettingsTab, &DeleteDataTab, &AccessModifyTab, &DeleteDataSureTab}) Show(*tab, false);
    switch (Type) {
        case TabType::Settings: Show(SettingsTab, true); break;
        case TabType::DeleteData:
            SetField(DeleteIDFAInput, IDFA);
            if (DeleteResetLink) DeleteResetLink->SetText(AdvertisingIdHelpAddress());
            Show(DeleteDataTab, true);
            break;
        case TabType::AccessModifyData:
            SetField(ModifyIDFAInput, IDFA);
            Show(AccessModifyTab, true);
            break;
        case TabType::DeleteDataSure: Show(DeleteDataSureTab, true); break;
    }
}

// With both toggles off and Force false, nothing is stored and the confirmation tab opens; Force
// true then stores 0 and 0 and closes. With one toggle on, Force makes no difference: ads on and
// analytics off stores 1 and 0.
void GDPR::SaveChoices(bool Force) {
    const bool anyOn = (AdsToggle && AdsToggle->isOn()) || (AnalyticsToggle && AnalyticsToggle->isOn());
    if (Force || anyOn) {
        UpdateAllowedStatus();
        HideWindow();
    } else {
        ChangeTab(TabType::DeleteDataSure);
    }
    // ShowBanner reads the store, so it must follow UpdateAllowedStatus. On the confirmation path
    // it still sees the earlier choice.
    ShowBanner();
}

void GDPR::UpdateAllowedStatus() {
    // A missing toggle counts as a refusal.
    SetAdsAllowed(AdsToggle && AdsToggle->isOn());
    SetAnalyticsAllowed(AnalyticsToggle && AnalyticsToggle->isOn());
    PrefsStore::Save();
}

void GDPR::HideWindow() {
    if (engine::WindowStack* windows = engine::WindowStack::Of(engine::Engine::Current()); windows && windowStackId_) {
        windows->Remove(windowStackId_);
    }
    // Zeroed so that the next ShowWindow pushes the window again.
    windowStackId_ = 0;
    TakeAnimator();
    if (myAnimator) myAnimator->Play("Close");
    // Runs last, when the choices are stored and the window is off the stack. The callback is
    // kept, so it runs at each HideWindow until a ShowWindow replaces it.
    if (OnWindowClosed) OnWindowClosed();
}

void GDPR::ShowBanner() {
    if (AdsAllowed() || AnalyticsAllowed() || !BannerObject) return;
    BannerObject->gameObject()->SetActive(true);
    BannerObject->Rebind();
}

void GDPR::HideBanner() { StartTask(CloseBanner()); }

engine::TimedTask GDPR::CloseBanner() {
    if (!BannerObject) co_return;
    BannerObject->Play("Close");
    // Waits in real time, so a stopped game clock does not leave the banner up. The banner may be
    // destroyed meanwhile, hence the second test.
    co_await engine::WaitForSecondsRealtime(kBannerCloseSeconds);
    if (BannerObject) BannerObject->gameObject()->SetActive(false);
}

std::string GDPR::DeleteRequestText() const {
    return "Type: <b>Delete Request</b><br><br>Name: " + TextOf(DeleteNameInput) +
           "<br>Email: " + TextOf(DeleteEmailInput) + "<br>IDFA: " + TextOf(DeleteIDFAInput);
}

std::string GDPR::ModifyRequestText() const {
    return "Type: <b>Modify Request</b><br><br>Name: " + TextOf(ModifyNameInput) +
           "<br>Message: " + TextOf(ModifyMessageInput) + "<br>IDFA: " + TextOf(ModifyIDFAInput);
}

void GDPR::SendDeleteRequest() {
    SendMail(DeleteRequestText());
    HideWindow();
}

void GDPR::SendModifyRequest() {
    SendMail(ModifyRequestText());
    HideWindow();
}

// Mail takes its text by value, because the coroutine outlives the string this reference names.
void GDPR::SendMail(const std::string& Message) { StartTask(Mail(Message)); }

// Encoding keeps a message from breaking the query: the "&" in "x&y" goes out as "%26" and does
// not begin another parameter.
std::string GDPR::MailRequestAddress(const std::string& productName, const std::string& message) {
    return WebApiAddress() + "?space=gdpr&action=email&game=" + engine::http::FormUrlEncode(productName) +
           "&message=" + engine::http::FormUrlEncode(message);
}

engine::TimedTask GDPR::Mail(std::string message) {
    // Neither the outcome nor the reply is used: the window has closed already.
    const auto request =
        engine::http::Request::Get(MailRequestAddress(engine::Engine::Current().application().productName, message));
    co_await engine::http::WaitFor(request);
}

// Points a clone at its own tabs, fields and controls. A new Ref member needs a line here, or the
// clone would go on using the source object's part.
void GDPR::RemapReferences(const engine::CloneContext& context) {
    for (auto* tab : {&SettingsTab, &DeleteDataTab, &AccessModifyTab, &DeleteDataSureTab}) context.Remap(*tab);
    context.Remap(myAnimator);
    context.Remap(AdsToggle);
    context.Remap(AnalyticsToggle);
    for (auto* field : {&DeleteIDFAInput, &DeleteNameInput, &DeleteEmailInput, &ModifyIDFAInput, &ModifyNameInput,
                        &ModifyMessageInput}) {
        context.Remap(*field);
    }
    context.Remap(DeleteResetLink);
    context.Remap(BannerObject);
}

}  // namespace Brindlewerk::GDPR
