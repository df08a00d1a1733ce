/*
 * Loads and parses XML, and turns faults into log lines that name the place. load reads the file
 * and passes the text to parse, which keeps it beside the document. Line numbers are counted in
 * that text from pugixml's offsets, so text_ must stay as it was parsed.
 */
#include "platform/display/XmlFile.hpp"

#include <algorithm>
#include <charconv>

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"

namespace tavorin::platform::display {

namespace {

// Accepts one number with spaces around it and nothing else: " +1.5 " gives 1.5, while "12px", an
// empty text or a value out of float range gives nothing.
std::optional<float> parseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars does not take a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::shared_ptr<XmlFile> XmlFile::load(const std::string& path) {
    auto text = core::Files::read(path);
    if (!text) {
        core::Log::trace("XmlFile", path + ": cannot open the file");
        return nullptr;
    }
    return parse(std::move(*text), path);
}

std::shared_ptr<XmlFile> XmlFile::parse(std::string text, std::string source) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<XmlFile> file(new XmlFile(std::move(text), std::move(source)));
    // load_buffer parses a copy of its own, which leaves text_ intact for counting lines.
    const pugi::xml_parse_result result = file->document_.load_buffer(file->text_.data(), file->text_.size());
    if (!result) {
        core::Log::trace("XmlFile", file->source_ + ", line " + std::to_string(file->lineAt(result.offset)) +
                                        ": malformed XML: " + result.description());
        return nullptr;
    }
    return file;
}

int XmlFile::lineAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text_.size()));
    // Lines count from 1: an offset just past the second newline gives 3.
    return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}

int XmlFile::lineOf(const pugi::xml_node& node) const { return lineAt(node.offset_debug()); }

void XmlFile::report(std::string_view where, const pugi::xml_node& node, std::string_view problem) const {
    std::string line = source_ + ", line " + std::to_string(lineOf(node)) + ", <" + node.name() + ">: ";
    line.append(problem);
    core::Log::trace(where, line);
}

std::optional<std::vector<std::optional<float>>> XmlFile::numbers(std::string_view where, const pugi::xml_node& element,
                                                                  std::initializer_list<const char*> required,
                                                                  std::initializer_list<const char*> optional) const {
    std::vector<std::optional<float>> values;
    // Appends one slot per name and returns false when reading must stop.
    auto read = [&](const char* name, bool mustExist) {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (!attribute) {
            if (mustExist) report(where, element, std::string("missing attribute '") + name + "'");
            // The empty slot keeps later values at their places: asked for x, y and an absent
            // frameX, the result still has three entries. Callers index by position and rely on
            // this.
            values.emplace_back();
            return !mustExist;
        }
        const auto value = parseNumber(attribute.value());
        if (!value) report(where, element, std::string("attribute '") + name + "' is not a number: '" + attribute.value() + "'");
        values.push_back(value);
        return value.has_value();
    };
    // Stopping at the first fault keeps a bad element to one log line.
    for (const char* name : required)
        if (!read(name, true)) return std::nullopt;
    for (const char* name : optional)
        if (!read(name, false)) return std::nullopt;
    return values;
}

}  // namespace tavorin::platform::display
