/*
 * Damages one field of one server reply at a time and checks that the game still gets back to its
 * menu and through its pages. Each kind of reply is paired with the errand that makes the game ask
 * for it. DamageNext arms a rewrite of the next such reply, RunErrand provokes it, and the rewrite
 * reports through ways how many damages there are, which sets the end of the test's loop. Fields
 * are collected from the live reply, so new ones are covered without a list to maintain.
 */
#include "endurance/EnduranceTest.h"

using nlohmann::json;

namespace {

// Count is the number of damages, used to split a way into field and damage, so it has to stay
// last.
enum class Damage { Missing, Null, WrongType, Huge, Negative, CutOff, Count };

/// Every value but the later items of a list, which are like the first.
void CollectFields(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& fields) {
    // The root is left out, so a collected field has a parent and a last key, which Damaged relies
    // on. {"a":[{"b":1},{"b":2}]} gives /a, /a/0 and /a/0/b.
    if (!at.empty()) fields.push_back(at);
    if (value.is_array() && !value.empty()) CollectFields(value[0], at / 0, fields);
    if (value.is_object())
        for (const auto& [key, member] : value.items()) CollectFields(member, at / key, fields);
}

json Huge(const json& value) {
    // A list grows to 200 copies of its first item. An empty list has none to copy and becomes
    // INT_MAX, like numbers and objects.
    if (value.is_array() && !value.empty()) return json::array_t(200, value[0]);
    return value.is_string() ? json(std::string(20000, 'W')) : json(INT_MAX);
}

std::string Damaged(json reply, const json::json_pointer& field, Damage damage) {
    const std::string mark = "<cut>";
    json& parent = reply[field.parent_pointer()];
    json& value = reply[field];
    switch (damage) {
    // Erasing destroys what value refers to, so value must not be used after this. Index 0 is
    // enough for lists, since no later item is collected.
    case Damage::Missing: parent.is_array() ? parent.erase(0) : void(parent.erase(field.back())); break;
    case Damage::Null: value = nullptr; break;
    case Damage::WrongType: value = value.is_string() ? json::array({1.5}) : json("text"); break;
    case Damage::Huge: value = Huge(value); break;
    case Damage::Negative: value = INT_MIN; break;
    // For CutOff the mark takes the field's place and the text ends where it starts, just after
    // its opening quote: {"a":" is what remains. The other damages leave no mark, so find gives
    // npos and substr keeps the whole text.
    default: value = mark;
    }
    const std::string text = reply.dump();
    return text.substr(0, text.find(mark));
}

/// What brings a kind of reply about. From the first start on, each needs the one before.
enum class Errand { SignIn, Match, FirstStart, Register, Withdraw };

struct Kind {
    const char* path;
    Errand errand;
};

// GoogleTest finds this by the argument's type and names the path in its output; otherwise it
// would print the struct's bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.path;
}

class DamagedReplies : public EnduranceTest, public testing::WithParamInterface<Kind> {
protected:
    /// Has the next reply of this kind damaged in the given one of all the ways there are.
    void DamageNext(std::size_t way) {
        const auto rewrite = [this, way](std::string& body) {
            const json reply = json::parse(body);
            std::vector<json::json_pointer> fields;
            CollectFields(reply, json::json_pointer(), fields);
            const auto damages = std::size_t(Damage::Count);
            // Set before the early return, so the loop learns the real number even when this way
            // is past the end.
            ways = fields.size() * damages;
            if (way >= ways) return;
            // Kept in a member because it must outlive this callback: failures found later, on the
            // pages, should still name the field and damage.
            trace.emplace(__FILE__, __LINE__,
                          fields[way / damages].to_string() + ", damage " + std::to_string(way % damages));
            // With six damages, way 23 is field 3 (23 / 6) with damage 5 (23 % 6), CutOff.
            body = Damaged(reply, fields[way / damages], Damage(way % damages));
        };
        network.RewriteReplies(GetParam().path, rewrite, 1);
    }

    void RunErrand(std::size_t way) {
        const Errand errand = GetParam().errand;
        if (errand == Errand::Match) {
            Reach(kPlay);
            // Armed only once the play page is reached, so that an earlier reply of the same kind
            // doesn't use up the single rewrite.
            DamageNext(way);
            EnterAMatch();
            Wait(1);
            return Reach(kMenu);
        }
        Quit();
        // A new folder for each way makes the game start as on a new device; signing in again
        // keeps the old one.
        if (errand != Errand::SignIn) options.folder = "device" + std::to_string(way);
        Preferences().Delete("talvyusertoken");
        // Has to come before Start, because the replies to sign-in and first start arrive during
        // it.
        DamageNext(way);
        Start();
        Reach(kMenu);
        // Compares by the order of Errand, so Withdraw registers first as well. The address comes
        // from the folder and is thus new for each way.
        if (errand >= Errand::Register) Register(options.folder + "@example.com");
        if (errand == Errand::Withdraw) Withdraw();
    }

    void Register(const std::string& email) {
        ReachAndTap(kMenu);
        TapWhenReady("GameSettings/Register");
        Fill("AccountRegister/EmailInput", email);
        Fill("AccountRegister/PasswordInput", "tr0mb0ne-77");
        TapWhenReady("AccountRegister/RegisterBtn");
    }

    void Withdraw() {
        for (const char* button : {"Bottom/Info/Defult", "WithdrawBtn", "Account/SubmitBtn"}) ReachAndTap(button);
        Wait(2);
        if (!Visible("Pop/Withdraw")) return; // refused for its location
        Fill("Withdraw/AccountInput", "pay@example.com");
        Fill("Withdraw/CashInput", "2");
        TapWhenReady("Withdraw/Next");
    }

    void LookAtEveryPage() {
        for (const char* page : {"Result", "Store", "Info"}) {
            ReachAndTap(std::string("Bottom/") + page + "/Defult");
            Wait(0.4);
        }
    }

    // Starts at 1 so that the loop runs once; the first damaged reply then puts in the real
    // number.
    std::size_t ways = 1;
    std::optional<testing::ScopedTrace> trace;
};

} // namespace

// KESTROVA_DAMAGE_STRIDE=1 tries every damage on every field.
TEST_P(DamagedReplies, TheGameSaysSoOrGoesOn) {
    StartInLobby();
    WinAMatch(); // so that the lists have a row
    // 23 shares no factor with the six damages, so successive steps go through all of them while
    // skipping most fields.
    for (std::size_t way = 0; way < ways && !HasFailure(); way += Setting("KESTROVA_DAMAGE_STRIDE", 23)) {
        trace.reset();
        RunErrand(way);
        LookAtEveryPage();
        // Still 1 means that the rewrite was never called, and the test would otherwise pass
        // without having damaged anything.
        ASSERT_GT(ways, 1u) << "No such reply came";
        network.Release();
        network.ForgetRequests();
    }
}

const Kind kKinds[] = {
    {"login", Errand::SignIn},
    {"userGameData", Errand::SignIn},
    {"baseData", Errand::SignIn},
    {"pkList", Errand::SignIn},
    {"cashList", Errand::SignIn},
    {"pkDataV3", Errand::Match},
    {"pkResultV3", Errand::Match},
    {"reward/report", Errand::Match},
    {"userDataReport", Errand::Match},
    {"upload", Errand::FirstStart},
    {"modify", Errand::FirstStart},
    {"register", Errand::Register},
    {"withdrawPayCheck", Errand::Withdraw},
    {"withdrawal", Errand::Withdraw},
};
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedReplies, testing::ValuesIn(kKinds));
