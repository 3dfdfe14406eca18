// The libFuzzer entry of one target, chosen when the file is compiled
// (VERIDANE_FUZZ_TARGET names a function of namespace Fuzz).
#include "fuzz_targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::VERIDANE_FUZZ_TARGET(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
