#pragma once
// The graphic properties of 3D geometrical elements: those of every object, plus what the visualization
// keeps about the element itself, whether it lies in an ordered body (which decides how its look is
// inherited) and the recomputes of its visual type that it was asked for, which it records.

#include "Host/Visualization/QORVisPropertiesExt.h"

class QOREGeom3DVisProperties : public QORVisPropertiesExt {
  QOR_CLASS(QOREGeom3DVisProperties);

 public:
  /// 1 in an ordered body, 0 in an unordered one, -1 when the element leaves its body.
  void BelongsToLinearBody(int inLinearBody) { inLinearBody_ = inLinearBody; }
  /// The last value given, -1 before any.
  int GetBelongsToLinearBody() const { return inLinearBody_; }
  /// Recomputes the visual type of the element after a change of its geometry.
  HRESULT IChangeGeomEltType();
  /// How many times the visual type was recomputed.
  int GetGeomEltTypeRecomputes() const { return typeRecomputes_; }

  /// The properties that a temporary display of the element shows instead of its own; made when `create`
  /// is non-zero and there are none. E_FAIL when there are none.
  HRESULT GetTemporaryOwner(QORIVisProperties_var& owner, int create);
  /// How many temporary properties were written since the owner was made.
  HRESULT GetTemporaryPropertiesCount(unsigned int& count) const;
  /// Drops the temporary properties.
  void ResetTemporaryOwner();

 private:
  int inLinearBody_ = -1;
  int typeRecomputes_ = 0;
  QORHandle<QORVisPropertiesExt> temporary_;
};
