// An event flag's id, a type of its own: ids and the values written to them are both small
// numbers (the chapter is flag 1, an opened stage has the value 1), and the compiler keeps them
// apart. The values stay plain integers.
#pragma once
#include <cstdint>

enum class FlagId : int32_t {};

// The id's number, where flags are stored or listed by number (the flags' storage, a saved game,
// the runner's state).
constexpr int32_t FlagNumber(FlagId id) { return static_cast<int32_t>(id); }
