#pragma once
// Builds generic edit specifications with their inputs from features, and links to objects and
// specifications. A failure is recorded as the host's current error; read it back with `QORGetLastError`.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrReplace/QORIZviGenericEdit.h"

class QORZvrGenericSpecFactory {
 public:
  QORZvrGenericSpecFactory() = default;

  /// The specification of `feature` with one input per attribute kept by the filters: `iExcludeOutputs` 1
  /// drops output attributes, `iLinkFilter` 1 keeps feature links only and 2 only those with a shown name,
  /// `iRecurse` 1 adds the attributes of the components (with `iComponentFilter` 1 only of the components
  /// that are not shown on their own or are inputs). After a failure the specification built so far is still
  /// returned, but is not to be used.
  static HRESULT CreateSpecAndInputsFromFeature(const QORISpecObject_var& feature, int iExcludeOutputs, int iLinkFilter,
                                                int iRecurse, int iComponentFilter,
                                                QORIZviSpecification_var& specification);
  /// A link to `object`, as the new target of an input.
  static HRESULT CreateLinkFromPointedObject(const QORBaseUnknown_var& object, QORIZviLink_var& link);
  /// A link to `specification`; no error is recorded on failure.
  static HRESULT CreateLinkFromPointedSpecification(const QORIZviSpecification_var& specification,
                                                    QORIZviLink_var& link);
};
