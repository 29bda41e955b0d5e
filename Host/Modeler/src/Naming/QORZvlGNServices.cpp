// The live naming services: the graph of a part, feature scopes, nodes and temporary geometry, and the containers of
// features.

#include "Host/Modeler/Naming/QORZvlGNServices.h"

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIBindParameters.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfHiddenGeomElt.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Update/QORZvlActivityServices.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraphContainerExt.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Visualization/QORViews.h"

namespace {
/// The key under which a container outside any document keeps its graph.
const char kOwnGraph = 0;

/// The graph of a container that does not answer one itself: its document's, else one of its own.
QORBrpGraph* GraphOfPlainContainer(QORBaseUnknown* object) {
  auto* container = dynamic_cast<QORContainer*>(object);
  if (!container) return nullptr;
  if (QORDocument* document = container->Document())
    if (auto access = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"))) return access->GetGraph();
  auto* own = dynamic_cast<QORBrpGraph*>(container->GetAttachment(&kOwnGraph));
  if (!own) {
    auto graph = QORMake<QORBrpGraph>();
    container->SetAttachment(&kOwnGraph, graph.Get());
    own = graph.Get();
  }
  return own;
}

QORBrpGraph* GraphOfContainer(QORBaseUnknown* object) {
  if (auto access = As<QORIBrpGraphAccess>(object)) return access->GetGraph();
  return GraphOfPlainContainer(object);
}
}  // namespace

namespace {

/// The container an object belongs to: a feature's container, the B-rep container whose factory made a
/// kernel object or that holds a factory, or the object itself.
QORIContainer_var OwningContainerOf(const QORBaseUnknown_var& object) {
  if (const auto spec = As<QORISpecObject>(object)) return spec->GetFeatContainer();
  if (const auto* geometry = dynamic_cast<const QORGeometry*>(object ? object->Identity() : nullptr))
    return As<QORIContainer>(QORBrpGraphContainerExt::FindContainerOfFactory(geometry->GetFactory()));
  if (auto* factory = dynamic_cast<QORGeoFactory*>(object ? object->Identity() : nullptr))
    return As<QORIContainer>(QORBrpGraphContainerExt::FindContainerOfFactory(factory));
  return As<QORIContainer>(object);
}

QORIContainer_var DocumentContainer(const QORIContainer_var& container, const char* name) {
  const auto linkable = As<QORILinkableObject>(container);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  return document ? As<QORIContainer>(document->Container(name)) : QORIContainer_var();
}

}  // namespace

void QORZvlGNServices::GetAssociatedContainers(const QORBaseUnknown_var& object, QORIContainer_var& specification,
                                               QORBrpGraph*& graph, QORIContainer_var& brep,
                                               QORIContainer_var& geometry) {
  specification = {};
  brep = {};
  geometry = {};
  graph = nullptr;
  const QORIContainer_var container = OwningContainerOf(object);
  if (!container) return;
  if (const auto part = As<QORIPrtContainer>(container)) {
    specification = part->GetSpecContainer();
    brep = part->GetBRepContainer();
    geometry = part->GetGeometricContainer();
  } else {
    specification = DocumentContainer(container, "QORPrtCont");
    brep = DocumentContainer(container, "QORMFBRP");
    geometry = DocumentContainer(container, "RZLGeom");
  }
  graph = GraphOfContainer(brep ? brep.Get() : container.Get());
}

void QORZvlGNServices::GetInternalAssociatedContainers(const QORBaseUnknown_var& object,
                                                       QORIContainer_var& specification, QORIContainer_var& geometry,
                                                       QORIContainer_var& brep) {
  QORBrpGraph* graph = nullptr;
  GetAssociatedContainers(object, specification, graph, brep, geometry);
}

QORIContainer_var QORZvlGNServices::GetBRepContainer(const QORBaseUnknown_var& object) {
  QORIContainer_var specification, brep, geometry;
  GetInternalAssociatedContainers(object, specification, geometry, brep);
  return brep;
}

QORIContainer_var QORZvlGNServices::GetSpecContainer(const QORBaseUnknown_var& object) {
  QORIContainer_var specification, brep, geometry;
  GetInternalAssociatedContainers(object, specification, geometry, brep);
  return specification;
}

QORIContainer_var QORZvlGNServices::FindBRepContainer(QORBrpGraph* graph) {
  return graph ? As<QORIContainer>(graph->GetNamingContext()) : QORIContainer_var();
}

QORIContainer_var QORZvlGNServices::FindSpecContainer(QORBrpGraph* graph) {
  const QORIContainer_var brep = FindBRepContainer(graph);
  return brep ? GetSpecContainer(brep) : QORIContainer_var();
}

QORBaseUnknown_var QORZvlGNServices::FindFeatureFromSpecID(QORBrpScope* scope) {
  if (!scope) return {};
  const QORIContainer_var specification = FindSpecContainer(scope->GetGraph());
  const std::uint32_t number = scope->GetIdentifier().GetULong32();
  if (!specification || number == 0 || number > 0x7FFFFFFFu) return {};
  return QORSpecFindByNumber(specification.Get(), static_cast<std::int32_t>(number));
}

bool QORZvlGNServices::SpecContainerAuthorized(const QORBaseUnknown_var& object) {
  if (!object) return true;
  QORDocument_var document(dynamic_cast<QORDocument*>(object->Identity()));
  if (!document)
    if (const auto linkable = As<QORILinkableObject>(object)) document = linkable->GetDocument();
  return !document || document->Container("QORPrtCont");
}

QORBrpScope* QORZvlGNServices::GetScopeResultOut(const QORBaseUnknown_var& object, int view) {
  (void)view;
  return GetScope(GetFeatResultOut(object, 0, 0), nullptr, 0);
}

namespace {

/// The named views, numbered from 1.
const QORUnicodeString* const kNamedViews[] = {&MfDefault3DView, &MfUnfoldedView, &MfViewForSimulation};
constexpr int kNamedViewCount = 3;

}  // namespace

HRESULT QORZvlGNServices::GetNameView(int number, QORUnicodeString& name) {
  if (number < 1 || number > kNamedViewCount) return E_FAIL;
  name = *kNamedViews[number - 1];
  return S_OK;
}

HRESULT QORZvlGNServices::GetNumView(const QORUnicodeString& name, int& number) {
  for (int index = 0; index < kNamedViewCount; ++index)
    if (name == *kNamedViews[index]) {
      number = index + 1;
      return S_OK;
    }
  return E_FAIL;
}

QORISpecObject_var QORZvlGNServices::GetFatherGeomElemEquivalent(const QORBaseUnknown_var& brep) {
  const auto spec = As<QORISpecObject>(brep);
  const QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  return As<QORIGeometricalElement>(father) ? father : QORISpecObject_var();
}

std::uint32_t QORZvlGNServices::GetDiezele(const QORBaseUnknown_var& feature) {
  auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  const std::int32_t number = spec->GetUniqueIdentifier();
  return number > 0 ? static_cast<std::uint32_t>(number) : 0;
}

/// The completion mark of an object's naming data, kept with the object.
class QORZvlCompletionMark : public QORBaseUnknown {
  QOR_CLASS(QORZvlCompletionMark);

