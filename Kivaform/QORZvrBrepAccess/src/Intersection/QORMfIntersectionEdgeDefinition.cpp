// What the intersection edge's definition refers to, how it is named, shown and featurized, and the B-rep
// feature operations it answers in its own way.

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

namespace {

constexpr QORTrail kNamingReferenceTrail{"QORMfIntersectionEdge::GetNamingReference"};

}  // namespace

// ---- References ----------------------------------------------------------------------------------------------

QORListValQORISpecObject_var QORMfIntersectionEdge::GetReferencedFeatures() {
  // Both operand getters fill the same list, so the result depends on the second one adding to
  // what the first has put there.
  QORListValQORISpecObject_var features;
  GetFirstOperands(features);
  GetSecondOperands(features);
  QORListValQORISpecObject_var initials;
  GetEdgesAllInit(0, initials);
  bool initialFound = false;
  for (const auto& initial : initials) {
    const auto brep = As<QORIMfBRep>(initial);
    auto* implementation = brep ? dynamic_cast<QORMfBRep*>(brep.Get()) : nullptr;
    // Initial edges that are not implemented by QORMfBRep contribute nothing and do not count as
    // found.
    if (!implementation) continue;
    initialFound = true;
    // An initial edge that is itself an intersection edge is asked through this same method, so
    // its operands, its support and its own initial edges come in as well. The recursion ends only
    // if no chain of initial edges leads back to its start.
    if (auto* edge = dynamic_cast<QORMfIntersectionEdge*>(implementation)) {
      for (const auto& feature : edge->GetReferencedFeatures()) features.Append(feature);
    } else {
      QORListValQORISpecObject_var own;
      implementation->ListNecessaryFeatures(own);
      for (const auto& feature : own) features.Append(feature);
    }
  }
  if (!IsSupportOnShapeInOut())
    if (const QORISpecObject_var support = GetSupport()) features.Append(support);
  // Duplicates are removed only when an initial edge contributed. Without one, a feature present
  // in both operand lists appears twice in the result.
  if (initialFound) features.RemoveDuplicates();
  return features;
}

QORNamingReference_var QORMfIntersectionEdge::GetNamingReference() {
  QORNamingReference_var made;
  QORListPtrQORNamingReference initialReferences;
  // The list handed to the services holds plain pointers; this one owns the references and must
  // outlive the call that uses them.
  QORList<QORNamingReference_var> held;
  int failure = 0;
  try {
    // The lambda turns every early exit into a number, so one place below reports it: 98501 to
    // 98508 for a value that could not be read, 98521 and 98522 for an initial edge without a
    // usable reference, 98523 when the services made nothing, 98599 for an exception.
    failure = [&]() -> int {
      int type = 0;
      if (FAILED(GetIntersectionEdgeType(type))) return 98501;
      int mode = 0;
      QORISpecObject_var applicative;
      if (FAILED(GetIntersectionResolveMode(mode, applicative))) return 98502;
      int version = 0;
      if (FAILED(GetIntersEdgeVersion(version))) return 98503;
      unsigned tangent = 0;
      if (FAILED(GetTangentPropagationMode(tangent))) return 98504;
      QORListValQORISpecObject_var first, second, initials;
      if (FAILED(GetFirstOperands(first))) return 98505;
      if (FAILED(GetSecondOperands(second))) return 98506;
      if (FAILED(GetEdgesAllInit(0, initials))) return 98508;
      for (const auto& initial : initials) {
        const auto brep = As<QORIMfBRep>(initial);
        // One initial edge that cannot be named makes the whole reference fail; it is not left
        // out, as a reference lacking it would describe a different edge.
        if (!brep) return 98521;
        QORNamingReference_var reference = brep->GetNamingReference();
        if (!reference) return 98522;
        initialReferences.Append(reference.Get());
        held.Append(reference);
      }
      made = QORMfJNServices::GetIntersectionEdgeNamingReference(type, mode, version, static_cast<int>(tangent), first,
                                                                 second, initialReferences, applicative);
      return made ? 0 : 98523;
    }();
  } catch (const QORThrown& thrown) {
    // The exception ends here, so callers see a null reference in this case just as for the other
    // failures.
    thrown.Flush();
    failure = 98599;
  }
  if (failure == 0) return made;
  made = {};
  kNamingReferenceTrail.Leave(failure);
  return {};
}

