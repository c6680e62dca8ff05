// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: a property check that stops the run, and ways to read the fuzzer's bytes as text.
#pragma once

#include "core/text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property is a crash, so that the fuzzer keeps the input and the corpus replay fails on it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace qm::fuzz {

inline QByteArrayView bytesOf(const uint8_t *data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes as UTF-16 code units, lone surrogates and all: text no decoder would produce.
inline Text rawUtf16(const uint8_t *data, size_t size)
{
    return Text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
}

} // namespace qm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