 public:
  int mode = -1;
};
QOR_REGISTER(QORZvlCompletionMark);

namespace {
const char kCompletionMark = 0;
}  // namespace

void QORZvlGNServices::Completed(const QORBaseUnknown_var& object, int mode) {
  if (!object) return;
  QORBaseUnknown* identity = object->Identity();
  auto* mark = dynamic_cast<QORZvlCompletionMark*>(identity->GetAttachment(&kCompletionMark));
  if (!mark) {
    auto made = QORMake<QORZvlCompletionMark>();
    identity->SetAttachment(&kCompletionMark, made.Get());
    mark = made.Get();
  }
  mark->mode = mode;
}

void QORZvlGNServices::Completed(const QORBaseUnknown_var& object, const QORBaseUnknown_var&, int mode) {
  Completed(object, mode);
}

int QORZvlGNServices::GetCompletedMode(const QORBaseUnknown_var& object) {
  const auto* mark =
      object ? dynamic_cast<QORZvlCompletionMark*>(object->Identity()->GetAttachment(&kCompletionMark)) : nullptr;
  return mark ? mark->mode : -1;
}

namespace {
/// Whether the object's class is a kernel factory's or a kernel object's. A cast that fails searches the whole
/// of the object's class, and a feature's is large: each class is searched once in a thread, and a session
/// asks the graph of objects of a few classes only, features' most often.
bool OfAKernelClass(const QORBaseUnknown* object) {
  thread_local std::vector<std::pair<const std::type_info*, bool>> known;
  const std::type_info* type = &typeid(*object);
  for (const auto& [each, kernel] : known)
    if (each == type) return kernel;
  const bool kernel = dynamic_cast<const QORGeoFactory*>(object) || dynamic_cast<const QORGeometry*>(object);
  known.emplace_back(type, kernel);
  return kernel;
}
}  // namespace

QORBrpGraph* QORZvlGNServices::GetGraph(const QORBaseUnknown_var& object) {
  if (!object) return nullptr;
  // Kernel objects are named in the graph of the container whose factory made them.
  if (OfAKernelClass(object.Get())) {
    if (const auto* factory = dynamic_cast<const QORGeoFactory*>(object.Get()))
      return QORBrpGraphContainerExt::FindGraphOfFactory(factory);
    if (const auto* geometry = dynamic_cast<const QORGeometry*>(object.Get()))
      return QORBrpGraphContainerExt::FindGraphOfFactory(geometry->GetFactory());
  }
  if (auto spec = As<QORISpecObject>(object)) {
    QORIContainer_var container = spec->GetFeatContainer();
    return container ? GraphOfContainer(container.Get()) : nullptr;
  }
  // A B-rep container answers its graph itself, and no document does: asked first, it spares the container the
  // search of its class for a document's.
  if (auto access = As<QORIBrpGraphAccess>(object)) return access->GetGraph();
  // A part document names its results in the graph of its B-rep container.
  if (auto* document = dynamic_cast<QORDocument*>(object->Identity())) {
    const QORContainer_var brep = document->Container("QORMFBRP");
    return brep ? GraphOfContainer(brep.Get()) : nullptr;
  }
  return GraphOfPlainContainer(object.Get());
}

QORBrpGraph* QORZvlGNServices::GetGraph(QORIBindParameters* parameters, const QORBaseUnknown_var& context) {
  if (parameters)
    if (const QORDocument_var document = parameters->GetBoundDocument())
      if (const QORContainer_var brep = document->Container("QORMFBRP")) return GetGraph(brep);
  return GetGraph(context);
}

unsigned char QORZvlGNServices::AuthorizeLoadBRepContainer(QORIBindParameters* parameters) {
  return !parameters || parameters->AuthorizesBRepContainerLoad() ? 1 : 0;
}

namespace {
QORISpecObject_var ResultMaker(const QORBaseUnknown_var& feature);

/// The last-solid modes: deactivated features skipped, or taken into account.
constexpr int kSkipDeactivated = 0;
constexpr int kConsiderDeactivated = 1;

/// A result-out chain is short; the bound only keeps a looped chain from running on.
constexpr int kMostResultOutSteps = 64;

/// The object that the feature's attribute of that name gives; empty when unset.
QORBaseUnknown_var ObjectOf(const QORBaseUnknown_var& feature, const char* name) {
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecAttribute_var attribute = spec ? spec->GetAttribute(name) : QORISpecAttribute_var();
  return attribute && attribute->IsValuated() ? attribute->GetObject() : QORBaseUnknown_var();
}

/// A deactivated solid that keeps its result: the library bypasses any other deactivated shape of a body's
/// chain, but leaves this one in it with its result, so only the last-solid mode tells whether it counts.
bool KeepsResultDeactivated(const QORBaseUnknown_var& feature) {
  unsigned char kept = 0;
  return IsInactive(feature) && SUCCEEDED(QORZvlActivityServices::GetSolidDeactivateWithResult(feature, kept)) && kept;
}

/// With deactivated features skipped, a result that a deactivated solid kept stands for what entered it.
QORBaseUnknown_var SkippingKeptResults(QORBaseUnknown_var result) {
  for (int step = 0; result && step < kMostResultOutSteps; ++step) {
    const QORISpecObject_var maker = ResultMaker(result);
    if (!maker || !KeepsResultDeactivated(maker)) break;
    result = ObjectOf(maker, MaResultIN);
  }
  return result;
}

/// With deactivated features taken into account, a body's last solid may be a deactivated one that kept its
/// result after the shape whose result the body gives out.
QORBaseUnknown_var WithKeptResultsAfter(QORBaseUnknown_var result) {
  const QORISpecObject_var maker = ResultMaker(result);
  QORIShapeFeatureBody_var shape = As<QORIShapeFeatureBody>(maker);
  for (int step = 0; shape && step < kMostResultOutSteps; ++step) {
    shape = shape->GetNextShape();
    if (!IsInactive(shape)) break;
    if (KeepsResultDeactivated(shape))
      if (QORBaseUnknown_var kept = ObjectOf(shape, MaResultOUT)) result = std::move(kept);
  }
  return result;
}
}  // namespace

QORBaseUnknown_var QORZvlGNServices::GetFeatResultOut(const QORBaseUnknown_var& feature, int unchanged,
                                                      int lastSolidMode) {
  (void)unchanged;
  QORBaseUnknown_var current = feature;
  for (int step = 0; current && step < kMostResultOutSteps; ++step) {
    QORBaseUnknown_var next = ObjectOf(current, MaResultOUT);
    if (lastSolidMode == kSkipDeactivated) next = SkippingKeptResults(std::move(next));
    if (!next || next == current) break;
    current = next;
  }
  if (lastSolidMode == kConsiderDeactivated && As<QORIMechanicalTool>(feature)) return WithKeptResultsAfter(current);
  return current;
}

QORISpecObject_var QORZvlGNServices::GetResultOut(const QORBaseUnknown_var& feature) {
  if (const auto shape = As<QORIShapeFeatureBody>(feature)) return shape->GetResultOUT();
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecAttribute_var attribute = spec ? spec->GetAttribute("ResultOUT") : QORISpecAttribute_var();
  if (!attribute || !attribute->IsValuated()) return {};
  return As<QORISpecObject>(attribute->GetObject());
}

QORBaseUnknown_var QORZvlGNServices::GetFeatResultOut(const QORBaseUnknown_var& feature, const QORUnicodeString& view,
                                                      int lastSolidMode) {
  if (view == MfDefault3DView) return GetFeatResultOut(feature, 0, lastSolidMode);
  // In another view the feature says what shows its result there; a feature that keeps no results by view
  // shows none.
  const auto views = As<QORIMfViewResult>(feature);
  return views ? QORBaseUnknown_var(views->GetResultInView(view)) : QORBaseUnknown_var();
}

QORISpecObject_var QORZvlGNServices::GetFirstPublicToolFather(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  for (auto father = spec ? spec->GetFather() : QORISpecObject_var(); father; father = father->GetFather()) {
    const QORBaseUnknown_var set = father;
    if (QORZvlSetServices::IsASet(set) == S_OK && QORZvlSetServices::IsAPrivateSet(set) != S_OK) return father;
  }
  return {};
}

QORBaseUnknown_var QORZvlGNServices::GetFeatRO_or_ROC(const QORBaseUnknown_var& feature, int mode) {
  return GetFeatResultOut(feature, mode, 0);
}

QORISpecObject_var QORZvlGNServices::GetMasterFeatForRO_or_ROC(const QORBaseUnknown_var& feature) {
  if (const QORISpecObject_var master = GetMasterFeature(feature, MfProceduralMaster)) return master;
  return As<QORISpecObject>(feature);
}

QORBrpScope* QORZvlGNServices::GetScopeRO_or_ROC(const QORBaseUnknown_var& feature, int mode) {
  return GetScope(GetFeatRO_or_ROC(feature, mode), nullptr, 0);
}

namespace {
/// The user feature that holds `father` as the user-feature specification it is the result of; empty when
/// `father` is no such specification.
QORISpecObject_var ResultOfSpecification(const QORISpecObject_var& father) {
  const QORISpecObject_var holder = father ? father->GetFather() : QORISpecObject_var();
  const QORISpecAttribute_var link = holder ? holder->GetAttribute(MaUdfSpecLink) : QORISpecAttribute_var();
  if (!link || !link->IsValuated()) return {};
  return QORBaseUnknown_var(link->GetObject()) == father ? holder : QORISpecObject_var();
}

/// The father of the feature when the feature is its father's result-out, or the user feature that gives it
/// out from the specification it holds for itself; empty otherwise.
QORISpecObject_var ResultMaker(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  QORISpecObject_var father = spec ? spec->GetFather() : QORISpecObject_var();
  if (const QORISpecObject_var userFeature = ResultOfSpecification(father)) father = userFeature;
  const QORISpecAttribute_var resultOut = father ? father->GetAttribute("ResultOUT") : QORISpecAttribute_var();
  if (!resultOut || !resultOut->IsValuated()) return {};
  return QORBaseUnknown_var(resultOut->GetObject()) == feature ? father : QORISpecObject_var();
}

/// The member a user feature gives out as its result; empty for any other feature. A user feature makes no
/// result of its own: the member's result is its, named in the member's scope.
QORISpecObject_var GivenOutMember(const QORBaseUnknown_var& feature) {
  if (QORZviUdfServices::IsAUserFeature(feature) != S_OK) return {};
  const auto spec = As<QORISpecObject>(feature);
  const QORISpecAttribute_var resultOut = spec ? spec->GetAttribute("ResultOUT") : QORISpecAttribute_var();
  if (!resultOut || !resultOut->IsValuated()) return {};
  return As<QORISpecObject>(resultOut->GetObject());
}

/// A chain of masters is a few features long; a longer one has looped through data that no update made.
constexpr int kMostMasterSteps = 64;
/// Finding a master asks the slave geometries, whose answers may ask for masters again.
constexpr int kMostNestedMasterSearches = 16;
thread_local int nestedMasterSearches = 0;

/// The feature one step up the chain of masters: the master that a slave geometry names, else the father
/// whose result-out the feature is; empty when the feature drives its own result.
QORISpecObject_var DrivingFeature(const QORISpecObject_var& feature) {
  if (const auto slave = As<QORISlaveGeometry>(feature); slave && slave->IsSlave())
    if (QORISpecObject_var master = slave->IsSlaveTo()) return master;
  return ResultMaker(feature);
}

/// Whether the feature makes a result of its own: a geometrical element, a shape feature that holds its
/// result-out, or a user feature that gives out one of its members (the result it gives out is its own, as
/// the member's master is the user feature).
bool MakesAResult(const QORISpecObject_var& feature) {
  if (As<QORIGeometricalElement>(feature)) return true;
  if (GivenOutMember(feature)) return true;
  if (!As<QORIShapeInOutAccess>(feature)) return false;
  const QORISpecAttribute_var resultOut = feature->GetAttribute("ResultOUT");
  return resultOut && resultOut->IsValuated() && resultOut->GetObject();
}

/// Follows the driving features to the one that drives itself. A feature that neither makes a result nor is
/// driven by another has no result to be absorbed: it has no master. Empty too when the chain loops or runs on.
QORISpecObject_var ProceduralMaster(const QORISpecObject_var& feature) {
  std::vector<QORISpecObject_var> walked{feature};
  QORISpecObject_var current = feature;
  for (int step = 0; step < kMostMasterSteps; ++step) {
    QORISpecObject_var next = DrivingFeature(current);
    if (!next) return step > 0 || MakesAResult(current) ? current : QORISpecObject_var();
    if (std::find(walked.begin(), walked.end(), next) != walked.end()) return {};
    walked.push_back(next);
    current = std::move(next);
  }
  return {};
}

/// The procedural master, else the feature itself: GetMasterFeatForRO_or_ROC inside a search that already
/// counts as one.
QORISpecObject_var MasterOrSelf(const QORISpecObject_var& feature) {
  QORISpecObject_var master = ProceduralMaster(feature);
  return master ? master : feature;
}

/// 1 when the tree shows the feature on its own; a feature that says nothing of it is shown.
bool IsShownOnItsOwn(const QORISpecObject_var& feature) {
  const auto visible = As<QORISpecVisible>(feature);
  int status = 0;
  return !visible || FAILED(visible->GetVisibleStatus(nullptr, status)) || status == 0;
}

/// The procedural master when it is shown, else the visible master of the father that holds it.
QORISpecObject_var VisibleMaster(const QORISpecObject_var& feature) {
  if (const auto hidden = As<QORIMfHiddenGeomElt>(feature))
    if (QORISpecObject_var final = hidden->GetFinalMasterFeature()) return final;
  QORISpecObject_var current = MasterOrSelf(feature);
  for (int step = 0; current && step < kMostMasterSteps; ++step) {
    if (IsShownOnItsOwn(current)) return current;
    const QORISpecObject_var holder = current->GetFather();
    current = holder ? MasterOrSelf(holder) : QORISpecObject_var();
  }
  return {};
}

/// Counts the searches under way on this thread for as long as it lives.
class NestedMasterSearch {
 public:
  NestedMasterSearch() { ++nestedMasterSearches; }
  ~NestedMasterSearch() { --nestedMasterSearches; }
  NestedMasterSearch(const NestedMasterSearch&) = delete;
  NestedMasterSearch& operator=(const NestedMasterSearch&) = delete;
  bool TooDeep() const { return nestedMasterSearches > kMostNestedMasterSearches; }
};
}  // namespace

QORISpecObject_var QORZvlGNServices::GetMasterFeature(const QORBaseUnknown_var& feature, int type) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return {};
  const NestedMasterSearch search;
  if (search.TooDeep()) return {};
  switch (type) {
    case MfProceduralMaster:
      return ProceduralMaster(spec);
    case MfVisibleMaster:
      return VisibleMaster(spec);
    default:
      return {};
  }
}

