// Initialisation of a B-rep feature: from a label text, a spec label or a B-rep access, it stores the flag
// word, the B-rep version, the support and the label (or records that the feature is unresolved), primes the
// selector cache and updates or builds the feature once. Also the support plug, the label setter and the
// default flag word of a stored feature that has none.

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfKeywords.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Naming/QORBrpLocationRoot.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The source that the errors of the initialisation report.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfBRep";

/// Auto-naming states of a feature.
constexpr int kAutoNamedAfterInit = 1;

/// The dump level of a feature after its initialisation.
constexpr int kInitDumpLevel = 10;

/// From this value of the orientation switch, an edge chosen during a replace may invert the new feature.
constexpr int kOrientationOnReplace = 1;
/// A replace flag below this asks for the inversion.
constexpr int kInvertOnReplace = -1;

void DumpCaught(QORMfBRep& feature, int line) {
  if (!QORZvrBrepDump::Debug(ZVRDebug_Error)) return;
  feature.Dump(1);
  QORMfTrace::trace << " (" << kSource << " " << line << ")" << QORMfTraceManip::endl;
}

void DumpInitialised(QORMfBRep& feature) {
  if (QORZvrBrepDump::Debug(ZVRDebug_BRep)) feature.Dump(kInitDumpLevel);
}

/// What a spec attribute's chain says of the support side, or that it cannot tell.
enum class SideState { UpToDate, NotUpToDate };

SideState StateOf(int upToDate) { return upToDate ? SideState::UpToDate : SideState::NotUpToDate; }

/// The up-to-date state of an attribute of quality OUT, or of the one it leads to through an IN or neutral
/// attribute. The texts of the chain's faults carry their place in the walk.
SideState AttributeSide(const QORISpecAttribute_var& attribute) {
  const QORBaseUnknown_var none;
  switch (attribute->GetQuality()) {
    case QORAttr::Out:
      return StateOf(attribute->IsUpToDate(none));
    case QORAttr::In:
    case QORAttr::Neutral: {
      const QORISpecAttribute_var connected = attribute->GetConnectedAttribute();
      if (!connected) return SideState::NotUpToDate;
      if (connected->GetQuality() == QORAttr::Out) return StateOf(connected->IsUpToDate(none));
      if (connected->GetQuality() != QORAttr::Neutral)
        QORMfRaiseInternal(kSource, L"Invalid IN /OUT support attribute chainage (2)");
      const QORISpecAttribute_var next = connected->GetConnectedAttribute();
      if (!next) return SideState::NotUpToDate;
      if (next->GetQuality() != QORAttr::Out)
        QORMfRaiseInternal(kSource, L"Invalid IN /OUT support attribute chainage (1)");
      return StateOf(next->IsUpToDate(none));
    }
  }
  QORMfRaiseInternal(kSource, L"not IN/OUT support attribute");
}

/// The same walk from the feature's own Support attribute.
SideState OwnSupportSide(QORMfBRep& feature, const QORISpecAttrAccess_var& access) {
  const QORBaseUnknown_var none;
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  const QORISpecAttribute_var support = key ? access->GetAttribute(key) : QORISpecAttribute_var();
  if (!support) QORMfRaiseNull(kSource, L"attSupport");
  const QORISpecAttribute_var connected = support->GetConnectedAttribute();
  if (!connected) {
    const QORISpecObject_var supportFeature = feature.GetSupport();
    return supportFeature ? StateOf(supportFeature->IsUpToDate(none)) : SideState::NotUpToDate;
  }
  switch (connected->GetQuality()) {
    case QORAttr::Out:
      return StateOf(connected->IsUpToDate(none));
    case QORAttr::In:
    case QORAttr::Neutral: {
      const QORISpecAttribute_var next = connected->GetConnectedAttribute();
      if (!next) return SideState::NotUpToDate;
      if (next->GetQuality() == QORAttr::Out) return StateOf(next->IsUpToDate(none));
      if (next->GetQuality() != QORAttr::Neutral)
        QORMfRaiseInternal(kSource, L"Invalid IN /OUT support attribute chainage (4)");
      const QORISpecAttribute_var last = next->GetConnectedAttribute();
      if (last && last->GetQuality() == QORAttr::Out) return StateOf(last->IsUpToDate(none));
      QORMfRaiseInternal(kSource, L"Invalid IN /OUT support attribute chainage (3)");
    }
  }
  QORMfRaiseInternal(kSource, L"not IN/OUT support attribute (5)");
}

