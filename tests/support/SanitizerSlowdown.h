#pragma once

// A sanitized build (AddressSanitizer and UndefinedBehaviorSanitizer, or
// ThreadSanitizer) runs several times slower, while animations keep to the
// wall clock: waits for a fade to end stretch by this factor there. What each test checks stays the same.
inline constexpr int SanitizerSlowdown = ULZO_SANITIZED ? 4 : 1;
