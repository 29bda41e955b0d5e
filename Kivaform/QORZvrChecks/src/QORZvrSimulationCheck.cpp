// The simulations that the check engine runs on objects, by name: the replace simulation copies each input
// of a feature, replaces the input by its copy and then by nothing, and updates the feature. A check must
// leave the part as it found it: what the simulation changed is written back afterwards and its copies go;
// only the set made once a part for the copies of inputs that lie in no set stays.

#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"

#include <memory>
#include <vector>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORFeatContSnapshot.h"
#include "Host/Features/QORISpecComponent.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORMfImport/QORZvrInterPartCopy.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kCatalog = "QORZvrSimulationCheck";
constexpr int kPartialReplace = 3;
/// A failed replace or update is an error of the model.
constexpr QORZvrCheckInvalidity::Level kErrorLevel = 2;
constexpr int kWithChildren = 1;
constexpr int kNoCycleDetection = 0;
/// A copy placed by the reorder goes right after the input it copies.
constexpr int kAfter = 0;

/// The destination of the copies of each part that keeps its inputs outside any set, for the rest of the
/// process.
struct CopyDestinations {
  std::vector<QORWeakRef<QORBaseUnknown>> parts;
  std::vector<QORISpecObject_var> destinations;
};

CopyDestinations& Destinations() {
  static CopyDestinations destinations;
  return destinations;
}

/// The part's set for the copies of inputs that lie in no set, made on the first call for the part.
QORISpecObject_var PartDestination(const QORISpecObject_var& input) {
  const QORISpecObject_var part = PartOf(input);
  if (!part) return {};
  CopyDestinations& known = Destinations();
  for (std::size_t index = 0; index < known.parts.size(); ++index)
    if (known.parts[index].GetRaw() == As<QORBaseUnknown>(part).Get()) return known.destinations[index];
  const auto factory = As<QORIMechanicalRootFactory>(part->GetFeatContainer());
  QORISpecObject_var destination;
  if (!factory ||
      FAILED(factory->CreateGeometricalSet(QORUnicodeString(L"Replace simulation copies"), part, destination, 0)) ||
      !destination)
    return {};
  known.parts.emplace_back(As<QORBaseUnknown>(part));
  known.destinations.push_back(destination);
  return destination;
}

/// An input that the simulation replaces: no sketch, and a shape, a solid datum or a basic tool.
bool Qualifies(const QORISpecObject_var& input) {
  if (!input || As<QORISketch>(input)) return false;
  const auto behavior = As<QORIMf3DBehavior>(input);
  if (behavior && SUCCEEDED(behavior->IsAShape())) return true;
  if (behavior && SUCCEEDED(behavior->IsASolid()) && SUCCEEDED(behavior->IsADatum())) return true;
  return static_cast<bool>(As<QORIBasicTool>(input));
}

/// Places the copy right after the input in the set that holds the input.
void PlaceCopy(const QORISpecObject_var& copy, const QORISpecObject_var& input) {
  QORIZviReorderOperation_var reorder;
  if (FAILED(QORZviServicesAccess::CreateZviReorderOperation(reorder))) return;
  reorder->Initialize();
  if (SUCCEEDED(reorder->SetObjectToMove(As<QORBaseUnknown>(copy))) &&
      SUCCEEDED(reorder->SetDestination(input, kAfter)))
    reorder->Move();
  reorder->Reset();
}

/// The set that directly holds the input; null when it lies in no set.
QORISpecObject_var DirectSet(const QORISpecObject_var& input) {
  QORBaseUnknown_var set;
  QORZvrSetServices::GetDirectSet(As<QORBaseUnknown>(input), set);
  return set ? As<QORISpecObject>(set) : QORISpecObject_var();
}

/// An isolated copy of the input, in the set that holds it or else in the part's set for copies; null when
/// no copy could be made.
QORISpecObject_var IsolatedCopy(const QORISpecObject_var& input) {
  const QORISpecObject_var set = DirectSet(input);
  const QORISpecObject_var destination = set ? set : PartDestination(input);
  if (!destination) return {};
  QORZvrInterPartCopy copier(input, destination);
  copier.SetLinkMode(0);
  QORISpecObject_var copy;
  if (FAILED(copier.Run(nullptr)) || FAILED(copier.GetResult(copy)) || !copy) return {};
  if (set) PlaceCopy(copy, input);
  return copy;
}

