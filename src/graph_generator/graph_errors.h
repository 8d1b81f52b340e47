#pragma once
// Errors of the graph level generator. Both end the operation in progress; nothing catches them.
#include <stdexcept>
#include <string>

namespace Graph {

// A geometric or structural case that the generator does not support.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

// An operation that cannot go on from the state it found (no matching element, no choice).
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace Graph
