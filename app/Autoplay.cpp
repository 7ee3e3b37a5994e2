#include "app/Autoplay.h"

#include "app/DumpReading.h"
#include "app/Numbers.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/StateDump.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

namespace {

using Json = platform::StateDump::Json;
using dump::Flag;
using dump::Int;
using dump::Member;
using dump::Text;

const std::string Hud = "HomeRoot/Canvas/Hud/";
const std::string Bar = Hud + "BottomBar/Bar/";
const std::string Shop = "HomeRoot/Canvas/BuildingShopUI/";
const std::string Build = "HomeRoot/Canvas/BuildModeUI/";
const std::string Target = "HomeRoot/Canvas/TargetUI/";
const std::string Photo = "HomeRoot/Canvas/PhotoModeUI/";
const std::string CatRoom = "DressingRoomRoot/Canvas/DressingPanel/";
const std::string BunnyRoom = "DressingRoomPimoRoot/Canvas/DressingPanel/";

// The build bar's cells: their stride, the space before the first, the gap between two; the part of the
// screen where a cell is pressed whole; how far one flat drag scrolls it, and how many drags to find a cell.
constexpr float BarStride = 190;
constexpr float BarPadding = 10;
constexpr float BarSpacing = 10;
constexpr float BarShownFrom = 110;
constexpr float BarShownTo = 970;
constexpr float BarScrollStep = 700;
constexpr int BarScrolls = 12;
// Rows of the shop: its list scrolls by whole rows of this height.
constexpr float ShopRowStride = 440;
constexpr int ShopSlotsPerRow = 3;
constexpr float ShopRowMargin = 100;
constexpr int ShopRowsShownWhole = 2;
// A placed building's key: its serial times this, plus its kind.
constexpr long long BuildingKeyKinds = 10000;
// The special buildings from this id on draw a kind of believer.
constexpr int FirstDrawingBuilding = 950;
constexpr float ScreenHalfWidth = 540;
constexpr float ScreenHalfHeight = 960;
constexpr float FootToPicture = 0.3f;
constexpr std::array<std::pair<float, float>, 4> GrassPoints{{{0, 0}, {0, 0.5f}, {-0.4f, 0.2f}, {0.4f, 0.2f}}};

std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// One autoplay run: sees, decides, acts, until the level is reached or the time is up.
class Player {
public:
    Player(ScriptContext& context, int goal, double hours)
        : context_(context), host_(context.host()), rng_(context.host().Options().seed), goal_(goal),
          limit_(hours * 3600), start_(platform::Time::unscaledTime) {}

    void Play() {
        while (true) {
            See();
            const int level = Level();
            // The level the run starts from, once the record is there, prints no line.
            if (lastLevel_ < 0 && S("record").is_object()) {
                lastLevel_ = level;
            }
            if (lastLevel_ >= 0 && level > lastLevel_) {
                lastLevel_ = level;
                Progress();
            }
            if (level >= goal_) {
                break;
            }
            if (Elapsed() >= limit_) {
                Stuck();
            }
            if (host_.QuitRequested()) {
                context_.Fail("the application has quit at level " + std::to_string(level));
            }
            Step();
        }
        context_.out() << "autoplay: level " << Level() << " reached in " << Clock(Elapsed()) << " of game time ("
                       << platform::Time::frameCount - startFrame_ << " frames), money " << Money() << ", " << Placed()
                       << " buildings placed, " << claimed_ << " quests claimed, " << photos_ << " photos, " << adverts_
                       << " adverts watched\n";
    }

private:
    ScriptContext& context_;
    platform::Host& host_;
    std::mt19937_64 rng_;
    int goal_;
    double limit_;
    double start_;
    long long startFrame_ = platform::Time::frameCount;
    Json seen_;
    int lastLevel_ = -1;
    int claimed_ = 0;
    std::string claimPage_;
    int claimReceived_ = 0;
    // The bubble tapped last, and where the search for the next one starts.
    std::size_t lastBubble_ = SIZE_MAX;
    std::size_t bubbleFrom_ = 0;
    int photos_ = 0;
    int adverts_ = 0;
    std::map<int, double> full_; // shop items a buy did not take (at their maximum, say), until a game time
    static constexpr double FullRest = 300;
    bool Full(int id) const {
        const auto it = full_.find(id);
        return it != full_.end() && Elapsed() < it->second;
    }
    std::string cloth_; // the cat's cloth a quest asks for, while in its room
    int leaveTries_ = 0;
    bool farmed_ = false;
    std::vector<int> putBack_; // buildings moved off a grass, to place again
    static constexpr int CoverTries = 4;
    struct Attempts {
        int value = -1;
        int tries = 0;
        double restUntil = 0;
    };
    std::map<std::string, Attempts> attempts_;
    static constexpr int StallTries = 8;
    static constexpr double StallRest = 60;

