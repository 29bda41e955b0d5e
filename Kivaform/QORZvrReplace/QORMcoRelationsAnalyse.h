#pragma once
// The relations of one element of a part: its owner (the feature that sits directly in a body or other
// federating object above it), its parents with those of the body it brings in, and predicates on
// elements that the replace engine and structure editing share.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORMcoRelationsAnalyse {
 public:
  /// Analyses the implementation of `element` (nothing for null).
  explicit QORMcoRelationsAnalyse(const QORBaseUnknown* element);

  /// 1 when a father of `element` (its own father first, then upwards) is `owner`.
  static int IsAggregatedBy(QORBaseUnknown_var element, QORBaseUnknown_var owner);
  /// 1 when a father of `element` is in `owners`; 0 for a null list.
  static int IsAggregatedBy(QORBaseUnknown_var element, const QORListValQORBaseUnknown_var* owners);
  /// 1 when the object is a B-rep access object.
  static int IsABRepAccess(QORBaseUnknown_var object);

  /// All parents of the element, then those of the body that it brings in as a boolean operation.
  HRESULT AllParentsWithBody(QORListValQORBaseUnknown_var& parents);
  /// The parents of every shape feature of the body that a boolean operation brings in, each followed by
  /// the shape feature itself; E_FAIL when `element` brings in no such body.
  static HRESULT GetParentsOfBodyOfBoolean(QORBaseUnknown_var element, QORListValQORBaseUnknown_var& parents);
  /// The element's visible feature, or the object directly below the first federating father.
  HRESULT OwnerElement(QORBaseUnknown_var& owner);

 private:
  QORBaseUnknown_var element_;
};
