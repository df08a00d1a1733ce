/*
 * Turns a .fnt description and its page texture into glyph and kerning tables, dividing pixel
 * metrics by the page scale to get points. fromFile loads the XML and the image and hands both to
 * fromXml, which stores the page before reading anything else, because the later steps take their
 * scale from it. A header failure discards the font, while a faulty glyph or pair costs just that
 * entry. Lookups then read the finished tables; all they change is the record of characters
 * already reported missing.
 */
#include "platform/display/BitmapFont.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.hpp"
#include "platform/display/XmlFile.hpp"

namespace tavorin::platform::display {

namespace {

constexpr const char* kWhere = "BitmapFont";

std::string codePointName(char32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(id));
    return text;
}

// Ids arrive as floats, so 65.5, negative values and NaN must be turned away before the cast to
// char32_t. Code points stay below 2^24, so a float holds each of them exactly.
bool isCodePoint(float value) { return value >= 0 && value <= 0x10FFFF && std::floor(value) == value; }

}  // namespace

std::string BitmapFont::pageFileOf(const XmlFile& xml) {
    // The id is compared as text, so "00" is not page 0. A page without a file attribute gives the
    // same empty result as no page at all.
    for (const pugi::xml_node& page : xml.root().child("pages").children("page"))
        if (std::string_view(page.attribute("id").value()) == "0") return page.attribute("file").value();
    return "";
}

std::shared_ptr<BitmapFont> BitmapFont::fromFile(SDL_Renderer* renderer, const std::string& fntPath, float scale) {
    const auto xml = XmlFile::load(fntPath);
    if (!xml) return nullptr;
    const std::string file = pageFileOf(*xml);
    if (file.empty()) {
        xml->report(kWhere, xml->root(), "no <page id=\"0\" file=...> to take the glyphs from");
        return nullptr;
    }
    // For "fonts/a.fnt" and a file attribute of "a.png" this loads "fonts/a.png"; an absolute file
    // attribute replaces the directory.
    Texture page = Texture::fromFile(renderer, (std::filesystem::path(fntPath).parent_path() / file).string(), scale);
    if (page.empty()) return nullptr;
    return fromXml(*xml, std::move(page));
}

std::shared_ptr<BitmapFont> BitmapFont::fromXml(const XmlFile& xml, Texture page) {
    // The constructor is private and out of reach for std::make_shared, hence the plain new.
    std::shared_ptr<BitmapFont> font(new BitmapFont());
    font->page_ = std::move(page);
    font->source_ = xml.source();
    if (!font->readHeader(xml)) return nullptr;
    for (const pugi::xml_node& element : xml.root().child("chars").children("char")) font->addChar(xml, element);
    for (const pugi::xml_node& element : xml.root().child("kernings").children("kerning")) font->addKerning(xml, element);
    return font;
}

bool BitmapFont::readHeader(const XmlFile& xml) {
    const pugi::xml_node root = xml.root();
    if (std::string_view(root.name()) != "font") {
        xml.report(kWhere, root, "the root element is not <font>");
        return false;
    }
    const pugi::xml_node common = root.child("common");
    if (!common) {
        xml.report(kWhere, root, "missing element <common>");
        return false;
    }
    const auto metrics = xml.numbers(kWhere, common, {"lineHeight"}, {"base"});
    if (!metrics) return false;
    const float scale = page_.scale();
    lineHeight_ = *(*metrics)[0] / scale;
    // Without a base the baseline drops to the full line height: lineHeight 32 at scale 2 gives 16
    // for both.
    baseline_ = (*metrics)[1].value_or(*(*metrics)[0]) / scale;
    const pugi::xml_node info = root.child("info");
    face_ = info.attribute("face").value();
    // A font without a size is sized by its line height, so text still scales sensibly.
    const auto size = info ? xml.numbers(kWhere, info, {}, {"size"}) : std::nullopt;
    const std::optional<float> given = size ? (*size)[0] : std::nullopt;
    // A negative size counts by its magnitude, so -24 at scale 2 becomes 12. The fallback is
    // already in points and must not be divided again.
    size_ = given && *given != 0 ? std::abs(*given) / scale : lineHeight_;
    return true;
}

void BitmapFont::addChar(const XmlFile& xml, const pugi::xml_node& element) {
    const auto n =
        xml.numbers(kWhere, element, {"id", "x", "y", "width", "height", "xadvance"}, {"xoffset", "yoffset"});
    if (!n) return;
    const auto& v = *n;
    if (!isCodePoint(*v[0])) {
        xml.report(kWhere, element, std::string("id '") + element.attribute("id").value() + "' is not a character code");
        return;
    }
    const Rectangle region{*v[1], *v[2], *v[3], *v[4]};
    const Rectangle page = page_.region();
    // Glyph coordinates are relative to the page, so just its width and height matter here, even
    // when the page is a region of an atlas.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.right() > page.width ||
        region.bottom() > page.height) {
        xml.report(kWhere, element,
                   "glyph " + codePointName(static_cast<char32_t>(*v[0])) + " lies outside its " + std::to_string(int(page.width)) + " x " +
                       std::to_string(int(page.height)) + " page");
        return;
    }
    const float scale = page_.scale();
    const auto id = static_cast<char32_t>(*v[0]);
    // The region stays in page pixels while offsets and advance become points. A repeated id
    // replaces the earlier glyph.
    chars_[id] = BitmapChar{id, page_.subTexture(region), v[6].value_or(0) / scale, v[7].value_or(0) / scale, *v[5] / scale};
}

void BitmapFont::addKerning(const XmlFile& xml, const pugi::xml_node& element) {
    const auto n = xml.numbers(kWhere, element, {"first", "second", "amount"});
    if (!n) return;
    if (!isCodePoint(*(*n)[0]) || !isCodePoint(*(*n)[1])) {
        xml.report(kWhere, element, "first or second is not a character code");
        return;
    }
    // The key is ordered: an amount for A then V says nothing about V then A.
    kernings_[{static_cast<char32_t>(*(*n)[0]), static_cast<char32_t>(*(*n)[1])}] = *(*n)[2] / page_.scale();
}

const BitmapChar* BitmapFont::glyph(char32_t id) const {
    const auto it = chars_.find(id);
    if (it != chars_.end()) return &it->second;
    // insert reports true just the first time an id goes in, which keeps text redrawn every frame
    // from flooding the log.
    if (reportedMissing_.insert(id).second)
        core::Log::trace(kWhere, source_ + ": font '" + face_ + "' has no glyph for " + codePointName(id));
    return nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace tavorin::platform::display
