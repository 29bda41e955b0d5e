// Where two elements stand in the part's feature order, and the features that absorb an element: the position
// rules of the choice of pointings, the reroute of sub-elements and the cut of links.

#include "Kivaform/QORZvrReplace/src/QORMcoReplacePosition.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace {

// Orders two elements by comparing their chains of fathers. ComputeRelativePosition requires both
// chains to share the same topmost ordered set, finds the nearest common ancestor and subtracts
// the places of the two branches below it; a positive position means the second element comes
// after the first. Ties and elements of result sets have rules of their own. The absorption
// helpers build on this order to tell whether an element lies after a feature that absorbs the
// reference, and CheckPointingPosition combines both answers.
constexpr const char* kSketch = "PRTSketch";

/// The element as a feature: itself, or the feature on the path of an element that knows its path.
QORISpecObject_var ItselfOrFeatureOnPath(const QORBaseUnknown_var& element) {
  if (auto feature = As<QORISpecObject>(element)) return feature;
  const auto access = As<QORIPathAccess>(element);
  const auto path = access ? access->GetPathElement() : QORPathElement_var();
  return path ? As<QORISpecObject>(path->Search(QORISpecObject::IID())) : QORISpecObject_var();
}

/// The element as a feature, then its fathers up to the top.
QORListValQORBaseUnknown_var ChainOf(const QORBaseUnknown_var& element) {
  // Index 1 is the element's own feature and the last entry is the topmost father; the place
  // arithmetic below relies on that order.
  QORListValQORBaseUnknown_var chain;
  for (QORISpecObject_var current = ItselfOrFeatureOnPath(element); current; current = current->GetFather()) {
    if (chain.Locate(current)) break;  // a broken tree must not loop
    chain.Append(current);
  }
  return chain;
}

QORBaseUnknown_var TopOrderedSet(const QORListValQORBaseUnknown_var& chain) {
  QORBaseUnknown_var top;
  // The last match wins, and since the chain climbs, that is the highest ordered set.
  for (const auto& element : chain)
    if (QORZvrSetServices::IsAnOrderedSet(element, 0) == S_OK) top = element;
  return top;
}

/// Both elements in one ordered set: the places of the sides below their common ancestor.
HRESULT PositionInSameSet(const QORListValQORBaseUnknown_var& firstChain,
                          const QORListValQORBaseUnknown_var& secondChain, int& position, int mode, bool sketchCase) {
  int firstPlace = 0;
  int secondPlace = 0;
  // Climbs the first chain until a member is also in the second, which gives the nearest common
  // ancestor. For chains [a, s, p] and [b, c, s, p] it stops at s, with places 2 and 3.
  for (int index = 1; index <= firstChain.Size() && secondPlace == 0; ++index)
    if (const int found = secondChain.Locate(firstChain[index])) {
      firstPlace = index;
      secondPlace = found;
    }
  if (firstPlace == 0) return E_FAIL;
  const QORBaseUnknown_var ancestor = firstChain[firstPlace];
  const auto descendants = As<QORIDescendants>(ancestor);
  if (!descendants) return E_FAIL;
  // A sketch as common ancestor gives no order between its contents. It succeeds, with position 0,
  // only when the first element is the sketch itself and the caller asked for mode 3.
  if (IsKind(ancestor, kSketch)) return firstPlace == 1 && sketchCase ? S_OK : E_FAIL;
  if (mode == 2 &&
      (!IsKind(ancestor, "MechanicalRoot") || IsKind(ancestor, "WFSMultiSel") || IsKind(ancestor, "WFSGridSubset")))
    return E_FAIL;
  // One element contains the other, so there is no branch to compare on that side; position stays
  // 0 and SeparateNested may settle it.
  if (firstPlace == 1 || secondPlace == 1) return S_OK;
  const int firstSide = descendants->GetPosition(As<QORISpecObject>(firstChain[firstPlace - 1]));
  const int secondSide = descendants->GetPosition(As<QORISpecObject>(secondChain[secondPlace - 1]));
  // Place 0 stands for a branch not found among the descendants, so no order can be derived from
  // it.
  if (firstSide == 0 || secondSide == 0) return E_FAIL;
  // In the example above the branches are a and c; at places 2 and 5 they give 5 - 2 = 3, so the
  // second element comes after.
  position = secondSide - firstSide;
  return S_OK;
}

/// Two elements at one place: a sketch held by the other, or one holding the other, are told apart.
void SeparateNested(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                    const QORListValQORBaseUnknown_var& firstChain, const QORListValQORBaseUnknown_var& secondChain,
                    int& position) {
  // Without a Boolean operation on either side, only a sketch directly under the second element is
  // told apart, and it counts as standing before it.
  if (!As<QORIPrtBooleanOperation>(first) && !As<QORIPrtBooleanOperation>(second)) {
    const auto sketch = As<QORISpecObject>(first);
    if (IsKind(first, kSketch) && sketch && sketch->GetFather() == second) position = 1;
    return;
  }
  // The longer chain that contains the other's first entry is the nested one, and it counts as the
  // earlier. A first chain of 4 entries holding the head of a second chain of 3 gives 1; the
  // reverse gives -1.
  if (firstChain.Size() > secondChain.Size() && firstChain.Locate(secondChain.IsEmpty() ? second : secondChain[1]))
    position = 1;
  else if (firstChain.Size() < secondChain.Size() && secondChain.Locate(firstChain.IsEmpty() ? first : firstChain[1]))
    position = -1;
}

