#pragma once
// Static visualization services of the part: bodies, boolean operations, visibility, and what a change of
// visual properties reaches.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORZVUIVisuInternalServices {
 public:
  QORZVUIVisuInternalServices() = delete;

  /// The objects whose visual properties change with the property of a feature of a shape body.
  static HRESULT ComputeVisPropertiesImpactsInShapeBody(const QORBaseUnknown_var& feature, unsigned char flag,
                                                        const QORUnicodeString& property,
                                                        QORListValQORBaseUnknown_var& impacts);
  /// The same for a feature of a solid body.
  static HRESULT ComputeVisPropertiesImpactsInSolidBody(const QORBaseUnknown_var& feature, unsigned char flag,
                                                        const QORUnicodeString& property,
                                                        QORListValQORBaseUnknown_var& impacts);
};
