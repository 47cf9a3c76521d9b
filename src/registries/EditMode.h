#pragma once
// Browse mode and change mode of a maintenance window, as its model keeps them.
namespace tcezq {

enum class EditMode { Browse, Change };

} // namespace tcezq
