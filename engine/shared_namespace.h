#pragma once

// The engine's code that is the same for both backends of Extended lies in the inline namespace
// engine::common, opened and closed by these macros; the code that depends on the backend lies in
// engine::native or engine::mpfr (extended.h). scripts/check-backend-symbols accepts engine::common
// as a whole and nothing else of the engine outside a backend's namespace, so that both engine
// libraries can be linked into one program without one backend's definition of a name standing in
// for the other's.
#define PELLOWIND_SHARED_NAMESPACE_BEGIN inline namespace common {
#define PELLOWIND_SHARED_NAMESPACE_END }