    double Elapsed() const { return platform::Time::unscaledTime - start_; }
    void See() {
        // Only what the decisions read: the tables, the log and the rest of the dump cost a whole copy a look.
        static const std::vector<std::string> read = {
            "book", "bubbles", "buildMode", "calls",  "camera",   "cat",  "coins", "countdown", "dressing", "fade",
            "home", "photo",   "quests",    "record", "settings", "shop", "story", "target",    "tutorial"};
        seen_ = platform::StateDump::CaptureSections(read);
        CountClaims();
    }

    // Claims as the quest page shows them: each quest that turned "Received" on the page seen last.
    void CountClaims() {
        const Json& quests = S("quests");
        const std::string page = Text(quests, "page");
        int received = 0;
        for (const Json& q : Member(quests, "quests")) {
            received += Text(q, "state") == "Received" ? 1 : 0;
        }
        if (!Member(quests, "quests").is_array() || Member(quests, "quests").empty()) {
            return;
        }
        if (page == claimPage_ && received > claimReceived_) {
            claimed_ += received - claimReceived_;
        }
        claimPage_ = page;
        claimReceived_ = received;
    }
    const Json& S(const char* section) const { return Member(seen_, section); }
    int Level() const { return Int(S("record"), "level"); }
    int Money() const { return Int(S("record"), "money"); }
    int Placed() const {
        int n = 0;
        for (const auto& [id, count] : Member(S("record"), "onSceneBuilding").items()) {
            n += count.is_number() ? count.get<int>() : 0;
        }
        return n;
    }
    int PlacedOf(int id) const {
        int n = 0;
        for (const Json& b : Member(S("buildMode"), "placed")) {
            n += Int(b, "id") == id ? 1 : 0;
        }
        return n;
    }

    void Progress() {
        context_.out() << "level " << Level() << ", game time " << Clock(Elapsed()) << ", money " << Money()
                       << ", buildings " << Placed() << ", quests claimed " << claimed_ << "\n";
    }

    [[noreturn]] void Stuck() {
        const Json& quests = S("quests");
        std::string open;
        for (const Json& q : Member(quests, "quests")) {
            if (Text(q, "state") != "Received") {
                open += (open.empty() ? "" : ", ") + Text(q, "type") + " " + Text(q, "target") +
                        (Text(q, "target").empty() ? "" : " ") + std::to_string(Int(q, "value")) + "/" +
                        std::to_string(Int(q, "goal"));
            }
        }
        const std::string page = Text(quests, "page");
        context_.Fail("level " + std::to_string(goal_) + " not reached in " + Clock(limit_) +
                      " of game time: at level " + std::to_string(Level()) + " in scene " + Text(seen_, "scene") +
                      ", page " + (page.empty() ? "none" : page) + ", open quests: " + (open.empty() ? "none" : open));
    }

