#pragma once
// The public view of a mechanical set: the sets and the other features directly under it.
//
// A data extension of the late type "MechanicalSet".

#include "Host/Modeler/Bodies/QORIZviMechanicalSet.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfMechanicalSet : public QORIZviMechanicalSet {
  QOR_CLASS(QORMfMechanicalSet);

 public:
  HRESULT GetSubSets(QORListValQORIZviMechanicalFeature_var& sets) override;
  HRESULT GetSubFeatures(QORListValQORIZviMechanicalFeature_var& features) override;
};
