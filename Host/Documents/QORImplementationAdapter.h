#pragma once
// The base of object implementations: the answers that an object of a document gives about its names and
// links until a derived class gives its own. It binds no interface: what an implementation answers is what
// its own registration says.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

/// The kind of name that an object is asked for.
using QORNameKind = std::int32_t;

class QORImplementationAdapter : public virtual QORBaseUnknown {
  QOR_CLASS(QORImplementationAdapter);

 public:
  /// The name of the object for a kind of name, as a new string the caller owns; none by default.
  virtual std::unique_ptr<char[]> GetName(QORNameKind kind);
  /// The name of the object as octets; empty by default.
  virtual std::vector<std::uint8_t> GetName_B(int argument);
  /// The object's symbolic link: the implementation asked for the symbolic-link interface; null when it has
  /// none.
  virtual QORBaseUnknown_var GetSymbolicLink();
  /// The octets that identify the object for good, and their flag; nothing is filled by default.
  virtual void GetIdentifier(std::vector<std::uint8_t>& octets, std::uint8_t& flag);
  /// Where and how to find the object again beside its identifier; empty by default.
  virtual std::vector<std::uint8_t> GetLocatorType();
  virtual std::vector<std::uint8_t> GetAdditionalInfos();
};
