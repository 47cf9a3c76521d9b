#pragma once
// Turns the text of a database error into messages the accounting staff can act on.
// Every rule that matches shows its box (a match does not stop the later rules);
// a lock-style error first asks the database whether it is locked for maintenance.
#include <QString>
#include <functional>

namespace tcezq {

class Dialogs;

// What the CADCLI lock columns hold. ok is false when the check could not be made.
struct LockState {
    bool ok = false;
    QString bloqBanco;
    QString bloqNome;
    QString bloqMsg;
};

using LockCheck = std::function<LockState()>;

class ErrorTranslator {
public:
    ErrorTranslator(Dialogs& dialogs, LockCheck lockCheck);

    // Shows the boxes for error text e. Always returns true, as callers expect.
    bool translate(const QString& e);

private:
    Dialogs& dialogs_;
    LockCheck lockCheck_;
};

// Upper-cases ASCII letters only; accented letters keep their case.
QString asciiUpper(const QString& text);

// A line feed followed by e from pos up to and including the first double quote
// after it (to the end of e when there is none).
QString errorExtract(const QString& e, int pos);

} // namespace tcezq
