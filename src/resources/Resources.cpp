/*
 * Keeps one process-wide table of texts, filled from an XML document, and a pointer to the
 * settings record that holds the language code. Init() has to run before GetValue() can find a
 * text, and UseSettings() before Lang() or SetLang() can reach the code; called too early, they
 * log a line and return a fallback or do nothing.
 */
#include "resources/Resources.hpp"

#include <algorithm>
#include <set>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "settings/GameSettings.hpp"

namespace tavorin::resources {

using platform::core::Log;

namespace {

constexpr const char* kWhere = "resources/Resources.cpp";

// Blanks inside the text stay: "  a b " becomes "a b", and a text of blanks alone becomes empty.
std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace

Resources::State& Resources::state() {
    // Built on the first call, so it is ready whichever caller comes first.
    static State s;
    return s;
}

bool Resources::IsLanguage(std::string_view code) {
    return std::find(LANGUAGES.begin(), LANGUAGES.end(), code) != LANGUAGES.end();
}

void Resources::Init(const pugi::xml_document& languageXml, const std::string& source) {
    // A second Init() discards the earlier table instead of adding to it.
    auto& texts = state().texts.emplace();
    std::set<std::string, std::less<>> twice;
    for (const pugi::xpath_node& found : languageXml.select_nodes("//resource")) {
        const pugi::xml_node resource = found.node();
        const std::string name = resource.attribute("name").value();
        // An element marked nil holds no text, whatever it contains.
        const bool nil = resource.attribute("xsi:nil").as_bool();
        // emplace() keeps the first entry and reports false for a repeat.
        if (!texts.emplace(name, nil ? std::string() : trimmed(resource.text().get())).second) twice.insert(name);
    }
    // Repeated names are erased only after the whole document is read; erased at once, a third
    // occurrence would be stored as if it were new.
    for (const std::string& name : twice) {
        Log::trace(kWhere, source + ": the resource '" + name + "' occurs more than once; it reads as the empty text");
        texts.erase(name);
    }
}

std::string Resources::GetValue(const std::string& resName) {
    const auto& texts = state().texts;
    if (!texts) {
        Log::trace(kWhere, "GetValue('" + resName + "') before the language file is loaded");
        return {};
    }
    const auto it = texts->find(resName);
    // An unknown name gives the empty text without a log line.
    return it == texts->end() ? std::string() : it->second;
}

void Resources::UseSettings(settings::GameSettings* settings) { state().settings = settings; }

std::string Resources::Lang() {
    if (state().settings == nullptr) {
        Log::trace(kWhere, "no settings record to read the language from; English is assumed");
        return "en";
    }
    return state().settings->Langage;
}

void Resources::SetLang(const std::string& code) {
    if (state().settings == nullptr) {
        Log::trace(kWhere, "no settings record to keep the language '" + code + "' in");
        return;
    }
    // The code is stored as given; it is not compared with LANGUAGES here.
    state().settings->Langage = code;
}

}  // namespace tavorin::resources
