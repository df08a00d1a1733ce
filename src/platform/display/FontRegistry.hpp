#pragma once

#include <memory>
#include <string>

namespace tavorin::platform::display {

class BitmapFont;

// The fonts text fields find by name ("BM_Prototype"). One registry for the whole app,
// filled by whoever loads fonts (the asset queue) and read by every text field.
class FontRegistry {
public:
    // Replaces a font of the same name.
    static void add(const std::string& name, std::shared_ptr<BitmapFont> font);
    // Removes the name; with `only` set, only while that very font is the one registered,
    // so a queue purging its fonts leaves a newer font of the same name alone.
    static void remove(const std::string& name, const BitmapFont* only = nullptr);
    static std::shared_ptr<BitmapFont> get(const std::string& name);
};

}  // namespace tavorin::platform::display
