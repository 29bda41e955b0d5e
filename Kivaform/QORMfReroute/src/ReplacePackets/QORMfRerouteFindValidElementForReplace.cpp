// The element that a replace may give a B-rep feature under one of its roles: a support that can carry the
// sub-element, or the sub-element of the new selection that corresponds to the old one.

#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"

#include <algorithm>

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr QORTrail kRoleForm{"Erreur QORMfRerouteFindValidElementForReplace::FindValidElementForReplace;"};
constexpr QORTrail kListForm{"Erreur QORMfRerouteFindValidElementForReplace::FindValidElementForReplace1;"};
/// Left when a support is taken for covering the old one's range of dimensions rather than its lowest.
constexpr const char* kCoveredText = "QORMfRerouteFindValidElementForReplace::FindValidElementForReplace;";

bool IsLabelRole(const QORUnicodeString& role) {
  for (const char* name : {"label", "labelNsupport", "bridge", "labelNbridge", "labelNsupportNbridge"})
    if (role == QORUnicodeString(name)) return true;
  return false;
}

/// The smallest low and the largest high dimension of a body: its low dimension when that is determined,
/// else the extremes over its domains.
std::pair<short, short> DimensionRange(const QORBody_var& body, short low) {
  if (low >= 0) return {low, low};
  short smallest = 3, largest = -1;
  for (QORDomain* domain : body->GetDomains()) {
    if (!domain) continue;
    smallest = std::min(smallest, domain->GetLowDimension());
    largest = std::max(largest, domain->GetHighDimension());
  }
  return {smallest, largest};
}

/// 0 when the new support's body covers the dimensions of the old support's body, else the breadcrumb.
int CoverageOfDimensions(const QORIMfBRep_var& brep, const QORIGeometricalElement_var& newSupport) {
  const QORISpecObject_var current = brep->GetSupport();
  const auto old = current ? As<QORIGeometricalElement>(current) : QORIGeometricalElement_var();
  if (!old) return 9205;
  QORBody_var oldBody;
  if (FAILED(QORMfRerouteFindValidElementForReplace::GetOldBody(old, oldBody))) return 9206;
  const QORBody_var newBody = newSupport->GetBodyResult();
  if (!newBody) return 9207;
  const short oldLow = QORMfTopoServices::GetLowDimension(oldBody);
  const short newLow = QORMfTopoServices::GetLowDimension(newBody);
  if (oldLow <= newLow) return 0;
  const auto [oldMin, oldMax] = DimensionRange(oldBody, oldLow);
  const auto [newMin, newMax] = DimensionRange(newBody, newLow);
  if (newMax < oldMax || newMin > oldMin) return 9208;
  QORSysBftier(-677, kCoveredText, 0);
  return 0;
}

/// 0 when the path's feature may be the B-rep feature's support, else the breadcrumb. A sub-element
/// feature, or one under a sub-element feature, needs a support that can carry that sub-element.
int SupportValidity(const QORIMfBRep_var& brep, const QORISpecObject_var& feature,
                    const QORIGeometricalElement_var& newSupport) {
  const QORBaseUnknown_var element = newSupport;
  if (QORMfBRepRerouteServices::IsAMfSubElem(feature))
    return QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(brep, element) ? 0 : 9208;
  const QORISpecObject_var father = feature->GetFather();
  if (father && QORMfBRepRerouteServices::IsAMfSubElem(father)) {
    const auto fatherBRep = As<QORIMfBRep>(father);
    if (!fatherBRep) return 9204;
    return QORMfBRepRerouteServices::IsSubElemSupportValidForReplace(fatherBRep, element) ? 0 : 9208;
  }
  return CoverageOfDimensions(brep, newSupport);
}

/// The element as an access, or the access that stands for it as a feature; 0 or the breadcrumb.
int AccessOfElement(const QORBaseUnknown* element, QORIBRepAccess_var& access) {
  const QORBaseUnknown_var object(const_cast<QORBaseUnknown*>(element));
  access = As<QORIBRepAccess>(object);
  if (access) return 0;
  const auto feature = As<QORISpecObject>(object);
  if (!feature || !QORMfBRepRerouteServices::EquivalentObjSel(feature, access)) return 9213;
  return access ? 0 : 9214;
}

/// The vertex, else the edge, else the face access the path was picked through. Border and wire edges and
/// vertices count: the edge of a sketch is a border edge of the sketch's face.
QORIBRepAccess_var PickedAccess(const QORPathElement* path) {
  for (const QORIID& iid : {QORIZviUseFVertexAccess::IID(), QORIZviUseREdgeAccess::IID(), QORIRSur::IID()})
    if (const QORBaseUnknown_var found = path->Search(iid)) return As<QORIBRepAccess>(found);
  return {};
}

/// The path's feature, as the valid-selection search takes it (any feature: a body is searched through its
/// result) and as a geometrical element when it is one (for the orientation of a wire).
struct PathFeature {
  QORBaseUnknown_var feature;
  QORIGeometricalElement_var geometry;
};

/// The candidate for `access` among what the path was picked through; -1 when there is none.
int PickedCandidate(const QORIBRepAccess_var& access, const QORIBRepAccess_var& picked, const PathFeature& newFeature,
                    QORIBRepAccess_var& candidate) {
  const int pickedDimension = picked->GetDimension(), dimension = access->GetDimension();
  if (dimension == pickedDimension)
    candidate = picked;
  else if (pickedDimension == 1 && dimension == 0 && newFeature.feature)
    candidate = QORMfRerouteFindValidElementForReplace::UseOrientationToFind(access, newFeature.geometry);
  return candidate ? 0 : -1;
}

