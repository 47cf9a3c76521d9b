/*
 * Turns a record order pattern into a position automaton: each record character of the pattern is
 * a position with its own bit in a 64-bit Set. The recursive-descent parsers compute, for every
 * subpattern, whether it can match nothing and which positions can begin and end it, and they
 * record in follow_ which positions may come right after each one. take then walks that automaton
 * one record at a time, keeping in state_ the positions the last record may have matched, and
 * complete and expected read that same state. The pattern is parsed once, and reset starts a new
 * file.
 */
#include "layout/RecordOrder.h"

namespace tcezq::layout {

namespace {

bool isOperator(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('*') || c == QLatin1Char('+')
        || c == QLatin1Char('?') || c == QLatin1Char('|');
}

} // namespace

RecordOrder::RecordOrder(const QString& pattern) : pattern_(pattern)
{
    Node root;
    // at_ must reach the end, so a stray ")" that stops the parse early, as in "01)9", makes the
    // pattern invalid.
    valid_ = parseAlternatives(root) && at_ == pattern_.size();
    root_ = root;
    reset();
}

// alternatives := sequence ("|" sequence)*
bool RecordOrder::parseAlternatives(Node& out)
{
    if (!parseSequence(out))
        return false;
    while (at_ < pattern_.size() && pattern_.at(at_) == QLatin1Char('|')) {
        ++at_;
        Node next;
        if (!parseSequence(next))
            return false;
        // The alternatives can match nothing if either branch can, and they begin and end with
        // either branch; follow links were already recorded within each branch.
        out.nullable = out.nullable || next.nullable;
        out.first |= next.first;
        out.last |= next.last;
    }
    return true;
}

// sequence := item*
bool RecordOrder::parseSequence(Node& out)
{
    out = Node{true, 0, 0};
    while (at_ < pattern_.size() && pattern_.at(at_) != QLatin1Char('|') && pattern_.at(at_) != QLatin1Char(')')) {
        Node item;
        if (!parseItem(item))
            return false;
        // Concatenation: every position that can end what came so far may be followed by any
        // position that begins the new item.
        for (std::size_t p = 0; p < symbol_.size(); ++p)
            if (out.last & (Set(1) << p))
                follow_[p] |= item.first;
        // Example "01*9": after "0" and "1*", last is {0,1}, so position 2 ("9") joins both
        // follow[0] and follow[1], and first stays {0} because "0" cannot match nothing.
        const Set first = out.nullable ? (out.first | item.first) : out.first;
        const Set last = item.nullable ? (out.last | item.last) : item.last;
        out = Node{out.nullable && item.nullable, first, last};
    }
    return true;
}

// item := (record | "(" alternatives ")") ("*" | "+" | "?")*
bool RecordOrder::parseItem(Node& out)
{
    const QChar c = pattern_.at(at_);
    if (c == QLatin1Char('(')) {
        ++at_;
        if (!parseAlternatives(out) || at_ >= pattern_.size() || pattern_.at(at_) != QLatin1Char(')'))
            return false;
        ++at_;
    } else if (isOperator(c) || c.unicode() > 0x7f) {
        return false;
    } else {
        // Set has 64 bits, one per position.
        if (symbol_.size() >= 64)
            return false;
        const Set bit = Set(1) << symbol_.size();
        symbol_.push_back(char(c.unicode()));
        follow_.push_back(0);
        out = Node{false, bit, bit};
        ++at_;
    }
    while (at_ < pattern_.size()) {
        const QChar op = pattern_.at(at_);
        if (op == QLatin1Char('*') || op == QLatin1Char('+')) {
            // A repeat lets each end position of the item lead back to its first positions; "+"
            // keeps nullable as it was, so "1+" still needs one record.
            for (std::size_t p = 0; p < symbol_.size(); ++p)
                if (out.last & (Set(1) << p))
                    follow_[p] |= out.first;
            if (op == QLatin1Char('*'))
                out.nullable = true;
        } else if (op == QLatin1Char('?')) {
            out.nullable = true;
        } else {
            break;
        }
        ++at_;
    }
    return true;
}

void RecordOrder::reset()
{
    atStart_ = true;
    state_ = 0;
}

RecordOrder::Set RecordOrder::candidates() const
{
    // Before any record, only positions that can begin the whole pattern may come.
    if (atStart_)
        return root_.first;
    Set next = 0;
    for (std::size_t p = 0; p < symbol_.size(); ++p)
        if (state_ & (Set(1) << p))
            next |= follow_[p];
    return next;
}

bool RecordOrder::take(char record)
{
    if (!valid_)
        return false;
    const Set from = candidates();
    Set matched = 0;
    for (std::size_t p = 0; p < symbol_.size(); ++p)
        if ((from & (Set(1) << p)) && symbol_[p] == record)
            matched |= Set(1) << p;
    // A record that matches no candidate leaves state_ untouched, so the next record is judged as
    // if the bad one were absent.
    if (!matched)
        return false;
    // One record can match several positions when its character appears more than once in the
    // pattern, as "2" does in the header example; all of them are kept.
    state_ = matched;
    atStart_ = false;
    return true;
}

bool RecordOrder::complete() const
{
    if (!valid_)
        return false;
    // With no record taken, the file is whole only if the pattern can match nothing.
    return atStart_ ? root_.nullable : (state_ & root_.last) != 0;
}

QString RecordOrder::expected() const
{
    QString out;
    const Set from = valid_ ? candidates() : 0;
    for (std::size_t p = 0; p < symbol_.size(); ++p) {
        const QChar c = QLatin1Char(symbol_[p]);
        // The same character can stand at several positions, so it is added once, in the order of
        // its first position.
        if ((from & (Set(1) << p)) && !out.contains(c))
            out += c;
    }
    return out;
}

} // namespace tcezq::layout