QORISpecObject_var QORZvlGNServices::GetVisibleFeature(const QORBaseUnknown_var& feature, int type) {
  if (type != MfProceduralMaster && type != MfVisibleMaster) return {};
  QORISpecObject_var master = GetMasterFeature(feature, type);
  if (!master) master = As<QORISpecObject>(feature);
  const auto visible = As<QORISpecVisible>(master);
  if (!visible) return master;
  QORBaseUnknown_var shown;
  if (FAILED(visible->GetVisibleRepresentative(nullptr, shown))) return {};
  return As<QORISpecObject>(shown);
}

QORBrpScope* QORZvlGNServices::GetScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph, int option) {
  (void)option;
  const std::uint32_t number = GetDiezele(feature);
  if (!number) return nullptr;
  if (!graph) graph = GetGraph(feature);
  if (QORBrpScope* own = GetScope(number, graph)) return own;
  if (const QORISpecObject_var maker = ResultMaker(feature)) return GetScope(GetDiezele(maker), graph);
  const QORISpecObject_var member = GivenOutMember(feature);
  return member ? GetScope(GetDiezele(member), graph) : nullptr;
}

QORBrpScope* QORZvlGNServices::GetScope(std::uint32_t number, QORBrpGraph* graph) {
  if (!graph || !number) return nullptr;
  return graph->FindScope(number);
}

