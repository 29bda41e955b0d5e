#pragma once
// Services on the features of a part that the modeler's own classes share.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORKivaServices {
 public:
  /// The mode of `GetLastUpdatedSolid`: only `KeepDeactivatedWithResult` changes what is found.
  enum ZVLastSolid { SkipDeactivated = 0, KeepDeactivatedWithResult = 1 };

  /// The last solid shape feature of the body's "_FtrList" that is up to date, not in update error, and has
  /// a naming scope and a result; an empty handle when there is none.
  static QORISpecObject_var GetLastUpdatedSolid(const QORISpecObject_var& body, ZVLastSolid mode);
  /// The feature that the specification tree shows for the object: its visible representative, unless that
  /// is a functional body (then empty). Empty for an empty object.
  static QORISpecObject_var GetVisibleFeature(const QORISpecObject_var& feature);
  /// After a feature was placed into a shape body, re-points the users of the features it modifies to it.
  /// The destination is not consulted; `modified`, when given, replaces the feature's own modified list.
  static HRESULT ValidateInsertInShapeBody(const QORISpecObject_var& feature, const QORBaseUnknown_var& destination,
                                           const QORListValQORBaseUnknown_var* modified);
};
