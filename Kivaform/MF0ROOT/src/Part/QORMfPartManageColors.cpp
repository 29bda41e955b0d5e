// How the part synchronises and shows its colours.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORMfPartManage.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

/// The four switches of each synchronisation mode, in the order they are set.
struct SynchroSwitches {
  // The table below fills these by position, so reordering the fields changes the meaning of each
  // of its rows.
  int synchro, manage, onSubElements, onFeature;
};
// The index is the mode: mode 3 is {0, 1, 1, 0}, which sets manage and onSubElements.
// GetCurrentGPSynchroMode maps the switches back by hand, so a new row needs a matching branch
// there.
constexpr SynchroSwitches kSynchroModes[] = {
    {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {0, 1, 1, 1},
};

/// Graphic-property behaviours.
constexpr int kLegacyGP = 1;
/// The graphic-property level from which colours live on naming nodes.
constexpr int kNewColourLevel = 100;

}  // namespace

HRESULT QORMfPartManage::DefineGPSynchroMode(int mode) {
  constexpr QORTrail trail{"QORMfPartManage::DefineGPSynchroMode"};
  // With five rows, modes 0 to 4 are accepted; -1 and 5 fail here, before any switch is touched.
  if (mode < 0 || mode >= static_cast<int>(std::size(kSynchroModes))) return trail.Fail(100);
  const SynchroSwitches& switches = kSynchroModes[mode];
  const QORBaseUnknown_var part(Identity());
  // The switches are written one by one and the first refusal ends the method. The trail number
  // tells how far it got: 300 means synchro was written and manage was refused.
  if (FAILED(QORZvlGNServices::SetColorSynchroMode(part, nullptr, switches.synchro))) return trail.Fail(200);
  if (FAILED(QORZvlGNServices::SetColorSynchroModeManage(part, nullptr, switches.manage))) return trail.Fail(300);
  if (FAILED(QORZvlGNServices::SetColorSynchroModeOnSubElements(part, nullptr, switches.onSubElements)))
    return trail.Fail(400);
  if (FAILED(QORZvlGNServices::SetColorSynchroModeOnFeature(part, nullptr, switches.onFeature))) return trail.Fail(500);
  return S_OK;
}

HRESULT QORMfPartManage::GetCurrentGPSynchroMode(int& mode) {
  constexpr QORTrail trail{"QORMfPartManage::GetCurrentGPSynchroMode"};
  const QORBaseUnknown_var part(Identity());
  // The manage switch is not read, because the other three are enough to tell the five rows apart.
  unsigned char synchro = 0, onFeature = 0, onSubElements = 0;
  if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroMode(part, synchro))) return trail.Fail(100);
  if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroModeOnFeature(part, onFeature))) return trail.Fail(200);
  if (FAILED(QORZvrColorOnNodeServices::GetColorSynchroModeOnSubElements(part, onSubElements))) return trail.Fail(300);
  // Synchro is tested first and settles mode 1 alone. Both remaining switches are tested together
  // before either one, or mode 4 would be reported as 2.
  if (synchro == 1)
    mode = 1;
  else if (onFeature == 1 && onSubElements == 1)
    mode = 4;
  else if (onFeature == 1)
    mode = 2;
  else if (onSubElements == 1)
    mode = 3;
  else
    mode = 0;
  return S_OK;
}

HRESULT QORMfPartManage::GetGPPropagationMode(int& mode) {
  int behaviour = 0;
  // Fails, with the caller's mode untouched, when the behaviour cannot be read or is the legacy
  // one.
  if (FAILED(GetGPBehavior(behaviour)) || behaviour == kLegacyGP) return E_FAIL;
  // Stays true when the part has no configuration or it cannot be read. Otherwise the level
  // decides: 100 gives true, 99 gives false.
  bool newLevel = true;
  if (const auto configurations = As<QORIZviAlgoConfigForGP>(Identity())) {
    QORSoftwareConfiguration_var configuration;
    if (SUCCEEDED(configurations->GetConfig(configuration)) && configuration)
      newLevel = QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration) >= kNewColourLevel;
  }
  const HRESULT read =
      QORZvrColorOnNodeServices::GetGraphHYXToJNWBreakPropagMode(QORBaseUnknown_var(Identity()), nullptr, nullptr);
  // S_FALSE is a success code, so the results are compared by value; SUCCEEDED would merge modes 3
  // and 2. Any other result falls to 1 or 0 according to newLevel.
  if (read == S_FALSE)
    mode = 3;
  else if (read == S_OK)
    mode = 2;
  else
    mode = newLevel ? 1 : 0;
  return S_OK;
}

HRESULT QORMfPartManage::GetGPBehavior(int& behavior) {
  // Set before the query, so the caller has a defined value even when the interface is missing and
  // the answer is E_FAIL.
  behavior = 0;
  const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(Identity());
  return behaviours ? behaviours->GetGPBehavior(behavior) : E_FAIL;
}

HRESULT QORMfPartManage::GetVisuBehavior(int& behavior) {
  behavior = 0;
  const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(Identity());
  return behaviours ? behaviours->GetVisuBehavior(behavior) : E_FAIL;
}

HRESULT QORMfPartManage::GetTrueColorMode(int& mode) {
  mode = 0;
  const HRESULT answer = QORZvrColorOnNodeServices::GetTrueColorMode(QORBaseUnknown_var(Identity()), nullptr, nullptr);
  // An answer of 0 gives mode 1 and an answer of 1 gives mode 2. For anything else the mode stays
  // 0, and the answer itself is returned in every case.
  if (answer == 0)
    mode = 1;
  else if (answer == 1)
    mode = 2;
  return answer;
}

HRESULT QORMfPartManage::GetColorAlgorithmBehavior(ColorAlgorithmBehavior& behavior) {
  // This is what the caller keeps when the behaviour cannot be read.
  behavior = ColorAlgorithmNone;
  int gpBehaviour = 0;
  if (FAILED(GetGPBehavior(gpBehaviour))) return E_FAIL;
  behavior = gpBehaviour == kLegacyGP ? ColorAlgorithmLegacy : ColorAlgorithmOnNodes;
  return S_OK;
}

HRESULT QORMfPartManage::GetColorInheritanceBehavior(ColorInheritanceBehavior& behavior) {
  int mode = 0;
  // The returned code is not needed: a failed read leaves mode at 0, which gives the classic
  // inheritance.
  GetTrueColorMode(mode);
  behavior = mode != 0 ? ColorInheritanceTrueColor : ColorInheritanceClassic;
  return S_OK;
}
