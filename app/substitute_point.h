// Rewriting the point coordinates P[1] and P[2] of a typed formula as the variables X and Y.
#pragma once

#include <string>

// Returns text with a-z raised and every "P[1]" made "X" and every "P[2]" made "Y"; a text
// of at most 3 characters comes back unchanged. Never fails.
std::string SubstitutePoint(const std::string& text);
