/*
 * Turns baked JSON descriptions into sprites on demand. `Sprite::Find` asks the engine's
 * `SpriteLibrary`, which works out the file from the path, parses it and fills its map with a
 * record for the picture or for each entry of the atlas; later calls are answered from that map.
 * The map goes with its engine, while parsed descriptions can outlast it in `kept`, which is
 * filled only after `KeepDescriptions(true)`.
 */
#include "engine/render/sprite.h"

#include <map>
#include <optional>
#include <set>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace {

constexpr std::string_view kPictureFolder = "Texture/";

// One sprite as the JSON gives it. The lists may arrive with any number of values, so their
// lengths are checked in `ToSprite`, not while reading. `rect` and `size` have no usable default:
// a description that leaves either out is rejected there.
struct BakedSprite {
    void Fields(FieldVisitor& field) {
        field("page", page);
        field("rect", rect);
        field("size", size);
        field("trim", trim);
        field("pivot", pivot);
        field("border", border);
        field("file", file);
    }

    Sprite ToSprite(std::string path, std::shared_ptr<Texture> texture) const {
        if (rect.size() != 4 || size.size() != 2 || trim.size() != 4 || pivot.size() != 2 || border.size() != 4 ||
            size[0] <= 0 || size[1] <= 0) {
            throw Error("the sprite {} is malformed", path);
        }
        // `rect` holds a corner and an extent, the record two corners: 10, 20, 30, 40 becomes (10,
        // 20) to (40, 60). Trim and border keep the order left, top, right, bottom.
        return Sprite(std::make_shared<SpriteRecord>(
            SpriteRecord{.path = std::move(path),
                         .texture = std::move(texture),
                         .texels = {{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}},
                         .size = {size[0], size[1]},
                         .trim = {trim[0], trim[1], trim[2], trim[3]},
                         .border = {border[0], border[1], border[2], border[3]},
                         .pivot = {pivot[0], pivot[1]}}));
    }

    int page = 0;
    std::vector<float> rect;
    std::vector<float> size;
    std::vector<float> trim{0, 0, 0, 0};
    std::vector<float> pivot{0.5f, 0.5f};
    std::vector<float> border{0, 0, 0, 0};
    // A picture's own file, where it is not the PNG beside its record.
    std::string file;
};

struct BakedAtlas {
    void Fields(FieldVisitor& field) {
        field("pages", pages);
        field("sprites", sprites);
    }

    std::vector<std::string> pages;
    std::map<std::string, BakedSprite> sprites;
};

// What the descriptions said, for the engines still to come; none unless asked for. Each is kept with its text, so
// that a file that changed, or that an engine serves from memory, is read again.
template <class Baked>
using Kept = std::map<std::string, std::pair<std::string, Baked>, std::less<>>;
struct KeptDescriptions {
    Kept<std::shared_ptr<const BakedSprite>> pictures;
    Kept<std::shared_ptr<const BakedAtlas>> atlases;
};
// Lives outside the library because each engine makes its own library and destroys it at its end.
std::optional<KeptDescriptions> kept;

// Reads each description once, when one of its sprites is first asked for.
class SpriteLibrary final : public System {
public:
    // "Hud/Coin" leads to "Atlas/Hud.json", "Texture/Sky" to "Texture/Sky.json". A path without a
    // slash is taken whole as an atlas name.
    Sprite Find(std::string_view path) {
        if (const auto known = sprites.find(path); known != sprites.end()) return known->second;
        const bool isPicture = path.starts_with(kPictureFolder);
        const std::string name(isPicture ? path : path.substr(0, path.find('/')));
        const std::string file = (isPicture ? name : "Atlas/" + name) + ".json";
        // A file already read has nothing more to give, so a name that its atlas lacks ends here
        // as an empty sprite. A file that does not exist is not remembered and is looked for again
        // at the next request.
        if (readFiles.contains(file) || !Service<Resources>().Exists(file)) return {};
        Service<Resources>().Parse(file, [&](const std::string& json) {
            if (isPicture) {
                AddPicture(name, Read(kept ? &kept->pictures : nullptr, file, json));
            } else {
                AddAtlas(name, Read(kept ? &kept->atlases : nullptr, file, json));
            }
        });
        // Must come before the second look: without it, a name that the atlas lacks would read the
        // file and call `Find` again without end.
        readFiles.insert(file);
        return Find(path);
    }

private:
    // Parsing is most of what a description costs; the text is read either way.
    template <class Baked>
    static std::shared_ptr<const Baked> Read(Kept<std::shared_ptr<const Baked>>* keep, const std::string& file,
                                             const std::string& json) {
        if (keep) {
            // The text is compared as well as the name, so a description is reused only for
            // identical JSON.
            if (const auto known = keep->find(file); known != keep->end() && known->second.first == json) {
                return known->second.second;
            }
        }
        auto baked = std::make_shared<const Baked>(FromJson<Baked>(json));
        if (keep) (*keep)[file] = {json, baked};
        return baked;
    }

    // Without a `file` of its own, "Texture/Sky" takes its pixels from "Texture/Sky.png".
    void AddPicture(const std::string& path, const std::shared_ptr<const BakedSprite>& description) {
        sprites[path] = description->ToSprite(
            path, std::make_shared<Texture>(description->file.empty() ? path + ".png" : description->file));
    }

    void AddAtlas(const std::string& atlasName, const std::shared_ptr<const BakedAtlas>& description) {
        const BakedAtlas& atlas = *description;
        std::vector<std::shared_ptr<Texture>> pages;
        // One texture is made for each page and shared by the sprites on it, so a page is not held
        // once per sprite.
        for (const std::string& page : atlas.pages) pages.push_back(std::make_shared<Texture>(page));
        for (const auto& [name, baked] : atlas.sprites) {
            // The cast turns a negative page into a huge number, so this one comparison rejects
            // both ends of the range.
            if (static_cast<size_t>(baked.page) >= pages.size()) throw Error("the page of {} is missing", name);
            const std::string path = std::string(atlasName).append("/").append(name);
            sprites[path] = baked.ToSprite(path, pages[baked.page]);
        }
    }

    std::map<std::string, Sprite, std::less<>> sprites;
    std::set<std::string> readFiles;
};

}  // namespace

Sprite Sprite::Find(std::string_view path) { return Service<SpriteLibrary>().Find(path); }

// Turning it on twice keeps what was gathered. Turning it off drops only the descriptions: sprites
// already made own their records.
void Sprite::KeepDescriptions(bool keep) {
    if (!keep) kept.reset();
    if (keep && !kept) kept.emplace();
}

Sprite Sprite::Find(std::string_view atlas, std::string_view name) { return Find(fmt::format("{}/{}", atlas, name)); }

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) throw Error("unknown sprite \"{}\"", path);
    return sprite;
}

// An empty sprite answers with a shared 1 by 1 record, centred on its pivot and without a texture,
// so callers can read measurements without asking first. It is static because `Path` and `Border`
// hand out references into it.
const SpriteRecord& Sprite::Record() const {
    static const SpriteRecord plain{.size = {1, 1}};
    return record ? *record : plain;
}

// Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole path is the name.
// The view points into the record and must not outlive it.
std::string_view Sprite::Name() const { return std::string_view(Path()).substr(Path().rfind('/') + 1); }

void ParseValue(std::string_view text, Sprite& sprite) { sprite = text.empty() ? Sprite() : Sprite::Load(text); }

void ParseValue(std::string_view text, Insets& insets) {
    const auto sides = Parse<Vec4>(text);
    insets = {sides.x, sides.y, sides.z, sides.w};
}
