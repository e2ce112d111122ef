/*
 * Works out the rounds of a <repeat> from its attributes: which parameters each round sets and how
 * far its nodes move. The engine's attribute reader parses the values, and its complaints are
 * passed on with the place of the repeat.
 */
#include "assetbuilder/layout/Repeat.h"

#include "engine/layout/Attributes.h"

namespace assetbuilder {

std::vector<Repetition> Repetitions(Parameters attributes, const std::string& at, Diagnostics& errors) {
    const engine::SpriteFinder noSprites;
    engine::Attributes reader(noSprites, [&](const std::string& message) { errors.Add(at, "<repeat>: " + message); });
    for (const auto& [name, value] : attributes) reader.Set(name, value);

    int count = 0, from = 0, columns = 0;
    std::string variable = "i";
    std::vector<std::string> items;
    engine::Vec2 step(0);
    reader.Read("count", count);
    reader.Read("from", from);
    reader.Read("columns", columns);
    reader.Read("var", variable);
    reader.Read("step", step);
    // Read after `count`, so a list of items decides the number of rounds.
    if (reader.Read("each", items)) count = static_cast<int>(items.size());
    reader.ComplainOfUnread();

    std::vector<Repetition> repetitions;
    for (int i = 0; i < count; ++i) {
        // Columns fill row by row: with 3 columns, round 4 is at column 1, row 1, and step 10 20
        // moves it by 10 20.
        const engine::Vec2 move = step * (columns > 0 ? engine::Vec2(i % columns, i / columns) : engine::Vec2(i));
        repetitions.push_back({{{variable, std::to_string(from + i)}}, move.x, move.y});
        if (!items.empty()) repetitions.back().parameters["item"] = items[i];
    }
    return repetitions;
}

} // namespace assetbuilder
