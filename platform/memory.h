#pragma once

namespace vantrel {

// Hands memory that has been freed back to the system, where the allocator keeps it
// otherwise; for after a burst of short-lived allocations. Does nothing where unsupported.
void releaseFreedMemory();

}  // namespace vantrel