QORBrpScope* QORZvlGNServices::FindScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph) {
  return GetScope(feature, graph, 0);
}

QORBrpScope* QORZvlGNServices::CreateScope(const QORBaseUnknown_var& feature, QORBrpGraph* graph,
                                           const QORListValQORBaseUnknown_var& objects) {
  if (!graph) graph = GetGraph(feature);
  return CreateScope(GetDiezele(feature), graph, objects);
}

QORBrpScope* QORZvlGNServices::CreateScope(std::uint32_t number, QORBrpGraph* graph,
                                           const QORListValQORBaseUnknown_var& objects) {
  if (!graph || !number) return nullptr;
  QORBrpScope* scope = graph->CreateScope(number);
  for (const auto& object : objects) scope->AddAssociatedObject(object);
  return scope;
}

HRESULT QORZvlGNServices::CreateNodes(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells) {
  if (!scope) return E_FAIL;
  int rank = 0;
  for (const auto& cell : cells) {
    ++rank;
    if (!cell) continue;
    QORBrpObject* node = scope->CreateNode();
    node->SetLabel(std::to_string(rank));
    if (dynamic_cast<QORDomain*>(cell.Get())) node->SetTopologyType(1);
    scope->AssociateNode(node, cell);
  }
  return S_OK;
}

