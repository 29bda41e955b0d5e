#pragma once
// Answers for the part what commands and other libraries ask of it most: its current, elected and main
// features, its reference planes, properties, default values and special bodies, its product, the features
// registered for its update, and how its colours are synchronised. Most answers are attributes of the part;
// it also changes the current feature, the elected feature and the main body.
//
// A data extension of the late type "MechanicalPart". The product is remembered weakly once found.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORIZviUsePrtPart.h"
#include "Host/Modeler/Update/QORIZviPartUpdateRegister.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORMfPartManage : public QORIPrtPart,
                        public QORIPrtManagement,
                        public QORIPrtSolidManagement,
                        public QORIZviUsePrtPart,
                        public QORIZviPartUpdateRegister,
                        public QORIZviUsePartColorsTab,
                        public QORIZvi3DShapeGPAndVisuBehaviors {
  QOR_CLASS(QORMfPartManage);

 public:
  // QORIPrtPart
  QORBaseUnknown_var GetMainBodyResult() override;
  QORISpecObject_var GetCurrentFeature() override;
  void SetCurrentFeature(const QORISpecObject_var& feature) override;
  QORISpecObject_var GetElectedFeature() override;
  QORISpecObject_var GetRelayToElectedFeature() override;
  QORIBasicTool_var GetMainTool() override;
  QORIBasicTool_var GetCurrentTool() override;
  QORListValQORISpecObject_var GetReferencePlanes() override;
  QORISpecObject_var GetMainSolid() override;
  QORBaseUnknown_var GetProduct() override;
  QORListValQORISpecObject_var GetFreeTools() override;
  QORListValQORISpecObject_var GetGeometricalResults() override;
  QORListValQORISpecObject_var GetImports() override;
  QORBaseUnknown_var GetDefaultValuesObject() override;
  QORBaseUnknown_var GetPartProperties() override;
  QORISpecObject_var GetBodyForExternalReferences() override;
  QORISpecObject_var GetBodyForIsolatedExternalReferences() override;

  // QORIPrtManagement
  HRESULT SetElectedFeature(const QORISpecObject_var& feature) override;
  void SetMainTool(const QORIBasicTool_var& tool) override;
  void SetCurrentTool(const QORIBasicTool_var& tool) override;

  // QORIPrtSolidManagement
  QORISpecAttribute_var GetResultOUT() override;

  // QORIZviUsePrtPart
  HRESULT GetCurrentFeature(QORIZviMechanicalFeature_var& feature) override;
  HRESULT SetCurrentFeature(const QORIZviMechanicalFeature_var& feature) override;
  HRESULT GetRelayToElectedFeature(QORIZviMechanicalFeature_var& relay) override;
  HRESULT GetRelayToElectedFeatureAgain(QORIZviMechanicalFeature_var& relay) override;
  HRESULT GetCurrentTool(QORIZviMechanicalFeature_var& tool) override;
  HRESULT GetReferencePlanes(QORListValQORIZviMechanicalFeature_var& planes) override;
  HRESULT GetImports(QORListValQORIZviMechanicalFeature_var& imports) override;
  HRESULT GetDefaultValuesObject(QORIZviMechanicalFeature_var& bag) override;
  HRESULT GetBodyForExternalReferences(QORIZviMechanicalFeature_var& body) override;
  HRESULT GetBodyForIsolatedExternalReferences(QORIZviMechanicalFeature_var& body) override;

  // QORIZviPartUpdateRegister
  HRESULT Register(const QORBaseUnknown_var& feature) override;
  HRESULT IsRegistered(const QORBaseUnknown_var& feature, bool& registered) override;

  // QORIZviUsePartColorsTab
  HRESULT DefineGPSynchroMode(int mode) override;
  HRESULT GetCurrentGPSynchroMode(int& mode) override;

  // QORIZvi3DShapeGPAndVisuBehaviors
  HRESULT GetGPPropagationMode(int& mode) override;
  HRESULT GetGPBehavior(int& behavior) override;
  HRESULT GetVisuBehavior(int& behavior) override;
  HRESULT GetTrueColorMode(int& mode) override;
  /// The algorithm of the part's graphic-property behaviour.
  HRESULT GetColorAlgorithmBehavior(ColorAlgorithmBehavior& behavior) override;
  /// True colours when the part's true-colour mode is on.
  HRESULT GetColorInheritanceBehavior(ColorInheritanceBehavior& behavior) override;

 private:
  QORISpecObject_var Part();
  QORISpecObject_var Attribute(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&));
  /// The feature that stands for `feature` as current feature; empty when it may not be current.
  QORISpecObject_var CurrentCandidate(const QORISpecObject_var& feature);
  void WarnListeners(const QORISpecObject_var& feature);
  void ResultFromMainBody(const QORISpecObject_var& tool);

  QORBaseUnknown_WR product_;
};