/// The output plug of the support's master shape feature that gives the support: a single plug, or the first
/// valuated one whose value is the support. Empty when the support is its own master or no shape.
QORISpecAttribute_var GetShapePlugForSupport(const QORISpecObject_var& support) {
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(support, 0);
  if (!master || master == support || !As<QORIShapeFeatureBody>(master)) return {};
  const auto plugs = As<QORIShapeInOutPlugs>(master);
  if (!plugs) QORMfRaiseNull(kSource, L"shape");
  QORListValQORISpecAttribute_var outs;
  plugs->GetOutPlugs(outs);
  if (outs.Size() == 1) return outs[1];
  for (const QORISpecAttribute_var& out : outs)
    if (out->IsValuated() && QORBaseUnknown_var(out->GetObject()) == support) return out;
  return {};
}

/// The first valuated OUT attribute of the support's mechanical tool whose value is the support.
QORISpecAttribute_var ToolOutputForSupport(const QORISpecObject_var& support) {
  const QORISpecObject_var father = support->GetFather();
  if (!father || !As<QORIMechanicalTool>(father)) return {};
  const auto access = As<QORISpecAttrAccess>(father);
  if (!access) return {};
  for (const QORISpecAttrKey_var& key : access->ListAttrKeys()) {
    const QORISpecAttribute_var attribute = access->GetAttribute(key);
    if (!attribute || !attribute->IsValuated() || attribute->GetQuality() != QORAttr::Out) continue;
    if (QORBaseUnknown_var(attribute->GetObject()) == support) return attribute;
  }
  return {};
}

/// A feature initialised without label carries an update error that says so.
void RecordUnresolved(QORMfBRep& feature) {
  const auto error =
      QORMake<QORMfErrInvalidBRepFeature>(QORUnicodeString(L"Initialisation sans label --> brep Unresolve"));
  feature.BuildUpdateError(error.Get());
}

/// An edge chosen during a replace whose semantic context asks for it inverts the new feature once.
void InvertOnReplace(QORMfBRep& feature, const QORIBRepAccess_var& access) {
  if (QORMfBRepFLAGS::SEMANTIC_EDGE_ORIENTATION_AUTOMATIC_SELECTION() <= kOrientationOnReplace) return;
  const auto replace = access ? As<QORIBRepAccessForReplace>(access) : QORIBRepAccessForReplace_var();
  if (!replace || replace->GetFirstFlag() >= kInvertOnReplace) return;
  QORSysBftier(1198, "QORMfBRep::Init Inversion par passage en replace auto", 0);
  feature.Inverse(0);
}

}  // namespace

// ---- Init from a B-rep access -------------------------------------------------------------------------------

int QORMfBRep::Init(const QORIBRepAccess_var& access, const QORISpecObject_var& support, int brepType,
                    std::uint32_t featurizeMode, double version) {
  if (!access) QORMfRaiseNull(kSource, L"BRep");
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) QORMfRaiseNull(kSource, L"BRepPriv");
  const auto type = static_cast<QORMfBRepType>(brepType);
  QORBrpScope* scope = nullptr;
  const QORMfBRepAccessElementType element = QORMfBRepUtils::GetFtrBRepElementType(access, type, support, 0, &scope);
  QORISpecObject_var label;
  QORISpecObject_var usedSupport = support;
  if (element != MfUndeterminedElement) {
    const QORISpecObject_var featurizationSupport = priv->GetSupportSpec(type, support, 0);
    // The access was made in the scope the feature resolves in: the access's selector can serve the first build.
    if (access->GetFeature() == featurizationSupport) _cachedSelectorArmed = 1;
    const QORMfBRepType labelType = QORMfBRepUtils::GetValidBRepTypeForResolution(
        access, QORMfBRepUtils::GetDefaultBRepType(element, type), featurizeMode, scope);
    label = priv->GetSpecLabel(featurizationSupport, labelType);
  } else {
    const QORMfBRepType labelType = QORMfBRepUtils::GetValidBRepTypeForResolution(access, type, featurizeMode, scope);
    QORISpecObject_var replacement;
    if (labelType != type &&
        QORMfBRepUtils::GetValidSupportForResolution(access, labelType, support, featurizeMode, scope, replacement))
      usedSupport = replacement;
    label = priv->GetSpecLabel(labelType);
  }
  const int result = InitWithSelector(label, usedSupport, brepType, featurizeMode, version, access);
  _cachedSelectorArmed = 0;
  _orientationState = 0;
  if (result == 0) {
    _autoNamingState = kAutoNamedAfterInit;
    SetAutoNameOfFBRep(featurizeMode);
  }
  return result;
}

