#pragma once
// The input of the kernel's target: the text of the shapes, a NUL, and the entries that follow it in a stream.

#include <algorithm>

#include "tests/Fuzz/Support/Fuzz.h"

namespace Fuzz {

/// The stream of the kernel's current format framing the input's text and entries.
inline Bytes KernelStreamOf(const Bytes& input) {
  const auto end = std::find(input.begin(), input.end(), std::uint8_t{0});
  const std::size_t length = static_cast<std::size_t>(end - input.begin());
  Bytes stream{'Q', 'K', 'S', 2};
  for (int byte = 0; byte < 4; ++byte) stream.push_back(static_cast<std::uint8_t>(length >> (8 * byte)));
  stream.insert(stream.end(), input.begin(), end);
  if (end != input.end()) stream.insert(stream.end(), end + 1, input.end());
  return stream;
}

/// The input that frames as `stream`: its text, a NUL, its entries.
inline Bytes KernelInputOf(const Bytes& stream) {
  std::uint32_t length = 0;
  for (int byte = 0; byte < 4; ++byte) length |= std::uint32_t{stream.at(4 + byte)} << (8 * byte);
  Bytes input(stream.begin() + 8, stream.begin() + 8 + length);
  input.push_back(0);
  input.insert(input.end(), stream.begin() + 8 + length, stream.end());
  return input;
}

}  // namespace Fuzz
