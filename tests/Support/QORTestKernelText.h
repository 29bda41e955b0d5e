#pragma once
// Damage of the kernel's text of stored shapes that keeps it well formed, so that it reaches what measures them.

#include <cctype>
#include <cstddef>
#include <string>

namespace QORTestSupport {

/// The text with the first curve that bounds a face in its surface's parameters made to run backwards: the
/// record "2  <curve> <surface> <location> <first> <last>" gets for its end as long a negative number, so that
/// no length changes. Empty when the text holds no such record.
inline std::string WithACurveOnAFaceReversed(std::string text) {
  const auto digits = [&](std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > start;
  };
  const auto word = [&](std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at > start;
  };
  const auto space = [&](std::size_t& at) { return at < text.size() && text[at] == ' ' && ++at; };
  for (std::size_t record = text.find("\n2  "); record != std::string::npos; record = text.find("\n2  ", record + 1)) {
    std::size_t at = record + 4;
    if (!(digits(at) && space(at) && digits(at) && space(at) && digits(at) && space(at) && word(at) && space(at)))
      continue;
    const std::size_t last = at;
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) || !word(at)) continue;
    if (at >= text.size() || text[at] != '\n' || at - last < 2) continue;
    text.replace(last, at - last, "-" + std::string(at - last - 1, '9'));
    return text;
  }
  return {};
}

}  // namespace QORTestSupport