// ---- Display -------------------------------------------------------------------------------------------------

QORUnicodeString QORMfIntersectionEdge::GetAlias() {
  QORUnicodeString alias = As<QORISpecObject>(this)->GetDisplayName();
  int c1 = 0, notPropagated = 0, functional = 0;
  IsContinueC1(c1);
  IsNotPropagated(notPropagated);
  GetFunctionalKind(functional);
  // A plain edge returns its display name untouched. For the others, only the general type name
  // inside the display name is exchanged, so the rest, such as a number after it, survives; a name
  // that does not contain the general one stays as it is.
  if (c1 == 1 || notPropagated == 1 || functional != 0) {
    const QORUnicodeString lateName =
        QORMsgCatalog::BuildMessage("KivoNLS", "FeatureIntersectionEdge", nullptr, 0, QORUnicodeString());
    QORUnicodeString typeName;
    if (const HRESULT answer = GetTypeNLSName(typeName); answer != S_OK)
      QORSysBftier(static_cast<int>(answer), "QORMfIntersectionEdge::GetAlias Error", 0);
    else
      alias.ReplaceAll(lateName, typeName);
  }
  return alias;
}

// The alias of a feature is its name.
void QORMfIntersectionEdge::SetAlias(const QORUnicodeString& alias) { As<QORISpecObject>(this)->SetName(alias); }

// ---- B-rep feature operations --------------------------------------------------------------------------------

int QORMfIntersectionEdge::GetDimension() { return 1; }

void QORMfIntersectionEdge::GetBRepFeatureType(QORUnicodeString& kindName) {
  // The same fixed identifier for every type of edge, and not a text from the catalog; the wording
  // that varies with the type comes from GetTypeNLSName.
  kindName = QORUnicodeString(L"FeatureIntersectionEdge");
}

QORMfBRepSupportType QORMfIntersectionEdge::GetBRepSupportType() {
  int type = 0;
  // If the type cannot be read, the edge counts as selecting, like every type other than
  // TgtFunctionalFEdge.
  if (SUCCEEDED(GetIntersectionEdgeType(type)) && type == TgtFunctionalFEdge) return MfInitialSupportType;
  return MfSelectingSupportType;
}

int QORMfIntersectionEdge::GetCanBePatterned() {
  int type = 0;
  // The condition covers both tests, so 0 needs a successful read and this one type; a failed read
  // answers 1.
  return SUCCEEDED(GetIntersectionEdgeType(type)) && type == TgtFunctionalFEdge ? 0 : 1;
}

// ---- Featurization -------------------------------------------------------------------------------------------

QORISpecObject_var QORMfIntersectionEdge::NotImplemented(const char* method, const char* form) {
  // The form number tells the overloads of one method apart in the trace. Callers get a null
  // feature and no status, so they must test the result.
  const std::string text = std::string("QORMfIntersectionEdge::") + method + "-" + form + " not implemented";
  QORSysBftier(-12345, text.c_str(), 0);
  return {};
}

