/*
 * Orders two UTF-8 strings with an ICU collator that is created on a thread's first comparison and
 * kept for that thread. When no collator can be made, or a comparison fails, byte order serves
 * instead, so a result is given either way.
 */
#include "presets/CultureStringComparer.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>

namespace Ulzo::Presets {
namespace {

std::unique_ptr<icu::Collator> CreateCollator() {
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()) == "en_US_POSIX" || std::string_view(locale.getLanguage()).empty())
        locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        // ICU calls do nothing when handed a status that already holds a failure, so it is reset
        // before the second attempt with the root locale.
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

}  // namespace

int CultureStringComparer::Compare(std::string_view a, std::string_view b) {
    // A collator is not to be shared between threads; each keeps its own.
    thread_local const std::unique_ptr<icu::Collator> collator = CreateCollator();
    if (collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        // ICU's results are -1, 0 and 1, so the cast keeps the sign.
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    return a.compare(b);
}

}  // namespace Ulzo::Presets
