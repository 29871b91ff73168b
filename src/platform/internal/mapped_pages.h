#pragma once
// Mapped files that shrink under the program. Reading a page of a mapping past the new end of
// its file raises SIGBUS; for a registered mapping the handler puts a page of zeros in its
// place and marks the mapping damaged, so that the read goes on (bounds-checked readers treat
// the zeros as any other bad record) and the caller reports the damage afterwards instead of the
// process ending on a signal.

#include <cstddef>

namespace wendra::internal {

// Registers a read-only mapping; returns its slot, or -1 when every slot is taken (the mapping
// then stays unguarded).
int RegisterMapping(const void* begin, std::size_t size);
void UnregisterMapping(int slot);
// True once a read of the mapping found its file cut short.
bool MappingDamaged(int slot);

} // namespace wendra::internal
