// The partition of the B-rep features that a replaced feature impacts: those that need or take no reroute
// go, those whose owner cannot take the new element through its own replace are set aside to be rerouted
// on their own, and the others stay for the replace of their owner.

#include <optional>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Product/QORICst.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

enum class Outcome { Keep, Drop, Move };

/// What is known of the replaced feature for the whole visit.
struct Replaced {
  QORISpecObject_var feature;
  bool syncClone = false;
  bool mechanicalTool = false;
};

bool IsOfKind(const QORISpecObject_var& feature, const char* kind) { return feature->GetImpl(0)->IsAKindOf(kind) != 0; }
/// Owners whose B-rep features are rerouted through the owner's relay rather than its replace.
bool IsRelay(const QORISpecObject_var& father) {
  return IsOfKind(father, "QORZvrRGE") || IsOfKind(father, "KGTRelayLT");
}

/// Whether the B-rep feature designates a domain, or a volume named by a domain.
bool DesignatesADomain(const QORIMfBRep_var& brep) {
  const QORListValQORBaseUnknown_var accesses = brep->GetBRep(QORBaseUnknown_var());
  if (accesses.IsEmpty() || !accesses[1]) return false;
  if (As<QORIZviUseDomainAccess>(accesses[1])) return true;
  const auto volume = As<QORIZviUseVolumeAccess>(accesses[1]);
  int byDomain = 0;
  return volume && SUCCEEDED(volume->IsDefinedByDomainName(byDomain)) && byDomain;
}

/// The outcome decided before the owner's replace is asked, if any.
std::optional<Outcome> FirstRules(const Replaced& replaced, const QORISpecObject_var& entry, const QORIMfBRep_var& brep,
                                  const QORISpecObject_var& father, const QORISpecObject_var& support) {
  if (!support) {
    if (father == replaced.feature || replaced.syncClone) return Outcome::Drop;
    return Outcome::Keep;
  }
  if (As<QORIMfDomain>(entry)) return Outcome::Drop;
  if ((As<QORIMfVolume>(entry) || QORMfRerouteIsClassicBRep(entry)) && DesignatesADomain(brep)) return Outcome::Drop;
  if (!As<QORIReplace>(father)) return Outcome::Keep;
  return std::nullopt;
}

/// Whether the owner takes the B-rep feature through one of the attributes that point at it.
bool OwnerAccepts(const QORIReplacable_var& adapter, const QORISpecObject_var& entry) {
  QORListValQORUnicodeString names;
  QORMfBRepRerouteServices::GetPointingAttrsOnBRepFeature(entry, names);
  for (const QORUnicodeString& name : names) {
    int verdict = 1;
    if (SUCCEEDED(adapter->AllowReplace(name, entry, verdict)) && verdict == 1) return true;
  }
  return false;
}

bool IsVertexBRep(const QORISpecObject_var& entry) {
  return As<QORIMfFvertex>(entry) || As<QORIMfBorderFvertex>(entry) || As<QORIMfWireFvertex>(entry);
}

/// The outcome once the owner accepted the B-rep feature, or has no replace adapter.
Outcome AcceptedRules(const Replaced& replaced, const QORISpecObject_var& entry, const QORISpecObject_var& father,
                      const QORISpecObject_var& support) {
  if (support != replaced.feature && !replaced.mechanicalTool) return Outcome::Keep;
  if (IsRelay(father)) return Outcome::Move;
  if (replaced.mechanicalTool) return IsOfKind(father, "Trim") ? Outcome::Move : Outcome::Keep;
  if (As<QORICst>(father)) return Outcome::Move;
  if (QORMfGNServices::GetBridge(entry)) return Outcome::Keep;
  if (father->IsSubTypeOf("Draft")) return Outcome::Move;
  const bool intersection = static_cast<bool>(As<QORIMfIntersectionEdge>(entry));
  if (father->IsSubTypeOf("Geometrical2DWireFrame")) return intersection ? Outcome::Move : Outcome::Keep;
  if (IsVertexBRep(entry)) return Outcome::Keep;
  if (father->IsSubTypeOf("WFSOffset") || father->IsSubTypeOf("WFSExtract") || intersection ||
      (father->IsSubTypeOf("WFSCurvePar") && QORMfBRepFLAGS::QORMFBREP_REROUTE_DELEG_CURPAR()) ||
      QORMfBRepFLAGS::QORMFBREP_REROUTE_NEWDEV())
    return Outcome::Move;
  return Outcome::Keep;
}

Outcome Classify(const Replaced& replaced, const QORBaseUnknown_var& object) {
  const auto entry = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  const auto brep = entry ? As<QORIMfBRep>(entry) : QORIMfBRep_var();
  if (!brep) return Outcome::Drop;
  const QORISpecObject_var father = entry->GetFather();
  if (!father) return Outcome::Drop;
  QORISpecObject_var support;
  brep->GetMasterSupport(support);
  if (const std::optional<Outcome> decided = FirstRules(replaced, entry, brep, father, support)) return *decided;
  const auto adapter = As<QORIReplacable>(father);
  if (adapter && !OwnerAccepts(adapter, entry)) {
    if (!As<QORIMfIntersectionEdge>(father) && !IsRelay(father)) return Outcome::Drop;
    return support == replaced.feature || replaced.mechanicalTool ? Outcome::Drop : Outcome::Keep;
  }
  return AcceptedRules(replaced, entry, father, support);
}

}  // namespace

void QORMfRerouteUtils::SortBRepFtrForReplace(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& first,
                                              QORListValQORBaseUnknown_var& second, QORRawCollint& parallel) {
  if (!feature || !As<QORISpecAttrAccess>(feature) || first.IsEmpty()) return;
  try {
    Replaced replaced;
    replaced.feature = feature;
    replaced.syncClone = static_cast<bool>(QORMfRerouteSyncSourceOf(feature));
    replaced.mechanicalTool = static_cast<bool>(As<QORIMechanicalTool>(feature));
    for (int index = first.Size(); index >= 1; --index) {
      const Outcome outcome = Classify(replaced, first[index]);
      if (outcome == Outcome::Keep) continue;
      if (outcome == Outcome::Move) second.Append(first[index]);
      first.RemovePosition(index);
      if (index <= parallel.Size()) parallel.RemovePosition(index);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

void QORMfRerouteUtils::SortBRepFtrForReplace(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& first,
                                              QORListValQORBaseUnknown_var& second) {
  QORRawCollint parallel;
  for (int index = 1; index <= first.Size(); ++index) parallel.Append(0);
  SortBRepFtrForReplace(feature, first, second, parallel);
}