/// The candidate for `access` that the valid-selection search finds on the path's feature; 0, the
/// breadcrumb, or -1 when there is none.
int SearchedCandidate(const QORIBRepAccess_var& access, const PathFeature& newFeature, QORIBRepAccess_var& candidate) {
  if (!newFeature.feature) return -1;
  const QORISpecObject_var holder = access->GetFeature();
  if (!holder) return 9217;
  QORListValQORBaseUnknown_var found;
  if (FAILED(QORMfRerouteFindValidElementForReplace::FindValidSelectionForReplace(holder, newFeature.feature, access,
                                                                                  found)) ||
      found.IsEmpty())
    return -1;
  candidate = As<QORIBRepAccess>(found[1]);
  return candidate ? 0 : -1;
}

/// The candidate that stands for `access` in the new selection: what the path was picked through, or what
/// the valid-selection search finds on the path's feature. 0 or the breadcrumb (-1: no candidate).
int LabelCandidate(const QORIBRepAccess_var& access, const QORPathElement* path, const PathFeature& newFeature,
                   QORIBRepAccess_var& candidate) {
  if (const QORIBRepAccess_var picked = PickedAccess(path))
    return PickedCandidate(access, picked, newFeature, candidate);
  return SearchedCandidate(access, newFeature, candidate);
}

HRESULT ValidLabelElement(const QORIMfBRep_var& brep, const QORPathElement* path, const QORBaseUnknown* element,
                          const PathFeature& newFeature, QORBaseUnknown_var& result) {
  QORIBRepAccess_var access;
  if (const int missing = AccessOfElement(element, access)) return kRoleForm.Fail(missing);
  QORIBRepAccess_var candidate;
  if (const int missing = LabelCandidate(access, path, newFeature, candidate))
    return missing > 0 ? kRoleForm.Fail(missing) : E_FAIL;
  if (FAILED(QORMfRerouteFindValidElementForReplace::CompareSelectionsForReplace(brep, access, candidate)))
    return E_FAIL;
  result = candidate;
  return S_OK;
}

/// The corrected low dimension of an object, or -1 when it has none.
int CorrectedDimension(const QORBaseUnknown_var& object) {
  int dimension = -1, sameFond = 0;
  return SUCCEEDED(QORMfBRepServices::GetCorrectedDimension(object, dimension, sameFond)) ? dimension : -1;
}

/// Whether an object of the path may stand for the element: a feature of the element's corrected
/// dimension, which for an access must also have an equivalent access.
bool StandsForElement(const QORBaseUnknown_var& object, int dimension, bool elementIsAccess) {
  const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  if (!feature) return false;
  const int objectDimension = CorrectedDimension(object);
  if (objectDimension == -1 || objectDimension != dimension) return false;
  QORIBRepAccess_var equivalent;
  return !elementIsAccess || QORMfBRepRerouteServices::EquivalentObjSel(feature, equivalent);
}

}  // namespace

HRESULT QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(const QORIMfBRep_var& brep,
                                                                           const QORUnicodeString& role,
                                                                           const QORPathElement* path,
                                                                           const QORBaseUnknown* newElement,
                                                                           QORBaseUnknown_var& result) {
  result = nullptr;
  if (!brep || !path || !newElement) return kRoleForm.Fail(9201);
  const auto feature = As<QORISpecObject>(brep);
  if (!feature) return kRoleForm.Fail(9202);
  try {
    const QORBaseUnknown_var pathFeature = path->SearchObject("QORISpecObject");
    const auto newFeature = pathFeature ? As<QORIGeometricalElement>(pathFeature) : QORIGeometricalElement_var();
    if (role == QORUnicodeString("Support")) {
      // A shape feature of the path is judged by its result, which the support reroute moves the support
      // onto; the feature itself is what the path offers.
      const auto geometry =
          newFeature ? newFeature : As<QORIGeometricalElement>(QORMfRerouteSupportGeometry(pathFeature));
      if (!geometry) return E_FAIL;
      if (const int invalid = SupportValidity(brep, feature, geometry)) return kRoleForm.Fail(invalid);
      result = newFeature ? newFeature : pathFeature;
      return S_OK;
    }
    if (IsLabelRole(role)) return ValidLabelElement(brep, path, newElement, {pathFeature, newFeature}, result);
    return E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kRoleForm.Fail(9220);
  }
}

HRESULT QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(const QORUnicodeString& role,
                                                                           const QORPathElement* path,
                                                                           const QORBaseUnknown* element,
                                                                           QORListValQORBaseUnknown_var& result) {
  result.RemoveAll();
  if (!path || !element) return kListForm.Fail(9301);
  if (!(role == QORUnicodeString("Spec"))) return kListForm.Fail(9302);
  try {
    const QORBaseUnknown_var object(const_cast<QORBaseUnknown*>(element));
    if (!As<QORISpecObject>(object)) return kListForm.Fail(9305);
    if (As<QORIMfBRep>(object)) return kListForm.Fail(9317);
    const int dimension = CorrectedDimension(object);
    if (dimension == -1) return kListForm.Fail(9307);
    const bool elementIsAccess = static_cast<bool>(As<QORIBRepAccess>(object));
    // The walk reads the path from its leaf: a copy keeps the caller's cursor where it was.
    const QORPathElement_var walk = path->Clone();
    walk->InitToLeafElement();
    for (QORBaseUnknown_var candidate = walk->NextFatherElement(); candidate; candidate = walk->NextLeftElement())
      if (StandsForElement(candidate, dimension, elementIsAccess)) {
        result.Append(candidate);
        return S_OK;
      }
    return E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    result.RemoveAll();
    return kListForm.Fail(9310);
  }
}
