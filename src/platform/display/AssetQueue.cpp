/*
 * Turns queued paths into named assets over several frames. Enqueueing only records a path and a
 * name; loadQueue moves those records to a working list and registers a step on the loop, which
 * loads a slice per frame. Textures, JSON and plain XML are stored at once, while atlas and font
 * descriptions wait until every file has been read, since their images may come later in the
 * queue. Each kind has its own map, where a later asset of the same kind and name replaces the
 * earlier one. Fonts are also entered in the FontRegistry, so they must be removed through
 * removeBitmapFont.
 */
#include "platform/display/AssetQueue.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::platform::display {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWhere = "AssetQueue";

std::string lowered(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string lowerExtension(const std::string& path) { return lowered(fs::path(path).extension().string()); }

std::string siblingOf(const std::string& path, const std::string& file) {
    return (fs::path(path).parent_path() / file).generic_string();
}

// Returns a copy, so a shared_ptr result shares ownership with the map and a missing name gives
// the fallback without inserting an entry.
template <class Map>
auto findOr(const Map& map, const std::string& name, typename Map::mapped_type fallback) {
    const auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// A scale factor of zero or below becomes 1. The loop is held by reference and must outlive the
// queue, because destruction during a load removes the step from it.
AssetQueue::AssetQueue(SDL_Renderer* renderer, core::Loop& loop, std::string baseDirectory, float scaleFactor)
    : renderer_(renderer), loop_(loop), baseDirectory_(std::move(baseDirectory)), scaleFactor_(scaleFactor > 0 ? scaleFactor : 1) {}

AssetQueue::~AssetQueue() { purge(); }

std::string AssetQueue::assetName(const std::string& path) const {
    std::string name = fs::path(path).filename().string();
    // Only the last extension goes: "hero.walk.png" gives "hero.walk". A name such as ".png"
    // becomes empty, and enqueueWithName then drops the file.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    if (name.empty()) core::Log::trace(kWhere, "cannot make a name from the path '" + path + "'; the file is skipped");
    return name;
}

std::string AssetQueue::resolve(const std::string& path) const {
    // An absolute path replaces the base directory when joined with the / operator, so such paths
    // pass through unchanged.
    return baseDirectory_.empty() ? path : (fs::path(baseDirectory_) / path).string();
}

void AssetQueue::enqueue(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(resolve(path), error)) {
        enqueueWithName(path, assetName(path));
        return;
    }
    // Entries stay relative to the base directory because loadFile resolves them again. With base
    // "data" and folder "art", the file data/art/ui/a.png is queued as "art/ui/a.png". Directory
    // iteration has no defined order, so sorting also settles which of two files with the same
    // name wins.
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(resolve(path), error))
        if (item.is_regular_file(error))
            files.push_back((fs::path(path) / fs::relative(item.path(), resolve(path), error)).generic_string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) enqueueWithName(file, assetName(file));
}

void AssetQueue::enqueueWithName(const std::string& path, const std::string& name) {
    if (!name.empty()) queue_.push_back({path, name});
}

void AssetQueue::addLoader(const std::string& extension, Loader loader) {
    // "MP3" and ".mp3" both become the key ".mp3", matching the lowered extension loadFile looks
    // up. Built-in extensions are tested first, so a loader added for ".png" is not reached.
    loaders_[lowered(extension.starts_with('.') ? extension : "." + extension)] = std::move(loader);
}

void AssetQueue::loadQueue(Progress onProgress) {
    if (isLoading()) {
        core::Log::trace(kWhere, "loadQueue called while the queue is loading; the call is ignored");
        return;
    }
    loading_ = std::move(queue_);
    // A moved-from vector has no specified content; clearing it makes sure files enqueued from now
    // on start a fresh list.
    queue_.clear();
    next_ = 0;
    onProgress_ = std::move(onProgress);
    step_ = loop_.addStep(core::FramePhase::Frame, [this](core::Duration) { step(); });
}

