// Whether a feature gets a naming scope of its own, whether its result reaches the naming graph through a
// bridge, whether a feature may be solved functionally on a support, and the sketch elements that B-rep
// features designate.

#include <array>
#include <string>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/Import/QORIZviMultiViewImport.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// @name Answers of IsElemWithScope.
///@{
constexpr int kNoScope = 0;
constexpr int kOwnScope = 1;
constexpr int kGeometricalScope = 2;
constexpr int kHiddenElement = 3;
constexpr int kUnderSpecialFather = 4;
constexpr int kInactive = 10;
constexpr int kUpdateError = 11;
constexpr int kNotUpToDate = 12;
constexpr int kStartUp = 13;
constexpr int kInCatalog = 14;
///@}

/// Master feature types of the procedural services.
constexpr int kMasterType = 0;
constexpr int kSecondMasterType = 1;

/// Import modification levels from which an import keeps its own naming, and from which a datum does.
constexpr short kImportLevelSameContainer = 5;
constexpr short kImportLevelConnected = 3;

/// Axis systems keep no bridge from this level of the caller on.
constexpr int kAxisSystemBridgeLevel = 4;

/// The B-rep build type of a permanent body.
constexpr int kPermanentBody = 1;

bool IsAnyType(const QORISpecObject_var& feature, std::initializer_list<const char*> types) {
  if (!feature) return false;
  for (const char* type : types)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

bool HasUpdateError(const QORISpecObject_var& feature) {
  const auto errors = As<QORIUpdateError>(feature);
  return errors && errors->TestExistingUpdateError() == 1;
}

bool NotUpToDate(const QORISpecObject_var& feature) { return feature && !feature->IsUpToDate(QORBaseUnknown_var()); }

/// The feature and what decides with it: its two masters, its father and its grandfather.
struct Family {
  QORISpecObject_var feature, masterA, masterB, father, grandfather;
};

Family FamilyOf(const QORISpecObject_var& feature) {
  Family family{feature, {}, {}, feature->GetFather(), {}};
  family.masterA = QORMfProceduralServices::GetMasterFeature(feature, kMasterType);
  if (family.masterA == feature) family.masterA = {};
  family.masterB = QORMfProceduralServices::GetMasterFeature(feature, kSecondMasterType);
  if (family.masterB == family.masterA) family.masterB = {};
  if (family.father) family.grandfather = family.father->GetFather();
  return family;
}

/// The state of the feature or its master that keeps it from a scope: a start-up, a catalog feature,
/// inactive, in error, not up to date; -1 when none does.
int StateCode(const Family& family, int withoutUpToDate) {
  if (family.feature->IsStartUp()) return kStartUp;
  if (QORSpecIsInCatalog(family.feature.Get()) == S_OK) return kInCatalog;
  if (IsInactive(family.feature) || IsInactive(family.masterA)) return kInactive;
  if (HasUpdateError(family.feature) || HasUpdateError(family.masterA)) return kUpdateError;
  if (withoutUpToDate == 0 && (NotUpToDate(family.feature) || NotUpToDate(family.masterA))) return kNotUpToDate;
  return -1;
}

/// A sketch has a scope when one of its geometries is no construction element.
int SketchCode(const QORISpecObject_var& sketch) {
  const auto descendants = As<QORIDescendants>(sketch);
  if (!descendants) return kNoScope;
  for (const auto& geometry : descendants->GetAllChildren("QORI2DWFGeometry"))
    if (const auto properties = As<QORI2DProperties>(geometry); properties && properties->GetConstructionMode() == 0)
      return kOwnScope;
  return kNoScope;
}

constexpr std::array<const char*, 4> kSheetMetalOutputs{"ResultOUT_TwbFD", "ResultOUT_TwbFP", "ResultOUT_TwbUMFD",
                                                        "ResultOUT_TwbUMFP"};

/// A sheet-metal output has a scope when a mechanical feature points at it as one of its results.
int SheetMetalCode(const Family& family) {
  bool pointed = false;
  for (const char* name : kSheetMetalOutputs)
    pointed = pointed || !family.feature->InverseAttrLink("QORIMechanicalFeature", name, "").IsEmpty();
  if (std::wstring(family.father->GetName().Str()).find(L"Tst") != std::wstring::npos) return kNoScope;
  return pointed ? kOwnScope : kUnderSpecialFather;
}

bool UnderSpecialFather(const Family& family) {
  if (IsAnyType(family.father, {"Matrix", "QhfMatrix", "Punch", "QORTw_ExtrudedHolePunch", "QORTw_BeadPunch"}))
    return true;
  return IsAnyType(family.father, {"Solid"}) && IsAnyType(family.grandfather, {"VqeCircPatt", "VqeRectPatt"});
}

bool NamedInternalPattern(const QORISpecObject_var& feature) {
  return feature && feature->GetName() == QORUnicodeString(L"InternalPattern");
}

/// Whether the geometrical element gives a naming scope; errors of the query count as none.
bool GivesScope(const QORISpecObject_var& feature) {
  const auto element = As<QORIGeometricalElement>(feature);
  QORBrpScope* scope = nullptr;
  try {
    scope = element ? element->GetScope() : nullptr;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return scope != nullptr;
}

/// What the result behaviours of the feature and of its masters say of its scope; -1 when none says.
int BehaviourCode(const Family& family) {
  int flag = 0;
  if (const auto own = As<QORIMfResultBehaviour>(family.feature); own && SUCCEEDED(own->HasScope(flag))) {
    if (flag == 0 && GivesScope(family.feature)) {
      QORSysBftier(9999, "Erreur QORMfBRepUtils::IsElemWithScope;", 0);
      return kOwnScope;
    }
    return flag;
  }
  if (const auto master = As<QORIMfResultBehaviour>(family.masterA);
      master && SUCCEEDED(master->HasScopeFromSlave(family.feature, flag)))
    return flag;
  if (const auto master = As<QORIMfResultBehaviour>(family.masterB);
      master && SUCCEEDED(master->HasScopeFromVisibleChild(family.feature, flag)))
    return flag;
  return -1;
}

/// What kind of geometrical element the feature is, once its state let it have a scope.
int KindCode(const Family& family) {
  const QORISpecObject_var& feature = family.feature;
  if (As<QORISketch>(feature)) return SketchCode(feature);
  if (As<QORI2DGeomReport>(feature)) return kNoScope;
  if (IsAnyType(feature, {"SolveManager", "ImportedGeometry", "Contour", "WFSPositionTransfo", "WFSDirection",
                          "WFSWSupport", "WFSMask", "WFSLaw", "WFSGrid", "ZNDLaw", "StDirectionOnGeomFeature"}))
    return kNoScope;
  if (As<QORIMfHiddenGeomElt>(feature)) return kHiddenElement;
  if (IsAnyType(feature, {"TwbRoot"})) return kNoScope;
  if (IsAnyType(family.father, {"TwbRoot", "TwbSubRoot"})) return SheetMetalCode(family);
  if (UnderSpecialFather(family)) return kUnderSpecialFather;
  if (NamedInternalPattern(feature) || NamedInternalPattern(family.father)) return kNoScope;
  if (As<QORIShapeFeatureBody>(feature)) return kOwnScope;
  if (const auto behaviour = As<QORIMf3DBehavior>(feature); behaviour && SUCCEEDED(behaviour->IsAShape()))
    return kOwnScope;
  return kGeometricalScope;
}

/// The import modification level of the feature's configuration; -1 when it has none.
short ImportLevel(const QORISpecObject_var& feature) {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(feature, configuration, toStore);
  if (!configuration) return -1;
  return QORMfImportServices::GetImportLevelModif(configuration.Get());
}

/// The bridge of an import: its source feature's container against its own, else what its connector gives.
bool ImportHasBridge(const QORISpecObject_var& feature, QORIMechanicalImportInternal* import, bool& deeper) {
  const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
  const QORIContainer_var source = selected ? selected->GetFeatContainer() : QORIContainer_var();
  const QORIContainer_var own = feature->GetFeatContainer();
  if (selected && !(source && own && source != own)) return ImportLevel(feature) >= kImportLevelSameContainer;
  const auto connector = As<QORIConnector>(feature);
  if (!connector) {
    deeper = true;
    return true;
  }
  const auto access = As<QORIBRepAccess>(connector->GetConnectedObject());
  if (!access) return true;
  const QORMfBRepAccessElementType type = access->GetElementType();
  if (type == MfAxisElement || type == MfExtremityElement || type == MfPlanarSubElementElement) return false;
  return ImportLevel(feature) >= kImportLevelConnected;
}

/// A permanent B-rep feature of version KVL13 on a support that is no axis system comes through a bridge.
bool BRepHasBridge(const QORBaseUnknown_var& object) {
  const auto brep = As<QORMfBRep>(object);
  if (!brep || brep->GetBRepVersion() != MFBRepVersion_KVL13) return false;
  if (brep->GetBRepBuildType() != kPermanentBody) return false;
  const QORISpecObject_var support = brep->GetSupport();
  if (!support) return false;
  const auto geometry = As<QORIGeometricalElement>(support);
  if (geometry && QORMfTopoServices::IsAxisSystem(geometry->GetBodyResult())) return false;
  return !As<QORIMfBorderFvertex>(object);
}

/// The tool that holds the feature: the first of its mechanical fathers that is a mechanical tool.
QORISpecObject_var ToolOf(const QORISpecObject_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  for (auto father = mechanical ? mechanical->GetMechanicalFather() : QORIMechanicalFeature_var(); father;
       father = father->GetMechanicalFather())
    if (As<QORIMechanicalTool>(father)) return As<QORISpecObject>(father);
  return {};
}

QORISpecObject_var MechanicalFatherOf(const QORISpecObject_var& feature) {
  const auto mechanical = As<QORIMechanicalFeature>(feature);
  const auto father = mechanical ? mechanical->GetMechanicalFather() : QORIMechanicalFeature_var();
  return As<QORISpecObject>(father);
}

/// The feature through which a tool is used in another one (its boolean operation), or none.
QORISpecObject_var UsingFeature(const QORISpecObject_var& tool) {
  const auto mechanicalTool = As<QORIMechanicalTool>(tool);
  return mechanicalTool ? mechanicalTool->GetBooleanOperation() : QORISpecObject_var();
}

/// A plain import, as the import's kind query tells it: 0, unlike a contextual one.
bool IsPlainImport(const QORIMechanicalImportInternal_var& import) {
  return import && import->IsAContextualImport() == 0;
}

/// Whether an element of a multi-view import is analysed by its views: an import itself when it is a plain
/// one, another element when its master is a plain import or a result that says it has a bridge.
bool AnalysedByItsViews(const QORBaseUnknown_var& object) {
  if (const auto import = As<QORIMechanicalImportInternal>(object)) return IsPlainImport(import);
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeature(object, kMasterType);
  if (const auto import = As<QORIMechanicalImportInternal>(master)) return IsPlainImport(import);
  const auto behaviour = As<QORIMfResultBehaviour>(master);
  int flag = 0;
  return behaviour && SUCCEEDED(behaviour->HasBridge(flag)) && flag;
}

}  // namespace

int QORMfBRepUtils::IsElemWithScope(const QORBaseUnknown_var& object, int withoutUpToDate) {
  try {
    const auto feature = As<QORISpecObject>(object);
    if (!feature || !As<QORIGeometricalElement>(object)) return kNoScope;
    const Family family = FamilyOf(feature);
    if (const int state = StateCode(family, withoutUpToDate); state >= 0) return state;
    if (const int behaviour = BehaviourCode(family); behaviour >= 0) return behaviour;
    return KindCode(family);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    QORMfTrace::trace << QORMfTraceManip::comError << "QORMfBRepUtils::IsElemWithScope" << QORMfTraceManip::endl
                      << QORMfTraceManip::endl;
    thrown.Flush();
    return kNoScope;
  }
}

unsigned char QORMfBRepUtils::IsElemWithBridge(const QORBaseUnknown_var& object, int level) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) QORMfRaiseNull(L"hFeature");
  if (IsAnyType(feature, {"WFSPlane", "WFSLine", "WFSPoint", "AxisSystem"})) return 0;
  if (IsAnyType(feature, {"WFSZeroDim"})) return ImportLevel(feature) < kImportLevelConnected ? 1 : 0;
  return As<QORIMf3DAxisSystem>(object) && level >= kAxisSystemBridgeLevel ? 0 : 1;
}