HRESULT QORZvlGNServices::CreateNodes(int mode, QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells,
                                      const QORListValQORUnicodeString& names, const QORBody_var& body,
                                      const _SEQUENCE_octet* keys) {
  (void)mode;
  (void)body;
  if (!scope) return E_FAIL;
  for (int position = 1; position <= cells.Size(); ++position) {
    if (!cells[position]) continue;
    QORBrpObject* node = scope->CreateNode();
    if (dynamic_cast<QORDomain*>(cells[position].Get())) node->SetTopologyType(1);
    if (position <= names.Size()) node->SetLabel(names[position].ToString());
    if (keys && !keys[position - 1].empty()) node->SetAnnotation(keys[position - 1]);
    scope->AssociateNode(node, cells[position]);
  }
  return S_OK;
}

namespace {

/// A node for a topology the scope does not name yet, labelled by the next rank.
void NameTopology(QORBrpScope* scope, const QORBaseUnknown_var& topology, int& rank) {
  QORListPtrQORBrpObject named;
  if (scope->FindNodesAssociatedToObject(topology, named)) return;
  QORBrpObject* node = scope->CreateNode();
  node->SetLabel(std::to_string(++rank));
  if (dynamic_cast<QORDomain*>(topology.Get())) node->SetTopologyType(1);
  scope->AssociateNode(node, topology);
}

/// A point, a curve or a surface that is no topology: the scope's result when it is made of geometries, which
/// has no cells to name.
bool IsBareGeometry(const QORBaseUnknown_var& object) {
  return dynamic_cast<QORGeometry*>(object.Get()) && !dynamic_cast<QORTopology*>(object.Get());
}

/// A body becomes the scope's result, and every topology of it that the graph follows gets its node: the
/// scope then names the whole body, as a scope made from the body's cells would.
void NameBody(QORBrpScope* scope, QORBody* body, QORBrpGraph* graph, int& rank) {
  if (!scope->HasAssociatedObject(body)) scope->AddAssociatedObject(QORBaseUnknown_var(body));
  QORListValQORBaseUnknown_var topologies;
  QORReportTopoAccess::GetFollowedTopologies(body, topologies, graph);
  for (const auto& topology : topologies) NameTopology(scope, topology, rank);
}

}  // namespace

