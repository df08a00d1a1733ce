#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Loop.hpp"
#include "platform/display/Texture.hpp"

struct SDL_Renderer;
namespace pugi {
class xml_document;
}

namespace tavorin::platform::display {

class BitmapFont;
class TextureAtlas;
class XmlFile;

// Loads queued files a few per frame on the loop and keeps them by name: textures (.png,
// .jpg), texture atlases (an .xml whose root is <TextureAtlas>, with its image), bitmap
// fonts (.fnt, or an .xml whose root is <font>; registered with the FontRegistry under
// their name), other XML documents, JSON, and any kind a loader is added for (sounds).
// A file that is missing or malformed is skipped with one log line and loading goes on.
//
// A file queued without a name is named by assetName(), which a subclass may override.
// A png and an xml of the same name make a pair: the xml describes the atlas or font of
// that png. Paths are relative to the base directory; textures get the queue's scale factor.
class AssetQueue {
public:
    using Progress = std::function<void(float ratio)>;
    // Makes an asset of a kind the queue does not know from a file; an empty result means
    // the file could not be loaded.
    using Loader = std::function<std::any(const std::string& path)>;

    AssetQueue(SDL_Renderer* renderer, core::Loop& loop, std::string baseDirectory = "", float scaleFactor = 1);
    virtual ~AssetQueue();
    AssetQueue(const AssetQueue&) = delete;
    AssetQueue& operator=(const AssetQueue&) = delete;

    // A file, or a folder whose files are all queued (sorted by path, sub-folders included).
    void enqueue(const std::string& path);
    void enqueueWithName(const std::string& path, const std::string& name);
    // `extension` with its dot, any case: ".mp3".
    void addLoader(const std::string& extension, Loader loader);
    void setFilesPerFrame(int count) { filesPerFrame_ = count > 0 ? count : 1; }
    // Starts loading what is queued. `onProgress` gets a ratio after each frame's slice,
    // below 1 until everything (atlases and fonts included) is in place, then 1 exactly once.
    // Files queued meanwhile wait for the next call.
    void loadQueue(Progress onProgress);
    bool isLoading() const { return step_.has_value(); }
    int numQueuedAssets() const { return static_cast<int>(queue_.size()); }
    float scaleFactor() const { return scaleFactor_; }

    // A texture of that name, else a region of that name in one of the atlases; empty if none.
    Texture getTexture(const std::string& name) const;
    // Textures and atlas regions whose names start with `prefix`, sorted by name.
    std::vector<Texture> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getTextureNames(const std::string& prefix = "") const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name) const;
    const pugi::xml_document* getXml(const std::string& name) const;
    const nlohmann::json* getObject(const std::string& name) const;
    // An asset made by an added loader.
    const std::any* getAsset(const std::string& name) const;

    void removeTexture(const std::string& name);
    void removeTextureAtlas(const std::string& name);
    void removeBitmapFont(const std::string& name);
    void removeXml(const std::string& name);
    void removeObject(const std::string& name);
    void removeAsset(const std::string& name);
    // Forgets the queue and every asset, and stops a load in progress.
    void purge();
    void Dispose() { purge(); }

protected:
    // The name of a file queued without one: its file name without the extension. An empty
    // result skips the file; an override that refuses a path says why in the log itself.
    virtual std::string assetName(const std::string& path) const;

private:
    struct Entry {
        std::string path;
        std::string name;
    };
    struct Description {  // an atlas or font waiting for the textures
        Entry entry;
        std::shared_ptr<XmlFile> xml;
    };

    void step();
    void loadFile(const Entry& entry);
    void loadXml(const Entry& entry);
    void loadJson(const Entry& entry);
    void resolveDescriptions();
    // The image an atlas or font describes: the texture of its own name, else the file its
    // description names (queued, an atlas region, or read from disk).
    Texture findPage(const Description& description, const std::string& file);
    std::string resolve(const std::string& path) const;
    void stopLoading();

    SDL_Renderer* renderer_;
    core::Loop& loop_;
    std::string baseDirectory_;
    float scaleFactor_;
    int filesPerFrame_ = 1;
    std::map<std::string, Loader> loaders_;
    std::vector<Entry> queue_;
    std::vector<Entry> loading_;
    std::size_t next_ = 0;
    std::vector<Description> descriptions_;
    Progress onProgress_;
    std::optional<core::StepId> step_;

    std::map<std::string, Texture> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<BitmapFont>> fonts_;
    std::map<std::string, std::shared_ptr<XmlFile>> xmls_;
    std::map<std::string, std::shared_ptr<nlohmann::json>> objects_;
    std::map<std::string, std::any> others_;
};

}  // namespace tavorin::platform::display