unsigned char QORMfBRepUtils::HasBridge(const QORBaseUnknown_var& object, int analyse) {
  const auto import = As<QORIMechanicalImportInternal>(object);
  const bool isBRep = static_cast<bool>(As<QORIMfBRep>(object));
  const auto behaviour = As<QORIMfResultBehaviour>(object);
  const bool isBehaviour = static_cast<bool>(behaviour);
  if (!import && !isBRep && !isBehaviour) return 0;
  if (!IsElemWithBridge(object, 0)) return 0;
  bool deeper = analyse != 0;
  unsigned char answer = 0;
  if (import)
    answer = ImportHasBridge(As<QORISpecObject>(object), import.Get(), deeper) ? 1 : 0;
  else if (isBRep)
    answer = BRepHasBridge(object) ? 1 : 0;
  else {
    int flag = 0;
    if (SUCCEEDED(behaviour->HasBridge(flag)) && flag) return 1;
    return HasBridgeMoreAnalysis(object, answer);
  }
  return deeper ? HasBridgeMoreAnalysis(object, answer) : answer;
}

unsigned char QORMfBRepUtils::HasBridgeMoreAnalysis(const QORBaseUnknown_var& object, unsigned char answer) {
  // Only a multi-view import is analysed further. The host declares the interface but nothing implements it,
  // so on the host's own features the given answer stands.
  const auto views = As<QORIMfViewResult>(object);
  if (!As<QORISpecObject>(object) || !As<QORIZviMultiViewImport>(object) || !views) return answer;
  if (!AnalysedByItsViews(object)) return answer;
  QORISpecObject_var result = views->GetResultInView(MfDefault3DView);
  if (!result) result = views->GetResultInView(MfUnfoldedView);
  if (!result) return answer;
  const unsigned char analysed = result == object ? 1 : 0;
  if (analysed != answer)
    QORSysBftier(-static_cast<int>(QORZvlGNServices::GetDiezele(object)),
                 "QORMfBRepUtils::HasBridgeMoreAnalysis rend le contraire", 0);
  return analysed;
}

