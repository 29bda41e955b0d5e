#pragma once
// What a user feature that is a solid feature answers as a shape feature of its body, beside its place in the
// chain of shapes: the library's procedural view, through which it is inserted into its body, taken out of it
// and reordered in it; the properties of a feature that adds material; the activity of a shape feature, whose
// deactivation lets what it takes in run through its out plug; the notifier that the activity tells; and what
// it shows in each view, as a shape feature does. Each is answered only while the instance is a solid feature.

#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"
#include "Kivaform/QORZvrActivity/QORMfShapeProperties.h"
#include "Workbench/Features/WbNotifier.h"
#include "Workbench/Features/WbProceduralView.h"
#include "Workbench/Features/WbShapeViewResult.h"

namespace Workbench {

class WbSolidUserFeatureView : public WbProceduralView {
  QOR_CLASS(WbSolidUserFeatureView);

 public:
  /// Takes the instance out as a shape feature is taken out; its members, which take in what its in plug
  /// took in, let go of it as well, so that the shape before it has no user left but the one after it.
  void ExtractFromProceduralView() override;
};

class WbSolidUserFeatureProperties : public QORZvrShapeFeaturePropertiesAdapter {
  QOR_CLASS(WbSolidUserFeatureProperties);
};

class WbSolidUserFeatureActivity : public QORMfShapeProperties {
  QOR_CLASS(WbSolidUserFeatureActivity);

 public:
  /// Bypasses the instance as a shape feature is bypassed. A shape that takes in its "ResultOUT", the member
  /// it gives out, is plugged to its out plug first, so that it is bypassed too.
  HRESULT ReactWhenInActivated() override;
};

class WbSolidUserFeatureNotifier : public WbNotifier {
  QOR_CLASS(WbSolidUserFeatureNotifier);
};

class WbSolidUserFeatureViewResult : public WbShapeViewResult {
  QOR_CLASS(WbSolidUserFeatureViewResult);
};

}  // namespace Workbench
