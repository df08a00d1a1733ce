/*
 * Turns a prerequisite text into entries and derives a condition's purchase state from them and
 * from what is owned. Walk alone reads the text's grammar, while Parse and NamedIds differ in what
 * their visitors keep. The State overload that takes a catalogue parses and hands on to the other,
 * so a frequent caller can parse once and reuse the entries. Nothing is kept between calls, but
 * entries hold pointers obtained from the catalogue and depend on its conditions staying in place.
 */
#include "assets/Prerequisite.hpp"

namespace tavorin::assets {

std::vector<Prerequisite::Entry> Prerequisite::Parse(std::string_view text, const ConditionsCatalogue& catalogue) {
    std::vector<Entry> entries;
    Walk(text, [&](std::string_view id, bool required) {
        if (const Condition* condition = catalogue.FindById(id)) entries.push_back({condition, required});
    });
    return entries;
}

std::vector<std::string> Prerequisite::NamedIds(std::string_view text) {
    std::vector<std::string> ids;
    Walk(text, [&](std::string_view id, bool) {
        if (!id.empty()) ids.emplace_back(id);
    });
    return ids;
}

// One top separator rules the whole text, and "||" wins if it occurs anywhere, even inside
// parentheses. "A&&B(C|D)" visits A and B as required, then C and D as optional.
void Prerequisite::Walk(std::string_view text, const Visit& visit) {
    const std::string_view top = text.find("||") != std::string_view::npos ? "||" : "&&";
    const bool topRequired = top == "&&";
    for (const std::string_view piece : Split(text, top)) {
        const std::size_t open = piece.find('(');
        if (open == std::string_view::npos) {
            visit(piece, topRequired);
            continue;
        }
        // A piece that opens with a parenthesis visits an empty id here, which is why NamedIds
        // filters empty ones.
        visit(piece.substr(0, open), topRequired);
        const std::string_view group = Group(piece, open);
        const std::string_view separator = group.find('|') != std::string_view::npos ? "|" : "&";
        for (const std::string_view id : Split(group, separator)) visit(id, separator == "&");
    }
}

std::vector<std::string_view> Prerequisite::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Text without the separator, even empty text, still yields one piece, and nothing is trimmed:
    // "A&&" gives "A" and "".
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The text after `open` up to its matching ")", or to the end of the piece when none matches.
std::string_view Prerequisite::Group(std::string_view piece, std::size_t open) {
    // Depth starts at 1 for `open` itself, so "X(A(B)C)" yields "A(B)C" and not "A(B".
    int depth = 1;
    for (std::size_t at = open + 1; at < piece.size(); ++at) {
        depth += piece[at] == '(' ? 1 : piece[at] == ')' ? -1 : 0;
        if (depth == 0) return piece.substr(open + 1, at - open - 1);
    }
    return piece.substr(open + 1);
}

Prerequisite::NodeState Prerequisite::State(const Condition& condition, std::string_view affiliatedSystem,
                                            const Owned& owned, const ConditionsCatalogue& catalogue) {
    return State(condition, affiliatedSystem, owned, Parse(condition.prerequisite, catalogue));
}

Prerequisite::NodeState Prerequisite::State(const Condition& condition, std::string_view affiliatedSystem,
                                            const Owned& owned, const std::vector<Entry>& entries) {
    if (owned(condition)) return NodeState::Bought;
    // Also reached when the text names only ids the catalogue lacks.
    if (entries.empty()) return NodeState::Enabled;
    bool someOwned = false, someMissing = false, someRequired = false, someRiskFactor = false;
    bool otherTypesOwned = true, ownSystemOwned = true;
    for (const Entry& entry : entries) {
        const bool has = owned(*entry.condition);
        const bool riskFactor = entry.condition->type == ConditionsCatalogue::kRiskFactor;
        someOwned |= has;
        someMissing |= !has;
        someRequired |= entry.required;
        someRiskFactor |= riskFactor;
        if (!riskFactor && !has) otherTypesOwned = false;
        if (!has && ConditionsCatalogue::SameIgnoringCase(entry.condition->targetSystem, affiliatedSystem)) {
            ownSystemOwned = false;
        }
    }
    const bool disease = condition.type == ConditionsCatalogue::kDisease;
    if (disease && someMissing && someRiskFactor && otherTypesOwned) return NodeState::Locked;
    // Getting past this line with something missing means that at least one missing entry targets
    // `affiliatedSystem`.
    if (someMissing && ownSystemOwned) return NodeState::Locked;
    if (someMissing && someRequired) return NodeState::Disabled;
    if (!someOwned) return NodeState::Disabled;
    return NodeState::Enabled;
}

}  // namespace tavorin::assets
