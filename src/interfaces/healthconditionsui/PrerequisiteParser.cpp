/*
 * Turns a prerequisite text into a flat list of catalogue objects, each marked as required or as
 * one of several alternatives. The separator is chosen once for the whole text; each piece then
 * goes to a Reader, which looks up the parent and any group ids and appends the hits in text
 * order. The pieces are views into the caller's text, so no id is copied on the way.
 */
#include "interfaces/healthconditionsui/PrerequisiteParser.hpp"

#include "healthconditions/HealthConditionDictionary.hpp"

namespace tavorin::interfaces::healthconditionsui {

namespace {

// Empty pieces are kept, so "A||" gives "A" and "", and an empty text gives one empty piece. The
// separator must not be empty: it would match at 0 and the text would never get shorter.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

// The text after the opening parenthesis at open up to its matching one; to the end of the
// piece when the parenthesis is never closed.
std::string_view Group(std::string_view piece, std::size_t open) {
    int depth = 1;
    for (std::size_t at = open + 1; at < piece.size(); ++at) {
        if (piece[at] == '(') ++depth;
        if (piece[at] == ')' && --depth == 0) return piece.substr(open + 1, at - open - 1);
    }
    return piece.substr(open + 1);
}

class Reader {
public:
    explicit Reader(const healthconditions::HealthConditionDictionary& catalogue) : catalogue_(catalogue) {}

    void Id(std::string_view id, bool required) {
        if (healthconditions::HealthConditionBase* found = catalogue_.FindById(id))
            found_.push_back({found, required});
    }

    // The group's flag comes from its own separator, not from the term's: in "P(A&B)||Q", P and Q
    // are alternatives while A and B are required.
    void Term(std::string_view piece, bool required) {
        const std::size_t open = piece.find('(');
        if (open == std::string_view::npos) return Id(piece, required);
        Id(piece.substr(0, open), required);
        const std::string_view group = Group(piece, open);
        const bool alternatives = group.find('|') != std::string_view::npos;
        for (std::string_view id : Split(group, alternatives ? "|" : "&")) Id(id, !alternatives);
    }

    std::vector<QuorMapHealthCondition> Found() && { return std::move(found_); }

private:
    const healthconditions::HealthConditionDictionary& catalogue_;
    std::vector<QuorMapHealthCondition> found_;
};

}  // namespace

std::vector<QuorMapHealthCondition> PrerequisiteParser::GetHealthConditionsFromPrerequisite(
    std::string_view prerequisite, const healthconditions::HealthConditionDictionary& catalogue) {
    const bool alternatives = prerequisite.find("||") != std::string_view::npos;
    Reader reader(catalogue);
    for (std::string_view piece : Split(prerequisite, alternatives ? "||" : "&&")) reader.Term(piece, !alternatives);
    return std::move(reader).Found();
}

}  // namespace tavorin::interfaces::healthconditionsui
