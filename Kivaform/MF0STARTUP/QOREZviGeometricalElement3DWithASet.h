#pragma once
// A feature with a set of its own (a generic feature): the component it takes as input, in its attribute
// "_InputComponent", and its secondary results, the direct children of the internal geometrical set held
// in its attribute "_Set".
//
// An extension of the late type "GeometricalElement3DWithASet".

#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

class QOREZviGeometricalElement3DWithASet : public QORIZviGeometricalElement3DWithASet {
  QOR_CLASS(QOREZviGeometricalElement3DWithASet);

 public:
  HRESULT SetInputComponent(const QORISpecObject_var& component) override;
  HRESULT GetInputComponent(QORISpecObject_var& component) override;
  HRESULT AddSecondaryResult(const QORI3DGeometricalElement_var& result) override;
  HRESULT RemoveSecondaryResult(const QORI3DGeometricalElement_var& result) override;
  HRESULT GetSecondaryResults(QORListValQORBaseUnknown_var& results) override;
  HRESULT GetSet(QORISpecObject_var& set) override;

 private:
  /// The internal set, asked through the feature's own interface.
  QORISpecObject_var OwnSet(const QORTrail& trail, HRESULT& failure);
};
