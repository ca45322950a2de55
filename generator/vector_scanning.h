// Which scanners of the news text and its lines are built: those that test sixteen bytes at once
// (SSE2, and for the UTF-8 first pass SSSE3 where the processor has it), or the portable ones
// that every processor runs, eight bytes in a 64-bit word and then byte by byte. A build
// configured with -DBBS_PORTABLE_SCANNERS=ON takes the portable ones on x86 as well, so that the
// code of other processors is built and tested here too.
#ifndef GENERATOR_VECTOR_SCANNING_H_
#define GENERATOR_VECTOR_SCANNING_H_

#if defined(__SSE2__) && !defined(BBS_PORTABLE_SCANNERS)
#define BBS_SSE2_SCANNERS 1
#include <emmintrin.h>
#else
#define BBS_SSE2_SCANNERS 0
#endif

// SSSE3 is not part of every x86 processor: its code is built for it alone (a target attribute)
// and taken where the processor reports it.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(BBS_PORTABLE_SCANNERS)
#define BBS_SSSE3_SCANNERS 1
#include <immintrin.h>
#else
#define BBS_SSSE3_SCANNERS 0
#endif

#endif  // GENERATOR_VECTOR_SCANNING_H_