void QORMfBRep::MarkInitialisedAndAutoName(std::uint32_t featurizeMode) {
  _autoNamingState = kAutoNamedAfterInit;
  SetAutoNameOfFBRep(featurizeMode);
}

// ---- Init from a label text ---------------------------------------------------------------------------------

int QORMfBRep::Init(const QORUnicodeString& label, const QORISpecObject_var& support, int brepType,
                    std::uint32_t featurizeMode, double version) {
  _orientationState = 0;
  if (label == Mf_Label_BRepUnresolve) return Init(QORISpecObject_var(), support, brepType, featurizeMode, version);
  // A text that gives no selector or label leaves the feature as it was, and says so.
  int result = 1;
  try {
    const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
    if (selector) {
      const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
      // A selector whose label cannot be made initialises the feature unresolved.
      result = Init(QORMfBRepResolve::GetSpecLabel(selector.Get(), self->GetFeatContainer()), support, brepType,
                    featurizeMode, version);
    }
  } catch (const QORThrown& thrown) {
    if (!QORMfFamilyErrors::IsFamilyError(thrown)) throw;
    DumpCaught(*this, __LINE__);
    thrown.Flush();
  }
  if (result == 0) {
    _autoNamingState = kAutoNamedAfterInit;
    SetAutoNameOfFBRep(featurizeMode);
  }
  return result;
}

// ---- Init from a spec label ---------------------------------------------------------------------------------

int QORMfBRep::Init(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
                    std::uint32_t featurizeMode, double version) {
  _orientationState = 0;
  SetBRepFlags(brepType, MfSimpleBRep, featurizeMode);
  ChangeBRepVersion(version);
  QORBaseUnknown_var plugged;
  SetInputSupport(support, plugged);
  if (!specLabel) {
    RecordUnresolved(*this);
  } else {
    SetSpecLabel(specLabel);
    UpdateAfterInit(plugged);
  }
  DumpInitialised(*this);
  _autoNamingState = kAutoNamedAfterInit;
  SetAutoNameOfFBRep(featurizeMode);
  return 0;
}

// ---- Init with the access's selector ------------------------------------------------------------------------

int QORMfBRep::InitWithSelector(const QORISpecObject_var& specLabel, const QORISpecObject_var& support, int brepType,
                                std::uint32_t featurizeMode, double version, const QORIBRepAccess_var& access) {
  _orientationState = 0;
  const auto priv = access ? As<QORIBRepAccessPriv>(access) : QORIBRepAccessPriv_var();
  SetBRepFlags(brepType, MfSimpleBRep, featurizeMode);
  ChangeBRepVersion(version);
  QORBaseUnknown_var plugged;
  SetInputSupport(support, plugged);
  if (!specLabel)
    RecordUnresolved(*this);
  else
    SetSpecLabel(specLabel);
  InvertOnReplace(*this, access);
  if (specLabel) {
    try {
      QORBrpScope* scope = nullptr;
      if (const QORISpecObject_var owner = QORMfProceduralServices::GetResolveScopeAccess(
              GetBRepType(), GetBRepResolutionType(), GetSupport(), QORISpecObject_var()))
        scope = QORMfGNServices::GetScope(owner, nullptr, 0);
      if (!priv) return 1;
      QORZvrHandedSelector selector(*priv, priv->GetSelector(static_cast<QORMfBRepType>(brepType)));
      SetCacheSelectorAndScope(selector, scope);
      selector.GiveBack();
      UpdateAfterInit(plugged);
    } catch (const QORThrown& thrown) {
      if (QORMfFamilyErrors::IsFamilyError(thrown)) QORSysBftier(911, "Erreur QORMfBRep::InitWithSelector ;", 0);
      throw;
    }
  }
  DumpInitialised(*this);
  return 0;
}

