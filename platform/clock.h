#pragma once

namespace vantrel {

// The processor time the calling thread has used, in seconds: what a computation costs,
// whatever else the machine runs.
double threadCpuSeconds();

}  // namespace vantrel
