#pragma once
// The order in which a file's record types may come, written as a pattern over the
// record type characters: a character is one record, "(...)" groups, "*" repeats
// zero or more times, "+" one or more, "?" makes optional and "|" separates
// alternatives. "0(12*3*4*)*2*3*4*9" is a header, then commitments each followed by
// its payments and annulments, then the payments and annulments of earlier
// commitments, then the trailer.
//
// The pattern is read once into an automaton over the positions of its characters;
// feeding the records of a file one by one tells at once which record breaks the
// order, and what could have come there.
#include <QString>

#include <cstdint>
#include <vector>

namespace tcezq::layout {

class RecordOrder {
public:
    // An invalid pattern (unbalanced parentheses, an operator with nothing before
    // it, more than 64 record characters) leaves valid() false.
    explicit RecordOrder(const QString& pattern);

    bool valid() const { return valid_; }

    // Back to the start of a file.
    void reset();
    // Takes the next record: true when it may come here. A record that may not is
    // skipped: the order stays as it was before it.
    bool take(char record);
    // True when the records taken so far make a whole file.
    bool complete() const;
    // The record types that may come next, in pattern order, without repeats ("1249").
    QString expected() const;

private:
    using Set = std::uint64_t;
    struct Node {
        bool nullable = false;
        Set first = 0;
        Set last = 0;
    };
    bool parseAlternatives(Node& out);
    bool parseSequence(Node& out);
    bool parseItem(Node& out);
    Set candidates() const;

    QString pattern_;
    int at_ = 0;
    bool valid_ = false;
    std::vector<char> symbol_;  // per position
    std::vector<Set> follow_;   // per position
    Node root_;
    bool atStart_ = true;
    Set state_ = 0; // the positions the last record may have matched
};

} // namespace tcezq::layout
