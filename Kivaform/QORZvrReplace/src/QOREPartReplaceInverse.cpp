// The replace-inverse answers of every feature, body and geometrical set: which elements point at it, and
// under which role, for the replace engine to re-point.

#include "Kivaform/QORZvrReplace/QOREPartReplaceInverse.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/src/QORZvrReplaceLinks.h"

// Gathers the elements that point at an object, each with the name of the attribute it points
// through, and appends both to two parallel lists owned by the caller. One route walks the
// feature's inverse attribute links, the other the pointings listed by its attribute access, and
// each drops the links that must not be re-pointed. Both collect into local pairs first, and
// AppendExpandingGhosts then writes the caller's lists. The body variants run the matching route
// and afterwards add the boolean operation that uses the body.
QOR_REGISTER(QOREPartReplaceInverse)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORSpecObject", "QOREarlySpecAttr")
    .Answers<QORIPartReplaceInverse>();
QOR_REGISTER(QOREPartReplaceInverse2)
    .Kind(4)
    .Component("Kivaform")
    .Extends("QORSpecObject", "QOREarlySpecAttr")
    .Answers<QORIPartReplaceInverse2>();
QOR_REGISTER(QOREMechanicalToolReplaceInverse)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIPartReplaceInverse>();
QOR_REGISTER(QOREMechanicalToolReplaceInverse2)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIPartReplaceInverse2>();

namespace {

QORListValQORISpecAttribute_var OutPlugsOf(const QORBaseUnknown_var& feature) {
  QORListValQORISpecAttribute_var plugs;
  // A feature without in and out plugs gives an empty list, so both callers simply find no match.
  if (const auto inOut = As<QORIShapeInOutPlugs>(feature)) inOut->GetOutPlugs(plugs);
  return plugs;
}

/// A solid's own result plug links to the feature that follows it in the body: no pointing to re-point.
bool IsSolidResultPlug(const QORISpecObject_var& owner, const QORISpecAttribute_var& attribute) {
  // Locate gives a position counted from 1, so 0 means that the attribute is not among the plugs.
  return IsASolid(owner) && OutPlugsOf(owner).Locate(attribute) != 0;
}

/// The same test made by name, for a link known only by its key: the out plug of that name must be the
/// pointing feature's own.
bool IsOwnResultPlug(const QORISpecObject_var& pointing, const QORISpecAttrKey_var& key) {
  if (!IsASolid(pointing) || !As<QORIShapeInOutPlugs>(pointing) || !As<QORIPrtProceduralView>(pointing)) return false;
  const QORString name = key->GetName();
  // The name alone does not decide: a plug of the same name that belongs to another feature leaves
  // the link re-pointable.
  for (const QORISpecAttribute_var& plug : OutPlugsOf(pointing))
    if (plug && plug->GetName() == name && plug->GetOwner() == pointing) return true;
  return false;
}

bool LiesInClipboard(const QORISpecObject_var& feature) {
  const auto container = feature->GetFeatContainer();
  // A feature without container counts as lying outside the clipboard.
  return container && QORSpecIsClipSource(container.Get());
}

bool IsRepointableBy(const QORSpecPointing& link) {
  // The tests below read the key and the object without checking them again, so this one must stay
  // first.
  if (!link.key || !link.object) return false;
  if (IsComponentKey(link.key)) return false;
  const auto access = As<QORISpecAttrAccess>(link.object);
  // An object without attribute access is refused too, since the quality of its link cannot be
  // read. A link held by an Out attribute is left out.
  if (!access || access->GetQuality(link.key) == QORAttr::Out) return false;
  return !IsOwnResultPlug(link.object, link.key) && !LiesInClipboard(link.object);
}

void AppendBooleanOperation(const QORBaseUnknown_var& body, QORListValQORUnicodeString& roles,
                            QORListValQORBaseUnknown_var& elements) {
  // An object that is no mechanical tool, or a tool without boolean operation, leaves both lists
  // as they are.
  const auto tool = As<QORIMechanicalTool>(body);
  const auto operation = tool ? tool->GetBooleanOperation() : QORISpecObject_var();
  if (!operation) return;
  // This role is a fixed name, not read from a link. Role and element are appended together, as
  // the lists are matched by position.
  roles.Append(QORUnicodeString("SecondOperand"));
  elements.Append(ImplementationOf(operation.Get()));
}

}  // namespace

HRESULT QOREPartReplaceInverse::GetPointingElements(QORListValQORUnicodeString& roles,
                                                    QORListValQORBaseUnknown_var& elements) {
  QORZvrReplaceLinks::Pairs pairs;
  if (const auto feature = As<QORISpecObject>(this)) {
    for (const QORISpecAttribute_var& attribute : feature->InverseAttrLink("QORISpecObject", "", "")) {
      // A null attribute yields a null owner, so the owner test below also keeps null attributes
      // away from IsRepointable.
      const QORISpecObject_var owner = attribute ? attribute->GetOwner() : QORISpecObject_var();
      if (!owner || !QORZvrReplaceLinks::IsRepointable(attribute) || IsSolidResultPlug(owner, attribute)) continue;
      pairs.Add(QORUnicodeString(attribute->GetName()), ImplementationOf(owner.Get()));
    }
  }
  // Entries already in the caller's lists stay in front. When the object is no feature the pairs
  // are empty, and the answer is still S_OK.
  QORZvrReplaceLinks::AppendExpandingGhosts(pairs, roles, elements);
  return S_OK;
}

HRESULT QOREPartReplaceInverse2::GetPointingElements(QORListValQORUnicodeString& roles,
                                                     QORListValQORBaseUnknown_var& elements) {
  QORZvrReplaceLinks::Pairs pairs;
  if (const auto access = As<QORISpecAttrAccess>(this)) {
    // Here a link is known by its key and pointing object, not by an attribute, hence the separate
    // filter that finds result plugs by name.
    for (const QORSpecPointing& link : access->ListPointing())
      if (IsRepointableBy(link)) pairs.Add(QORUnicodeString(link.key->GetName()), ImplementationOf(link.object.Get()));
  }
  QORZvrReplaceLinks::AppendExpandingGhosts(pairs, roles, elements);
  return S_OK;
}

HRESULT QOREMechanicalToolReplaceInverse::GetPointingElements(QORListValQORUnicodeString& roles,
                                                              QORListValQORBaseUnknown_var& elements) {
  const HRESULT status = QOREPartReplaceInverse::GetPointingElements(roles, elements);
  // The operation is added whatever the status of the feature's own answer, and comes after the
  // pointings found there.
  AppendBooleanOperation(QORBaseUnknown_var(this), roles, elements);
  return status;
}

HRESULT QOREMechanicalToolReplaceInverse2::GetPointingElements(QORListValQORUnicodeString& roles,
                                                               QORListValQORBaseUnknown_var& elements) {
  const HRESULT status = QOREPartReplaceInverse2::GetPointingElements(roles, elements);
  AppendBooleanOperation(QORBaseUnknown_var(this), roles, elements);
  return status;
}