int QORMfBRepUtils::IsValidFeatureForFunctinalSolvable(const QORISpecObject_var& support,
                                                       const QORISpecObject_var& feature) {
  QORMfAssume(static_cast<bool>(support), "!!support");
  QORMfAssume(static_cast<bool>(feature), "!!featureSolve");
  const QORISpecObject_var shapeSolve = QORMfProceduralServices::GetMasterFeature(feature, kMasterType);
  const QORISpecObject_var shapeSupport = QORMfProceduralServices::GetMasterFeature(support, kMasterType);
  QORMfAssume(static_cast<bool>(shapeSolve), "!!shapeSolve");
  QORMfAssume(static_cast<bool>(shapeSupport), "!!shapeSupport");
  if (shapeSolve == shapeSupport) return 1;

  const QORISpecObject_var toolSolve = ToolOf(shapeSolve);
  const QORISpecObject_var toolSupport = ToolOf(shapeSupport);
  QORMfAssume(static_cast<bool>(toolSolve), "!!QORIMechanicalTool_var(toolSolve)");
  QORMfAssume(static_cast<bool>(toolSupport), "!!QORIMechanicalTool_var(toolSupport)");
  const auto tree = As<QORIDescendants>(toolSolve);
  QORMfAssume(static_cast<bool>(tree), "!!tree");
  const int solvePosition = tree->GetPosition(shapeSolve);
  if (toolSolve == toolSupport) return solvePosition < tree->GetPosition(shapeSupport) ? 0 : 1;

  // The support's tool is used in the solve tool through a feature, maybe through further tools.
  for (QORISpecObject_var used = UsingFeature(toolSupport); used;) {
    if (MechanicalFatherOf(used) == toolSolve) return solvePosition >= tree->GetPosition(used) ? 1 : 0;
    if (!As<QORIMechanicalTool>(used)) return 0;
    used = UsingFeature(used);
  }
  return 0;
}

