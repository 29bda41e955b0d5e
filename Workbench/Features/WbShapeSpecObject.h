#pragma once
// The specification of a workbench shape feature: a mechanical feature whose naming scope holds the solid
// it computes, which it gives as its implementation value, and which its update leaves unbuilt while the
// feature is deactivated.

#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

namespace Workbench {

class WbShapeSpecObject : public QORMfMechanicalFeature {
  QOR_CLASS(WbShapeSpecObject);

 public:
  /// The objects of the feature's naming scope that answer the type named ("QORBody": its solid); null
  /// when the feature has no scope or the scope holds nothing.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// 1 while the feature is deactivated, as the activity services read a shape of a solid body: its activity
  /// parameter false, unless its activity is being switched or it is kept with its result. The update then
  /// leaves it unbuilt, its chain running through it.
  int IsInactive() override;
};

}  // namespace Workbench
