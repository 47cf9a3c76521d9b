#pragma once
// Whether a standard stream is a terminal a person reads and types at (not a file, a
// pipe or nothing): questions are asked and progress drawn only there.
namespace tcezq {

enum class StandardStream { Input, Output, Error };

bool isTerminal(StandardStream stream);

} // namespace tcezq
