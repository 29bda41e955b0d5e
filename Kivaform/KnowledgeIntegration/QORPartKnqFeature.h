#pragma once
// The knowledge types that the knowledge engine shows for axis systems, and for bodies, sets and solids:
// a body is a "Solid" unless its 3D behaviour says it is a shape, which then reads as a point, a curve or
// a surface by its dimension.

#include "Host/Knowledge/QORIBaseAccess.h"
#include "Host/Knowledge/QORKnqFeature.h"

class QORMf3DAxisSystemKnqFeature : public QORKnqFeature {
  QOR_CLASS(QORMf3DAxisSystemKnqFeature);

 public:
  /// "AxisSystem", looked up until it is found and kept from then on.
  QORIKnqType_var GetType() override;

 private:
  QORIKnqType_var type_;
};

class QORPartKnqFeature : public QORKnqFeature {
  QOR_CLASS(QORPartKnqFeature);

 public:
  QORIKnqType_var GetType() override;

 private:
  static QORIKnqType_var Named(const char* name);
};

/// The automation object of a part.
class QORPartBaseAccess : public QORIBaseAccess {
  QOR_CLASS(QORPartBaseAccess);

 public:
  /// What answers the part's automation interface "VELOXPart"; E_NOINTERFACE when the part answers none.
  HRESULT GetBaseObject(QORBaseUnknown_var& object) override;
};
