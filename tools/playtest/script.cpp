/*
 * Splits a script line into words when it is constructed and then hands them out from front to
 * back. A single index marks the next unread word: the Take methods move it on, while the others
 * just look. Commands read their operators as plain words and pass them to Compare, so an unknown
 * one is noticed when the comparison is made, not when the line is split.
 */
#include "playtest/script.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace fw::playtest {

Words::Words(std::string_view line) {
    // A # is looked for only where a word would start, so `a#b` remains one word.
    while (!(line = Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        line.remove_prefix(quoted);
        const std::size_t end = line.find(quoted ? '"' : ' ');
        if (quoted && end == line.npos) throw Error("a quotation mark is missing");
        std::string text(line.substr(0, end));
        // Has to come before the replacement below, which shortens the text. For `"ab" c` the
        // opening mark is gone already, and 2 + 1 characters go here, which leaves ` c`.
        line.remove_prefix(text.size() + quoted);
        for (std::size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
        words_.push_back({std::move(text), quoted});
    }
}

std::string Words::Take() {
    if (AtEnd()) throw Error("the line ends too soon");
    return words_[next_++].text;
}

double Words::TakeNumber() {
    const std::string word = Take();
    const std::optional<double> number = ParseReal(word);
    if (!number) throw Error("\"{}\" is not a number", word);
    return *number;
}

bool Words::TakeIf(std::string_view word) {
    const bool matches = !AtEnd() && words_[next_].text == word;
    // Adds 1 on a match and 0 otherwise, so a word that does not match stays for the next reader.
    next_ += matches;
    return matches;
}

bool Words::NextIsNumber() const { return !AtEnd() && !NextIsQuoted() && ParseReal(words_[next_].text); }

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Error("\"{}\" is one word too many", words_[next_].text);
}

bool Compare(double left, std::string_view op, double right) {
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    throw Error("\"{}\" is no comparison", op);
}

}  // namespace fw::playtest
