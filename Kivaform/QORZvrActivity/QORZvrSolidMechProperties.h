#pragma once
// The reactions of a solid to a change of its activity: the next shape feature after it goes out of date.

#include "Kivaform/QORZvrActivity/QORZvrGeomElt3DMechProperties.h"

class QORZvrSolidMechProperties : public QORZvrGeomElt3DMechProperties {
  QOR_CLASS(QORZvrSolidMechProperties);

 public:
  HRESULT ReactWhenActivated() override;
  HRESULT ReactWhenInActivated() override;

 private:
  HRESULT OutdateNextShape();
};
