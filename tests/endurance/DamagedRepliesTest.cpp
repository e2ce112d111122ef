#include "endurance/EnduranceTest.h"

using nlohmann::json;

namespace {

enum class Damage { Missing, Null, WrongType, Huge, Negative, CutOff, Count };

/// Every value but the later items of a list, which are like the first.
void CollectFields(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& fields) {
    if (!at.empty()) fields.push_back(at);
    if (value.is_array() && !value.empty()) CollectFields(value[0], at / 0, fields);
    if (value.is_object())
        for (const auto& [key, member] : value.items()) CollectFields(member, at / key, fields);
}

json Huge(const json& value) {
    if (value.is_array() && !value.empty()) return json::array_t(200, value[0]);
    return value.is_string() ? json(std::string(20000, 'W')) : json(INT_MAX);
}

std::string Damaged(json reply, const json::json_pointer& field, Damage damage) {
    const std::string mark = "<cut>";
    json& parent = reply[field.parent_pointer()];
    json& value = reply[field];
    switch (damage) {
    case Damage::Missing: parent.is_array() ? parent.erase(0) : void(parent.erase(field.back())); break;
    case Damage::Null: value = nullptr; break;
    case Damage::WrongType: value = value.is_string() ? json::array({1.5}) : json("text"); break;
    case Damage::Huge: value = Huge(value); break;
    case Damage::Negative: value = INT_MIN; break;
    default: value = mark;
    }
    const std::string text = reply.dump();
    return text.substr(0, text.find(mark));
}

struct Kind {
    const char* path;
    bool atStart; ///< else it comes in the course of a match
};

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
            ways = fields.size() * damages;
            if (way >= ways) return;
            trace.emplace(__FILE__, __LINE__,
                          fields[way / damages].to_string() + ", damage " + std::to_string(way % damages));
            body = Damaged(reply, fields[way / damages], Damage(way % damages));
        };
        network.RewriteReplies(GetParam().path, rewrite, 1);
    }

    void SignInAfresh() {
        Quit();
        Preferences().Delete("talvyusertoken");
        Start();
    }

    void PlayWhateverComes() {
        EnterAMatch();
        Wait(1);
        Reach("Hall/MenuBtn");
    }

    void LookAtEveryPage() {
        for (const char* page : {"Result", "Store", "Info"}) {
            ReachAndTap(std::string("Bottom/") + page + "/Defult");
            Wait(0.4);
        }
    }

    std::size_t ways = 1;
    std::optional<testing::ScopedTrace> trace;
};

} // namespace

// KESTROVA_DAMAGE_STRIDE=1 tries every damage on every field.
TEST_P(DamagedReplies, TheGameSaysSoOrGoesOn) {
    StartInLobby();
    WinAMatch(); // so that the lists have a row
    for (std::size_t way = 0; way < ways && !HasFailure(); way += Setting("KESTROVA_DAMAGE_STRIDE", 23)) {
        trace.reset();
        if (!GetParam().atStart) Reach(kPlay);
        DamageNext(way);
        if (GetParam().atStart)
            SignInAfresh();
        else
            PlayWhateverComes();
        LookAtEveryPage();
        ASSERT_GT(ways, 1u) << "No such reply came";
        network.Release();
        network.ForgetRequests();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedReplies,
                         testing::Values(Kind{"login", true}, Kind{"userGameData", true}, Kind{"baseData", true},
                                         Kind{"pkList", true}, Kind{"cashList", true}, Kind{"pkDataV3", false},
                                         Kind{"pkResultV3", false}, Kind{"reward/report", false},
                                         Kind{"userDataReport", false}));