/// A B-rep feature of a result set has no place of its own: its master support's stands for it.
QORBaseUnknown_var SupportStandingFor(const QORBaseUnknown_var& element) {
  const auto brep = As<QORIMfBRep>(element);
  const auto feature = As<QORISpecObject>(element);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!brep || !IsKind(father, "QORZvrRGE")) return {};
  QORISpecObject_var support;
  brep->GetMasterSupport(support);
  return support;
}

}  // namespace

HRESULT ComputeRelativePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& position,
                                int mode, int followSupport) {
  // Reset on entry, so a caller can reuse one variable and a failure never leaves it with an old
  // value from before the call.
  position = 0;
  // An element compared with itself succeeds at 0 even if it belongs to no ordered set.
  if (first && second && first->Identity() == second->Identity()) return S_OK;
  const bool sketchCase = mode == 3;
  // Mode 3 is mode 1 plus the sketch case, so ties are separated in both.
  const int effectiveMode = mode == 3 ? 1 : mode;
  const QORListValQORBaseUnknown_var firstChain = ChainOf(first);
  const QORListValQORBaseUnknown_var secondChain = ChainOf(second);
  const QORBaseUnknown_var firstTop = TopOrderedSet(firstChain);
  HRESULT result = E_FAIL;
  if (firstTop && firstTop == TopOrderedSet(secondChain)) {
    result = PositionInSameSet(firstChain, secondChain, position, effectiveMode, sketchCase);
  } else if (followSupport == 1) {
    // Only the second element is replaced by its support, and the nested call passes 0, which ends
    // the substitution after one step.
    if (const auto support = SupportStandingFor(second))
      result = ComputeRelativePosition(first, support, position, mode, 0);
  }
  if (SUCCEEDED(result) && position == 0 && effectiveMode == 1)
    SeparateNested(first, second, firstChain, secondChain, position);
  return result;
}

// False when absorption must not count against the pointing: the role "label", or an ordered link
// that references no specification under this role.
bool TestsAbsorbings(const QORUnicodeString& role, const QORBaseUnknown_var& element) {
  if (role == QORUnicodeString("label")) return false;
  const auto ordered = As<QORIZviOrderedLink>(element);
  return !ordered || ordered->ReferencesSpecification(role.ConvertToChar().c_str()) != 0;
}

namespace {

/// `expanded` holds the destroyed features already replaced by their own absorbings, so that features that
/// absorb each other end the walk.
HRESULT CollectAbsorbingsOnce(const QORBaseUnknown_var& element, const QORListValQORBaseUnknown_var* destroyed,
                              QORListValQORBaseUnknown_var& absorbings, QORListValQORBaseUnknown_var& expanded) {
  QORListValQORBaseUnknown_var found;
  const HRESULT result = QORZvrAbsorptionServices::GetAbsorbings(element, QORBaseUnknown_var(), found, 0, nullptr);
  bool nestedFailed = false;
  for (const auto& absorbing : found) {
    if (!absorbing) continue;
    // A destroyed absorbing is replaced by what absorbs it in turn: if A absorbs the element, B
    // absorbs A, and A is destroyed, the result holds B.
    if (!destroyed || !destroyed->Locate(absorbing)) {
      absorbings.Append(absorbing);
      continue;
    }
    if (expanded.Locate(absorbing)) continue;
    // Recorded before the recursion, so meeting the same feature again deeper down stops there.
    expanded.Append(absorbing);
    if (CollectAbsorbingsOnce(absorbing, destroyed, absorbings, expanded) == E_FAIL) nestedFailed = true;
  }
  // A nested E_FAIL overrides this level's own result, though the absorbings already collected
  // stay in the list.
  return nestedFailed ? E_FAIL : result;
}

}  // namespace

HRESULT CollectAbsorbings(const QORBaseUnknown_var& element, const QORListValQORBaseUnknown_var* destroyed,
                          QORListValQORBaseUnknown_var& absorbings) {
  QORListValQORBaseUnknown_var expanded;
  return CollectAbsorbingsOnce(element, destroyed, absorbings, expanded);
}

// One absorbing that stands before the element is enough. Absorbings that cannot be ordered
// against it are passed over, and a failed collection still uses what it gathered.
bool LiesAfterAnAbsorbing(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& element,
                          const QORListValQORBaseUnknown_var* destroyed, int mode) {
  QORListValQORBaseUnknown_var absorbings;
  CollectAbsorbings(reference, destroyed, absorbings);
  for (const auto& absorbing : absorbings) {
    int position = 0;
    if (SUCCEEDED(ComputeRelativePosition(absorbing, element, position, mode, 0)) && position > 0) return true;
  }
  return false;
}

// ok is written only when the position could be computed, so the caller must initialise it and
// test the result as well.
HRESULT CheckPointingPosition(const QORBaseUnknown_var& reference, const QORUnicodeString& role,
                              const QORBaseUnknown_var& element, int absorbing, int mode,
                              const QORListValQORBaseUnknown_var* destroyed, int& ok) {
  int position = 0;
  const HRESULT result = ComputeRelativePosition(reference, element, position, mode, 0);
  if (FAILED(result)) return result;
  ok = position > 0 ? 1 : 0;
  // Can only turn a good answer into a refusal. With the reference at 2 and the element at 6, ok
  // is 1; an absorbing at 4 puts the element 2 places after it, and ok becomes 0.
  if (absorbing && TestsAbsorbings(role, element) && LiesAfterAnAbsorbing(reference, element, destroyed, 1)) ok = 0;
  return result;
}
