// The simulations that the check engine runs on objects, by name: the replace simulation copies each input
// of a feature, replaces the input by its copy and then by nothing, and updates the feature.

#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"

#include <memory>
#include <vector>

#include "Host/Features/QORISpecComponent.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/QORIMechanicalRootFactory.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Modeler/QORIMf3DBehavior.h"
#include "Host/Modeler/QORIPrtContainer.h"
#include "Host/Modeler/QORZviServicesAccess.h"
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

QORISpecObject_var PartOf(const QORISpecObject_var& feature) {
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  return container ? container->GetPart() : QORISpecObject_var();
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

/// An isolated copy of the input, in the set that holds it or else in the part's set for copies; null when
/// no copy could be made.
QORISpecObject_var IsolatedCopy(const QORISpecObject_var& input) {
  QORBaseUnknown_var set;
  QORZvrSetServices::GetDirectSet(As<QORBaseUnknown>(input), set);
  const QORISpecObject_var destination = set ? As<QORISpecObject>(set) : PartDestination(input);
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

/// Replaces one input of the feature by its isolated copy, then by nothing.
void SimulateReplaceOf(const QORISpecObject_var& feature, const QORISpecObject_var& input, QORUnicodeString attribute,
                       QORListValQORZvrCheckInvalidity& findings) {
  const QORISpecObject_var copy = IsolatedCopy(input);
  if (!copy || !ReplaceInFeature(feature, input, copy))
    AddFailure("ErrorOnReplaceBySurfaceDatum", feature, input, &attribute, findings);
  if (!ReplaceInFeature(feature, input, QORISpecObject_var()))
    AddFailure("ErrorOnReplaceByNul", feature, input, &attribute, findings);
}

/// The replace of each qualifying input; E_FAIL, and the walk stops, on an input without owner.
HRESULT SimulateReplaceOfInputs(const QORISpecObject_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  const auto view = As<QORIUdfExternalView>(feature);
  const QORIUdfExternalView::UnknownList inputs = view ? view->GetParentsAttributes(0) : nullptr;
  if (!inputs) return S_OK;
  for (const QORBaseUnknown_var& entry : *inputs) {
    auto* record = entry ? dynamic_cast<QORUdfAttributes*>(entry->Identity()) : nullptr;
    if (!record || !record->GetKey()) continue;
    const QORString name = record->GetKey()->GetName();
    if (name == QORString("ResultIN")) continue;
    const auto owner = As<QORISpecObject>(record->GetAttrAccess());
    if (!owner) return E_FAIL;
    if (owner->IsSubTypeOf("GeometricalSubElement")) continue;
    // A list attribute gives each of its elements, any other its single value.
    for (const QORISpecObject_var& input : record->GetSpecObjects())
      if (Qualifies(input)) SimulateReplaceOf(feature, input, QORUnicodeString(name), findings);
  }
  return S_OK;
}

/// Updates the feature; a host error becomes "ErrorOnUpdate" and is flushed.
void UpdateGuarded(const QORISpecObject_var& feature, QORListValQORZvrCheckInvalidity& findings) {
  try {
    feature->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    AddFailure("ErrorOnUpdate", feature, QORISpecObject_var(), nullptr, findings);
  }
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
  const int before = findings.Size();
  const HRESULT result = feature ? SimulateReplaceOfInputs(feature, findings) : S_OK;
  if (feature && SUCCEEDED(result)) UpdateGuarded(feature, findings);
  if (FAILED(result)) return result;
  return findings.Size() > before ? 1 : S_OK;
}