QORPathElement_var PathTo(const QORISpecObject_var& part, const QORBaseUnknown_var& leaf) {
  auto path = QORMake<QORPathElement>();
  if (part) path->AddChildElement(As<QORBaseUnknown>(part).Get());
  if (leaf) path->AddChildElement(leaf.Get());
  return path;
}

/// The feature and its components, as implementations: the pointings that the simulation re-points.
std::unique_ptr<QORSysSimpleHashTable> PointingsOf(const QORISpecObject_var& feature) {
  const auto components = As<QORISpecComponent>(feature);
  const auto listed = components ? components->ListComponents() : nullptr;
  auto table =
      std::make_unique<QORSysSimpleHashTable>(listed ? listed->Size() + 1 : 1, QORSimpleHashIt, QORSimpleHashCompare);
  table->Insert(feature->GetImpl(0));
  if (listed)
    for (const auto& component : *listed)
      if (component) table->Insert(component->GetImpl(0));
  return table;
}

/// Replaces the input in the feature's own pointings by `replacing`, or by nothing when it is null.
bool ReplaceInFeature(const QORISpecObject_var& feature, const QORISpecObject_var& input,
                      const QORISpecObject_var& replacing) {
  const QORISpecObject_var part = PartOf(feature);
  const QORPathElement_var context = PathTo(part, As<QORBaseUnknown>(input));
  QORMcoReplaceObject replace(As<QORBaseUnknown>(input), &QORIPartReplaceInverse2::IID(),
                              &QORIPartReplaceAggregate::IID(), context.Get());
  const auto pointings = PointingsOf(feature);
  replace.KeepPointingsBelongingTo(pointings.get(), kWithChildren);
  replace.SetPartialReplace(kPartialReplace);
  if (replacing) {
    const QORPathElement_var path = PathTo(part, As<QORBaseUnknown>(replacing));
    replace.SetForReplacePath(path.Get(), 1);
    replace.DoReplace(kWithChildren);
    return replace.GetReplaceStatus(kWithChildren) == QORMcoReplaceObject::Replaced;
  }
  // Nothing can make a cycle: every pointing of the feature is emptied. Without a replacing element the
  // engine never counts the element as replaced, so the failure is that of the re-pointing itself.
  replace.SetCycleDetection(kNoCycleDetection);
  replace.SetAllowReplaceByNul(1, kWithChildren);
  replace.SetForReplacePath(nullptr, 0);
  QORBaseUnknown_var none;
  return SUCCEEDED(replace.Replace(none));
}

void AddFailure(const char* key, const QORISpecObject_var& feature, const QORISpecObject_var& input,
                QORUnicodeString* attribute, QORListValQORZvrCheckInvalidity& findings) {
  const QORUnicodeString message =
      QORZvrCheckEngine::GenerateMsg(key, kCatalog, As<QORBaseUnknown>(feature).Get(),
                                     input ? As<QORBaseUnknown>(input).Get() : nullptr, nullptr, attribute);
  findings.Append(QORZvrCheckInvalidity(kErrorLevel, message, As<QORBaseUnknown>(feature)));
}

/// An input that the simulation replaces, and the name of the attribute that holds it.
struct ReplacedInput {
  QORISpecObject_var element;
  QORUnicodeString attribute;
};

/// Replaces one input of the feature by its isolated copy, then by nothing; the copy made is kept in `copies`.
void SimulateReplaceOf(const QORISpecObject_var& feature, const ReplacedInput& input,
                       std::vector<QORISpecObject_var>& copies, QORListValQORZvrCheckInvalidity& findings) {
  QORUnicodeString attribute = input.attribute;
  const QORISpecObject_var copy = IsolatedCopy(input.element);
  if (copy) copies.push_back(copy);
  if (!copy || !ReplaceInFeature(feature, input.element, copy))
    AddFailure("ErrorOnReplaceBySurfaceDatum", feature, input.element, &attribute, findings);
  if (!ReplaceInFeature(feature, input.element, QORISpecObject_var()))
    AddFailure("ErrorOnReplaceByNul", feature, input.element, &attribute, findings);
}

