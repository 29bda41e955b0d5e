// How an intersection edge answers a replace: its supports, its initial edge and its two lists of operands,
// each judged and re-pointed on its own, and the behaviour its attributes request.

#include "Kivaform/QORMfReroute/QORMfIntersEdgeReplaceExt.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

// Decides which elements of an intersection edge may be replaced, checks candidates, and writes
// the new ones back to the edge. Control branches on the attribute name given as role, and operand
// roles also depend on the edge's resolution mode. One switch, read once, governs both adapters:
// when it is off-setting, the replace adapter hands each call to its QORMfBRepReplace base and the
// attribute adapter is not offered. The interfaces the attribute adapter requests for the initial
// edge and the operands mirror the tests made in IsElementValidForReplace, so the two must be
// changed together.
int AttrBehaviorApplies(QORBaseUnknown*, const QORIID&) { return QORMfIntersEdgeAttrBehaviorPreCond(); }

}  // namespace

// The base class matters at run time: its methods do the work whenever SemanticReplaceIsOff is
// true, and its validity test also serves the support role when it is false.
QOR_REGISTER(QORMfIntersEdgeReplaceExt)
    .Kind(3)
    .Base("QORMfBRepReplace")
    .Component("Kivaform")
    .Extends("FeatureIntersectionEdge")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();
// Unlike the replace adapter, this one is offered under a condition, evaluated through
// AttrBehaviorApplies.
QOR_REGISTER(QORMfIntersEdgeAttrBehaviorExt)
    .Kind(4)
    .Base("QORIAttrBehavior")
    .Component("Kivaform")
    .Extends("FeatureIntersectionEdge")
    .AnswersWhen<QORIAttrBehavior>(AttrBehaviorApplies);

namespace {

// One trail per public method, so a failure code is read together with the method it came from:
// 9099 and 9090, for instance, occur under more than one trail.
constexpr QORTrail kAllow{"QORMfIntersEdgeReplaceExt::AllowReplace"};
constexpr QORTrail kValid{"QORMfIntersEdgeReplaceExt::IsElementValidForReplace"};
constexpr QORTrail kReplace{"QORMfIntersEdgeReplaceExt::Replace"};
constexpr QORTrail kPacket{"QORMfIntersEdgeReplaceExt::ReplacePacket"};
constexpr QORTrail kFind{"QORMfIntersEdgeReplaceExt::FindValidElementForReplace"};
constexpr QORTrail kBehavior{"QORMfIntersEdgeAttrBehaviorExt::GetRequestedBehavior"};

// The edge attributes that serve as roles.
const QORUnicodeString kSupport("Support");
const QORUnicodeString kAreteInit("AreteInit");
const QORUnicodeString kFirstOperand("FirstOperand");
const QORUnicodeString kSecondOperand("SecondOperand");
const QORUnicodeString kFeatureResInit("FeatureResInit");

// The interface is known only by name and looked up at run time, so its identifier has to be
// tested with IsValid before use.
constexpr const char* kFunctionalSpecification = "QORIFunctionalSpecification";

// Resolution modes of an intersection edge.
constexpr int kGeneratedEdges = 1, kListAgainstList = 2, kFreeEdges = 4, kApplication = 10;

bool SemanticReplaceIsOff() {
  // The flag is read on the first call and kept for the life of the process; changing it
  // afterwards has no effect. This also keeps the two adapters in agreement.
  static const bool off = QORMfBRepFLAGS::NO_SEMANTIC_EDGE_REPLACE() != 0;
  return off;
}
bool OperandReplaceIsOff() {
  // A separate switch that AllowOperand consults: it closes the operand roles while the support
  // role stays open.
  static const bool off = QORMfBRepFLAGS::NO_SEMANTIC_EDGE_SUPPA_REPLACE() != 0;
  return off;
}

/// Whether the resolution mode reads the operand list at all.
bool ModeUsesOperands(bool first, int mode) {
  // The first list counts in modes 1 to 4 and in 10, the second only in 2 and 10. Mode 3 thus lets
  // a first operand be replaced but not a second one.
  if (first) return (mode >= kGeneratedEdges && mode <= kFreeEdges) || mode == kApplication;
  return mode == kListAgainstList || mode == kApplication;
}

/// The functional-specification interface, when this session's dictionary knows it.
QORIID FunctionalSpecification() { return QORIID::Find(kFunctionalSpecification); }

int Position(const QORListValQORISpecObject_var& features, const QORBaseUnknown_var& element) {
  // Positions start at 1, which leaves 0 free to mean "not found". Null entries are skipped, and
  // with duplicates the first match wins.
  for (int index = 1; index <= features.Size(); ++index)
    if (features[index] && features[index]->IsEqual(element.Get())) return index;
  return 0;
}

HRESULT GetOperands(QORIMfPrivIntersectionEdge& edge, bool first, QORListValQORISpecObject_var& operands) {
  return first ? edge.GetFirstOperands(operands) : edge.GetSecondOperands(operands);
}

HRESULT SetOperands(QORIMfPrivIntersectionEdge& edge, bool first, const QORListValQORISpecObject_var& operands) {
  QORListValQORIZviMechanicalFeature_var mechanical;
  // The setters take mechanical features, so the list is converted first. If that fails the edge's
  // setter is not called.
  if (FAILED(QORZvrZNDConversionsServices::ConvertListForZND(operands, mechanical, 1))) return E_FAIL;
  return first ? edge.SetFirstOperands(mechanical) : edge.SetSecondOperands(mechanical);
}

/// An edge of a B-rep feature, or a B-rep access to an edge.
bool IsAnEdge(const QORBaseUnknown_var& element) {
  // A feature is judged by the feature interfaces alone; it never falls through to the B-rep
  // access tests below.
  if (As<QORISpecObject>(element)) return As<QORIMfRedge>(element) || As<QORIMfBorderRedge>(element);
  return As<QORIBRepAccess>(element) && (As<QORIREdge>(element) || As<QORIBorderREdge>(element));
}

/// A feature with a result of volume or surface; a functional specification too while the switch lets it.
bool IsAnOperand(const QORBaseUnknown_var& element) {
  if (As<QORIMfTriDimResult>(element) || As<QORIMfBiDimResult>(element)) return true;
  // Read once, and only the exact value 1 opens this path; any other setting leaves volume and
  // surface results as the sole operands.
  static const int functional = QORMfBRepFLAGS::SEMANTIC_EDGE_FUNCSPEC_SMALA_REPLACE();
  const QORIID iid = FunctionalSpecification();
  if (!As<QORISpecObject>(element) || functional != 1 || !iid.IsValid()) return false;
  // Checked last, because asking for the interface by name makes sense only once the identifier is
  // known to be valid.
  if (!QORQueryAnswerer(element.Get(), kFunctionalSpecification)) return false;
  QORSysBftier(-1, "QORMfIntersEdgeReplaceExt::IsElementValidForReplace FuncSpec pris en compte", 0);
  return true;
}

QORList<QORIID> OneInterface(const QORIID& iid) {
  QORList<QORIID> list;
  list.Append(iid);
  return list;
}

}  // namespace