QORISketch_var QORMfBRepUtils::GetSketch(const QORISpecObject_var& object) {
  const auto geometry = As<QORI2DWFGeometry>(object);
  const auto properties = As<QORI2DProperties>(object);
  if (!geometry || !properties || properties->GetConstructionMode() != 0) return {};
  return geometry->GetSketch();
}

void QORMfBRepUtils::GetSketchElement(const QORIMfBRep_var& brep, QORListValQORBaseUnknown_var& elements) {
  QORMfAssume(static_cast<bool>(brep), "!!brep");
  const auto feature = As<QORMfBRep>(brep);
  QORMfAssume(static_cast<bool>(feature), "!!brep");
  const QORUnicodeString label = feature->GetEtiquette();
  QORListValQORIZviMechanicalFeature_var profiles;
  if (const auto properties = As<QORIShapeFeatureProperties>(brep->GetSupport()))
    properties->GiveMeYourFavoriteSketches(profiles);
  int unused = 0;
  QORListValQORUnicodeString names;
  const QORINamingContext_var context = As<QORINamingContext>(GetSpecContainer(brep));
  QOREtiquetteServices::ParseEtiquette(label, unused, names, context, 0);
  for (int position = 2; position <= names.Size(); ++position)
    for (const auto& profile : profiles) {
      const auto mechanical = As<QORIMechanicalFeature>(profile);
      if (!mechanical) continue;
      QORListValQORISpecObject_var found;
      mechanical->SearchByName(names[position], found);
      for (const auto& element : found) elements.Append(element);
    }
}

