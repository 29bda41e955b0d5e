#pragma once
// The behaviour of a workbench reference: a face, an edge or a vertex named by the selector it was picked
// with, resolved again at every update in the current result of its body. When its element is gone it
// carries a B-rep update error, which goes as soon as the element comes back; the part's update goes on.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbReferenceFeature : public QORIBuild {
  QOR_CLASS(WbReferenceFeature);

 public:
  HRESULT Build() override;

  /// The scope the reference resolves in: for the reference of a shape feature, that of the shape before
  /// it; else that of the last shape feature of its body, or of the feature it resolves in when that is no
  /// body (the support of a sketch, which lies inside the body).
  static QORBrpScope* ResolutionScope(const QORISpecObject_var& reference);
  /// The cells the reference's selector names in its resolution scope; throws the naming's error when they
  /// are gone.
  static QORListValQORBaseUnknown_var Resolve(const QORISpecObject_var& reference);
  /// Resolves the reference and records the outcome on it: no update error when it resolves, a B-rep update
  /// error when its element is gone. The cells, or none.
  static QORListValQORBaseUnknown_var Refresh(const QORISpecObject_var& reference);
};

}  // namespace Workbench
