// The scanners of the news text and its lines come in pairs: one that tests sixteen bytes at once
// (SSE2, and for the UTF-8 first pass SSSE3 where the processor has it) and a portable one that
// every processor runs, eight bytes in a 64-bit word and then byte by byte. Both of each pair are
// built wherever the compiler can build the vector one, and which one runs is chosen at run time:
// the vector one unless a test or a fuzzer asks for the portable one (scanner_choice.h), so
// that one build tests the code of every processor.
#ifndef GENERATOR_READING_VECTOR_SCANNING_H_
#define GENERATOR_READING_VECTOR_SCANNING_H_

#include "generator/reading/scanner_choice.h"

#if defined(__SSE2__)
#define BBS_SSE2_SCANNERS 1
#include <emmintrin.h>
#else
#define BBS_SSE2_SCANNERS 0
#endif

// SSSE3 is not part of every x86 processor: its code is built for it alone (a target attribute)
// and taken where the processor reports it.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define BBS_SSSE3_SCANNERS 1
#include <immintrin.h>
#else
#define BBS_SSSE3_SCANNERS 0
#endif

#endif  // GENERATOR_READING_VECTOR_SCANNING_H_