    // A script command as a line would run it; false when it could not do its work (the object is gone,
    // say), which a player shrugs off.
    bool Do(const std::string& command, const std::vector<std::string>& args) {
        const ScriptCommand* found = ScriptCommands::Find(command);
        if (found == nullptr) {
            throw std::logic_error("autoplay needs the script command '" + command + "'");
        }
        try {
            found->run(args, context_);
            return true;
        } catch (const ScriptFailure&) {
            return false;
        }
    }
    bool Tap(const std::string& path) { return Do("tap", {path}); }
    void Wait(double seconds) { host_.RunFor(seconds); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

    void Step() {
        const Json& fade = S("fade");
        const std::string scene = Text(seen_, "scene");
        if (Flag(fade, "blocking") || Flag(fade, "fading") || Flag(fade, "inputMask")) {
            Wait(0.25);
        } else if (scene == "Story" || scene == "Story_Review") {
            if (Text(S("story"), "state") != "running" || !Do("advance", {"1"})) {
                Wait(0.5);
            }
        } else if (scene == "MainMenu") {
            Tap("Canvas/SkipOpeningBtn");
            Tap("Canvas/EnterGameBtn");
            Wait(1);
        } else if (scene == "CreatePlayer") {
            Tap("Canvas/CreatePlayerPanel/BoyBtn");
            Do("type", {"Canvas/CreatePlayerPanel/Input", "Bram"});
            Tap("Canvas/CreatePlayerPanel/OkBtn");
            Wait(2.5);
        } else if (scene == "DressingRoom" || scene == "DressingRoom_Pimo") {
            Dressing(scene == "DressingRoom" ? CatRoom : BunnyRoom);
        } else if (scene == "Home") {
            Home();
        } else {
            Wait(0.5);
        }
    }

    // ---- the temple ground ----

    void Home() {
        if (Flag(S("tutorial"), "tour")) {
            Tap("HomeRoot/Canvas/Tutorial/PimoTutorial");
            Wait(0.4);
            return;
        }
        if (Flag(S("target"), "open")) {
            TargetScreen();
            return;
        }
        if (CloseStrayPanel()) {
            return;
        }
        if (!putBack_.empty() && !GrassKept()) {
            const int id = putBack_.back();
            putBack_.pop_back();
            if (Owned(id) > PlacedOf(id)) {
                Place(id);
                return;
            }
        }
        const Json& quests = Member(S("quests"), "quests");
        bool anyOpen = false;
        for (const Json& q : quests) {
            if (Text(q, "state") != "Uncompleted") {
                continue;
            }
            anyOpen = true;
            const std::string key = Text(q, "key");
            if (Resting(key, Int(q, "value"))) {
                continue;
            }
            farmed_ = false;
            if (Work(q)) {
                if (farmed_) {
                    --attempts_[key].tries; // earning towards it is no stalled step
                }
                return;
            }
        }
        if (!anyOpen && quests.is_array() && !quests.empty()) {
            Tap(Bar + "TargetBtn");
            Wait(0.5);
            return;
        }
        Farm("", "");
    }

    // A quest whose steps have not moved it on for a while waits a game minute, so the others go on.
    bool Resting(const std::string& key, int value) {
        Attempts& a = attempts_[key];
        const double now = Elapsed();
        if (now < a.restUntil) {
            return true;
        }
        if (value != a.value) {
            a = {value, 0, 0};
        } else if (++a.tries > StallTries) {
            a = {value, 0, now + StallRest};
            return true;
        }
        return false;
    }

    // A panel left open by an action cut short, or by a press that hit it.
    bool CloseStrayPanel() {
        if (Flag(S("shop"), "open")) {
            Tap(Shop + "BackBtn");
        } else if (Flag(S("buildMode"), "on")) {
            Tap(Build + "EditPanel/DoneBtn");
            Tap(Build + "EndEditModeBtnGroup/EndEditModeBtn");
        } else if (Flag(Member(S("calls"), "godsCall"), "panelOpen")) {
            Tap("HomeRoot/Canvas/GodsCallUI/Frame/BackBtn");
        } else if (Flag(Member(S("calls"), "bunnysCall"), "panelOpen")) {
            Tap("HomeRoot/Canvas/CallBelieverUI/Frame/BackBtn");
        } else if (Flag(S("photo"), "open")) {
            Tap(Photo + "BackBtn");
        } else if (Flag(S("book"), "open")) {
            // A tap on a believer standing under the bottom bar opens the book; the back key does not close it.
            if (!Member(S("book"), "detail").is_null()) {
                Tap("HomeRoot/Canvas/BelieverUI/Page/DetailUI/BtnClose");
                Wait(0.3);
            }
            Tap("HomeRoot/Canvas/BelieverUI/Page/BackBtn");
        } else if (Flag(S("settings"), "open")) {
            if (Flag(Member(S("settings"), "namePanel"), "open")) {
                Tap("HomeRoot/Canvas/SettingPanel/ChangeNamePanel/Frame/BackBtn");
                Wait(0.3);
            }
            Tap("HomeRoot/Canvas/SettingPanel/Sheet/Bg/BackBtn");
        } else {
            return false;
        }
        Wait(0.6);
        return true;
    }

    void TargetScreen() {
        const Json& target = S("target");
        if (!Flag(target, "idle") || Flag(target, "blocking")) {
            Wait(0.5);
            return;
        }
        const Json& rows = Member(target, "rows");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string item = Target + "List/Content/";
            if (Flag(rows[i], "claimButton")) {
                Tap(item + "TaskItem" + std::to_string(i) + "/Row/GetAwardBtn");
                Wait(0.3);
                return;
            }
            // A quest that lets the player watch an advert instead.
            if (Flag(rows[i], "adBar") && Text(rows[i], "state") != "TaskItem_Done") {
                if (Tap(item + "TaskAdItem" + std::to_string(i) + "/Bar/AdBtn")) {
                    ++adverts_;
                    Wait(2);
                    return;
                }
            }
        }
        if (Flag(target, "storyButton")) {
            Tap(Target + "StoryBtn");
            Wait(2);
            return;
        }
        const Json& quests = Member(S("quests"), "quests");
        const bool allClaimed =
            std::all_of(quests.begin(), quests.end(), [](const Json& q) { return Text(q, "state") == "Received"; });
        if (allClaimed && !quests.empty()) {
            Wait(0.5); // the story button comes a moment after the last claim
            return;
        }
        Tap(Target + "BackBtn");
        Wait(0.6);
    }

