#include "fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // No copy is made, so that the sanitizer sees a read even one byte past the end.
    velquin::fuzz::tryInput(QByteArray::fromRawData(data, qsizetype(size)));
    return 0;
}