QORISpecObject_var QORMfIntersectionEdge::Featurized(std::uint32_t mode) {
  // Every bit of the flag must be set, and other bits in the mode are ignored. In that case the
  // edge answers with itself and creates nothing.
  if ((mode & MfNoDuplicateFeature) == MfNoDuplicateFeature) {
    QORISpecObject_var itself = As<QORISpecObject>(this);
    if (!itself) QORSysBftier(-1051, "QORMfIntersectionEdge::FeaturizeFF-pas si simple", 0);
    return itself;
  }
  QORSysBftier(-1099, "QORMfIntersectionEdge::FeaturizeFF-ya du boulot on duplique via NamingReference", 0);
  const QORISpecObject_var self = As<QORISpecObject>(this);
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  const auto factory = container ? As<QORIMfBRepFactory>(container) : QORIMfBRepFactory_var();
  // Built before the factory is tested, so a failure in the naming leaves its breadcrumb even when
  // there is no factory to use it.
  const QORNamingReference_var reference = GetNamingReference();
  if (!factory || !reference) return {};
  const QORISpecObject_var support = GetSupport();
  QORIMfBRep_var created;
  factory->CreateMfBRepFromNamingReference(created, reference.Get(), support);
  // Success is judged by the object that came back; the factory's own status is not read.
  if (!created) return {};
  QORSysBftier(-1098, "QORMfIntersectionEdge::FeaturizeFF-duplication done", 0);
  return As<QORISpecObject>(created);
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeF(const QORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return NotImplemented("FeaturizeFFFFFFF", "01");
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeF(std::uint32_t mode) {
  // Last step shared by the implemented forms: FeaturizeR with an unknown and a support calls
  // FeaturizeR with a support and a mode, which calls this one, and the breadcrumbs number the
  // steps in that order.
  QORSysBftier(-12345, "QORMfIntersectionEdge::FeaturizeFF-yes on passe par la en troisieme", 0);
  return Featurized(mode);
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeR(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  QORSysBftier(-12345, "QORMfIntersectionEdge::FeaturizeRRRR-03 on passe par la en premier", 0);
  // The mode is fixed here, so this form returns the edge itself and never a copy.
  return FeaturizeR(support, MfNoDuplicateFeature);
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeR(const QORBaseUnknown_var&, const QORBaseUnknown_var&) {
  return NotImplemented("FeaturizeRRRR", "02");
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  QORSysBftier(-12345, "QORMfIntersectionEdge::FeaturizeRRRR-yes on passe par la en second", 0);
  // A support other than the edge's own is only noted in the trace. It is not passed on, and a
  // duplicate is created on what GetSupport returns.
  if (support != GetSupport())
    QORSysBftier(-12345, "QORMfIntersectionEdge::FeaturizeRRRR-yes mais supports differents", 0);
  return FeaturizeF(mode);
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeR(const QORISpecObject_var&) {
  return NotImplemented("FeaturizeRRRR", "01");
}

QORISpecObject_var QORMfIntersectionEdge::FeaturizeBorder(const QORISpecObject_var&, std::uint32_t) {
  // The border, wire and intersection forms from here on are refused alike: arguments are ignored,
  // a breadcrumb names the form, and the result is null.
  return NotImplemented("FeaturizeBorder", "04");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeBorder(const QORISpecObject_var&) {
  return NotImplemented("FeaturizeBorder", "03");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeBorder(std::uint32_t) {
  return NotImplemented("FeaturizeBorder", "02");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeBorder() { return NotImplemented("FeaturizeBorder", "01"); }

QORISpecObject_var QORMfIntersectionEdge::FeaturizeWire(const QORISpecObject_var&, std::uint32_t) {
  return NotImplemented("FeaturizeWire", "04");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeWire(const QORISpecObject_var&) {
  return NotImplemented("FeaturizeWire", "03");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeWire(std::uint32_t) { return NotImplemented("FeaturizeWire", "02"); }
QORISpecObject_var QORMfIntersectionEdge::FeaturizeWire() { return NotImplemented("FeaturizeWire", "01"); }

QORISpecObject_var QORMfIntersectionEdge::FeaturizeIntersectionRedge(const QORISpecObject_var&,
                                                                     const QORISpecObject_var&, std::uint32_t) {
  return NotImplemented("FeaturizeIntersectionRedge", "04");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeIntersectionRedge(const QORISpecObject_var&,
                                                                     const QORISpecObject_var&) {
  return NotImplemented("FeaturizeIntersectionRedge", "03");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeIntersectionRedge(const QORISpecObject_var&, std::uint32_t) {
  return NotImplemented("FeaturizeIntersectionRedge", "02");
}
QORISpecObject_var QORMfIntersectionEdge::FeaturizeIntersectionRedge(const QORISpecObject_var&) {
  return NotImplemented("FeaturizeIntersectionRedge", "01");
}