    // One step towards a quest; false when there is nothing to do for it now but earn.
    bool Work(const Json& quest) {
        const std::string type = Text(quest, "type");
        const std::string target = Text(quest, "target");
        const int goal = Int(quest, "goal");
        const int value = Int(quest, "value");
        int id = 0;
        if (const auto whole = Numbers::Whole(target)) {
            id = static_cast<int>(*whole);
        }
        if (type == "special") {
            return Special(target, goal);
        }
        if (type == "construction" || type == "photo_bu") {
            if (PlacedOf(id) < goal) {
                return Have(id);
            }
            return type == "photo_bu" && TakePhoto();
        }
        if (type == "check") {
            return PlacedAny();
        }
        if (type == "money") {
            return BuyCheapest(goal - value);
        }
        if (type == "dressup") {
            return Dress(id);
        }
        if ((type == "photo_be" || type == "believer") && !InPool(target)) {
            return Attract();
        }
        if (type == "photo_be") {
            if (OnGround(target) >= goal) {
                return TakePhoto();
            }
            Farm("", target);
            return true;
        }
        if (type == "believer") {
            if (goal - value >= 10 && GodsCall()) {
                return true;
            }
            Farm(target, "");
            return true;
        }
        return false; // bubbles: the farm bursts them
    }

    bool Special(const std::string& target, int goal) {
        if (target == "open") {
            return Tap(Bar + "TargetBtn") && (Wait(0.5), true);
        }
        if (target == "tapGod") {
            Tap("HomeRoot/Scene/God");
            Wait(0.6);
            Tap("HomeRoot/Canvas/GodsCallUI/Frame/BackBtn");
            Wait(0.6);
            return true;
        }
        if (target == "openShop") {
            Tap(Bar + "ShopBtn");
            Wait(1.5);
            Tap(Shop + "BackBtn");
            Wait(0.6);
            return true;
        }
        if (target == "openMode") {
            Tap(Bar + "BuildBtn");
            Wait(1.5);
            Tap(Build + "EndEditModeBtnGroup/EndEditModeBtn");
            Wait(1);
            return true;
        }
        if (target == "usePimo") {
            return BunnysCall();
        }
        if (target == "destroyGrass") {
            return StoreGrass(goal);
        }
        if (target.rfind("buy", 0) == 0) {
            const auto id = Numbers::Whole(target.substr(3));
            return id && Buy(static_cast<int>(*id));
        }
        return false;
    }

    // ---- earning ----

    // Believers of a kind shown on the ground, walking into the god's light included (a wave still to
    // come is not in a photo).
    int OnGround(const std::string& kind) const {
        int n = 0;
        for (const Json& b : Member(S("home"), "believers")) {
            n += Text(b, "key") == kind && Text(b, "state") != "hidden" ? 1 : 0;
        }
        return n;
    }

    bool InPool(const std::string& kind) const {
        for (const Json& entry : Member(S("home"), "pool")) {
            if (Text(entry, "key") == kind) {
                return true;
            }
        }
        return false;
    }

    // A kind that does not come by itself is drawn by one of the shop's special buildings: each is tried
    // in turn, cheapest first, until that kind walks in.
    bool Attract() {
        const Json* best = nullptr;
        for (const Json& item : Member(S("shop"), "items")) {
            const int id = Int(item, "id");
            if (id < FirstDrawingBuilding || Flag(item, "locked") || PlacedOf(id) > 0 || Full(id)) {
                continue;
            }
            if (best == nullptr || Int(item, "price") < Int(*best, "price")) {
                best = &item;
            }
        }
        return best != nullptr && Have(Int(*best, "id"));
    }

