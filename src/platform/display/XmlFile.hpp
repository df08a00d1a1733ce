#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tavorin::platform::display {

// A parsed XML document that remembers its file name and text, so that a fault found in
// one element can be reported as "file, line N, <element>: problem" in one log line.
class XmlFile {
public:
    // nullptr, after one log line, when the file is missing or not well-formed XML.
    static std::shared_ptr<XmlFile> load(const std::string& path);
    static std::shared_ptr<XmlFile> parse(std::string text, std::string source);

    const pugi::xml_document& document() const { return document_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::string& source() const { return source_; }
    int lineOf(const pugi::xml_node& node) const;
    // Logs "source, line N, <element>: problem" under `where`.
    void report(std::string_view where, const pugi::xml_node& node, std::string_view problem) const;

    // Numeric attributes of one element: every `required` one must be there, an `optional`
    // one may be missing (empty), and whatever is there must be a number. On the first
    // fault it logs once and returns nothing. Values come in the order asked for.
    std::optional<std::vector<std::optional<float>>> numbers(std::string_view where, const pugi::xml_node& element,
                                                             std::initializer_list<const char*> required,
                                                             std::initializer_list<const char*> optional = {}) const;

private:
    XmlFile(std::string text, std::string source) : text_(std::move(text)), source_(std::move(source)) {}
    int lineAt(std::ptrdiff_t offset) const;

    std::string text_;
    std::string source_;
    pugi::xml_document document_;
};

}  // namespace tavorin::platform::display
