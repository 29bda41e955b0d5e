#pragma once
// Which children the knowledge tools do not show: the part hides its part-properties feature; bodies and
// sets hide nothing. Extensions of the late type "MechanicalPart" and of the bodies and sets.

#include "Host/Knowledge/QORIKweHideFeatures.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrPartVisibleChild : public QORIKweHideFeatures {
  QOR_CLASS(QORZvrPartVisibleChild);

 public:
  bool IsHidden(const QORBaseUnknown_var& child) override;
};

class QORZvrSetVisibleChild : public QORIKweHideFeatures {
  QOR_CLASS(QORZvrSetVisibleChild);

 public:
  bool IsHidden(const QORBaseUnknown_var&) override { return false; }
};