    // Presses believers (the wanted kind first, never the kept one), swipes the coins, bursts the bubbles,
    // rings the bell, then lets half a second pass.
    void Farm(const std::string& want, const std::string& keepKind) {
        farmed_ = true;
        // Kinds a photo waits for stay on the ground.
        std::set<std::string> keep;
        if (!keepKind.empty()) {
            keep.insert(keepKind);
        }
        for (const Json& q : Member(S("quests"), "quests")) {
            if (Text(q, "type") == "photo_be" && Text(q, "state") == "Uncompleted" && Text(q, "target") != want) {
                keep.insert(Text(q, "target"));
            }
        }
        const Json& believers = Member(S("home"), "believers");
        const Json& cat = Member(S("cat"), "localPosition");
        const float catX = cat.is_object() ? cat.value("x", 0.0f) : 0;
        const float catY = cat.is_object() ? cat.value("y", 0.0f) : 0;
        std::vector<std::string> paths;
        std::vector<std::string> others;
        std::map<std::string, int> index;
        for (const Json& b : believers) {
            const std::string key = Text(b, "key");
            const int n = index[key]++;
            if (Text(b, "state") != "normal" || keep.count(key) != 0) {
                continue;
            }
            const Json& at = Member(b, "position");
            const float x = at.value("x", 0.0f);
            const float y = at.value("y", 0.0f);
            // A press behind the cat lands on the cat.
            if (std::fabs(x - catX) < 1.2f && y > catY - 0.8f && y < catY + 2.2f) {
                continue;
            }
            const std::string path = "HomeRoot/Scene/Characters/" + key + "[" + std::to_string(n) + "]";
            (want.empty() || key == want ? paths : others).push_back(path);
        }
        paths.insert(paths.end(), others.begin(), others.end());
        for (std::size_t i = 0; i < paths.size() && i < 3; ++i) {
            Tap(paths[i]);
        }
        if (Int(S("coins"), "groups") > 0) {
            Do("swipe", {"CoinGroup", Hud + "BottomBar/BarSwitch"});
        }
        // A bubble under another bubble or a building takes no tap: after a tap that left its bubble whole, the
        // search starts at the next one.
        const Json& bubbles = Member(S("bubbles"), "bubbles");
        const std::size_t count = bubbles.size();
        if (lastBubble_ < count && !Flag(bubbles[lastBubble_], "broken")) {
            bubbleFrom_ = (lastBubble_ + 1) % count;
        }
        lastBubble_ = SIZE_MAX;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (bubbleFrom_ + k) % count;
            if (!Flag(bubbles[i], "broken")) {
                Tap("HomeRoot/Scene/CoinBubble[" + std::to_string(i) + "]");
                lastBubble_ = i;
                break;
            }
        }
        if (Flag(S("countdown"), "bellOpen")) {
            if (Tap(Hud + "CountDown/Bell")) {
                ++adverts_;
            }
        }
        Wait(0.5);
    }

    // The god's call puts every believer on the ground to rest: worth it with a crowd.
    bool GodsCall() {
        const Json& call = Member(S("calls"), "godsCall");
        if (Flag(call, "running") || !Flag(call, "callButton") || Member(S("home"), "onScene").size() < 8) {
            return false;
        }
        // The light takes every believer for half an hour: no photo of a crowd meanwhile.
        for (const Json& q : Member(S("quests"), "quests")) {
            if (Text(q, "type") == "photo_be" && Text(q, "state") == "Uncompleted") {
                return false;
            }
        }
        Tap("HomeRoot/Scene/God");
        Wait(0.6);
        See();
        if (!Flag(Member(S("calls"), "godsCall"), "panelOpen")) {
            return false;
        }
        const bool asked = Tap("HomeRoot/Canvas/GodsCallUI/Frame/WatchAdBtn");
        Wait(1);
        See();
        if (Flag(Member(S("calls"), "godsCall"), "panelOpen")) {
            Tap("HomeRoot/Canvas/GodsCallUI/Frame/BackBtn");
            Wait(0.6);
        }
        adverts_ += asked ? 1 : 0;
        return asked;
    }

    bool BunnysCall() {
        Tap("HomeRoot/Scene/Pimo");
        Wait(0.8);
        See();
        if (!Flag(Member(S("calls"), "bunnysCall"), "panelOpen")) {
            Farm("", "");
            return true;
        }
        if (Flag(Member(S("calls"), "bunnysCall"), "callButton") &&
            Tap("HomeRoot/Canvas/CallBelieverUI/Frame/WatchAdBtn")) {
            ++adverts_;
        }
        Wait(1);
        See();
        if (Flag(Member(S("calls"), "bunnysCall"), "panelOpen")) {
            Tap("HomeRoot/Canvas/CallBelieverUI/Frame/BackBtn");
            Wait(0.6);
        }
        return true;
    }

