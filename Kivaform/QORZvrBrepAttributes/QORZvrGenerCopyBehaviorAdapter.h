#pragma once
// A base for the extensions of features that copy geometry (patterns, symmetries, copies with link): it
// tells whether the feature's new nodes are copies, and when that changes marks them and computes the
// feature's colours again.

#include "Host/Modeler/Colors/QORIZviColorMigration.h"

/// The derived class tells the copy information; the base marks nothing of its own.
class QORZvrGenerCopyBehaviorAdapter : public QORIZviGenerCopyBehavior {
 public:
  /// NoCopy and E_NOTIMPL: the derived class knows.
  HRESULT GetCopyInformation(NodeTypeForCopyBehavior& type) override;
  /// Marks or unmarks the nodes of the feature's scope by the copy information, when the feature gives it,
  /// and answers the colour-on-context component's recomputation of the feature's node colours.
  HRESULT OnChangeBehavior() override;
};
