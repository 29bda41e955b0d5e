#pragma once
// Ghost features: inverse features that stand between an element and the features that use it.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

/// A ghost is a feature of type "WFSInverseLocal" (and no B-rep feature): features reference the ghost,
/// and the ghost points at the element it inverts. These services look through it. The ghost is held by
/// one aggregating feature, through a component attribute or a list of them; every other attribute that
/// points at the ghost is a referencing attribute.
class QORZvrGhostFeatureServices {
 public:
  QORZvrGhostFeatureServices() = delete;
  static unsigned char IsAGhostFeature(const QORISpecObject_var& feature);
  /// The features that reference the ghost, and the name of the attribute through which they do: the
  /// aggregating feature alone when it references its ghost first, or the features inside the aggregating
  /// set that all reference it through attributes of one name. `features` must be empty on entry.
  static HRESULT GetFeaturesThatReferenceGhostFeature(const QORISpecObject_var& ghost,
                                                      QORListValQORISpecObject_var& features,
                                                      QORUnicodeString& attributeName);
  /// The aggregating feature, when it references the ghost through exactly one attribute.
  static HRESULT GetGhostFeaturePointingFeature(const QORISpecObject_var& ghost, QORISpecObject_var& feature,
                                                QORUnicodeString& attributeName);
  /// The element that the ghost inverts.
  static HRESULT GetGhostFeaturePointedObject(const QORISpecObject_var& ghost, QORBaseUnknown_var& object);
};