    // ---- buying and placing ----

    const Json* ShopItem(int id) const {
        for (const Json& item : Member(S("shop"), "items")) {
            if (Int(item, "id") == id) {
                return &item;
            }
        }
        return nullptr;
    }

    int Owned(int id) const {
        const Json* item = ShopItem(id);
        return item != nullptr ? Int(*item, "owned") : 0;
    }

    // Owned buildings of a kind or a quest's: one more on the ground, bought first when none is left.
    bool Have(int id) {
        if (Owned(id) > PlacedOf(id)) {
            return Place(id);
        }
        return Buy(id);
    }

    // Buys one of a kind in the shop: scrolls its row into view, uncovers it when new, taps buy.
    bool Buy(int id) {
        const Json* item = ShopItem(id);
        if (item == nullptr || Flag(*item, "locked") || Int(*item, "price") > Money() || Full(id)) {
            return false;
        }
        const Json& items = Member(S("shop"), "items");
        int index = 0;
        while (Int(items[static_cast<std::size_t>(index)], "id") != id) {
            ++index;
        }
        const bool uncover = Flag(*item, "new");
        const int before = Owned(id);
        Tap(Bar + "ShopBtn");
        Wait(1.5);
        const int row = index / ShopSlotsPerRow;
        // To the top, then the row to the top of the view; the last rows stop short of it, so a buy that
        // did not take is tried again with the list a row lower.
        Do("drag", {Shop + "List", "0", "-4000"});
        const std::string slot =
            Shop + "List/Content/" + std::to_string(row) + "/Slot" + std::to_string(index % ShopSlotsPerRow);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const float shift = attempt == 0 ? ShopRowStride * static_cast<float>(row) + ShopRowMargin : -ShopRowStride;
            if (shift > ShopRowMargin) {
                Do("drag", {Shop + "List", "0", std::to_string(static_cast<int>(shift))});
            }
            Wait(0.3);
            if (uncover && attempt == 0) {
                Tap(slot + "/New");
                Wait(1.5);
            }
            Tap(slot + "/Normal/CanBuy/BuyBtn");
            Wait(0.3);
            See();
            if (Owned(id) != before || row < ShopRowsShownWhole) {
                break;
            }
        }
        Tap(Shop + "BackBtn");
        Wait(0.6);
        See();
        if (Owned(id) == before && !uncover) {
            full_[id] = Elapsed() + FullRest;
        }
        return true;
    }

    // The bar's cell objects with the index each shows and its centre on the screen, read from the object
    // tree: the list recycles its cells as it scrolls.
    struct BarCell {
        std::string name;
        int index = 0;
        float x = 0;
    };
    std::vector<BarCell> BarCells() const {
        const Json tree = platform::StateDump::Capture();
        const Json* at = nullptr;
        for (const Json& root : Member(Member(tree, "scenes"), "Home")) {
            if (Text(root, "name") == "HomeRoot") {
                at = &root;
            }
        }
        for (const char* part : {"Canvas", "BuildModeUI", "Bar", "Viewport", "Content"}) {
            if (at == nullptr) {
                break;
            }
            const Json& children = Member(*at, "children");
            at = nullptr;
            for (const Json& child : children) {
                if (Text(child, "name") == part) {
                    at = &child;
                }
            }
        }
        std::vector<BarCell> cells;
        if (at == nullptr) {
            return cells;
        }
        const float scrolled = Member(*at, "localPosition").value("x", 0.0f);
        for (const Json& cell : Member(*at, "children")) {
            if (!Flag(cell, "activeSelf")) {
                continue;
            }
            const float x = Member(cell, "localPosition").value("x", 0.0f);
            cells.push_back({Text(cell, "name"), static_cast<int>(std::lround((x - BarPadding) / BarStride)),
                             ScreenHalfWidth + scrolled + x + BarStride / 2 - BarSpacing / 2});
        }
        return cells;
    }

    // Pulls a building of a kind out of the build bar onto the ground, the bar scrolled to it first. What
    // a pull gives is checked: another kind goes back into the bar.
    bool Place(int id) {
        Tap(Bar + "BuildBtn");
        Wait(1.5);
        See();
        const Json& order = Member(S("record"), "sortedOwnedBuildingID");
        int wanted = -1;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i].is_number() && order[i].get<int>() == id) {
                wanted = static_cast<int>(i);
                break;
            }
        }
        for (int scrolls = 0; wanted >= 0 && scrolls < BarScrolls; ++scrolls) {
            const std::vector<BarCell> cells = BarCells();
            const auto cell =
                std::find_if(cells.begin(), cells.end(), [&](const BarCell& c) { return c.index == wanted; });
            if (cells.empty()) {
                break;
            }
            if (cell == cells.end() || cell->x < BarShownFrom || cell->x > BarShownTo) {
                // A flat drag scrolls the bar: towards the wanted cell, a few cells at a time.
                const float shift = cell != cells.end()            ? ScreenHalfWidth - cell->x
                                    : wanted > cells.front().index ? -BarScrollStep
                                                                   : BarScrollStep;
                Do("drag", {Build + "Bar/Viewport/Content/" + cells.front().name,
                            std::to_string(std::clamp(shift, -BarScrollStep, BarScrollStep)), "0"});
                Wait(0.3);
                continue;
            }
            // Steeper than 45 degrees, or the bar scrolls instead of giving the building up.
            const float dy = Uniform(400, 650);
            const float dx = std::clamp(Uniform(160, 920) - cell->x, -0.9f * dy, 0.9f * dy);
            Do("drag", {Build + "Bar/Viewport/Content/" + cell->name, std::to_string(dx), std::to_string(dy)});
            Wait(0.5);
            See();
            const Json& selected = Member(S("buildMode"), "selected");
            if (selected.is_number()) {
                const bool right = selected.get<long long>() % BuildingKeyKinds == id;
                Tap(Build + (right ? "EditPanel/DoneBtn" : "EditPanel/DestoryBtn"));
                Wait(0.6);
            }
            break;
        }
        Tap(Build + "EndEditModeBtnGroup/EndEditModeBtn");
        Wait(1);
        return true;
    }

    // The cheapest building the money buys and the ground has room for: spending for a money quest.
    bool BuyCheapest(int left) {
        (void)left;
        const Json* best = nullptr;
        for (const Json& item : Member(S("shop"), "items")) {
            const int id = Int(item, "id");
            if (Flag(item, "locked") || Full(id) || Int(item, "price") > Money()) {
                continue;
            }
            if (best == nullptr || Int(item, "price") < Int(*best, "price")) {
                best = &item;
            }
        }
        if (best == nullptr) {
            return false;
        }
        const int id = Int(*best, "id");
        return Owned(id) > PlacedOf(id) ? Place(id) : Buy(id);
    }

    // One more building on the ground: one already owned, else the cheapest to buy.
    bool PlacedAny() {
        for (const Json& item : Member(S("shop"), "items")) {
            const int id = Int(item, "id");
            if (id != 301 || !GrassKept()) {
                if (Owned(id) > PlacedOf(id) && id < 900) {
                    return Place(id);
                }
            }
        }
        return BuyCheapest(0);
    }

    // Grass stored for a "leave no more than" quest stays off the ground while that quest is open.
    bool GrassKept() const {
        for (const Json& q : Member(S("quests"), "quests")) {
            if (Text(q, "target") == "destroyGrass" && Text(q, "state") == "Uncompleted") {
                return true;
            }
        }
        return false;
    }

    // Where a point of the ground shows on the screen (pixels from the bottom left), a little above the
    // building's foot so the press lands on its picture.
    std::pair<float, float> ScreenPoint(const Json& at) const {
        const Json& camera = S("camera");
        const float size = camera.is_object() ? camera.value("orthographicSize", 9.6f) : 9.6f;
        const Json& eye = Member(camera, "position");
        const float eyeX = eye.is_object() ? eye.value("x", 0.0f) : 0;
        const float eyeY = eye.is_object() ? eye.value("y", 0.0f) : 0;
        const float perUnit = ScreenHalfHeight / size;
        return {ScreenHalfWidth + (at.value("x", 0.0f) - eyeX) * perUnit,
                ScreenHalfHeight + (at.value("y", 0.0f) + FootToPicture - eyeY) * perUnit};
    }

    bool StoreGrass(int goal) {
        if (PlacedOf(301) <= goal) {
            return false;
        }
        Tap(Bar + "BuildBtn");
        Wait(1.5);
        // Grass may lie under another building: a press picks whatever is on top, so only grass is stored.
        // A few points over each grass's picture, in case the first lands on something else.
        std::vector<std::pair<float, float>> spots;
        for (const Json& b : Member(S("buildMode"), "placed")) {
            if (Int(b, "id") == 301) {
                for (const auto& [dx, dy] : GrassPoints) {
                    Json at = Member(b, "position");
                    at["x"] = at.value("x", 0.0f) + dx;
                    at["y"] = at.value("y", 0.0f) + dy;
                    spots.push_back(ScreenPoint(at));
                }
            }
        }
        int left = PlacedOf(301) - goal;
        // Whatever lies on top of a grass goes into the bar for a moment, and back once the quest is done.
        for (const auto& [x, y] : spots) {
            for (int tries = 0; left > 0 && tries < CoverTries; ++tries) {
                Do("tap-at", {std::to_string(x), std::to_string(y)});
                Wait(0.3);
                See();
                const Json& selected = Member(S("buildMode"), "selected");
                if (!selected.is_number()) {
                    Tap(Build + "EditPanel/DoneBtn");
                    Wait(0.6);
                    break;
                }
                const int kind = static_cast<int>(selected.get<long long>() % BuildingKeyKinds);
                Tap(Build + "EditPanel/DestoryBtn");
                Wait(0.6);
                if (kind == 301) {
                    --left;
                    break;
                }
                putBack_.push_back(kind);
            }
        }
        Tap(Build + "EndEditModeBtnGroup/EndEditModeBtn");
        Wait(1);
        return true;
    }

    // ---- photos and clothes ----

    bool TakePhoto() {
        Tap(Hud + "TopRight/PhotoBtn");
        Wait(1);
        if (Tap(Photo + "PhotoBtn")) {
            ++photos_;
        }
        Wait(2);
        Tap(Photo + "BackBtn");
        Wait(0.8);
        return true;
    }

    bool Dress(int id) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", id);
        cloth_ = text;
        leaveTries_ = 0;
        Tap("HomeRoot/Scene/Cat");
        Wait(1.5);
        return true;
    }

    void Dressing(const std::string& room) {
        const Json& dressing = S("dressing");
        if (Flag(dressing, "leaving")) {
            Wait(0.5);
            return;
        }
        const Json& items = Member(dressing, "items");
        int index = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!cloth_.empty() && Text(items[i], "id") == cloth_) {
                index = static_cast<int>(i);
            }
        }
        if (room == CatRoom && index >= 0 && leaveTries_ < 20) {
            ++leaveTries_;
            const Json& item = items[static_cast<std::size_t>(index)];
            const int page = Int(dressing, "page");
            const std::string card = room + "List/Content/Cloth" + cloth_ + "/Card/";
            const std::string state = Text(item, "state");
            if (page != index) {
                Tap(room + (page < index ? "NextBtn" : "PrevBtn"));
                Wait(0.5);
                return;
            }
            if (state == "owned") {
                Tap(card + "WearBtn");
                Wait(0.5);
                return;
            }
            if (state == "advert") {
                Tap(card + "AdBtn");
                ++adverts_;
                Wait(2);
                return;
            }
            if (state == "buy" && Int(item, "price") <= Money()) {
                Tap(card + "BuyBtn");
                Wait(0.5);
                return;
            }
        }
        cloth_.clear();
        Tap(room + "BackBtn");
        Wait(1.5);
    }
};

