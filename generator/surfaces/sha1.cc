/*
 * Hashes a stream of bytes in blocks of 64. Add gathers them in pending_ and runs Block whenever
 * it is full, so pendingSize_ is below 64 between calls; Block mixes one block into state_. Finish
 * pads through Add and reads the digest out of state_ without resetting it, so an object serves
 * one message.
 */
#include "generator/surfaces/sha1.h"

#include <algorithm>
#include <cstring>

namespace bbs {
namespace {

// count must be 1 to 31: a shift by 32 would be undefined.
constexpr uint32_t RotateLeft(uint32_t value, int count) {
  return (value << count) | (value >> (32 - count));
}

}  // namespace

Sha1::Sha1() : state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0} {}

void Sha1::Block(const uint8_t* block) {
  uint32_t w[80];
  for (int t = 0; t < 16; ++t) {
    // Words are read high byte first, whatever the byte order of the machine.
    w[t] = static_cast<uint32_t>(block[4 * t]) << 24 |
           static_cast<uint32_t>(block[4 * t + 1]) << 16 |
           static_cast<uint32_t>(block[4 * t + 2]) << 8 | static_cast<uint32_t>(block[4 * t + 3]);
  }
  for (int t = 16; t < 80; ++t) w[t] = RotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
  for (int t = 0; t < 80; ++t) {
    uint32_t f, k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const uint32_t next = RotateLeft(a, 5) + f + e + k + w[t];
    e = d;
    d = c;
    c = RotateLeft(b, 30);
    b = a;
    a = next;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
}

void Sha1::Add(std::string_view bytes) {
  totalBytes_ += bytes.size();
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {
    const size_t take = std::min(left, pending_.size() - pendingSize_);
    std::memcpy(pending_.data() + pendingSize_, in, take);
    pendingSize_ += take;
    in += take;
    left -= take;
    if (pendingSize_ == pending_.size()) {
      Block(pending_.data());
      pendingSize_ = 0;
    }
  }
}

Sha1Digest Sha1::Finish() {
  // Taken before the padding, which Add counts in totalBytes_ too.
  const uint64_t bits = totalBytes_ * 8;
  // A one bit, zeros up to 8 bytes short of a block, then the length in bits.
  const uint8_t one = 0x80;
  Add(std::string_view(reinterpret_cast<const char*>(&one), 1));
  // With 55 bytes pending, the 0x80 makes 56 and no zeros are needed; with 56 the length no longer
  // fits, so 63 zeros run past this block's end into another.
  const uint8_t zero = 0;
  while (pendingSize_ != 56) Add(std::string_view(reinterpret_cast<const char*>(&zero), 1));
  uint8_t length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  // Fills bytes 56 to 63, which makes Add run the last Block.
  Add(std::string_view(reinterpret_cast<const char*>(length), 8));
  Sha1Digest digest;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state_[i] >> (24 - 8 * j));
  }
  return digest;
}

}  // namespace bbs