// Returns 1 while the semantic replace is on, so the attribute behaviour and the semantic branches
// of the replace adapter appear and disappear together.
int QORMfIntersEdgeAttrBehaviorPreCond() { return SemanticReplaceIsOff() ? 0 : 1; }

HRESULT QORMfIntersEdgeReplaceExt::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element,
                                                int& allowed) {
  if (SemanticReplaceIsOff()) return QORMfBRepReplace::AllowReplace(role, element, allowed);
  // Cleared before the checks, so each failure below leaves the answer at "not allowed".
  allowed = 0;
  const auto edge = As<QORIMfPrivIntersectionEdge>(this);
  if (!edge) return kAllow.Fail(9201);
  return kAllow.Guard(9299, [&]() -> HRESULT {
    int mode = 0;
    QORBaseUnknown_var applicationResult;
    // The mode is needed for operands only, but a failed read refuses every role, the support
    // included.
    if (FAILED(edge->GetIntersectionResolveMode(mode, applicationResult))) return kAllow.Fail(9202);
    const bool isFeature = static_cast<bool>(As<QORISpecObject>(element));
    if (role == kSupport || role == kFeatureResInit) {
      // These two roles are open whatever the element and the mode.
      allowed = 1;
    } else if (role == kAreteInit) {
    } else if ((role == kFirstOperand || role == kSecondOperand) && isFeature) {
      // An operand role with an element that is no feature doesn't come here: it falls to the next
      // branch and fails with 9290, or gives S_OK with allowed 0 if the element is null.
      return AllowOperand(*edge, role == kFirstOperand, mode, element, allowed);
    } else if (element) {
      return kAllow.Fail(9290);
    }
    return S_OK;
  });
}

HRESULT QORMfIntersEdgeReplaceExt::AllowOperand(QORIMfPrivIntersectionEdge& edge, bool first, int mode,
                                                const QORBaseUnknown_var& element, int& allowed) {
  // Not an error: allowed keeps the 0 set by AllowReplace, and the edge's operands are not read.
  if (OperandReplaceIsOff() || !ModeUsesOperands(first, mode)) return S_OK;
  QORListValQORISpecObject_var operands;
  if (FAILED(GetOperands(edge, first, operands))) return kAllow.Fail(first ? 9220 : 9230);
  // Only a feature that is at present in this operand list can be replaced.
  if (Position(operands, element)) allowed = 1;
  return S_OK;
}