QORBrpScope* QORZvlGNServices::CreateScopeAndNodes(const QORBaseUnknown_var& feature, QORBrpGraph* graph,
                                                   const QORListValQORBaseUnknown_var& cells) {
  if (!graph) graph = GetGraph(feature);
  if (!graph) return nullptr;
  QORBrpScope* scope = FindScope(feature, graph);
  if (!scope) scope = CreateScope(feature, graph, {});
  if (!scope) return nullptr;
  // Nodes are numbered after those the scope already has, for the cells it does not name yet.
  int rank = scope->GetNbNodes(QORBrpScope::All);
  for (const auto& cell : cells) {
    if (!cell) continue;
    if (auto* body = dynamic_cast<QORBody*>(cell.Get()))
      NameBody(scope, body, graph, rank);
    else if (IsBareGeometry(cell))
      scope->AddAssociatedObject(cell);
    else
      NameTopology(scope, cell, rank);
  }
  return scope;
}

QORBody_var QORZvlGNServices::GetBody(const QORBrpScope* scope) {
  if (!scope) return {};
  for (int position = 1; position <= scope->GetNbAssociatedObjects(); ++position)
    if (auto* body = dynamic_cast<QORBody*>(scope->GetAssociatedObject(position).Get())) return QORBody_var(body);
  return {};
}

QORBaseUnknown_var QORZvlGNServices::GetAssociatedGeometry(const QORBrpScope* scope) {
  return scope ? scope->GetAssociatedObject(1) : QORBaseUnknown_var();
}

int QORZvlGNServices::GetCellDimension(const QORBrpObject* node) {
  if (!node) return -1;
  QORBaseUnknown_var object = node->GetAssociatedObject(1);
  if (QORCell* cell = CellOf(object)) return cell->GetDimension();
  if (auto* domain = dynamic_cast<QORDomain*>(object.Get())) return domain->GetHighDimension();
  return -1;
}

unsigned char QORZvlGNServices::ScopeWithSameNodes(const QORBrpScope* first, const QORBrpScope* second) {
  if (!first || !second) return 0;
  if (first->GetNbNodes(QORBrpScope::All) != second->GetNbNodes(QORBrpScope::All)) return 0;
  return Scope1IncluedScope2Nodes(first, second);
}

unsigned char QORZvlGNServices::Scope1IncluedScope2Nodes(const QORBrpScope* first, const QORBrpScope* second) {
  if (!first || !second) return 0;
  for (const QORBrpObject* node : second->GetNodes(QORBrpScope::All))
    if (!first->Holds(node)) return 0;
  return 1;
}

int QORZvlGNServices::GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells) {
  QORRawCollint codes, counts;
  return GetBodyGNCells(body, cells, codes, counts);
}

int QORZvlGNServices::GetBodyGNCells(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORRawCollint& codes,
                                     QORRawCollint& counts) {
  counts = QORRawCollint{0, 0, 0, 0};
  if (!body) return 0;
  QORListValQORBaseUnknown_var found;
  QORRawCollint kinds;
  QORReportTopoAccess::GetFollowedCells(body.Get(), found, kinds);
  for (int position = 1; position <= found.Size(); ++position) {
    cells.Append(found[position]);
    codes.Append(kinds[position]);
    switch (kinds[position]) {
      case QORReportTopoAccess::Face:
        ++counts[1];
        break;
      case QORReportTopoAccess::BorderEdge:
        ++counts[2];
        break;
      case QORReportTopoAccess::WireEdge:
        ++counts[3];
        break;
      case QORReportTopoAccess::BorderVertex:
        ++counts[4];
        break;
    }
  }
  return found.Size();
}

namespace {

/// The access element type of a cell of the body that the graph does not follow.
int UnfollowedElementType(const QORBaseUnknown_var& cell, const QORBody_var& body, short dimension) {
  switch (dimension) {
    case 0:
      return QORZvlGNServices::IsAWireVertex(cell, body) ? MfWireFVertexElement : MfFVertexElement;
    case 1:
      return MfREdgeElement;
    case 2:
      return MfRSurElement;
    default:
      return MfVolumeElement;
  }
}

}  // namespace

int QORZvlGNServices::GetBodyGNCells(const QORBody_var& body, int dimension, QORListValQORBaseUnknown_var& cells,
                                     QORRawCollint& elementTypes, QORRawCollint& followedFlags,
                                     QORRawCollint& dimensions, int& followed) {
  followed = 0;
  if (!body) return 0;
  int listed = 0;
  for (QORCell* cell : body->GetAllCells()) {
    const short own = cell->GetDimension();
    if (own > dimension) continue;
    const QORBaseUnknown_var handle(cell);
    int elementType = MfUndeterminedElement;
    const int isFollowed = IsAGNCell(handle, body, elementType) ? 1 : 0;
    if (!isFollowed) elementType = UnfollowedElementType(handle, body, own);
    cells.Append(handle);
    elementTypes.Append(elementType);
    followedFlags.Append(isFollowed);
    dimensions.Append(own);
    followed += isFollowed;
    ++listed;
  }
  return listed;
}