// ---- The first update -------------------------------------------------------------------------------------------

void QORMfBRep::UpdateAfterInit(const QORBaseUnknown_var& plugged) {
  _orientationState = 0;
  SideState side = SideState::NotUpToDate;
  if (const auto attribute = plugged ? As<QORISpecAttribute>(plugged) : QORISpecAttribute_var()) {
    side = AttributeSide(attribute);
  } else if (const auto feature = plugged ? As<QORISpecObject>(plugged) : QORISpecObject_var()) {
    side = StateOf(feature->IsUpToDate(QORBaseUnknown_var()));
  } else {
    side = OwnSupportSide(*this, RequireAccess(QORRaiseSite::General));
  }
  const QORISpecObject_var self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  try {
    if (side == SideState::UpToDate)
      self->Update(QORBaseUnknown_var());
    else
      self->Build();
  } catch (const QORThrown& thrown) {
    // A first build that fails still leaves an initialised feature, which carries its update error.
    if (!QORMfFamilyErrors::IsFamilyError(thrown)) throw;
    DumpCaught(*this, __LINE__);
    thrown.Flush();
  }
}

// ---- Support and label --------------------------------------------------------------------------------------

void QORMfBRep::SetInputSupport(const QORBaseUnknown_var& support) {
  QORBaseUnknown_var plugged;
  SetInputSupport(support, plugged);
}

void QORMfBRep::SetInputSupport(const QORBaseUnknown_var& support, QORBaseUnknown_var& plugged) {
  plugged = support;
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (const auto attribute = support ? As<QORISpecAttribute>(support) : QORISpecAttribute_var()) {
    const QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyGeometricalSubElementSupport(access) : nullptr;
    if (!key || !access->GetAttribute(key)) QORMfRaiseNull(kSource, L"attsupport");
    access->SetLinkedAttribute(key, attribute.Get());
    return;
  }
  if (!access) QORMfRaiseNull(kSource, L"acc");
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  const auto feature = support ? As<QORISpecObject>(support) : QORISpecObject_var();
  if (!feature) {
    access->UnsetAttributeValue(key);
    return;
  }
  QORISpecAttribute_var output = GetShapePlugForSupport(feature);
  if (!output) output = ToolOutputForSupport(feature);
  if (output) {
    SetInputSupport(output, plugged);
    return;
  }
  access->SetSpecObject(key, feature.Get());
}

namespace {

/// The datum features that the label names, each once in order of appearance: their cells are named by
/// position, so their locations must know where each feature stands.
QORListValQORISpecObject_var DatumsOfLabel(const QORGNLabel& label, const QORINamingContext_var& context) {
  QORListValQORISpecObject_var datums;
  if (!context) return datums;
  for (const std::uint32_t number : QORBrpLocation(label).GetCreatingFeatures()) {
    HRESULT status = S_OK;
    const auto named =
        As<QORISpecObject>(context->FindObjectByNumber(static_cast<std::int32_t>(number), "QORISpecObject", status));
    const auto behavior = named ? As<QORIMf3DBehavior>(named) : QORIMf3DBehavior_var();
    if (behavior && SUCCEEDED(behavior->IsADatum())) datums.Append(named);
  }
  return datums;
}

/// Keeps the label's text on the B-rep feature itself, where the label is read as a tree of locations and
/// edited in place, with the datum features it names: a list of every feature it names would make the
/// B-rep feature a user of features it only names the history of.
void KeepLabelOnFeature(QORBaseUnknown* brep, const QORISpecObject_var& specLabel) {
  const auto labelAccess = As<QORISpecAttrAccess>(specLabel);
  const QORISpecAttrKey_var key = AttributeKeyOf(labelAccess, "_Label");
  if (!key || !labelAccess->TestAttributeValue(key)) return;
  const QOROctets octets = labelAccess->GetOctets(key);
  QORGNLabel label;
  if (!QORGNLabel::Read(std::string(octets.begin(), octets.end()), label)) return;
  const auto feature = As<QORISpecObject>(QORBaseUnknown_var(brep));
  if (!feature) return;
  const auto context = NamingContextOf(feature);
  QORBrpLocationRoot::WriteFeatureLabel(feature, label, DatumsOfLabel(label, context));
}

}  // namespace

