#pragma once
// A value that has no JSON form the reader could take back (a number that is not finite, a
// record made from a live scene element).
#include <stdexcept>

class JsonWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
