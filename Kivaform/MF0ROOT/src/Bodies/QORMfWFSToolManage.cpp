// What a geometrical set answers: its type and privacy, read and set under its father's rules, and the
// elements it holds without parents, without children or answering an interface.

#include "Kivaform/MF0ROOT/QORMfWFSToolManage.h"

#include <cstdio>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"

QOR_REGISTER(QORMfWFSToolManage).Kind(2).Extends("WFSTool", "HybridBody").Answers<QORIWFSTool>();

namespace {

constexpr const char* TypeAttribute = "_Type";
constexpr const char* PrivateAttribute = "_PrivateTool";
constexpr int Unordered = 0, Ordered = 1;
/// The second private mode, stored as it is.
constexpr int SecondPrivateMode = 2;
/// The request of SetType to read the stored type again.
constexpr int Refresh = -1;
/// The body statuses that a change of type notifies.
constexpr int BecameUnordered = 1, BecameOrdered = 0;

HRESULT StoreType(const QORISpecObject_var& set, const QORISpecAttrAccess_var& access, int type) {
  auto key = access->GetAttrKey(TypeAttribute);
  if (!key) {
    set->AddAttribute(TypeAttribute, QORAttr::Integer, QORAttr::Neutral);
    key = access->GetAttrKey(TypeAttribute);
  }
  return key ? access->SetInteger(key, type) : E_FAIL;
}

/// Writes why the father refuses the set as it now is.
void ReportRefusal(int requested, const QORISpecObject_var& set, const QORISpecObject_var& father,
                   const QORListValQORUnicodeString& messages) {
  std::fprintf(stderr,
               "QORIWFSTool::SetType(%d) on \"%s\" is not authorized to be aggreagated under its father \"%s\":\n",
               requested, QORMfFeatureServices::GetFeatureName(set).ConvertToChar().c_str(),
               QORMfFeatureServices::GetFeatureName(father).ConvertToChar().c_str());
  for (const auto& message : messages) std::fprintf(stderr, " \t%s\n", message.ConvertToChar().c_str());
  std::fflush(stderr);
}

}  // namespace

HRESULT QORMfWFSToolManage::GetType(int& type) {
  if (type_ >= 0) {
    type = type_;
    return S_OK;
  }
  const auto feature = As<QORISpecObject>(Identity());
  if (feature && feature->IsSubTypeOf("HybridBody")) {
    type = type_ = Ordered;
    return S_OK;
  }
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, TypeAttribute);
  if (!key) {
    type = Unordered;
    return E_FAIL;
  }
  type = static_cast<int>(access->GetInteger(key));
  type_ = static_cast<std::int16_t>(type);
  return S_OK;
}

HRESULT QORMfWFSToolManage::GetPrivate(int& mode) {
  mode = 0;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, PrivateAttribute);
  if (!key) return E_FAIL;
  mode = static_cast<int>(access->GetInteger(key));
  return mode > 0 ? S_OK : E_FAIL;
}

HRESULT QORMfWFSToolManage::SetPrivate(int mode) {
  constexpr QORTrail trail{"QORMfWFSToolManage::SetPrivate"};
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = AttributeKeyOf(access, PrivateAttribute);
  if (!key) return trail.Fail(100);
  const long stored = mode == SecondPrivateMode ? SecondPrivateMode : mode != 0 ? 1 : 0;
  if (FAILED(access->SetInteger(key, stored))) return trail.Fail(200);
  return S_OK;
}

HRESULT QORMfWFSToolManage::SetType(int type) {
  int newType = 0;
  if (type == Refresh) {
    const int before = type_;
    type_ = -1;
    GetType(newType);
    if (newType == before) return S_OK;
  } else {
    if (type == type_) return S_OK;
    newType = type != 0 ? Ordered : Unordered;
    type_ = static_cast<std::int16_t>(newType);
  }
  const auto set = As<QORISpecObject>(Identity());
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (!set || !access) return E_FAIL;
  StoreType(set, access, newType);
  if ((type == Unordered || type == Ordered) && FAILED(CheckedUnderFather(type))) return E_FAIL;
  if (const auto notifier = As<QORIZVNotifier>(Identity()))
    notifier->IChangeBodyStatus(newType == Unordered ? BecameUnordered : BecameOrdered);
  return S_OK;
}

// A set without a father yet has no rules to answer; a refused set keeps its former type, in the model and
// in the cache.
HRESULT QORMfWFSToolManage::CheckedUnderFather(int requested) {
  const auto set = As<QORISpecObject>(Identity());
  const auto father = set->GetFather();
  if (!father) return S_OK;
  const auto rules = As<QORIZviAggregationRules>(father);
  QORListValQORUnicodeString messages;
  if (rules && rules->IsAggregationValid(QORBaseUnknown_var(Identity()), &messages) != S_FALSE) return S_OK;
  ReportRefusal(requested, set, father, messages);
  const int former = requested == Ordered ? Unordered : Ordered;
  StoreType(set, As<QORISpecAttrAccess>(Identity()), former);
  type_ = static_cast<std::int16_t>(former);
  return E_FAIL;
}

HRESULT QORMfWFSToolManage::ListElementsWithoutParents(QORListValQORISpecObject_var& elements) {
  ListElementsAnswering(&QORIStructureAnalyse::AnalyseDirectParents, elements);
  return S_OK;
}

HRESULT QORMfWFSToolManage::ListElementsWithoutChildren(QORListValQORISpecObject_var& elements) {
  ListElementsAnswering(&QORIStructureAnalyse::AnalyseDirectChildren, elements);
  return S_OK;
}

void QORMfWFSToolManage::ListElementsAnswering(Query query, QORListValQORISpecObject_var& elements) {
  const auto children = As<QORIDescendants>(Identity());
  if (!children) return;
  for (const auto& child : children->GetDirectChildren(QORI3DGeometricalElement::InterfaceName())) {
    const auto analysis = As<QORIStructureAnalyse>(child);
    QORListValQORBaseUnknown_var related;
    if (analysis) (analysis.Get()->*query)(QORISpecObject::InterfaceName(), related);
    if (related.IsEmpty()) elements.Append(child);
  }
}
