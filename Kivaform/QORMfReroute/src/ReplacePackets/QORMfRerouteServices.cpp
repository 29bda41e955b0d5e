// The check of a replace packet before a B-rep feature takes it: triples that change nothing go, features
// used as selections become the accesses they stand for, and no element is rerouted twice.

#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"

namespace {

constexpr QORTrail kCheck{"Erreur QORMfRerouteServices::CheckAndModifyPackets;"};
/// The comparison mode in which a packet's old and new elements are told apart: the accesses' own.
constexpr int kPacketCompareMode = 5;
/// The breadcrumb of a modeler error met while checking.
constexpr int kCaughtCode = 9099;

/// A selector that an access or a B-rep feature handed out, given back to it when the holder goes.
class LentSelector {
 public:
  /// The access's selector: its default one for the mode 5, else the one of that mode.
  void FromAccess(const QORIBRepAccessPriv_var& access, int mode) {
    access_ = access;
    selector_.Hold(*access, mode == kPacketCompareMode ? access->GetSelector()
                                                       : access->GetSelector(static_cast<QORMfBRepType>(mode)));
  }
  void FromBRep(const QORIMfBRepPriv_var& brep) {
    brep_ = brep;
    selector_.Hold(*brep, brep->GetSelector());
  }
  QORReportSelect* Get() const { return selector_.Get(); }

