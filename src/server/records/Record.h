#pragma once

// A record is a plain struct that travels as a JSON object. KESTROVA_RECORD names its members, in the order in which
// their keys are written; Json.h derives reading and writing from that one list. Any code may define records:
//
//     struct Visit {
//         int day = 0;
//         std::optional<std::string> remark;
//         KESTROVA_RECORD(day, remark)
//     };
//
// A member is a bool, int, std::int64_t, float, double, std::string, RawJson, another record, or a std::vector or
// std::optional of these. Only an empty std::optional is written as null; null reads as "empty" for the others.

#include <string>
#include <string_view>

#define KESTROVA_RECORD(...)                                                                                           \
    static constexpr std::string_view kKeys = #__VA_ARGS__;                                                            \
    template<class Visit>                                                                                              \
    void WithFields(Visit visit) {                                                                                     \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    template<class Visit>                                                                                              \
    void WithFields(Visit visit) const {                                                                               \
        visit(__VA_ARGS__);                                                                                            \
        [[maybe_unused]] auto& [__VA_ARGS__] = *this; /* fails to compile when the list misses a member */             \
    }

namespace game {

/// Any JSON value, kept as its text until somebody knows which record it is.
struct RawJson {
    std::string text = "null";
};

} // namespace game
