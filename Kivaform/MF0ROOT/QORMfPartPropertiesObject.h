#pragma once
// The part-properties feature: the mass properties of the part's main body or of all its bodies, measured
// by the kernel, kept in the feature's parameters and lists, answered lazily and marked out of date when
// the part is updated. The implementation of the late type "MechanicalPartProperties".

#include <cstdint>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/Part/QORIMechanicalPartProperties.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"

class QORMfPartPropertiesObject : public QORMfMechanicalFeature, public QORIBuild, public QORIMechanicalPartProperties {
  QOR_CLASS(QORMfPartPropertiesObject);

 public:
  ~QORMfPartPropertiesObject() override;

  /// Invalidates the stored values; the next query measures again.
  HRESULT Build() override;
  /// Watches the part's updates from the first call on.
  int IsUpToDate(QORBaseUnknown_var context) override;

  void ComputeMainBodyProperties(double& density, double& volume, double& mass, double& wetArea,
                                 QORRawColldouble& centreOfGravity, QORRawColldouble& inertia) override;
  void ComputeProperties(int mode, double& density, double& volume, double& mass, double& wetArea,
                         QORRawColldouble& centreOfGravity, QORRawColldouble& inertia) override;
  double EvaluateDensity() override { return GetDensity(); }
  void Reserved() override {}
  double GetVolume() override;
  QORIParmAsStored_var GetVolumeParameter() override;
  void SetVolume(double volume) override;
  double GetMass() override;
  QORIParmAsStored_var GetMassParameter() override;
  void SetMass(double mass) override;
  double GetDensity() override;
  QORIParmAsStored_var GetDensityParameter() override { return {}; }
  void SetDensity() override {}
  double GetWetArea() override;
  QORIParmAsStored_var GetWetAreaParameter() override;
  void SetWetArea(double area) override;
  void SetCenterOfGravity(double x, double y, double z) override;
  void GetCenterOfGravity(double& x, double& y, double& z) override;
  void SetInertiaMatrix(const QORRawColldouble& inertia) override;
  std::unique_ptr<QORRawColldouble> GetInertiaMatrix() override;

 private:
  using KeyGetter = QORISpecAttrKey_var (*)(const QORISpecAttrAccess_var&);

  /// The measured properties of one body.
  struct Measure {
    double density = 0, volume = 0, mass = 0, wetArea = 0;
    QORRawColldouble centre, inertia;
  };

  void MeasureBody(const QORBaseUnknown_var& body, int densityFlag, Measure& measure);
  void StoreMeasure(const Measure& measure);
  bool AnswerFromStoredValues(int mode, double& density, double& volume, double& mass, double& wetArea,
                              QORRawColldouble& centreOfGravity, QORRawColldouble& inertia);
  QORListValQORBaseUnknown_var BodiesOf(int mode);
  QORBaseUnknown_var MainBody();
  void RefreshWhenOutOfDate();
  bool HasValidCentre();
  QORIParmAsStored_var Parameter(KeyGetter key);
  double ParameterValue(KeyGetter key);
  void SetParameterValue(KeyGetter key, double value);

  std::int32_t callbackRegistered_ = 0;
  std::int32_t lastMode_ = -1;
  double density_ = 1000.0;
  std::int32_t dirty_ = 0;
  std::int64_t cookie_ = 0;
  /// The part whose updates are watched; held weakly, the part holds this feature.
  QORWeakRef<QORISpecObject> part_;
};
