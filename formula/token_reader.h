// The token reader: one number, letter, operator, bracket or code of an encoded formula.
#pragma once

#include <cstdint>
#include <string>

// Reads the token at position (counted from 1) of text. Returns false past the end (or
// before the start) and sets nothing. A number sets tag tagNumber, value and length, or
// tagBadNumber with its length when its text does not convert (malformed or beyond the double
// range); any other character c sets tag c and leaves value and length alone.
bool NextToken(const std::string& text, int position, double& value, uint8_t& tag, int& length);
