/*
 * Turns a line of text into a call on the Driver, and its outcome into a line of JSON. Execute
 * splits off the name, looks it up in kCommands and hands over the rest as Arguments, which reads
 * it in the form that the command asks for. Text that doesn't fit and a Driver that can't comply
 * both throw Failure, which becomes an answer with "ok" false.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <sstream>

namespace driver {

namespace {

using Json = nlohmann::ordered_json;

// As seconds this makes 6e11 frames, which still fits a 64-bit count.
constexpr double kLargestNumber = 1e10;
constexpr const char* kBlanks = " \t";

// The -1 keeps the answer on one line. `replace` puts a substitute for invalid UTF-8, which would
// otherwise throw an exception that Execute doesn't catch.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Takes exactly Count numbers: for two, "3 4" will do, but "3" and "3 4 5" won't. Trimming
// matters, since the end is reached only if nothing, not even a blank, follows the last number.
template<std::size_t Count>
std::optional<std::array<double, Count>> ReadNumbers(const std::string& text) {
    std::istringstream in(Trimmed(text));
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        if (!(in >> number) || std::abs(number) > kLargestNumber) return std::nullopt;
    return in.eof() ? std::optional(numbers) : std::nullopt;
}

/// What follows a command's name.
class Arguments {
public:
    Arguments(std::string text, std::string_view usage) : text_(std::move(text)), usage_(usage) {}

    // For text in which blanks count, or which may be empty.
    const std::string& Verbatim() const { return text_; }

    std::string Name() const {
        std::string name = Trimmed(text_);
        if (name.empty()) Refuse();
        return name;
    }

    template<std::size_t Count>
    std::array<double, Count> Numbers() const {
        const auto numbers = ReadNumbers<Count>(text_);
        if (!numbers) Refuse();
        return *numbers;
    }

    // Apart from Numbers, because coordinates, wheel steps and clock shifts may be negative.
    double Duration(double seconds) const {
        if (seconds < 0) Refuse();
        return seconds;
    }

private:
    [[noreturn]] void Refuse() const { throw Failure(fmt::format("usage: {}", usage_)); }

    std::string text_;
    std::string_view usage_;
};

void Until(Driver& driver, const Arguments& arguments, Json&) {
    const std::string text = arguments.Name();
    // Paths may contain blanks, so only a last word that is a number is taken as the time. "My
    // Button 2.5" waits 2.5 s for "My Button", while "My Button" is a path as a whole. A path that
    // itself ends in a separate number needs a time after it.
    const std::size_t gap = text.find_last_of(kBlanks);
    const auto seconds = gap == std::string::npos ? std::nullopt : ReadNumbers<1>(text.substr(gap));
    if (!seconds) return driver.Until(text);
    driver.Until(Trimmed(text.substr(0, gap)), arguments.Duration(seconds->front()));
}

void Tree(Driver& driver, const Arguments& arguments, Json& answer) {
    // Made an array at once, so that an empty tree answers with [] and not null.
    Json& nodes = answer["nodes"] = Json::array();
    for (const NodeReport& report : driver.Tree(Trimmed(arguments.Verbatim()))) {
        Json node{{"path", report.path}};
        for (const float value : {report.corner.x, report.corner.y, report.size.x, report.size.y})
            node["rect"].push_back(std::lround(value));
        if (report.text) node["text"] = *report.text;
        if (report.button) node["button"] = true;
        nodes.push_back(std::move(node));
    }
}

void Touch(Driver& driver, const Arguments& arguments, Json&) {
    const auto [x, y] = arguments.Numbers<2>();
    driver.Touch({x, y});
}

void Drag(Driver& driver, const Arguments& arguments, Json&) {
    const auto [x1, y1, x2, y2] = arguments.Numbers<4>();
    driver.Drag({x1, y1}, {x2, y2});
}

void Wheel(Driver& driver, const Arguments& arguments, Json&) {
    const auto [x, y, steps] = arguments.Numbers<3>();
    driver.Wheel({x, y}, float(steps));
}

struct Command {
    std::string_view usage;
    void (*run)(Driver&, const Arguments&, Json& answer);
};

// The first word of a usage is also the name that Execute compares, so changing it renames the
// command.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](Driver& d, const Arguments& a, Json&) { d.Wait(a.Duration(a.Numbers<1>()[0])); }},
    {"until PATH [SECONDS]", Until},
    {"tap PATH", [](Driver& d, const Arguments& a, Json&) { d.Tap(a.Name()); }},
    {"touch X Y", Touch},
    {"drag X1 Y1 X2 Y2", Drag},
    {"wheel X Y STEPS", Wheel},
    {"type TEXT", [](Driver& d, const Arguments& a, Json&) { d.Type(a.Verbatim()); }},
    {"tree [PATH]", Tree},
    {"shot FILE", [](Driver& d, const Arguments& a, Json& answer) { answer["draw_calls"] = d.Shot(a.Name()); }},
    {"clock SECONDS", [](Driver& d, const Arguments& a, Json&) { d.ShiftClock(a.Numbers<1>()[0]); }},
};

} // namespace

std::string Execute(Driver& driver, const std::string& line) {
    std::istringstream in(line);
    std::string name, rest;
    in >> name;
    // Drops the one blank after the name and keeps the others, which "type" needs, and stops
    // before the '\r' of a Windows line end. With no arguments, `rest` stays empty.
    std::getline(in.ignore(), rest, '\r');
    try {
        for (const Command& command : kCommands) {
            if (command.usage.substr(0, command.usage.find(' ')) != name) continue;
            // Made anew for each command; if that one throws, whatever it has filled in is
            // dropped.
            Json answer{{"ok", true}};
            command.run(driver, {rest, command.usage}, answer);
            return Dump(answer);
        }
        throw Failure(fmt::format("unknown command \"{}\"", name));
    } catch (const Failure& failure) {
        return Dump({{"ok", false}, {"error", failure.what()}});
    }
}

std::string Greeting(const std::string& server) {
    return Dump({{"ok", true}, {"server", server}});
}

} // namespace driver