void QORMfBRep::SetSpecLabel(const QORISpecObject_var& specLabel) {
  if (!specLabel) QORMfRaiseInternal(kSource, L"feature Label is NULL");
  const auto access = As<QORISpecAttrAccess>(QORBaseUnknown_var(Identity()));
  if (!access) QORMfRaiseNull(kSource, L"acc");
  access->SetSpecObject(QORKeySetKivo::GetKeyGeometricalSubElementLabel(access), specLabel.Get());
  KeepLabelOnFeature(Identity(), specLabel);
  // The cached selector was the old label's.
  ReleaseSelectorCache();
}

// ---- The default flag word ----------------------------------------------------------------------------------

namespace {

/// The B-rep type that each kind stands for, tested in this order.
struct KindType {
  bool (*is)(const QORBaseUnknown_var&);
  QORMfBRepType type;
};

constexpr KindType kKindTypes[] = {
    {Answers<QORIMfFsur>, MfFunctionalBRepType},      {Answers<QORIMfFedge>, MfFunctionalBRepType},
    {Answers<QORIMfFvertex>, MfFunctionalBRepType},   {Answers<QORIMfRsur>, MfRelimitedBRepType},
    {Answers<QORIMfRedge>, MfRelimitedBRepType},      {Answers<QORIMfBorderRedge>, MfBorderBRepType},
    {Answers<QORIMfBorderFvertex>, MfBorderBRepType}, {Answers<QORIMfWireRedge>, MfWireBRepType},
    {Answers<QORIMfWireFvertex>, MfWireBRepType},
};

/// The featurize-mode word of a stored feature that has none.
std::uint32_t DefaultFeaturizeMode() {
  std::uint32_t mode = 0;
  QORMfBRepUtils::SetBuildTypeFeaturizeMode(MfTemporaryBodyType, mode);
  QORMfBRepUtils::SetSupportFeaturizeMode(MfDefaultSupportType, mode);
  QORMfBRepUtils::SetBuildErrorFeaturizeMode(MfWithoutBuildErrorType, mode);
  QORMfBRepUtils::SetFondTypeFeaturizeMode(MfMultiFondType, mode);
  QORMfBRepUtils::SetResolutionTypeFeaturizeMode(MfStaticResolution, mode);
  QORMfBRepUtils::SetConnexityResultModeFeaturizeMode(MfNoConnexAcceptedMode, mode);
  QORMfBRepUtils::SetRerouteModeFeaturizeMode(MfGeometricRerouteForbiddenMode, mode);
  QORMfBRepUtils::SetInverseModeFeaturizeMode(MfNotInversedMode, mode);
  return mode;
}

}  // namespace

int QORMfBRep::InitDefaultBRepFlags(int& brepType, std::uint32_t& superBRepMode, std::uint32_t& featurizeMode) {
  const QORBaseUnknown_var self(Identity());
  const KindType* found = nullptr;
  for (const KindType& kind : kKindTypes)
    if (kind.is(self)) {
      found = &kind;
      break;
    }
  if (!found) {
    QORMfTrace::trace << "Invalid BRepType for this feature " << self->IsA() << QORMfTraceManip::endl;
    brepType = MfNoBRepType;
    return 0;
  }
  brepType = found->type;
  superBRepMode = MfSimpleBRep;
  featurizeMode = DefaultFeaturizeMode();
  SetBRepFlags(brepType, superBRepMode, featurizeMode);
  return 1;
}