/// The qualifying inputs of the feature, in order; E_FAIL, and the walk stops, on an input without owner.
HRESULT ListReplacedInputs(const QORISpecObject_var& feature, std::vector<ReplacedInput>& replaced) {
  const auto view = As<QORIUdfExternalView>(feature);
  const QORIUdfExternalView::UnknownList inputs = view ? view->GetParentsAttributes(0) : nullptr;
  if (!inputs) return S_OK;
  for (const QORBaseUnknown_var& entry : *inputs) {
    const QORUdfAttributes* record = RecordOf(entry);
    if (!record || !record->GetKey()) continue;
    const QORString name = record->GetKey()->GetName();
    if (name == QORString("ResultIN")) continue;
    const auto owner = As<QORISpecObject>(record->GetAttrAccess());
    if (!owner) return E_FAIL;
    if (owner->IsSubTypeOf("GeometricalSubElement")) continue;
    // A list attribute gives each of its elements, any other its single value.
    for (const QORISpecObject_var& input : record->GetSpecObjects())
      if (Qualifies(input)) replaced.push_back({input, QORUnicodeString(name)});
  }
  return S_OK;
}

QORFeatCont* FeatureContainerOf(const QORISpecObject_var& feature) {
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  return container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
}

/// Puts back what the simulation changed when it ends, however it ends: the attributes of every feature of
/// the containers it touches are written back, and the copies it made, which that leaves loose, are removed.
/// The feature is then marked for rebuild.
class SimulationUndo {
 public:
  SimulationUndo(const QORISpecObject_var& feature, const std::vector<ReplacedInput>& inputs) {
    Take(FeatureContainerOf(feature));
    for (const ReplacedInput& input : inputs) Take(FeatureContainerOf(input.element));
  }
  ~SimulationUndo() {
    for (const auto& snapshot : snapshots_) snapshot->Restore();
    snapshots_.clear();
    for (const QORISpecObject_var& copy : copies_)
      if (const LifeCycleObject_var life = As<LifeCycleObject>(copy)) life->remove(0);
  }
  SimulationUndo(const SimulationUndo&) = delete;
  SimulationUndo& operator=(const SimulationUndo&) = delete;

  std::vector<QORISpecObject_var>& Copies() { return copies_; }

 private:
  void Take(QORFeatCont* container) {
    if (!container) return;
    for (const auto& snapshot : snapshots_)
      if (&snapshot->Container() == container) return;
    snapshots_.push_back(std::make_unique<QORFeatContSnapshot>(*container));
  }

  std::vector<std::unique_ptr<QORFeatContSnapshot>> snapshots_;
  std::vector<QORISpecObject_var> copies_;
};

/// Updates the feature; false when a host error was raised, which is flushed. Any other error passes on.
bool Updated(const QORISpecObject_var& feature) {
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return false;
  }
  return true;
}

/// Updates the feature; a host error becomes "ErrorOnUpdate".
void UpdateGuarded(const QORISpecObject_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  if (!Updated(feature)) AddFailure("ErrorOnUpdate", feature, QORISpecObject_var(), nullptr, findings);
}

}  // namespace

HRESULT QORZvrSimulationCheck::Run(const QORString& name, const QORListValQORBaseUnknown_var& objects,
                                   QORListValQORZvrCheckInvalidity& findings) {
  if (name != QORString("Replace")) return S_OK;
  bool failed = false, found = false;
  for (const QORBaseUnknown_var& object : objects) {
    const HRESULT answer = CheckReplace(object, findings);
    if (FAILED(answer)) failed = true;
    if (answer == 1) found = true;
  }
  findings.RemoveDuplicates();
  if (failed) return E_FAIL;
  return found ? 1 : S_OK;
}

HRESULT QORZvrSimulationCheck::CheckReplace(const QORBaseUnknown_var& object,
                                            QORListValQORZvrCheckInvalidity& findings) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return S_OK;
  const int before = findings.Size();
  std::vector<ReplacedInput> inputs;
  const HRESULT result = ListReplacedInputs(feature, inputs);
  // The part's set for copies is kept for the process: it is made before the changes that are put back.
  for (const ReplacedInput& input : inputs)
    if (!DirectSet(input.element)) PartDestination(input.element);
  const bool upToDate = feature->IsUpToDate(QORBaseUnknown_var());
  {
    SimulationUndo undo(feature, inputs);
    for (const ReplacedInput& input : inputs) SimulateReplaceOf(feature, input, undo.Copies(), findings);
    if (SUCCEEDED(result)) UpdateGuarded(feature, findings);
  }
  // A feature up to date before is built again from the inputs given back, so that no result or error of the
  // simulation stays on it; a failure then is the feature's own, which its update error shows.
  if (upToDate && !feature->IsUpToDate(QORBaseUnknown_var())) Updated(feature);
  if (FAILED(result)) return result;
  return findings.Size() > before ? 1 : S_OK;
}
