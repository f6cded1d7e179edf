/*
 * Runs the crowd controller and its visitors frame by frame in a test world and checks them
 * against game time, positions and the wallet. CrowdWorld builds the controller switched off, with
 * one visitor template; a test sets the upgrade levels it needs and adds route points, and then
 * switching the crowd on lets visitors enter, walk the route and pay at pictures. Two tests make
 * visitors from the template themselves, to decide who stands where. The wallet, the stored
 * preferences and the gallery's open flag are static, so the rooms built here share them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/economy/wallet.hpp"
#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "gallery/crowd/crowd_path_point.hpp"
#include "gallery/crowd/human.hpp"
#include "gallery/view/choise_art.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/camera.hpp"

using engine::PrefsStore;
using engine::Vec3;
using Type = Crowd_PathPoint::PointType;

namespace {

// Each trigger leads from any state to the state of the same name, so the animator's state tells a
// test which trigger came last.
std::shared_ptr<const engine::AnimatorController> SixStates() {
    auto controller = std::make_shared<engine::AnimatorController>("Visitor");
    for (const char* state : {"Idle_0", "Walk", "Idle_1", "Selfie", "Photo", "Like"}) controller->AddState({state});
    for (const char* trigger : {"Walk", "Idle_0", "Idle_1", "Selfie", "Photo", "Like"}) {
        controller->AddTransition({engine::AnimatorController::kAnyState, trigger, trigger});
    }
    return controller;
}

// A crowd on a route of points along +z from the origin; nothing starts until Start().
class CrowdWorld {
public:
    CrowdWorld() {
        engine::GameObject* object = world.engine().CreateObject("Crowd");
        // Switched off before the component is added, so the controller does not start on an empty
        // route or before a test has set the levels.
        object->SetActive(false);
        crowd = object->AddComponent<CrowdController>();
        crowd->_humansRoot = world.engine().CreateObject("Visitors");
        engine::GameObject* visitor = world.engine().CreateTemplate("Visitor");
        auto* human = visitor->AddComponent<Human>();
        human->_myAnimator = visitor->AddComponent<engine::Animator>(SixStates());
        human->_cameraObject = world.engine().CreateObject("Camera", visitor);
        human->_cameraObject->SetActive(false);
        human->_phoneObject = world.engine().CreateObject("Phone", visitor);
        human->_phoneObject->SetActive(false);
        crowd->_humanPrefabs.emplace_back(visitor);
        // The wallet is static and the tests compare whole sums, so money left from an earlier
        // room would spoil them.
        core::Wallet::curMoney = 0;
    }

    // Points are appended in the order of the calls, so add them from the entrance to the exit,
    // before the crowd is switched on.
    Crowd_PathPoint* Point(float z, Type type = Type::Normal, int artId = 0) {
        engine::GameObject* object = world.engine().CreateObject("Point");
        object->transform().SetPosition({0, 0, z});
        auto* point = object->AddComponent<Crowd_PathPoint>();
        point->_myType = type;
        point->ArtId = artId;
        crowd->_movePoints.emplace_back(point);
        return point;
    }
    // Start, picture 0 at distance, and as far again to the exit; one visitor at a time.
    void OneVisitorPastPictureZero(float distance) {
        levels.SetCapacity(1);
        Point(0);
        Point(distance, Type::Art, 0);
        Point(2 * distance);
    }
    void Start() {
        // The one frame after this lets the first visitor in, which is why tests read First()
        // straight after Start().
        crowd->gameObject()->SetActive(true);
        world.RunFrames(1);
    }
    int Visitors() const {
        return static_cast<int>(std::count_if(crowd->AllHumans.begin(), crowd->AllHumans.end(),
                                              [](const engine::Ref<Human>& h) { return static_cast<bool>(h); }));
    }
    // A plain pointer, good while that visitor is in the room. A test that waits for the visitor
    // to leave wraps it in engine::Ref, which then turns false.
    Human* First() const { return crowd->AllHumans.empty() ? nullptr : crowd->AllHumans.front().get(); }

    // Declared first, so it is built before the other members and destroyed after them; crowd
    // points into it.
    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    CrowdController* crowd = nullptr;
    gallery::UpgradeLevels levels;
};

TEST(CrowdTest, TheRoomNeverHoldsMoreThanItsCapacityAndOneEntersAtMostEverySecond) {
    for (const int capacity : {1, 3}) {
        CrowdWorld room;
        room.levels.SetCapacity(capacity);
        room.Point(0);
        room.Point(12);
        room.Start();
        // The first visitor came in during Start(), so its time opens the list.
        std::vector<double> entries{room.world.engine().time().time};
        engine::Ref<Human> newest(room.First());
        int most = 0;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            room.world.RunFrames(1);
            most = std::max(most, room.Visitors());
            const auto& all = room.crowd->AllHumans;
            // Newcomers join at the back, so a changed last entry marks an entry; an empty
            // reference there is skipped.
            if (!all.empty() && all.back() && all.back().get() != newest.get()) {
                newest = all.back();
                entries.push_back(room.world.engine().time().time);
            }
        }
        // Equality, not just a limit: the room must also fill up to its capacity.
        EXPECT_EQ(most, capacity);
        // At about 4.1 units a second the 12 units take some 3 s, so even a room for one sees
        // about six visitors in the 20 s.
        ASSERT_GT(entries.size(), 3u) << "visitors leave at the end of the route and others come";
        for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_GE(entries[i] - entries[i - 1], 1.0 - 1e-6) << i;
    }
}

TEST(CrowdTest, EveryVisitToAnUnlockedPicturePaysTheTicketsPrice) {
    struct Case {
        int tickets;
        double paid;
    };
    // The prices fit 20 × n^1.7: 2^1.7 ≈ 3.249 gives 64.98, and 10^1.7 ≈ 50.12 gives 1002.37.
    for (const Case& c : {Case{1, 20.0}, Case{10, 1002.37}, Case{2, 64.98}}) {
        CrowdWorld room;
        room.levels.SetTickets(c.tickets);
        room.OneVisitorPastPictureZero(3);
        room.Start();
        // Long enough for one payment and too short for a second: 3 units of walking (0.73 s) and
        // the turn (0.79 s) bring the money at about 1.5 s, and the pose keeps the visitor there
        // until after 3 s.
        room.world.Advance(3.0);
        EXPECT_NEAR(core::Wallet::curMoney, c.paid, 0.01) << "Tickets " << c.tickets;
        EXPECT_NEAR(Human::TicketPrice(c.tickets), c.paid, 0.01);
    }
}

TEST(CrowdTest, ALockedPictureIsPassedByExceptTheFirst) {
    CrowdWorld room;
    room.levels.SetCapacity(1);
    room.Point(0);
    room.Point(3, Type::Art, 2);
    room.Point(6, Type::Art, 0);
    room.Point(9, Type::Art, 5);
    room.Point(12);
    room.Start();
    // Until the visitor has walked the whole route.
    auto walkThrough = [&] {
        const engine::Ref<Human> visitor(room.First());
        ASSERT_TRUE(visitor);
        while (visitor) room.world.RunFrames(1);
    };
    walkThrough();
    EXPECT_DOUBLE_EQ(core::Wallet::curMoney, 20) << "only picture 0 is visited";

    // The next one came in as the first left, and passed picture 2 by then.
    PrefsStore::SetInt("Art_2", 1);
    // This visitor's money does not count, as it chose its way before the unlocking; the wallet is
    // emptied after it and the third visitor is measured.
    walkThrough();
    core::Wallet::curMoney = 0;
    walkThrough();
    // Pictures 2 and 0 pay 20 each; picture 5 is still locked.
    EXPECT_DOUBLE_EQ(core::Wallet::curMoney, 40) << "an unlocked picture is visited as well";
}

TEST(CrowdTest, SpeedSetsTheWalkTheTurnAndThePose) {
    struct Case {
        int speed;
        float walk, turn, pose;
    };
    // With s = level / 40 the values fit walk 4 + 4s, turn 0.8 - 0.4s and pose 1 - 0.5s. Level 1
    // has s = 0.025, which gives 4.1, 0.79 and 0.9875.
    for (const Case& c : {Case{1, 4.1f, 0.79f, 0.9875f}, Case{40, 8.0f, 0.4f, 0.5f}}) {
        CrowdWorld room;
        room.levels.SetSpeed(c.speed);
        // The picture is 30 units away so that the second of measured walking, 8 units at the top
        // level, ends well before it.
        room.OneVisitorPastPictureZero(30);
        EXPECT_FLOAT_EQ(room.crowd->GetUpgrade(CrowdController::UpgradeType::Speed), static_cast<float>(c.speed) / 40);
        room.Start();
        Human* human = room.First();
        ASSERT_NE(human, nullptr);
        const float start = human->transform().position().z;
        room.world.Advance(1.0);
        EXPECT_NEAR(human->transform().position().z - start, c.walk, 0.1f) << "Speed " << c.speed;

        // Arrival, payment after the turn, departure after the pose.
        auto distance = [&] { return std::abs(human->transform().position().z - 30); };
        while (distance() > Human::kArrivedDistance) room.world.RunFrames(1);
        const double arrived = room.world.engine().time().time;
        while (core::Wallet::curMoney == 0) room.world.RunFrames(1);
        const double paid = room.world.engine().time().time;
        // The visitor stands still while it poses, so the first change of position after the
        // payment is its departure.
        const Vec3 at = human->transform().position();
        while (human->transform().position() == at) room.world.RunFrames(1);
        const double left = room.world.engine().time().time;
        // Both ends of an interval are read at frame boundaries, so two and a half frames (0.042
        // s) are allowed.
        const double frame = 2.5 / 60;
        EXPECT_NEAR(paid - arrived, c.turn, frame) << "Speed " << c.speed;
        const double pose = left - paid;
        // Any of the three poses will do. At level 1 the photo lasts 1.975 s, the like 1.7775 s
        // and the selfie 1.975 s, so the time tells the like from the other two but not those from
        // each other.
        const bool photo = std::abs(pose - 2 * c.pose) < frame;
        const bool like = std::abs(pose - (c.turn + c.pose)) < frame;
        const bool selfie = std::abs(pose - (c.turn + 1.2 * c.pose)) < frame;
        EXPECT_TRUE(photo || like || selfie) << "Speed " << c.speed << " posed " << pose << " s";
    }
}

TEST(CrowdTest, AVisitorQueuesBehindTheOneBeforeIt) {
    CrowdWorld room;
    room.Point(0);
    room.Point(40);
    engine::GameObject* ahead = room.world.engine().Instantiate(room.crowd->_humanPrefabs[0].get());
    ahead->SetActive(true);
    // This visitor is never launched, so it stays where the test puts it.
    ahead->transform().SetPosition({0, 0, 5.9f});
    engine::GameObject* behind = room.world.engine().Instantiate(room.crowd->_humanPrefabs[0].get());
    behind->SetActive(true);
    // The controller holds the route; with no templates it lets nobody else in.
    room.crowd->_humanPrefabs.clear();
    room.crowd->gameObject()->SetActive(true);
    auto* waiting = behind->GetComponent<Human>();
    waiting->Launch(ahead->GetComponent<Human>());
    room.world.Advance(1.0);
    EXPECT_EQ(waiting->transform().position(), Vec3(0));
    EXPECT_TRUE(waiting->_otherHumanInZone);
    EXPECT_TRUE(waiting->_myAnimator->IsInState("Idle_0"));

    ahead->transform().SetPosition({0, 0, 20});
    // Half a second at 4.1 units a second is about 2 units, hence the bound of 1.5.
    room.world.Advance(0.5);
    EXPECT_GT(waiting->transform().position().z, 1.5f) << "it walks on once the one ahead has moved on";
    EXPECT_TRUE(waiting->_myAnimator->IsInState("Walk"));

    // Walking for all 4 s would cover 16.4 units and leave a gap of 3.6, so a gap above 5.5 shows
    // that it stopped.
    room.world.Advance(3.5);
    const float queued = 20 - waiting->transform().position().z;
    EXPECT_GT(queued, 5.5f);
    EXPECT_LT(queued, Human::kQueueDistance + 0.1f) << "and stops again just behind it";
}

TEST(CrowdTest, AGalleryCoinFliesOnlyWhileTheGalleryIsOpen) {
    CrowdWorld room;
    std::vector<Vec3> coins;
    // One entry is stored per coin, so the size checked below counts coins and not calls.
    gallery::GalleryHooks::createGalleryCoin = [&](Vec3 point, std::int32_t count) {
        for (int i = 0; i < count; ++i) coins.push_back(point);
    };
    engine::GameObject* viewObject = room.world.engine().CreateObject("Gallery");
    auto* view = viewObject->AddComponent<ChoiseArt>();
    engine::GameObject* cameraObject = room.world.engine().CreateObject("Gallery Camera");
    cameraObject->transform().SetPosition({0, 2, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    view->_cameraGun = camera;
    engine::GameObject* visitor = room.world.engine().Instantiate(room.crowd->_humanPrefabs[0].get());
    visitor->SetActive(true);
    auto* human = visitor->GetComponent<Human>();

    // AddMoney is called directly, so this test needs neither a route nor a running controller.
    human->AddMoney();
    EXPECT_TRUE(coins.empty());
    EXPECT_DOUBLE_EQ(core::Wallet::curMoney, 20) << "a visit pays with the gallery closed too";
    ChoiseArt::galleryIsOpen = true;
    human->AddMoney();
    ASSERT_EQ(coins.size(), 1u);
    // The coin's point is compared in screen pixels, not in world units.
    const engine::ViewRect screen = camera->pixelRect();
    EXPECT_GE(coins[0].x, screen.x);
    EXPECT_LE(coins[0].x, screen.x + screen.width);
    EXPECT_GE(coins[0].y, screen.y);
    EXPECT_LE(coins[0].y, screen.y + screen.height) << "a coin starts where it can be seen";
}

TEST(CrowdTest, TheClosedGallerysVisitorsWalkWithoutAskingForFrames) {
    CrowdWorld room;
    room.levels.SetCapacity(1);
    room.Point(0);
    room.Point(30);
    room.Start();
    room.world.Advance(0.5);
    Human* human = room.First();
    ASSERT_NE(human, nullptr);
    const float walked = human->transform().position().z;
    EXPECT_GT(walked, 1);
    EXPECT_FALSE(room.world.engine().NeedsNextFrame()) << "no camera shows the room";

    // The flag is set before the event, so a listener that reads it finds the new value.
    ChoiseArt::galleryIsOpen = true;
    ChoiseArt::OnOpenStatusChanged.Invoke();
    room.world.RunFrames(1);
    EXPECT_TRUE(room.world.engine().NeedsNextFrame()) << "the open gallery shows them walking";
    EXPECT_GT(human->transform().position().z, walked);
}

// A window loop that sleeps, and the play simulator, step the crowd with long frames.
TEST(CrowdTest, LongFramesWalkTheRouteAndPayAsShortOnesDo) {
    // At 1 s a frame one step is about 4.1 units, more than the 3 between points, so a step can
    // reach past the picture, which must still be visited.
    for (const float frameTime : {1.0f / 60, 0.5f, 1.0f}) {
        CrowdWorld room;
        // Set before Start(), which already runs a frame.
        room.world.frameTime = frameTime;
        room.OneVisitorPastPictureZero(3);
        room.Start();
        const engine::Ref<Human> first(room.First());
        ASSERT_TRUE(first);
        while (first && room.world.engine().time().time < 15) room.world.RunFrames(1);
        EXPECT_FALSE(first) << "the visitor came to the end of the route, frames of " << frameTime << " s";
        // The loop ends as the first visitor goes, before the next one can pay, so the sum is a
        // single ticket.
        EXPECT_DOUBLE_EQ(core::Wallet::curMoney, 20) << "frames of " << frameTime << " s";
    }
}

TEST(CrowdTest, GetUpgradeReadsTheLevelsAndRefusesAnUnknownType) {
    CrowdWorld room;
    room.levels.SetTickets(7);
    room.levels.SetCapacity(12);
    EXPECT_FLOAT_EQ(room.crowd->GetUpgrade(CrowdController::UpgradeType::Tickets), 7);
    // No speed was set, so it stands at level 1: 1 / 40 = 0.025. Speed comes back as a share of
    // 40, the other two as plain levels.
    EXPECT_FLOAT_EQ(room.crowd->GetUpgrade(CrowdController::UpgradeType::Speed), 0.025f);
    EXPECT_FLOAT_EQ(room.crowd->GetUpgrade(CrowdController::UpgradeType::Capacity), 12);
    try {
        room.crowd->GetUpgrade(static_cast<CrowdController::UpgradeType>(3));
        // Reached when nothing was thrown; without this line a silent return would pass.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Wrong type in GetUpgrade CrowdController!");
    }
}

}  // namespace
