#pragma once
// The creation of a generic feature inside a body or geometrical set: the feature, its private internal
// set for its secondary results, and its move under the body or set.
//
// An extension of the late types "WFSTool", "MechanicalTool" and "HybridBody".

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviGenericFeatureInstanciateForTools : public QORIZviGenericFeatureInstanciate {
  QOR_CLASS(QOREZviGenericFeatureInstanciateForTools);

 public:
  HRESULT InstanciateGenericFeature(QORIZviGenericFeature_var& feature) override;

 private:
  HRESULT ManageInternalSet(const QORISpecObject_var& generic);
  HRESULT CreateGeometricalSet(QORISpecObject_var& set);
  HRESULT FillSetAttribute(const QORISpecObject_var& generic, const QORISpecObject_var& set);
  HRESULT ReorderGenericFeatureUnderThis(const QORISpecObject_var& generic);
};
