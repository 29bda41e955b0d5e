#pragma once
// Bodies to bytes and back. The bodies of one stream keep their sharing (a cell or domain held by two
// bodies comes back as one object held by both) and their tags. Reading goes through a bounds-checked
// reader: a damaged stream throws a host error and makes nothing. The shapes' text, in the kernel's own
// format, is read through by the host's check before the kernel's reader sees it, and shapes with a face on
// no surface or an edge on no curve are refused as damaged.

#include <cstdint>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"

class QORKernelStream {
 public:
  static std::vector<std::uint8_t> Stream(const QORListPtrQORBody& bodies);
  static std::vector<std::uint8_t> Stream(QORBody* body);
  /// The bodies of the stream, made in `factory` with their tags. A tag already used in the factory by
  /// another object is a damaged stream for this factory.
  static QORListValQORBody_var Unstream(const std::vector<std::uint8_t>& bytes, QORGeoFactory* factory);
};
