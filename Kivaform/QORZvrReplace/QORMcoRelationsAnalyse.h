#pragma once
// The relations of elements of a part: what goes with elements that are removed, replaced or moved (their
// children, and the parents that only they use), the owner of an element (the feature that sits directly
// in a body or other federating object above it), its parents with those of the body it brings in, and
// predicates on elements that the replace engine and structure editing share.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// The relations analysis of the part's features, read from the aggregation tree and from the dependency
/// graph that each feature publishes through its structure analysis.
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

  /// Appends to `children` what depends on the inputs, and to `otherChildren` what depends only on the
  /// sub-elements aggregated below them; S_OK. May throw the host's errors.
  static HRESULT AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& children,
                                     QORListValQORBaseUnknown_var& otherChildren, int depth, int withAddedVolumes);
  /// Appends the inputs, then the parents of each input that no feature outside the inputs uses; S_OK. May
  /// throw the host's errors.
  static HRESULT NonSharedParentsFromList(const QORListValQORBaseUnknown_var& inputs,
                                          QORListValQORBaseUnknown_var& parents, int depth, int option,
                                          int checkCutPaste, int checkRelations);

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
