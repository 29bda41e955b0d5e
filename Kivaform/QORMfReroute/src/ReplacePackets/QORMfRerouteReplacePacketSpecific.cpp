// The reroute of a selector that names an element through the labels of a specific element: a feature made
// of elements of its own, which names the faces it makes by the role under which it uses an input. While the
// old and the new input each stand for one cell, the face named by the role follows whatever input the
// feature takes; when one of them stands for several, the face must be named by the cell of the input it
// comes from, and the selector passes from one form to the other.

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteEquivalentAccess.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteSpecifics.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr QORTrail kSpecific{"Erreur QORMfRerouteReplacePacket::GetSpecificReroutedSelector;"};
/// The report type under which a master feature's nodes are followed into an output's scope.
constexpr int kModificationReport = 1;

/// The specific element that publishes the element a triple replaces, and the output through which it does.
struct Concerned {
  QORISpecObject_var element;
  QORISpecificElement_var specific;
  QORISpecObject_var output;
  /// Whether the output is the feature of the new access.
  bool isNewFeature = false;
};

bool HasEquivalent(const QORIBRepAccess_var& access, const QORISpecObject_var& feature) {
  try {
    return !access->GetBReps(feature, kRerouteEquivalentMode).IsEmpty();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

/// The first output of the feature's external view that is the new access's feature, or that is a
/// geometrical element other than a sketch with an access equivalent to the old one. With `withBody`, outputs
/// whose scope has no body are passed over.
bool FindOutput(const QORISpecObject_var& feature, const QORIBRepAccess_var& oldAccess,
                const QORIBRepAccess_var& newAccess, bool withBody, Concerned& concerned) {
  const auto specific = As<QORISpecificElement>(feature);
  const auto view = As<QORIExternalView>(feature);
  if (!specific || !view) return false;
  QORListValQORISpecObject_var inputs, outputs;
  view->GetExternalSpecifications(inputs, outputs);
  const QORISpecObject_var newFeature = newAccess->GetFeature();
  for (const QORISpecObject_var& output : outputs) {
    if (!output || (withBody && !AssociatedBodyOf(ScopeOf(output)))) continue;
    const bool isNew = output == newFeature;
    if (isNew || (!As<QORISketch>(output) && As<QORIGeometricalElement>(output) && HasEquivalent(oldAccess, output))) {
      concerned = {feature, specific, output, isNew};
      return true;
    }
  }
  return false;
}

int CellCount(const QORBody_var& body, short dimension) { return body ? body->GetAllCells(dimension).Size() : 0; }

/// Whether the access designates exactly one cell: counted only on a result of the access's own dimension
/// that is no axis system.
bool DesignatesOneCell(const QORIBRepAccess_var& access) {
  const QORISpecObject_var feature = access->GetFeature();
  const QORCell_var cell = access->GetCell();
  if (!feature || !cell || access->IsAxisSystemElement()) return false;
  if (!QORMfTopoServices::IsAValidDimResult(feature, cell->GetDimension())) return false;
  return access->GetBRepCells().Size() == 1;
}

/// Whether the element designates exactly one cell: a B-rep access by its cells, a geometrical element by
/// the cells of the lowest dimension of its result.
bool DesignatesOneCell(const QORBaseUnknown_var& element) {
  if (const auto access = As<QORIBRepAccess>(element)) return DesignatesOneCell(access);
  const auto feature = As<QORISpecObject>(element);
  if (!feature || !As<QORIGeometricalElement>(feature)) return false;
  const QORBody_var body = AssociatedBodyOf(ScopeOf(feature));
  return body && CellCount(body, body->GetLowDimension()) == 1;
}

/// The flag of one element of the triple: what a split says of it under the role, else whether it stands
/// for one cell.
bool Flag(const Concerned& concerned, bool split, const QORISpecObject_var& element, const QORUnicodeString& role) {
  const QORBaseUnknown_var object = element;
  return split ? concerned.specific->IsUsedUnder(object, role) == 1 : DesignatesOneCell(object);
}

/// How many of the nodes' cells have the dimension.
int CountOfDimension(const QORListPtrQORBrpObject& nodes, short dimension) {
  int count = 0;
  for (QORBrpObject* node : nodes) {
    const QORCell_var cell = node ? QORMfKernelCast<QORCell>(node->GetAssociatedObject(1)) : QORCell_var();
    if (cell && cell->GetDimension() == dimension) ++count;
  }
  return count;
}

/// The nodes of the master's scope followed into the output's scope.
QORListPtrQORBrpObject Followed(QORBrpScope* masterScope, QORBrpScope* outputScope) {
  QORListPtrQORBrpObject descendants;
  QORRawCollint counts;
  QORMfGNServices::UnGroup(masterScope->GetNodes(), outputScope, kModificationReport, descendants, counts);
  return descendants;
}

/// Whether the cells of the output's lowest dimension are as many as what the old master feature, else the
/// new one, leads to in the output's scope.
bool CellCountsAgree(const QORISpecObject_var& output, const QORISpecObject_var& oldMaster,
                     const QORISpecObject_var& newMaster) {
  if (!output || !oldMaster || !newMaster) return false;
  if (output == oldMaster || output == newMaster) return true;
  QORBrpScope* outputScope = ScopeOf(output);
  if (!outputScope) return false;
  const QORBody_var body = AssociatedBodyOf(outputScope);
  if (!body) return false;
  const short dimension = body->GetLowDimension();
  const int expected = CellCount(body, dimension);
  if (QORBrpScope* oldScope = ScopeOf(oldMaster))
    if (CountOfDimension(Followed(oldScope, outputScope), dimension) == expected) return true;
  QORBrpScope* newScope = ScopeOf(newMaster);
  if (!newScope) return false;
  QORListPtrQORBrpObject followed = Followed(newScope, outputScope);
  followed.RemoveDuplicates();
  return CountOfDimension(followed, dimension) == expected;
}

/// The one access of the dimension among the old access's equivalents on the output, those designating the
/// element of the first counted once; the old access itself when the output is the new access's feature.
QORIBRepAccess_var OneEquivalent(const Concerned& concerned, const QORIBRepAccess_var& oldAccess, short dimension) {
  if (concerned.isNewFeature) return oldAccess;
  QORListValQORBaseUnknown_var found;
  try {
    found = oldAccess->GetBReps(concerned.output, kRerouteEquivalentMode);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return {};
  }
  QORIBRepAccess_var first;
  int count = 0;
  for (const QORBaseUnknown_var& object : found) {
    const auto access = As<QORIBRepAccess>(object);
    if (!access || access->GetDimension() != dimension) continue;
    if (first && first->IsSameBRep(access)) continue;
    if (!first) first = access;
    ++count;
  }
  return count == 1 ? first : QORIBRepAccess_var();
}

/// The selectors of the face named by the role alone (x) and by the role and the input's cell (y).
struct SpecificSelectors {
  QORReportSelect_var byRole;
  QORReportSelect_var byCell;
  bool Both() const { return byRole && byCell; }
};

SpecificSelectors SelectorsOf(const Concerned& concerned, const QORIBRepAccess_var& oldAccess,
                              const QORIBRepAccess_var& newAccess) {
  SpecificSelectors selectors;
  Concerned used;
  if (!FindOutput(QORMfProceduralServices::GetMasterFeature(concerned.element, 0), oldAccess, newAccess, true, used))
    return selectors;
  const short dimension = AssociatedBodyOf(ScopeOf(used.output))->GetLowDimension();
  QORListValQORUnicodeString roles;
  used.specific->GetRoleNames(used.output, roles);
  for (const QORUnicodeString& role : roles) {
    selectors = {};
    selectors.byRole = QORMfRerouteRoleSelector(concerned.element, role, QORUnicodeString());
    if (const QORIBRepAccess_var cell = OneEquivalent(used, oldAccess, dimension))
      selectors.byCell = QORMfRerouteRoleSelector(concerned.element, role, QORMfRerouteAccessLabelText(cell));
  }
  return selectors;
}

/// The selector a triple through a specific element gives; null when none comes out.
QORReportSelect_var SpecificReroute(const QORIBRepAccess_var& oldAccess, const QORISpecObject_var& oldMaster,
                                    const QORIBRepAccess_var& newAccess, const QORISpecObject_var& newMaster,
                                    const QORListValQORISpecObject_var& specifics, QORReportSelect& oldSelector,
                                    QORReportSelect& newSelector, QORReportSelect& working) {
  const auto plain = [&] { return working.Reroute(oldSelector, newSelector); };
  Concerned concerned;
  bool found = false;
  for (const QORISpecObject_var& specific : specifics)
    if (specific && (found = FindOutput(specific, oldAccess, newAccess, false, concerned))) break;
  if (!found) return plain();
  QORListValQORUnicodeString roles;
  concerned.specific->GetRoleNames(concerned.output, roles);
  if (roles.Size() != 1) return plain();

  const QORUnicodeString& role = roles[1];
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(concerned.element, 0);
  const bool split = master && master->IsSubTypeOf("Split");
  const bool oldOne = Flag(concerned, split, oldMaster, role);
  const bool outputOne = Flag(concerned, split, concerned.output, role);
  const bool newOne = Flag(concerned, split, newMaster, role);
  const SpecificSelectors selectors = SelectorsOf(concerned, oldAccess, newAccess);
  const bool byRole = selectors.Both() && selectors.byRole->Match(working);
  const bool byCell = selectors.Both() && selectors.byCell->Match(working);

  if (oldOne && outputOne && newOne) return byRole ? QORReportSelect_var() : plain();
  if (oldOne && !newOne) {
    if (!byRole) return plain();
    // The new input stands for several cells: the face is named by the one it comes from.
    const QORReportSelect_var byNewCell = selectors.byCell->Reroute(oldSelector, newSelector);
    return byNewCell ? working.Reroute(*selectors.byRole, *byNewCell) : QORReportSelect_var();
  }
  if (!oldOne && newOne && CellCountsAgree(concerned.output, oldMaster, newMaster))
    return byCell ? working.Reroute(*selectors.byCell, *selectors.byRole) : plain();
  return plain();
}

}  // namespace

QORReportSelect_var QORMfRerouteRoleSelector(const QORISpecObject_var& element, const QORUnicodeString& role,
                                             const QORUnicodeString& name) {
  QORUnicodeString label;
  QORMfRerouteUtils::BuildEtiquette(element, role, name, label);
  if (label.IsEmpty()) return {};
  return QORReportSelect::FromLabelTextOf<QORReportRsur>(label.ToString());
}

QORUnicodeString QORMfRerouteAccessLabelText(const QORIBRepAccess_var& access) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  QORZvrHandedSelector own;
  if (priv) own.Hold(*priv, priv->GetSelector());
  if (!own) return {};
  const QORUnicodeString text(own->GetExtendedLabel());
  own.GiveBack();
  return text;
}

HRESULT QORMfRerouteReplacePacket::GetSpecificReroutedSelector(
    const QORIBRepAccess_var& oldAccess, const QORISpecObject_var& oldMaster, const QORIBRepAccess_var& newAccess,
    const QORISpecObject_var& newMaster, const QORListValQORISpecObject_var& specifics, QORReportSelect* oldSelector,
    QORReportSelect* newSelector, QORReportSelect* selector, QORReportSelect_var& rerouted) {
  rerouted = {};
  if (!oldAccess || !oldMaster || !newAccess || !newMaster || specifics.IsEmpty() || !oldSelector || !newSelector ||
      !selector)
    return kSpecific.Fail(9101);
  try {
    rerouted =
        SpecificReroute(oldAccess, oldMaster, newAccess, newMaster, specifics, *oldSelector, *newSelector, *selector);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    rerouted = {};
    kSpecific.Leave(9120);
  }
  if (!rerouted) return kSpecific.Fail(9121);
  return S_OK;
}