// With three files at two per frame, the first call reports 2/3 and the second reports 1. An empty
// queue is done on its first step, which also avoids dividing by zero.
void AssetQueue::step() {
    for (int i = 0; i < filesPerFrame_ && next_ < loading_.size(); ++i) loadFile(loading_[next_++]);
    const bool done = next_ >= loading_.size();
    if (done) resolveDescriptions();
    const float ratio = done ? 1.0f : static_cast<float>(next_) / static_cast<float>(loading_.size());
    // The callback may start another load, purge this queue or destroy it: nothing of this
    // object is touched after it.
    const Progress report = onProgress_;
    // Runs after the ratio and the callback have been copied out, since it clears both sources.
    // isLoading() is already false when the final report arrives, so the callback may call
    // loadQueue.
    if (done) stopLoading();
    if (report) report(ratio);
}

// Shared by a finished load and by purge, and harmless when nothing is loading. The step's lambda
// captures this, so it must leave the loop before the queue is destroyed.
void AssetQueue::stopLoading() {
    if (step_) loop_.removeStep(*step_);
    step_.reset();
    loading_.clear();
    descriptions_.clear();
    next_ = 0;
    onProgress_ = nullptr;
}

void AssetQueue::loadFile(const Entry& entry) {
    const std::string path = resolve(entry.path);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        core::Log::trace(kWhere, path + ": no such file; skipped");
        return;
    }
    const std::string ext = lowerExtension(entry.path);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        if (Texture t = Texture::fromFile(renderer_, path, scaleFactor_); !t.empty()) textures_[entry.name] = std::move(t);
    } else if (ext == ".xml" || ext == ".fnt") {
        loadXml(entry);
    } else if (ext == ".json") {
        loadJson(entry);
    } else if (const auto loader = loaders_.find(ext); loader != loaders_.end()) {
        std::any asset = loader->second(path);
        if (asset.has_value())
            others_[entry.name] = std::move(asset);
        else
            core::Log::trace(kWhere, path + ": could not be loaded; skipped");
    } else {
        core::Log::trace(kWhere, path + ": no loader for files of type '" + ext + "'; skipped");
    }
}

void AssetQueue::loadXml(const Entry& entry) {
    auto xml = XmlFile::load(resolve(entry.path));
    if (!xml) return;
    const std::string_view root = xml->root().name();
    // The root element decides, not the extension: a .fnt file with another root is kept as a
    // plain document.
    if (root == "TextureAtlas" || root == "font")
        descriptions_.push_back({entry, std::move(xml)});
    else
        xmls_[entry.name] = std::move(xml);
}

void AssetQueue::loadJson(const Entry& entry) {
    const std::string path = resolve(entry.path);
    const std::string text = core::Files::read(path).value_or("");
    try {
        // The right side is evaluated before the map is touched, so a parse error adds no null
        // entry and leaves an earlier object of that name in place.
        objects_[entry.name] = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        core::Log::trace(kWhere, path + ": malformed JSON: " + e.what());
    }
}

Texture AssetQueue::findPage(const Description& d, const std::string& file) {
    // A texture sharing the description's name wins even when the description names another file.
    if (Texture own = findOr(textures_, d.entry.name, Texture{}); !own.empty()) return own;
    if (file.empty()) {
        d.xml->report(kWhere, d.xml->root(), "names no image, and no image of the name '" + d.entry.name + "' is queued");
        return {};
    }
    // For "art/ui.xml" naming "sheet.png" this is "art/sheet.png". Both the assetName result and
    // the bare stem "sheet" are tried, because an override may name files differently. An image
    // read from disk as the last resort is not added to textures_.
    const std::string sibling = siblingOf(d.entry.path, file);
    for (const std::string& name : {assetName(sibling), fs::path(file).stem().string()})
        if (Texture queued = getTexture(name); !queued.empty()) return queued;
    return Texture::fromFile(renderer_, resolve(sibling), scaleFactor_);
}