void CheckAutoplay(const std::vector<std::string>& args) {
    const auto level = Numbers::Whole(args[0]);
    if (!level || *level < 1 || *level > static_cast<std::uint64_t>(Autoplay::MaxLevel)) {
        throw std::invalid_argument("'" + args[0] + "' is not a level from 1 to " + std::to_string(Autoplay::MaxLevel));
    }
    if (args.size() > 1) {
        const auto hours = Numbers::Decimal(args[1]);
        if (!hours || *hours <= 0 || *hours > 365 * 24) {
            throw std::invalid_argument("'" + args[1] + "' is not a number of game hours above 0, at most a year");
        }
    }
}

void RunAutoplay(const std::vector<std::string>& args, ScriptContext& context) {
    if (platform::Input::GetMouseButton(0)) {
        context.Fail("the pointer is still pressed (release it first)");
    }
    const int level = static_cast<int>(*Numbers::Whole(args[0]));
    const double hours = args.size() > 1 ? *Numbers::Decimal(args[1]) : Autoplay::DefaultGameHours;
    Player(context, level, hours).Play();
}

} // namespace

void Autoplay::Register() {
    ScriptCommands::Register(
        "autoplay", {{{"LEVEL", ArgKind::Count}, {"GAME-HOURS", ArgKind::Duration, true}}, RunAutoplay, CheckAutoplay});
}

std::string Autoplay::Line(int level) {
    return "autoplay " + std::to_string(level);
}

} // namespace runner
