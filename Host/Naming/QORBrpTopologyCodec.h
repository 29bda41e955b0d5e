#pragma once
// How the graph writes down the objects its scopes and nodes are associated with (bodies, cells, domains)
// and finds them again after opening. The document that saves the graph with its bodies supplies it: the
// graph itself knows no geometry.

#include <cstdint>

#include "Host/Runtime/QORBaseUnknown.h"

class QORBrpTopologyCodec {
 public:
  virtual ~QORBrpTopologyCodec() = default;
  /// A code for the object, or false when it cannot be written (it is then left out).
  virtual bool Encode(const QORBaseUnknown_var& object, std::uint64_t& code) const = 0;
  /// The object of a code, or an empty handle when it is gone.
  virtual QORBaseUnknown_var Decode(std::uint64_t code) const = 0;
};
