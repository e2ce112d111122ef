/*
 * Checks uploaded PNG files and stores them in the database under a random name, then finds them
 * again by path. Portraits are served from the compiled-in images and have no row there. Reference
 * strips the host from an address of ours before it is remembered, and Address puts the current
 * one back when it is handed out.
 */
#include "localserver/pictures/Pictures.h"

#include "localserver/Database.h"
#include "localserver/Rejection.h"
#include "localserver/accounts/Secrets.h"
#include "localserver/pictures/Portraits.h"

#include <fmt/format.h>

#include <charconv>

namespace localserver {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kMaxPngBytes = 8 << 20;
constexpr std::size_t kMaxAddressBytes = 1024;

} // namespace

const std::string& FormField(const Request& upload, const char* name) {
    const auto field = upload.form.find(name);
    Require(field != upload.form.end(), "The upload is incomplete.", Code::BadRequest);
    return field->second;
}

int FormNumber(const Request& upload, const char* name) {
    const std::string& text = FormField(upload, name);
    const char* end = text.data() + text.size();
    int number = 0;
    // The whole text must be a number, so "12px" fails. Empty text and a value too big for an int
    // leave the number at 0, which the second test turns away.
    Require(std::from_chars(text.data(), end, number).ptr == end && number > 0, "The upload can't be read.",
            Code::BadRequest);
    return number;
}

game::MSGUpPhotoBackData Pictures::Add(const Request& upload, Time now) {
    const std::string& png = FormField(upload, "file");
    Require(png.starts_with(kPngSignature), "The picture must be a PNG file.", Code::BadRequest);
    Require(png.size() <= kMaxPngBytes, "That picture is too large.", Code::BadRequest);

    const std::string name = RandomToken();
    const std::string path = fmt::format("/media/{}.png", name);
    auto insert = database_.Query("INSERT INTO pictures (path, png) VALUES (?, ?)", path);
    // The bytes are bound without a copy, which works because the upload outlives the exec below.
    insert.bindNoCopy(2, png.data(), static_cast<int>(png.size()));
    insert.exec();
    return {.createTime = now,
            .height = FormNumber(upload, "height"),
            .width = FormNumber(upload, "width"),
            .id = database_.LastId(),
            .imageId = name,
            .imageUrl = Address(path, upload.origin),
            .mediaId = name,
            .mediaType = "image/png",
            .mediaUrl = Address(path, upload.origin)};
}

std::optional<std::string> Pictures::FindPng(const std::string& path) {
    // Portraits are tried first, and a match never reaches the database.
    for (std::size_t i = 0; i < Portraits().size(); ++i)
        if (path == Portrait(i)) return std::string(Portraits()[i]);
    auto row = database_.Query("SELECT png FROM pictures WHERE path = ?", path);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

std::string Pictures::Portrait(std::size_t number) {
    // Numbers wrap around: with 10 portraits, 23 names the same one as 3. There must be at least
    // one portrait.
    return fmt::format("/media/portraits/{}.png", number % Portraits().size());
}

std::string Pictures::Reference(const std::string& address) {
    Require((address.starts_with("http://") || address.starts_with("https://")) && address.size() <= kMaxAddressBytes,
            "That is not the address of a picture.", Code::BadRequest);
    const auto path = address.find("/media/");
    // The port is left out of the comparison, so an address handed out in an earlier run still
    // becomes a bare path. Pictures from elsewhere keep their full address.
    const bool ours = address.starts_with("http://127.0.0.1") && path != std::string::npos;
    return ours ? address.substr(path) : address;
}

std::string Pictures::Address(const std::string& reference, const std::string& origin) {
    return reference.starts_with('/') ? origin + reference : reference;
}

} // namespace localserver
