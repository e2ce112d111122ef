/*
 * Collects a bundle's contents and writes them as a digest followed by a zip. Adding a texture or
 * a sound only notes its path and an entry in the table; the files are read in `Write`. That
 * computes the digest from names and texts first and packs only if the file on disk begins
 * differently.
 */
#include "assetbuilder/BundleFile.h"

#include "assetbuilder/support/Xml.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>

namespace assetbuilder {

namespace {

// The reader has to skip just as many bytes to find the zip.
constexpr std::size_t kLeadingBytes = 8;

void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& texts,
              const std::map<std::string, std::filesystem::path>& files) {
    // `zip_discard` as the deleter drops the unfinished archive when anything below throws.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       &zip_discard);
    if (!zip) throw std::runtime_error("cannot write " + path.string());
    const auto add = [&](const std::string& name, zip_source_t* source, int method) {
        const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, 0) : -1;
        if (index < 0) throw std::runtime_error(fmt::format("cannot pack {}: {}", name, zip_strerror(zip.get())));
        zip_set_file_compression(zip.get(), index, method, 1);
    };
    // The zip refers to the texts without copying them, so they must live until `zip_close`. Texts
    // are deflated, while PNG and Ogg files, compressed already, are stored as they are.
    for (const auto& [name, text] : texts)
        add(name, zip_source_buffer(zip.get(), text.data(), text.size(), 0), ZIP_CM_DEFLATE);
    for (const auto& [name, file] : files) add(name, zip_source_file(zip.get(), file.c_str(), 0, 0), ZIP_CM_STORE);
    // Only here are the sources read and the archive written. On failure the handle stays open,
    // which is why it still yields the message and is released only after success.
    if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
    static_cast<void>(zip.release()); // NOLINT(bugprone-unused-return-value): closing has freed it
}

} // namespace

// The other methods reach this root through `first_child`, so it must exist before they are
// called.
BundleFile::BundleFile() {
    contents_.append_child("bundle");
}

int BundleFile::AddTexture(const std::filesystem::path& png, int width, int height, bool isPage) {
    pugi::xml_node entry = contents_.first_child().append_child("texture");
    entry.append_attribute("width") = width;
    entry.append_attribute("height") = height;
    entry.append_attribute("page") = isPage;
    // The number is used before it is raised: the first texture is "textures/0" and 0 is returned,
    // matching its place among the table's textures.
    files_[fmt::format("textures/{}", textures_)] = png;
    return textures_++;
}

void BundleFile::AddSprite(const std::string& name, int texture, std::array<int, 4> pixels, std::array<float, 2> size,
                           const std::vector<float>& border) {
    pugi::xml_node entry = contents_.first_child().append_child("sprite");
    entry.append_attribute("name") = name.c_str();
    entry.append_attribute("texture") = texture;
    // The numbers are told apart by position alone: four for the pixels, two for the size, then
    // the border. An empty border leaves just six.
    SetAttribute(entry, "numbers",
                 fmt::format("{} {} {}", fmt::join(pixels, " "), fmt::join(size, " "), fmt::join(border, " ")));
}

void BundleFile::AddAudio(const std::string& name, const std::filesystem::path& ogg, float seconds) {
    pugi::xml_node entry = contents_.first_child().append_child("audio");
    entry.append_attribute("name") = name.c_str();
    entry.append_attribute("seconds") = seconds;
    files_["audio/" + name] = ogg;
}

void BundleFile::Write(const std::filesystem::path& path, const Cache& cache) const {
    auto texts = texts_;
    texts["contents.xml"] = ToText(contents_);

    // The leading bytes, which the game skips, are a digest of the rest. A cached file's name stands for its content.
    std::string recipe;
    // The zero bytes keep neighbours apart: without them "ab" with "c" would look like "a" with
    // "bc". Maps are sorted, so the order in which things were added to them doesn't matter.
    for (const auto& [name, text] : texts) recipe += name + '\0' + text + '\0';
    for (const auto& [name, file] : files_) recipe += name + '\0' + file.filename().string() + '\0';
    // No zip is kept at this path. Its name supplies the digest, and the draft is derived from it.
    const auto zip = cache.PathOf(recipe, ".zip");
    const std::string digest = zip.filename().string().substr(0, kLeadingBytes);

    std::string present(kLeadingBytes, '\0');
    // A file that is missing or shorter than the digest fails the read and is written anew.
    if (std::ifstream(path, std::ios::binary).read(present.data(), kLeadingBytes) && present == digest) return;
    const auto draft = DraftOf(zip);
    WriteZip(draft, texts, files_);
    WriteFile(path, digest + ReadFile(draft));
    std::filesystem::remove(draft);
}

} // namespace assetbuilder
