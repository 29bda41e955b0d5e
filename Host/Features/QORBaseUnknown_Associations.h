#pragma once
// The pairs that the feature modeler records while it copies, instantiates or resets features: each
// object it made or changed, with the object it was made from.

#include <utility>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Pairs of a source and the object associated to it, counted from 1 in the order they were recorded.
/// The table holds both objects for as long as it lives. A copy and paste starts it with the source
/// container paired with the receiving one and each source without copy; making the copies fills them in.
class QORBaseUnknown_Associations {
 public:
  int Size() const { return static_cast<int>(pairs_.size()); }
  /// Records that `associated` was made from (or for) `source`.
  void Associate(const QORBaseUnknown_var& source, const QORBaseUnknown_var& associated);
  /// Gives `source` its associated object: fills the pair of a source that has none yet, else records a new
  /// pair (once: a pair recorded already is not recorded twice).
  void AddAssociation(const QORBaseUnknown_var& source, const QORBaseUnknown_var& associated);
  /// The source of the pair at `position`; empty outside.
  QORBaseUnknown_var WasAssociatedTo(int position) const;
  /// The associated objects of every pair, in order, those still missing left out.
  QORListValQORBaseUnknown_var GetIsAssociatedTo() const;
  /// The associated object of the pair at `position`; empty outside.
  QORBaseUnknown_var IsAssociatedTo(int position) const;
  /// The object associated to `source`; empty when it has none.
  QORBaseUnknown_var IsAssociatedTo(const QORBaseUnknown* source) const;
  /// The source that `associated` was associated from; empty when it is in no pair.
  QORBaseUnknown_var WasAssociatedTo(const QORBaseUnknown* associated) const;

 private:
  std::vector<std::pair<QORBaseUnknown_var, QORBaseUnknown_var>> pairs_;
};
