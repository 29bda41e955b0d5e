#pragma once
// The container triples of one document: for each structure, the objects behind its specification,
// geometry and B-rep containers. Triples are numbered from 1; a forgotten triple leaves an empty slot, so
// that the numbers of the others stay.

#include <array>
#include <optional>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORDocTriContTable {
 public:
  /// Specification, geometry and B-rep, in this order; any may be empty.
  using Triple = std::array<QORBaseUnknown_var, 3>;

  /// Appends a triple of the given containers' objects; E_FAIL when one of them has a triple already.
  HRESULT Add(QORBaseUnknown* specification, QORBaseUnknown* geometry, QORBaseUnknown* brep);
  /// The number of the first triple holding the object of `container`, 0 when none does.
  int Find(QORBaseUnknown* container) const;
  /// The triple of a number; null for a forgotten or unknown one.
  const Triple* Get(int number) const;
  /// Forgets one triple, leaving its slot empty.
  void Remove(int number);
  void Clear() { slots_.clear(); }
  int Size() const { return static_cast<int>(slots_.size()); }

  /// The object a container is known by: its identity, the extended object of an extension.
  static QORBaseUnknown* Member(QORBaseUnknown* container);

 private:
  static bool Holds(const Triple& triple, const QORBaseUnknown* member);
  std::vector<std::optional<Triple>> slots_;
};