namespace {

/// The sketch's geometry that reports to the naming graph under the label; empty when none does.
QORI2DWFGeometry_var ReportedGeometry(const QORISketch_var& sketch, const QORString& label) {
  const auto descendants = As<QORIDescendants>(sketch);
  if (!descendants) return {};
  for (const auto& child : descendants->GetAllChildren("QORI2DGeomReport")) {
    QORUnicodeString key;
    const auto report = As<QORI2DGeomReport>(child);
    if (report && SUCCEEDED(report->GetReportKey(key)) && key == QORUnicodeString(label.Str().c_str()))
      return As<QORI2DWFGeometry>(child);
  }
  return {};
}

QORI2DWFGeometry_var SketchSubElement(const QORISketch_var& sketch, QORBrpObject* node) {
  if (!sketch) QORMfRaiseNull(L"iSketch");
  if (!node) QORMfRaiseNull(L"iNode");
  QORBrpScope* scope = node->GetScope();
  if (!scope) QORMfRaiseNull(L"scope");
  const auto geometrical = As<QORIGeometricalElement>(sketch);
  if (!geometrical) QORMfRaiseNull(L"ScopeAccess");
  QORBrpScope* sketchScope = geometrical->GetScope();
  if (!sketchScope) QORMfRaiseNull(L"scopeSketch");
  if (sketchScope != scope) QORMfRaiseInternal(L"scopeSketch!=scope");
  if (node->GetLabel().IsEmpty()) {
    // A keyless node stands for the feature of its one father's scope.
    if (node->GetFathers().size() != 1 || !node->GetFathers().front()->GetScope()) return {};
    return As<QORI2DWFGeometry>(QORMfBRepServices::FindFeature(node->GetFathers().front()->GetScope(), 0));
  }
  return ReportedGeometry(sketch, node->GetLabel());
}

}  // namespace

QORI2DWFGeometry_var QORMfBRepUtils::GetSketchSubElem(const QORISketch_var& sketch, QORBrpObject* node) {
  try {
    return SketchSubElement(sketch, node);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}
