#pragma once
// The positioning set of an imported solid: a geometrical set made beside the import and hung under it, in
// its "PositionedAxis", holding an axis system at the centre of gravity of the import's body. Only imports
// have one.

#include "Host/Math/QORMathAxis.h"
#include "Host/Modeler/Import/QORIZviPositioningSet.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfImportPositioningSet : public QORIZviPositioningSet {
  QOR_CLASS(QORMfImportPositioningSet);

 public:
  HRESULT HasPositioningSet() override;
  HRESULT GetPositioningSet(QORISpecObject_var& oSet) override;
  /// A failure after the set was made leaves the set where it is.
  HRESULT CreatePositioningSet(QORISpecObject_var* set) override;

 private:
  QORISpecObject_var Feature();
  /// The set, made under the feature's father just before the feature; null on failure.
  QORISpecObject_var CreateSetBeside(const QORISpecObject_var& feature);
  /// Moves the set into the feature's "PositionedAxis" and marks the feature.
  void HangUnder(const QORISpecObject_var& set, const QORISpecObject_var& feature);
  /// The default axis, at the centre of gravity of the feature's body when it can be computed.
  QORMathAxis AxisAtCentreOfGravity(const QORISpecObject_var& feature);
};
