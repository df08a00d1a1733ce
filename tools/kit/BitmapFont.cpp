/*
 * Saves a font description as an XML tree and reads the same tree back. Writing builds the whole
 * document in memory and saves it in one call; reading fills a fresh BitmapFont from the same
 * element and attribute names, so a name changed on one side must change on the other. Both sides
 * handle a single page image. A file that cannot be written or parsed ends in a ToolError carrying
 * the path.
 */
#include "kit/BitmapFont.hpp"

#include "kit/ToolError.hpp"

#include <pugixml.hpp>

namespace tavorin::tools::kit {

// Searches in list order, so the first of two entries with the same id wins. The pointer leads
// into chars and goes stale once that vector grows or is destroyed; an absent id gives null.
const FontChar* BitmapFont::find(int id) const {
    for (const FontChar& c : chars) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

void BitmapFont::writeXml(const std::string& path) const {
    pugi::xml_document doc;
    pugi::xml_node font = doc.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = face.c_str();
    info.append_attribute("size") = size;
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = scaleW;
    common.append_attribute("scaleH") = scaleH;
    // One page with id 0 is declared here, and each char below refers to it by that number.
    common.append_attribute("pages") = 1;
    pugi::xml_node page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = pageFile.c_str();
    pugi::xml_node list = font.append_child("chars");
    list.append_attribute("count") = static_cast<unsigned>(chars.size());
    for (const FontChar& c : chars) {
        pugi::xml_node node = list.append_child("char");
        node.append_attribute("id") = c.id;
        node.append_attribute("x") = c.x;
        node.append_attribute("y") = c.y;
        node.append_attribute("width") = c.width;
        node.append_attribute("height") = c.height;
        node.append_attribute("xoffset") = c.xoffset;
        node.append_attribute("yoffset") = c.yoffset;
        node.append_attribute("xadvance") = c.xadvance;
        node.append_attribute("page") = 0;
    }
    pugi::xml_node kerns = font.append_child("kernings");
    kerns.append_attribute("count") = static_cast<unsigned>(kernings.size());
    // The map is sorted by (first, second), so the same font gives its kerning lines in the same
    // order on each run.
    for (const auto& [pair, amount] : kernings) {
        pugi::xml_node node = kerns.append_child("kerning");
        node.append_attribute("first") = pair.first;
        node.append_attribute("second") = pair.second;
        node.append_attribute("amount") = amount;
    }
    if (!doc.save_file(path.c_str(), "  ")) throw ToolError(path, "cannot write the font description");
}

// Only unparsable XML or a missing font element is an error. pugixml hands out null nodes and
// attributes for whatever else is absent, and these read as 0 or an empty string.
BitmapFont BitmapFont::readXml(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) throw ToolError(path, std::string("malformed font XML: ") + parsed.description());
    pugi::xml_node font = doc.child("font");
    if (!font) throw ToolError(path, "no font element");
    BitmapFont result;
    result.face = font.child("info").attribute("face").value();
    result.size = font.child("info").attribute("size").as_int();
    pugi::xml_node common = font.child("common");
    result.lineHeight = common.attribute("lineHeight").as_int();
    result.base = common.attribute("base").as_int();
    result.scaleW = common.attribute("scaleW").as_int();
    result.scaleH = common.attribute("scaleH").as_int();
    result.pageFile = font.child("pages").child("page").attribute("file").value();
    // The loop follows the char elements themselves; the count attribute is not consulted.
    for (pugi::xml_node node : font.child("chars").children("char")) {
        result.chars.push_back({node.attribute("id").as_int(), node.attribute("x").as_int(),
                                node.attribute("y").as_int(), node.attribute("width").as_int(),
                                node.attribute("height").as_int(), node.attribute("xoffset").as_int(),
                                node.attribute("yoffset").as_int(), node.attribute("xadvance").as_int()});
    }
    for (pugi::xml_node node : font.child("kernings").children("kerning")) {
        // A pair listed twice keeps its last amount, because the assignment overwrites the earlier
        // one.
        result.kernings[{node.attribute("first").as_int(), node.attribute("second").as_int()}] =
            node.attribute("amount").as_int();
    }
    return result;
}

}  // namespace tavorin::tools::kit