void AssetQueue::resolveDescriptions() {
    // Atlases first: a font's page may be a region of one of them.
    std::stable_partition(descriptions_.begin(), descriptions_.end(),
                          [](const Description& d) { return std::string_view(d.xml->root().name()) == "TextureAtlas"; });
    for (const Description& d : descriptions_) {
        const bool atlas = std::string_view(d.xml->root().name()) == "TextureAtlas";
        Texture page = findPage(d, atlas ? TextureAtlas::imagePathOf(*d.xml) : BitmapFont::pageFileOf(*d.xml));
        if (page.empty()) continue;
        if (atlas) {
            atlases_[d.entry.name] = std::make_shared<TextureAtlas>(std::move(page), *d.xml);
        } else if (auto font = BitmapFont::fromXml(*d.xml, std::move(page))) {
            FontRegistry::add(d.entry.name, font);
            fonts_[d.entry.name] = std::move(font);
        }
    }
}

Texture AssetQueue::getTexture(const std::string& name) const {
    // Textures hide atlas regions of the same name; among atlases, the first in name order wins.
    if (const auto it = textures_.find(name); it != textures_.end()) return it->second;
    for (const auto& [atlasName, atlas] : atlases_)
        if (atlas->has(name)) return atlas->getTexture(name);
    return {};
}

std::vector<std::string> AssetQueue::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : textures_)
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    for (const auto& [atlasName, atlas] : atlases_)
        for (std::string& name : atlas->getNames(prefix)) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, hence the sort. Each name stays once, so
    // getTextures returns one texture per name in the same order.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<Texture> AssetQueue::getTextures(const std::string& prefix) const {
    std::vector<Texture> textures;
    for (const std::string& name : getTextureNames(prefix)) textures.push_back(getTexture(name));
    return textures;
}

std::shared_ptr<TextureAtlas> AssetQueue::getTextureAtlas(const std::string& name) const {
    return findOr(atlases_, name, nullptr);
}

std::shared_ptr<BitmapFont> AssetQueue::getBitmapFont(const std::string& name) const { return findOr(fonts_, name, nullptr); }

// The pointer is borrowed from the map's entry and lasts until that entry is removed or replaced,
// or the queue is purged. getObject follows the same rule.
const pugi::xml_document* AssetQueue::getXml(const std::string& name) const {
    const auto xml = findOr(xmls_, name, nullptr);
    return xml ? &xml->document() : nullptr;
}

const nlohmann::json* AssetQueue::getObject(const std::string& name) const { return findOr(objects_, name, nullptr).get(); }

const std::any* AssetQueue::getAsset(const std::string& name) const {
    const auto it = others_.find(name);
    // Points into the map itself; going through findOr would give the address of a temporary copy.
    return it == others_.end() ? nullptr : &it->second;
}

void AssetQueue::removeTexture(const std::string& name) { textures_.erase(name); }

void AssetQueue::removeTextureAtlas(const std::string& name) { atlases_.erase(name); }

void AssetQueue::removeBitmapFont(const std::string& name) {
    if (const auto it = fonts_.find(name); it != fonts_.end()) {
        // The registry needs the font's pointer, so this precedes the erase. When purge calls,
        // name refers to the key inside the map and must not be read once the entry is gone.
        FontRegistry::remove(name, it->second.get());
        fonts_.erase(it);
    }
}

void AssetQueue::removeXml(const std::string& name) { xmls_.erase(name); }

void AssetQueue::removeObject(const std::string& name) { objects_.erase(name); }

void AssetQueue::removeAsset(const std::string& name) { others_.erase(name); }

// Added loaders and the files-per-frame setting survive, so the queue can be filled again.
void AssetQueue::purge() {
    stopLoading();
    queue_.clear();
    while (!fonts_.empty()) removeBitmapFont(fonts_.begin()->first);
    textures_.clear();
    atlases_.clear();
    xmls_.clear();
    objects_.clear();
    others_.clear();
}

}  // namespace tavorin::platform::display