HRESULT QORMfIntersEdgeReplaceExt::IsElementValidForReplace(const QORUnicodeString& role,
                                                            const QORBaseUnknown_var& newElement,
                                                            QORUnicodeString& message, int& validity,
                                                            const QORBaseUnknown_var& oldElement) {
  if (SemanticReplaceIsOff())
    return QORMfBRepReplace::IsElementValidForReplace(role, newElement, message, validity, oldElement);
  // Set before the checks so that a failure doesn't leave a stale value from the caller.
  validity = 0;
  if (!As<QORIMfPrivIntersectionEdge>(this)) return kValid.Fail(9001);
  return kValid.Guard(9099, [&]() -> HRESULT {
    if (role == kSupport) {
      // The support keeps the general B-rep test, which fills validity and message itself. Its
      // failure code is replaced by this adapter's own.
      if (FAILED(QORMfBRepReplace::IsElementValidForReplace(role, newElement, message, validity, oldElement)))
        return kValid.Fail(9001);
    } else if (role == kAreteInit) {
      validity = IsAnEdge(newElement) ? 1 : 0;
    } else if (role == kFirstOperand || role == kSecondOperand) {
      // Both operand lists accept the same kinds of element; the old element and the resolution
      // mode play no part in this test.
      validity = IsAnOperand(newElement) ? 1 : 0;
    } else {
      message = QORUnicodeString("Attribute: ") + role + QORUnicodeString(" Verboten for modification");
      return kValid.Fail(9090);
    }
    return S_OK;
  });
}

HRESULT QORMfIntersEdgeReplaceExt::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                           const QORBaseUnknown_var& oldElement) {
  if (SemanticReplaceIsOff()) return QORMfBRepReplace::Replace(role, newElement, oldElement);
  const auto edge = As<QORIMfPrivIntersectionEdge>(this);
  if (!edge) return kReplace.Fail(9101);
  // A null new element is refused for every role, so the steps below can rely on having one.
  if (!newElement) return kReplace.Fail(9102);
  return kReplace.Guard(9199, [&]() -> HRESULT {
    int mode = 0;
    QORBaseUnknown_var applicationResult;
    if (FAILED(edge->GetIntersectionResolveMode(mode, applicationResult))) return kReplace.Fail(9103);
    // Both elements must be features for an operand replace, since the list holds features. If
    // either is not, an operand role ends in the 9190 failure at the bottom.
    const bool features = As<QORISpecObject>(newElement) && As<QORISpecObject>(oldElement);
    if (role == kSupport) {
      auto brep = As<QORIMfBRep>(this);
      // The support is rerouted through the shared service, old element first. Only a result of
      // exactly 1 counts as done.
      if (QORMfRerouteUtils::RerouteSupport(brep, oldElement, newElement) != 1) return kReplace.Fail(9110);
      return S_OK;
    }
    if (role == kAreteInit) {
      // The initial edge is read by the resolution as it was; nothing here moves it.
      QORSysBftier(98765, "QORMfIntersEdgeReplaceExt::Replace MaIEAreteInit  ... je fais quoi la ???", 0);
      return S_OK;
    }
    if ((role == kFirstOperand || role == kSecondOperand) && features)
      return ReplaceOperand(*edge, role == kFirstOperand, newElement, oldElement);
    if (role == kFeatureResInit) return ReplaceFeatureResInit(*edge, newElement, oldElement);
    return kReplace.Fail(9190);
  });
}

HRESULT QORMfIntersEdgeReplaceExt::ReplaceOperand(QORIMfPrivIntersectionEdge& edge, bool first,
                                                  const QORBaseUnknown_var& newElement,
                                                  const QORBaseUnknown_var& oldElement) {
  QORListValQORISpecObject_var operands;
  if (FAILED(GetOperands(edge, first, operands))) return kReplace.Fail(first ? 9120 : 9230);
  const int position = Position(operands, oldElement);
  // The old element must still be in the list; otherwise nothing is written to the edge.
  if (!position) return kReplace.Fail(first ? 9121 : 9131);
  operands.RemovePosition(position);
  // The new operand goes to the end, not into the vacated place. With operands F1, F2, F3,
  // replacing F2 by F4 finds position 2, leaves F1, F3 and then gives F1, F3, F4. The change
  // reaches the edge through SetOperands just below.
  operands.Append(As<QORISpecObject>(newElement));
  if (FAILED(SetOperands(edge, first, operands))) return kReplace.Fail(first ? 9122 : 9132);
  return S_OK;
}

