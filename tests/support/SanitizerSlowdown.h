#pragma once

// A build with AddressSanitizer and UndefinedBehaviorSanitizer runs several
// times slower, while animations keep to the wall clock: waits for a fade to
// end stretch by this factor there. What each test checks stays the same.
inline constexpr int SanitizerSlowdown = ULZO_SANITIZED ? 4 : 1;
