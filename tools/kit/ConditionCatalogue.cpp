/*
 * Reads the conditions XML into a flat list in document order and looks entries up by id. Loading
 * passes each prerequisite expression through idsIn, which keeps the names and drops the logic
 * between them.
 */
#include "kit/ConditionCatalogue.hpp"

#include "kit/ToolError.hpp"

#include <pugixml.hpp>

namespace tavorin::tools::kit {

// Cuts at each doubled & or | and skips parentheses. For "A&&B||C()" the text is flushed as A at
// &&, as B at ||, and as C at the end.
std::vector<std::string> ConditionCatalogue::idsIn(const std::string& expression) {
    std::vector<std::string> ids;
    std::string current;
    auto flush = [&] {
        const auto first = current.find_first_not_of(" ");
        const auto last = current.find_last_not_of(" ");
        // Outer spaces go, inner ones stay. Text that is empty or all spaces adds nothing, so an
        // empty expression gives an empty list.
        if (first != std::string::npos) ids.push_back(current.substr(first, last - first + 1));
        current.clear();
    };
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        // Only a doubled sign separates; a single & or | falls through and becomes part of the
        // name.
        if ((c == '&' || c == '|') && i + 1 < expression.size() && expression[i + 1] == c) {
            flush();
            ++i;
        } else if (c != '(' && c != ')') {
            current += c;
        }
    }
    flush();
    return ids;
}

ConditionCatalogue ConditionCatalogue::load(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) throw ToolError(path, std::string("malformed conditions file: ") + parsed.description());
    ConditionCatalogue catalogue;
    // The XPath finds condition elements at any depth, so grouping elements in the file do not
    // matter.
    for (pugi::xpath_node found : doc.select_nodes("//condition")) {
        const pugi::xml_node node = found.node();
        ConditionEntry entry{node.attribute("id").value(), node.attribute("type").as_int(),
                             node.attribute("targetSystem").value(), idsIn(node.attribute("prerequiste").value())};
        if (entry.id.empty()) throw ToolError(path, "a condition at byte " + std::to_string(node.offset_debug()) + " has no id");
        catalogue.entries_.push_back(entry);
    }
    if (catalogue.entries_.empty()) throw ToolError(path, "no conditions");
    return catalogue;
}

// Returns the first match in file order, or null. The pointer leads into this catalogue's own
// list, so the catalogue must outlive it.
const ConditionEntry* ConditionCatalogue::find(const std::string& id) const {
    for (const ConditionEntry& entry : entries_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

}  // namespace tavorin::tools::kit