HRESULT QORMfIntersEdgeReplaceExt::ReplaceFeatureResInit(QORIMfPrivIntersectionEdge& edge,
                                                         const QORBaseUnknown_var& newElement,
                                                         const QORBaseUnknown_var& oldElement) {
  // The edge takes the new feature's number as its initial result feature; a new element that is no feature
  // clears it, and the next resolution takes the edge's result as it finds it.
  if (!As<QORISpecObject>(oldElement)) return kReplace.Fail(9190);
  // The edge stores a number rather than the feature itself, and 0 stands for no initial result
  // feature.
  return edge.SetFeatureResInit(As<QORISpecObject>(newElement) ? QORMfBRepServices::GetDiezele(newElement) : 0);
}

HRESULT QORMfIntersEdgeReplaceExt::ReplacePacket(const QORListValQORUnicodeString& roles,
                                                 const QORListValQORBaseUnknown_var& oldElements,
                                                 const QORListValQORBaseUnknown_var& newElements,
                                                 QORRawCollint& results, QORListValQORUnicodeString& messages) {
  if (SemanticReplaceIsOff())
    return QORMfBRepReplace::ReplacePacket(roles, oldElements, newElements, results, messages);
  if (!As<QORIMfPrivIntersectionEdge>(this)) return kPacket.Fail(9401);
  QORSysBftier(2008, "QORMfIntersEdgeReplaceExt::ReplacePacket je fais quoi la ?", 0);
  return S_OK;
}

HRESULT QORMfIntersEdgeReplaceExt::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                              const QORBaseUnknown* element,
                                                              QORBaseUnknown_var& found) {
  if (SemanticReplaceIsOff()) return QORMfBRepReplace::FindValidElementForReplace(role, path, element, found);
  // Reset first, so a caller can tell from a null result that no element was found, even when the
  // call returns S_OK.
  found = nullptr;
  if (!As<QORIMfPrivIntersectionEdge>(this)) return kFind.Fail(9301);
  if (!path) return kFind.Fail(9302);
  return kFind.Guard(9399, [&]() -> HRESULT {
    if (role == kSupport)
      return QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(As<QORIMfBRep>(this), role, path,
                                                                                element, found);
    if (role == kAreteInit) {
      QORSysBftier(2009, "QORMfIntersEdgeReplaceExt::FindValidElementForReplace ya du taf!", 0);
      return S_OK;
    }
    if (role == kFirstOperand || role == kSecondOperand || role == kFeatureResInit) {
      // The first object on the selection path that SearchObject finds for a feature is taken. It
      // is not checked here against the operand list; AllowReplace and IsElementValidForReplace
      // make such tests.
      if (QORBaseUnknown_var feature = path->SearchObject("QORISpecObject")) found = feature;
      return S_OK;
    }
    return kFind.Fail(9390);
  });
}

HRESULT QORMfIntersEdgeAttrBehaviorExt::GetRequestedBehavior(const QORUnicodeString& attribute,
                                                             std::unique_ptr<QORAttrBehaviorList>& behavior) {
  if (attribute.IsEmpty()) return kBehavior.Fail(9003);
  return kBehavior.Guard(9099, [&]() -> HRESULT {
    // Collected in a local list and copied to the caller's only at the end, so an unknown
    // attribute leaves the caller's list as it was.
    QORAttrBehaviorList appended;
    if (attribute == kAreteInit) {
      // The same four interfaces that IsAnEdge accepts, each in a list of its own, which gives
      // four entries.
      for (const QORIID& iid : {QORIREdge::IID(), QORIBorderREdge::IID(), QORIMfRedge::IID(), QORIMfBorderRedge::IID()})
        appended.Append(OneInterface(iid));
    } else if (attribute == kFirstOperand || attribute == kSecondOperand) {
      appended.Append(OneInterface(QORIMfTriDimResult::IID()));
      appended.Append(OneInterface(QORIMfBiDimResult::IID()));
      static const int functional = QORMfBRepFLAGS::SEMANTIC_EDGE_FUNCSPEC_SMALA_REPLACE();
      // The same condition as in IsAnOperand: two entries normally, three when functional
      // specifications are let in.
      if (functional == 1 && FunctionalSpecification().IsValid()) {
        QORSysBftier(-1, "QORMfIntersEdgeAttrBehaviorExt::GetRequestedBehavior FuncSpec pris en compte", 0);
        appended.Append(OneInterface(FunctionalSpecification()));
      }
    } else {
      return kBehavior.Fail(9090);
    }
    // An existing list is extended, not replaced; one is created only when the caller brings none.
    if (!behavior) behavior = std::make_unique<QORAttrBehaviorList>();
    for (const auto& list : appended) behavior->Append(list);
    return S_OK;
  });
}