int QORZvlGNServices::GetBodyGNTopologies(const QORBody_var& body, QORListValQORBaseUnknown_var& topologies,
                                          const QORBrpGraph* graph) {
  const int before = topologies.Size();
  GetBodyGNCells(body, topologies);
  if (graph) QORReportTopoAccess::GetFollowedDomains(body.Get(), topologies, graph);
  return topologies.Size() - before;
}

int QORZvlGNServices::GetBodyGNDomains(const QORBody_var& body, QORListValQORBaseUnknown_var& domains,
                                       const QORBrpGraph* graph) {
  const int before = domains.Size();
  QORReportTopoAccess::GetFollowedDomains(body.Get(), domains, graph);
  return domains.Size() - before;
}

int QORZvlGNServices::GetBodyToFollowGNObjects(const QORBody_var& body, QORSoftwareConfiguration* configuration,
                                               const QORBrpGraph* graph, int topologyType,
                                               QORListValQORBaseUnknown_var& objects) {
  (void)configuration;
  if (!body) return 0;
  if (topologyType == QORBrpScope::Cells) return GetBodyGNCells(body, objects);
  if (topologyType == QORBrpScope::Domains && graph && graph->GetSettings().followDomains)
    return GetBodyGNDomains(body, objects, graph);
  return 0;
}

HRESULT QORZvlGNServices::GetGNObjectTypes(const QORBaseUnknown_var& object, const QORBody_var& body,
                                           const QORBrpGraph* graph, QORSoftwareConfiguration* configuration,
                                           int& topologyType, int& elementType) {
  (void)configuration;
  if (!object || !body) return E_FAIL;
  if (IsAGNCell(object, body, elementType)) {
    topologyType = QORBrpScope::Cells;
    return S_OK;
  }
  QORListValQORBaseUnknown_var domains;
  GetBodyGNDomains(body, domains, graph);
  if (!domains.Locate(object)) return E_FAIL;
  topologyType = QORBrpScope::Domains;
  elementType = 11;
  return S_OK;
}

void QORZvlGNServices::GetGNObjectTypesName(int topologyType, int elementType, QORUnicodeString& topology,
                                            QORUnicodeString& element, QORUnicodeString& plural) {
  const bool domain = topologyType == QORBrpScope::Domains;
  topology = domain ? "Domain" : "Cell";
  plural = domain ? "domains" : "cells";
  switch (elementType) {
    case QORReportTopoAccess::Face:
      element = "Face";
      break;
    case QORReportTopoAccess::BorderEdge:
      element = "BorderEdge";
      break;
    case QORReportTopoAccess::BorderVertex:
      element = "BorderVertex";
      break;
    case QORReportTopoAccess::WireEdge:
      element = "WireEdge";
      break;
    default:
      element = domain ? "Domain" : "Undefined";
  }
}

short QORZvlGNServices::GetLowDimension(const QORBody_var& body) { return body ? body->GetLowDimension() : -1; }

QORGeometry_var QORZvlGNServices::GetCellGeometry(const QORBaseUnknown_var& cell) {
  QORCell* asCell = CellOf(cell);
  return asCell ? asCell->GetGeometry() : QORGeometry_var();
}

QORGeometry_var QORZvlGNServices::GetCellGeometryForDelegation(const QORListValQORBaseUnknown_var& cells, int) {
  QORGeometry_var shared;
  for (const auto& cell : cells) {
    const QORGeometry_var geometry = GetCellGeometry(cell);
    if (!geometry || (shared && shared != geometry)) return {};
    shared = geometry;
  }
  return shared;
}

int QORZvlGNServices::GetFaceOrientation(const QORBaseUnknown_var& face, const QORBody_var& body) {
  QORCell* cell = CellOf(face);
  if (!cell || !body || cell->GetDimension() != 2) return 0;
  const auto domains = body->GetCellDomains(cell);
  return domains.IsEmpty() ? 0 : domains[1].second;
}

int QORZvlGNServices::IsAWireEdge(const QORBaseUnknown_var& cell, const QORBody_var& body) {
  return QORReportTopoAccess::GetCellKind(body.Get(), CellOf(cell)) == QORReportTopoAccess::WireEdge ? 1 : 0;
}

int QORZvlGNServices::IsAWireVertex(const QORBaseUnknown_var& cell, const QORBody_var& body) {
  auto* vertex = dynamic_cast<QORVertex*>(cell.Get());
  if (!vertex || !body || !body->ContainsCell(vertex)) return 0;
  const auto edges = body->GetVertexEdges(vertex);
  if (edges.IsEmpty()) return body->GetVertexFaces(vertex).IsEmpty() ? 1 : 0;
  for (QOREdge* edge : edges)
    if (!body->GetEdgeFaces(edge).IsEmpty()) return 0;
  return 1;
}

int QORZvlGNServices::IsABorderCell(const QORBaseUnknown_var& cell, const QORBody_var& body) {
  const int kind = QORReportTopoAccess::GetCellKind(body.Get(), CellOf(cell));
  return kind == QORReportTopoAccess::BorderEdge || kind == QORReportTopoAccess::BorderVertex ? 1 : 0;
}

