#pragma once
// The small set of exception types that misuse throws. Messages are the game's own texts.

#include <stdexcept>
#include <string>

namespace platform {

// Base of every error the engine layer and the game throw on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation called in a state where it is not allowed (a duplicate key, a second registration).
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

// A lookup of a key that is not there.
class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

// A reference that is missing where one is required (the engine's null-reference error).
class NullReferenceError : public Error {
public:
    using Error::Error;
};

// A stored value read back as a type it is not.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

// An argument outside what the call accepts.
class ArgumentError : public Error {
public:
    using Error::Error;
};

// A feature this build does not have.
class NotImplementedError : public Error {
public:
    using Error::Error;
};

// Use of an object or component after it was destroyed.
class MissingReferenceError : public Error {
public:
    using Error::Error;
};

// Bad data read from a file or a text asset (names the file and what is wrong).
class DataError : public Error {
public:
    using Error::Error;
};

} // namespace platform
