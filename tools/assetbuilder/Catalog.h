#pragma once

#include "assetbuilder/support/Xml.h"

#include <deque>

namespace assetbuilder {

/// Everything that the sources define, by bundle and name. It owns the parsed files.
class Catalog {
public:
    /// Names that layouts refer to: a bundle's, from its libraries, or those at the top of one layout.
    struct Scope {
        std::map<std::string, pugi::xml_node> styles, clips, parts;
    };

    struct Layout {
        pugi::xml_node root;
        std::vector<pugi::xml_node> nodes; ///< the root's children that are no definitions
        Scope scope;
        std::string bundle;
    };

    /// A drawing in an SVG file.
    struct Art {
        pugi::xml_node symbol;
        pugi::xml_node sheet; ///< empty for a file that is one picture
        std::string bundle;
    };

    /// A picture to rasterise.
    struct Sprite {
        std::string shape; ///< the name of art, or "noto:NAME"
        Parameters parameters;
        std::string at;
        float pixels = 0; ///< for an illustration that layouts ask for: the side that the largest needs
    };

    /// A sound or a piece of music: either an ABC file, or a <sound> or <music>.
    struct Audio {
        std::filesystem::path tune;
        pugi::xml_node element;
    };

    struct Bundle {
        Scope scope;
        std::map<std::string, Layout> layouts;
        std::map<std::string, Art> art;
        std::map<std::string, Sprite> sprites;
        std::map<std::string, Audio> audio;
        std::map<std::string, std::filesystem::path> texts;
    };

    Catalog(const std::filesystem::path& sources, Diagnostics& errors);

    /// Looks a name up in the given bundles and then in "common", or in the one that it names before a colon.
    /// `table` picks a bundle's map. The answer is the bundle's name and the entry, or a null entry.
    template<class Table>
    auto Find(std::string name, std::vector<std::string> where, Table table) const {
        where.emplace_back("common");
        if (const std::size_t colon = name.find(':'); colon != std::string::npos) {
            where = {name.substr(0, colon)};
            name.erase(0, colon + 1);
        }
        using Entry = decltype(&*table(std::declval<const Bundle&>()).begin());
        for (const std::string& each : where)
            if (const auto bundle = bundles.find(each); bundle != bundles.end())
                if (const auto found = table(bundle->second).find(name); found != table(bundle->second).end())
                    return std::pair<std::string, Entry>(each, &*found);
        return std::pair<std::string, Entry>();
    }

    /// The bundle of the file in which an element was written.
    std::string BundleOf(pugi::xml_node element) const;

    std::map<std::string, Bundle> bundles;
    std::map<std::string, std::string> components; ///< the declared types, with the names of their attributes
    pugi::xml_node kit;                            ///< the sheet whose definitions every picture has

private:
    void ReadFile(const std::filesystem::path& path, const std::string& bundle);
    void ReadXml(pugi::xml_node root, const std::string& name, const std::string& bundle);
    void ReadSvg(pugi::xml_node root, const std::string& name, const std::string& bundle);
    /// False for an element that is no definition.
    bool Define(pugi::xml_node element, Scope& scope, const std::string& bundle);
    template<class T>
    void Insert(std::map<std::string, T>& table, const std::string& name, T value, const std::string& at);

    Diagnostics& errors_;
    std::deque<pugi::xml_document> documents_;
    std::map<std::string, std::string> bundleOfFile_;
};

} // namespace assetbuilder