int QORZvlGNServices::IsAGNCell(const QORBaseUnknown_var& cell, const QORBody_var& body, int& elementType) {
  const int kind = QORReportTopoAccess::GetCellKind(body.Get(), CellOf(cell));
  if (kind < 0) {
    elementType = 12;
    return 0;
  }
  elementType = kind;
  return 1;
}

unsigned char QORZvlGNServices::IsConfused(const QORGeometry_var& first, const QORGeometry_var& second) {
  if (!first || !second) return 0;
  if (first == second) return 1;
  auto* a = dynamic_cast<QORPoint*>(first.Get());
  auto* b = dynamic_cast<QORPoint*>(second.Get());
  if (a && b) {
    const double resolution = a->GetFactory() ? a->GetFactory()->GetTolerance().GetResolution() : 1e-3;
    return a->GetMathPoint().DistanceTo(b->GetMathPoint()) <= resolution ? 1 : 0;
  }
  return 0;
}

unsigned char QORZvlGNServices::WithSameFond(const QORBaseUnknown_var& cell, const QORBaseUnknown_var& reference,
                                             QORGeometry_var& geometry) {
  geometry = nullptr;
  QORGeometry_var first = GetCellGeometry(cell), second = GetCellGeometry(reference);
  if (!IsConfused(first, second)) return 0;
  geometry = first;
  return 1;
}

namespace {

/// The graph data key of the "manage" colour synchronisation switch; the others are published.
constexpr const char* kSynchroManage = "_ColorSynchroModeManage";

/// The graph given, else the part's.
QORBrpGraph* TargetGraph(const QORBaseUnknown_var& part, QORBrpGraph* graph) {
  return graph ? graph : QORZvlGNServices::GetGraph(part);
}

/// A switch is kept as the decimal text of 1 or 0.
HRESULT WriteSwitch(const QORBaseUnknown_var& part, QORBrpGraph* graph, const char* key, int value) {
  QORBrpGraph* target = TargetGraph(part, graph);
  const std::string text = value ? "1" : "0";
  return target ? target->PutData(key, _SEQUENCE_octet(text.begin(), text.end())) : E_FAIL;
}

}  // namespace

HRESULT QORZvlGNServices::SetColorSynchroMode(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value) {
  return WriteSwitch(part, graph, QORBrpAttribute::_ColorSynchroMode, value);
}
HRESULT QORZvlGNServices::SetColorSynchroModeManage(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value) {
  return WriteSwitch(part, graph, kSynchroManage, value);
}
HRESULT QORZvlGNServices::SetColorSynchroModeOnSubElements(const QORBaseUnknown_var& part, QORBrpGraph* graph,
                                                           int value) {
  return WriteSwitch(part, graph, QORBrpAttribute::_ColorSynchroModeOnSubElements, value);
}
HRESULT QORZvlGNServices::SetColorSynchroModeOnFeature(const QORBaseUnknown_var& part, QORBrpGraph* graph, int value) {
  return WriteSwitch(part, graph, QORBrpAttribute::_ColorSynchroModeOnFeature, value);
}

int QORZvlGNServices::CreateTemporaryGeo(const QORBaseUnknown_var&, const QORGeometry_var& geometry,
                                         QORSoftwareConfiguration*, const QORUnicodeString&,
                                         const QORMathTransformation* transformation, QORBaseUnknown_var& temporary) {
  const QORGeoTemporary_var made = QORGeoTemporary::Create(geometry, transformation);
  if (!made) return 0;
  temporary = made;
  return 1;
}

namespace {

/// Graph data keys of the colour modes, with their terminating zero.
const std::string kTrueColorKey("TrueColorGraph", sizeof("TrueColorGraph"));
const std::string kBreakPropagKey("BreakHYXToJNWColorPropag", sizeof("BreakHYXToJNWColorPropag"));

HRESULT WriteMode(QORBrpGraph* graph, const std::string& key, int value) {
  if (!graph) return E_FAIL;
  const std::string text = std::to_string(value);
  return graph->PutData(key, _SEQUENCE_octet(text.begin(), text.end()));
}

}  // namespace

HRESULT QORZvlGNServices::SetGraphColorInheritanceMode(QORBrpGraph* graph, int value) {
  const HRESULT written = WriteMode(graph, kTrueColorKey, value);
  if (SUCCEEDED(written)) graph->SetColorInheritanceMode(value);
  return written;
}

HRESULT QORZvlGNServices::SetTrueColorMode(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph) {
  return SetGraphColorInheritanceMode(graph ? graph : GetGraph(feature), value);
}

HRESULT QORZvlGNServices::SetGraphBreakHYXToJNWPropag(QORBrpGraph* graph, int value) {
  const HRESULT written = WriteMode(graph, kBreakPropagKey, value);
  if (SUCCEEDED(written)) graph->SetHYXToJNWBreakPropagMode(value);
  return written;
}

HRESULT QORZvlGNServices::SetGraphBreakHYXToJNWPropag(int value, const QORBaseUnknown_var& feature,
                                                      QORBrpGraph* graph) {
  return SetGraphBreakHYXToJNWPropag(graph ? graph : GetGraph(feature), value);
}

HRESULT QORZvlGNServices::RemoveGraphBreakHYXToJNWPropag(QORBrpGraph* graph) {
  if (!graph) return E_FAIL;
  if (!graph->IsHYXToJNWPropagBroken()) return S_FALSE;
  graph->RemoveBreakHYXToJNWPropag();
  return S_OK;
}
