#pragma once
// What a generic feature and its secondary results are in space. A generic feature is never a solid nor a
// datum: it is a shape when its result is a surface or wireframe body, or, without a result, when its
// father makes it one. A secondary result is a datum besides.
//
// Extensions of the late types "GenericFeature" and "GenericFeatureSecondaryResult".

#include "Kivaform/QORMfShape/QORMf3DBehavior2Impl.h"
#include "Kivaform/QORMfShape/QORMf3DBehaviorImpl.h"

class QOREMf3DBehaviorForGenericFeature : public QORMf3DBehaviorImpl {
  QOR_CLASS(QOREMf3DBehaviorForGenericFeature);

 public:
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override;
  HRESULT IsADatum() override { return E_FAIL; }
  HRESULT IsAVolume() override { return E_FAIL; }
};

class QOREMf3DBehaviorForGenericFeatureSecondaryResult : public QOREMf3DBehaviorForGenericFeature {
  QOR_CLASS(QOREMf3DBehaviorForGenericFeatureSecondaryResult);

 public:
  HRESULT IsADatum() override { return S_OK; }
};

/// The volume test of both: a volume is a three-dimensional result.
class QOREMf3DBehavior2ForGenericFeature : public QORMf3DBehavior2Impl {
  QOR_CLASS(QOREMf3DBehavior2ForGenericFeature);

 public:
  HRESULT IsAVolume() override;
};
