// Counts the heap allocations of this executable, to show which calls need none.
#pragma once

#include <cstdint>

// The number of calls to the global operator new (every form) since the program started.
// Linking allocation_counter.cpp into an executable replaces its global operator new.
uint64_t HeapAllocationCount();