 private:
  QORIBRepAccessPriv_var access_;
  QORIMfBRepPriv_var brep_;
  // Given back before its owner is let go.
  QORZvrHandedSelector selector_;
};

/// Lends the selector an element gives for a comparison: an access's own, or a B-rep feature's.
void LendComparedSelector(const QORBaseUnknown_var& element, int mode, LentSelector& selector) {
  if (const auto access = As<QORIBRepAccessPriv>(element); access && As<QORIBRepAccess>(element))
    selector.FromAccess(access, mode);
  else if (const auto brep = As<QORIMfBRepPriv>(element))
    selector.FromBRep(brep);
}

/// An element of a packet as an access: itself, or the access that a feature used as a selection stands
/// for. 0, or the breadcrumb for a null element, for one that is neither, and for a feature without one.
int AsAccess(const QORBaseUnknown_var& element, int nullCode, int notFeatureCode, int noEquivalentCode,
             QORIBRepAccess_var& access) {
  access = {};
  if (!element) return nullCode;
  if ((access = As<QORIBRepAccess>(element))) return 0;
  const auto feature = As<QORISpecObject>(element);
  if (!feature) return notFeatureCode;
  QORMfBRepRerouteServices::EquivalentObjSel(feature, access);
  return access ? 0 : noEquivalentCode;
}

int OldAccess(const QORBaseUnknown_var& element, QORIBRepAccess_var& access) {
  return AsAccess(element, 90011, 9002, 9003, access);
}
int NewAccess(const QORBaseUnknown_var& element, QORIBRepAccess_var& access) {
  return AsAccess(element, 90012, 9004, 9005, access);
}

/// The selector the B-rep feature names its element by: its own, else its cached reroute selector; none
/// when asking fails.
QORReportSelect_var FeatureSelector(const QORIMfBRepPriv_var& priv) {
  try {
    if (const QORZvrHandedSelector own(*priv, priv->GetSelector()); own) return own->Duplicate();
    if (QORReportSelect* cached = priv->GetCacheRerouteSelector()) return cached->Duplicate();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return {};
}

/// Whether the first changing triple would only give the B-rep feature the selector it already has.
/// 0 (with `skip` set) or the breadcrumb.
int ChangesNothingOnFeature(const QORIMfBRep_var& brep, const QORIBRepAccess_var& oldAccess,
                            const QORIBRepAccess_var& newAccess, bool& skip) {
  skip = false;
  if (!brep) return 0;
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return 9111;
  const auto newPriv = As<QORIBRepAccessPriv>(newAccess);
  if (!newPriv) return 0;
  const QORReportSelect_var featureSelector = FeatureSelector(priv);
  LentSelector newSelector;
  newSelector.FromAccess(newPriv, kPacketCompareMode);
  if (!featureSelector || !newSelector.Get()) return 0;
  skip = QORMfRerouteServices::HaveSameSelectors(oldAccess, newAccess) &&
         newSelector.Get()->IsEqual(featureSelector.Get());
  return 0;
}

struct Triple {
  QORBaseUnknown_var oldElement, newElement;
  QORUnicodeString role;
};

/// The triples whose old and new elements designate different elements; 0 or the breadcrumb.
int ChangingTriples(const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                    const QORListValQORUnicodeString& roles, std::vector<Triple>& changing) {
  for (int index = 1; index <= olds.Size(); ++index) {
    QORIBRepAccess_var oldAccess, newAccess;
    if (const int failure = OldAccess(olds[index], oldAccess)) return failure;
    if (const int failure = NewAccess(news[index], newAccess)) return failure;
    const QORUnicodeString role = index <= roles.Size() ? roles[index] : QORUnicodeString();
    const int same = QORMfRerouteServices::CompareSelections(oldAccess, newAccess, kPacketCompareMode);
    // Both elements exist, so an undecided comparison is a modeler error while comparing: the packet
    // cannot be told apart, which is no packet that changes nothing.
    if (same < 0) return kCaughtCode;
    if (same == 0) changing.push_back({olds[index], news[index], role});
  }
  return 0;
}

/// Whether the old access has the selector of one of the new elements already kept.
bool AlreadyRerouted(const QORIBRepAccess_var& oldAccess, const QORListValQORBaseUnknown_var& keptNews) {
  for (const QORBaseUnknown_var& kept : keptNews)
    if (const auto keptAccess = As<QORIBRepAccess>(kept))
      if (QORMfRerouteServices::HaveSameSelectors(oldAccess, keptAccess)) return true;
  return false;
}

/// The cleaned packet from the changing triples; 0 or the breadcrumb.
int CleanPacket(const std::vector<Triple>& changing, const QORIMfBRep_var& brep,
                QORListValQORBaseUnknown_var& cleanOlds, QORListValQORBaseUnknown_var& cleanNews,
                QORListValQORUnicodeString& cleanRoles) {
  const Triple& first = changing.front();
  QORIBRepAccess_var oldAccess, newAccess;
  if (const int failure = OldAccess(first.oldElement, oldAccess)) return failure;
  if (const int failure = NewAccess(first.newElement, newAccess)) return failure;
  bool skip = false;
  if (const int failure = ChangesNothingOnFeature(brep, oldAccess, newAccess, skip)) return failure;
  if (!skip) {
    cleanOlds.Append(oldAccess);
    cleanNews.Append(newAccess);
    cleanRoles.Append(first.role);
  }
  // Later triples are taken only as accesses: a feature used as a selection there is dropped.
  for (std::size_t index = 1; index < changing.size(); ++index) {
    const Triple& triple = changing[index];
    const auto laterOld = As<QORIBRepAccess>(triple.oldElement);
    if (!laterOld || !As<QORIBRepAccess>(triple.newElement) || AlreadyRerouted(laterOld, cleanNews)) continue;
    cleanOlds.Append(laterOld);
    cleanNews.Append(triple.newElement);
    cleanRoles.Append(triple.role);
  }
  if (!cleanOlds.IsEmpty()) return 0;
  return changing.size() == 1 ? 9006 : 9004;
}

}  // namespace

int QORMfRerouteServices::CheckAndModifyPackets(const QORListValQORBaseUnknown_var& olds,
                                                const QORListValQORBaseUnknown_var& news,
                                                const QORListValQORUnicodeString& roles,
                                                QORListValQORBaseUnknown_var& cleanOlds,
                                                QORListValQORBaseUnknown_var& cleanNews,
                                                QORListValQORUnicodeString& cleanRoles, const QORIMfBRep_var& brep) {
  const auto emptied = [&](int code) {
    cleanOlds.RemoveAll();
    cleanNews.RemoveAll();
    cleanRoles.RemoveAll();
    kCheck.Leave(code);
    return 0;
  };
  const int count = olds.Size();
  if (news.Size() != count || count < 1) return emptied(9001);
  cleanOlds.RemoveAll();
  cleanNews.RemoveAll();
  cleanRoles.RemoveAll();
  try {
    std::vector<Triple> changing;
    if (const int failure = ChangingTriples(olds, news, roles, changing)) return emptied(failure);
    if (changing.empty()) return 2;
    if (const int failure = CleanPacket(changing, brep, cleanOlds, cleanNews, cleanRoles)) return emptied(failure);
    return 1;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return emptied(kCaughtCode);
  }
}

int QORMfRerouteServices::CompareSelections(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                            int mode) {
  if (!first || !second) return -1;
  if (SameObject(first, second)) return 1;
  try {
    LentSelector firstSelector, secondSelector;
    LendComparedSelector(first, mode, firstSelector);
    LendComparedSelector(second, mode, secondSelector);
    if (!firstSelector.Get() || !secondSelector.Get()) return 0;
    return firstSelector.Get()->IsEqual(secondSelector.Get()) ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return -1;
  }
}

bool QORMfRerouteServices::HaveSameSelectors(const QORIBRepAccess_var& first, const QORIBRepAccess_var& second) {
  const auto firstPriv = first ? As<QORIBRepAccessPriv>(first) : QORIBRepAccessPriv_var();
  const auto secondPriv = second ? As<QORIBRepAccessPriv>(second) : QORIBRepAccessPriv_var();
  if (!firstPriv || !secondPriv) return false;
  LentSelector firstSelector, secondSelector;
  firstSelector.FromAccess(firstPriv, kPacketCompareMode);
  secondSelector.FromAccess(secondPriv, kPacketCompareMode);
  return firstSelector.Get() && secondSelector.Get() && firstSelector.Get()->IsEqual(secondSelector.Get()) != 0;
}

int QORMfRerouteServices::CheckPacketConsistency(const QORListValQORBaseUnknown_var& olds,
                                                 const QORListValQORBaseUnknown_var& news) {
  const int count = olds.Size();
  if (news.Size() != count) return 0;
  if (count < 2) return 1;
  for (int index = 2; index <= count; ++index) {
    const auto oldAccess = olds[index] ? As<QORIBRepAccess>(olds[index]) : QORIBRepAccess_var();
    if (!oldAccess) continue;
    for (int earlier = 1; earlier < index; ++earlier) {
      const auto earlierNew = news[earlier] ? As<QORIBRepAccess>(news[earlier]) : QORIBRepAccess_var();
      if (!earlierNew || !HaveSameSelectors(oldAccess, earlierNew)) continue;
      const auto newAccess = news[index] ? As<QORIBRepAccess>(news[index]) : QORIBRepAccess_var();
      if (!newAccess || !oldAccess->IsSameBRep(newAccess)) return 0;
      break;
    }
  }
  return 1;
}
