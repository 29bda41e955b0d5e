// The replace object of a generic edit input.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORFatalError.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORZvrInput.h"

namespace {

// Builds a replace object straight from a generic edit input: the element its link designates
// becomes the element to replace, and the feature owning the input's attribute is recorded as
// pointing at it. When that element is not itself a sub-element, the boxes its aggregate interface
// returns are wrapped as child replace objects. A child is kept only if it still has pointings
// once they are narrowed to the owner and the features depending on it.
constexpr const char* kSourceFile = "Kivaform/QORZvrReplace/src/QORMcoReplaceObject";
constexpr int kSortedBelow = 20;
constexpr int kRecursive = 1;

/// The element that the input's link designates, or nothing.
QORBaseUnknown_var PointedElementOf(QORZvrInput& input) {
  QORIZviLink_var link;
  if (FAILED(input.GetLink(link))) return {};
  QORIZviSpecification_var specification;
  if (FAILED(link->GetPointedSpecification(specification)) || !specification) return {};
  QORBaseUnknown_var element;
  specification->GetAssociatedObject(element);
  return element;
}

/// A sub-element designates no feature whose dependents could point at its own sub-elements.
bool IsSubElement(const QORBaseUnknown_var& element) {
  // Expects a non-null element, which is dereferenced when the B-rep access query finds nothing;
  // the constructor tests for null first.
  return As<QORIBRepAccess>(element) || element->IsAKindOf("QORBRepAccessRootImpl");
}

/// The owning feature's implementation and every feature that depends on it.
QORListValQORBaseUnknown_var ScopesOf(const QORISpecObject_var& owner) {
  QORListValQORBaseUnknown_var scopes;
  if (!owner) return scopes;
  scopes.Append(ImplementationOf(owner.Get()));
  try {
    if (const auto analyse = As<QORIStructureAnalyse>(owner)) {
      QORListValQORBaseUnknown_var children;
      // The children reach the scopes only after the analysis returns, so a throw inside it leaves
      // the owner alone in the list.
      analyse->AnalyseChildren("QORISpecObject", children);
      for (const QORBaseUnknown_var& child : children) scopes.Append(child);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return scopes;
}

}  // namespace

QORMcoReplaceObject::QORMcoReplaceObject(QORZvrInput* input, const QORPathElement* path) {
  if (!input) QORSysFatalError("AssertionFailed:0", kSourceFile, 0);
  const QORBaseUnknown_var element = PointedElementOf(*input);
  QORISpecAttrKey_var key;
  QORISpecAttrAccess_var access;
  input->GetRefSpecAttributeKey(key);
  input->GetRefSpecAttributeAccess(access);
  const auto owner = As<QORISpecObject>(access);

  const auto box = QORMake<QORMcoPointedObject>(element.Get());
  const bool withChildren = element && !IsSubElement(element);
  const QORListValQORBaseUnknown_var scopes = withChildren ? ScopesOf(owner) : QORListValQORBaseUnknown_var();
  // Without a key the pointing is still recorded, under an empty role name.
  box->AddPointingElement(key ? QORUnicodeString(key->GetName()) : QORUnicodeString(), owner.Get());
  pointed_ = box;
  workingContext_ = QORPathElement_var(const_cast<QORPathElement*>(path));
  if (withChildren) AddChildrenWithin(element, scopes, path);
}

void QORMcoReplaceObject::AddChildrenWithin(const QORBaseUnknown_var& element,
                                            const QORListValQORBaseUnknown_var& scopes, const QORPathElement* path) {
  const auto aggregate = As<QORIPartReplaceAggregate>(element);
  if (!aggregate) return;
  QORListValQORBaseUnknown_var boxes;
  if (FAILED(aggregate->GetAggregatedBoxes(boxes))) return;
  // The bound is exclusive: 19 boxes give 1 and 20 give 0, and the children added here share that
  // one value.
  const unsigned char sorted = boxes.Size() < kSortedBelow ? 1 : 0;
  for (const QORBaseUnknown_var& entry : boxes) {
    auto* subElement = dynamic_cast<QORMcoPointedObject*>(entry.Get());
    if (!subElement) continue;
    const auto child = QORMake<QORMcoReplaceObject>(subElement, path);
    // The pointings are narrowed first, so the count sees what is left. Mode 0 skips the cycle
    // tests; a child with nothing left to re-point is dropped.
    if (SUCCEEDED(child->KeepPointingsBelongingTo(scopes, kRecursive)) && child->NumberOfReplacePointingElements(0) > 0)
      AddChild(child.Get(), sorted);
  }
}
