#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw::playtest {

// The words of a line that are still to be read. Asking for what is not there is an Error.
class Words {
public:
    // Words part at blanks, "quoted texts" are one word in which \n breaks the line, and # starts a comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }
    std::string Take();
    double TakeNumber();
    // Takes the next word if it is this one.
    bool TakeIf(std::string_view word);
    bool NextIsNumber() const;
    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

// Whether `left OP right` holds, for OP one of == != < <= > >=.
bool Compare(double left, std::string_view op, double right);

}  // namespace fw::playtest
