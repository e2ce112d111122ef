#pragma once

// The players' uploaded pictures and the opponents' portraits. LocalServer owns it.
//
// The port changes from run to run, so a picture of ours is remembered by its path alone (a "reference") and gets its
// address when it is handed out.

#include "localserver/Exchange.h"
#include "localserver/Time.h"
#include "server/records/AccountRecords.h"

#include <optional>
#include <string>

namespace localserver {

class Database;

class Pictures {
public:
    explicit Pictures(Database& database) : database_(database) {}

    /// Stores the picture of an upload form.
    game::MSGUpPhotoBackData Add(const Request& upload, Time now);
    std::optional<std::string> FindPng(const std::string& path);

    /// The reference of a portrait; any number names one.
    static std::string Portrait(std::size_t number);
    static std::string Reference(const std::string& address);
    static std::string Address(const std::string& reference, const std::string& origin);

private:
    Database& database_;
};

/// A field of an upload form. A missing one is a rejection, as is a number that isn't positive.
const std::string& FormField(const Request& upload, const char* name);
int FormNumber(const Request& upload, const char* name);

} // namespace localserver
