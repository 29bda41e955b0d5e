#pragma once
// The graph questions of a reorder: what moves along with a group, what a set contains, which features are
// modifications, and where a chain of modifications reaches back before a given place.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"

/// Static routines on the features of an ordered root; they keep no state. Lists are appended to, never
/// emptied first, unless said.
class QORZvrReorderGraphServices {
 public:
  QORZvrReorderGraphServices() = delete;

  // What moves along and what a set contains.

  /// Inserts after each element the content that moves with it: the features below an ordered set, the
  /// graph children of a boolean operation, the features a geometrical element made on the fly.
  static HRESULT AddMovingContent(QORListValQORBaseUnknown_var& list);
  /// The whole content of a set, ordered sets and operated bodies followed down; always S_OK.
  static HRESULT GetAllContent(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& content);
  /// The father's direct children answering the interface, through its "_FtrList" when it has one.
  static HRESULT GetOrderedChildren(const QORBaseUnknown_var& father, const char* interfaceName,
                                    QORListValQORBaseUnknown_var& children);

  // Modifications.

  static HRESULT GetModifyingFeatures(const QORListValQORBaseUnknown_var& list, QORListValQORBaseUnknown_var& out);
  /// `out` becomes a copy of the list without its modifications.
  static HRESULT RemoveModifyingFeatures(const QORListValQORBaseUnknown_var& list, QORListValQORBaseUnknown_var& out);
  /// The modifications of the list that no element of the list absorbs.
  static HRESULT GetUnabsorbedModifyingFeatures(const QORListValQORBaseUnknown_var& list,
                                                QORListValQORBaseUnknown_var& out);

  // Dependencies through B-rep features and chains of modifications.

  /// The B-rep features that point at the feature, less those kept for attributes and colours.
  static HRESULT GetPointingBRepFeatures(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& breps);
  /// The feature of `list` that the B-rep feature really designates for `feature`; with `recordMode` 1 the
  /// B-rep feature's references are kept in `records`.
  static HRESULT FindBRepReference(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& brep,
                                   const QORListValQORBaseUnknown_var& list, QORBaseUnknown_var& out, int recordMode,
                                   QORListValQORZvrReorderBRepInfo& records);
  /// The feature modified by `modifying` that `feature` takes in, followed back until it lies before
  /// `limit`: S_OK before it, 1 with a feature outside the list, E_FAIL when the chain ends.
  static HRESULT FindInputBefore(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& modifying,
                                 const QORBaseUnknown_var& feature, int limit, QORBaseUnknown_var& out);
  /// As `FindInputBefore`, for a modification moved down over `feature`.
  static HRESULT FindInputBeforeForModifGoingDown(const QORListValQORBaseUnknown_var& list,
                                                  const QORBaseUnknown_var& modifying,
                                                  const QORBaseUnknown_var& feature,
                                                  const QORListValQORBaseUnknown_var& moved, int limit,
                                                  QORBaseUnknown_var& out);
  /// As `FindInputBefore`, from `start` (the feature when null), the feature itself limiting the search
  /// when `ownLimit` is set.
  static HRESULT FindInputBeforeWithOwnLimit(const QORListValQORBaseUnknown_var& list,
                                             const QORBaseUnknown_var& feature, unsigned char ownLimit, int limit,
                                             QORBaseUnknown_var& out, const QORBaseUnknown_var& start);
};
