#pragma once
// The errors that end loading or building a level. Nothing in the game catches them; the
// engine logs what escapes a hook.
#include <stdexcept>
#include <string>

namespace Level {

// A cell kind without a piece, or another case the level code does not support.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

// An entry that a list does not have (a sign caption, for example).
class IndexError : public std::out_of_range {
public:
    explicit IndexError(const std::string& what) : std::out_of_range(what) {}
};

// A level resource that cannot be read as a level: ragged rows, no rows, no settings.
class LevelFormatError : public std::runtime_error {
public:
    explicit LevelFormatError(const std::string& what) : std::runtime_error(what) {}
};

// A cell of a level resource that is neither empty nor a whole number.
class NumberFormatError : public LevelFormatError {
public:
    explicit NumberFormatError(const std::string& what) : LevelFormatError(what) {}
};

}  // namespace Level
