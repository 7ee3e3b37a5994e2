/*
 * Finds the opaque colours of a sprite's drawing by looking its name up in the manifest, loading
 * the SVG at the size listed there and collecting its pixels. The result is cached per sprite
 * until the process ends, so probing many pixels through ShowsPicture loads the drawing once.
 */
#include "tests/support/ArtColours.h"

#include "platform/render/PictureLoader.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace testing_support {

const std::set<Rgb>& PictureColours(const std::string& sprite) {
    static std::map<std::string, std::set<Rgb>> cache;
    if (auto it = cache.find(sprite); it != cache.end()) {
        return it->second;
    }
    // The entry exists before the load, so a sprite that fails stays cached as an empty set and
    // reports its failure once. Later inserts into a std::map leave this reference valid.
    std::set<Rgb>& colours = cache[sprite];
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/assets/manifest.json");
    const auto manifest = nlohmann::json::parse(in);
    for (const auto& entry : manifest["sprite"]) {
        if (entry["path"] != sprite) {
            continue;
        }
        std::string reason;
        const auto picture =
            platform::PictureLoader::Load(std::string(BRAKMOOR_SOURCE_DIR) + "/assets/art/" + sprite + ".svg",
                                          entry["width"].get<int>(), entry["height"].get<int>(), &reason);
        if (!picture) {
            ADD_FAILURE() << sprite << ": " << reason;
            return colours;
        }
        // Four values per pixel, alpha last. Partly transparent pixels are skipped because their
        // colour on screen depends on what lies behind them.
        for (std::size_t at = 0; at + 3 < picture->pixels.size(); at += 4) {
            if (picture->pixels[at + 3] == 255) {
                colours.insert({picture->pixels[at], picture->pixels[at + 1], picture->pixels[at + 2]});
            }
        }
        return colours;
    }
    ADD_FAILURE() << "no sprite " << sprite << " in the manifest";
    return colours;
}

bool ShowsPicture(const Rgb& seen, const std::string& sprite) {
    return PictureColours(sprite).contains(seen);
}

} // namespace testing_support
