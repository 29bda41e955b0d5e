// A replace packet applied to one B-rep feature: its support follows the first support triple, its selector
// is rerouted triple by triple and stored back, and its naming bridge follows the bridge triples.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteEquivalentAccess.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr QORTrail kPacket{"Erreur QORMfBRepReroute::ReplacePacket;"};
/// Left when the selector update failed on an error but the rerouted selector was still kept.
constexpr int kSelectorUpdateCaught = -999999;
constexpr const char* kForColor = "FeatureForColor";

bool IsSupportRole(const QORUnicodeString& role) {
  return IsOneOf(role, {"Support", "labelNsupport", "labelNsupportNbridge"});
}
bool IsLabelRole(const QORUnicodeString& role) {
  return IsOneOf(role, {"label", "labelNsupport", "labelNbridge", "labelNsupportNbridge"});
}
bool IsLabelWithSupport(const QORUnicodeString& role) {
  return IsOneOf(role, {"labelNsupport", "labelNsupportNbridge"});
}

/// The cleaned packet and what its steps pass on.
struct Packet {
  QORIMfBRep_var brep;
  QORISpecObject_var feature;
  QORListValQORBaseUnknown_var olds, news;
  QORListValQORUnicodeString roles;
  QORListValQORISpecObject_var specifics;
  QORISpecObject_var oldSupport, newSupport;
  QORReportSelect_var working;
};

/// The selector the feature's reroute starts from: its cached reroute selector, else its own. With `copy`,
/// a copy of it, the source given back. 0 or the breadcrumb.
int StartingSelector(const QORIMfBRep_var& brep, bool copy, int noPrivate, int noSelector, QORReportSelect_var& out) {
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return noPrivate;
  QORReportSelect_var source;
  bool cached = false;
  if (QORReportSelect* selector = priv->GetCacheRerouteSelector()) {
    source = QORReportSelect_var(selector);
    cached = true;
  } else {
    source = priv->GetSelector();
  }
  if (!source) return noSelector;
  if (!copy) {
    out = std::move(source);
    return 0;
  }
  out = source->Duplicate();
  if (!cached) priv->DeleteSelector(std::move(source));
  return out ? 0 : 9105;
}

/// The master features, among those the selector needs, that are specific elements; as far as it got on an
/// error.
void CollectSpecificElements(Packet& packet) {
  try {
    QORListValQORISpecObject_var needed;
    packet.brep->ListNecessaryFeatures(needed);
    for (const QORISpecObject_var& feature : needed) {
      const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
      if (master && As<QORISpecificElement>(master)) packet.specifics.Append(master);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

/// A colour B-rep feature moved by a one-triple packet leaves a colour B-rep feature of the same colour on
/// the new element. Never fails the packet.
void MoveColour(const Packet& packet) {
  try {
    const auto properties = As<QORIProperty>(packet.feature);
    if (!properties || !properties->HasProperty(kForColor) || packet.olds.Size() != 1) return;
    if (!packet.brep->IsSame(packet.olds[1])) return;
    const auto newAccess = As<QORIBRepAccess>(packet.news[1]);
    if (!newAccess) return;
    QORVisPropertiesValues colour;
    if (const auto visual = As<QORIVisProperties>(packet.feature))
      visual->GetPropertiesAtt(colour, QORVPColor, QORVPMesh);
    const auto featurize = As<QORIFeaturize>(newAccess);
    // As in the colour reroute: the new colour feature goes under the master feature of the face it colours,
    // and a support on that feature too would make each of the two an input of the other's update.
    const QORISpecObject_var made = featurize ? featurize->FeaturizeF(MfNoFeatureSupport) : QORISpecObject_var();
    const QORISpecObject_var master = made ? newAccess->GetMasterFeature() : QORISpecObject_var();
    const auto children = master ? As<QORIDescendants>(master) : QORIDescendants_var();
    if (!children) return;
    children->Append(made);
    if (const auto madeProperties = As<QORIProperty>(made)) madeProperties->SetProperty(kForColor, QORPropertyValue());
    if (const auto madeVisual = As<QORIVisProperties>(made))
      madeVisual->SetPropertiesAtt(colour, QORVPColor, QORVPMesh);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

/// The support of the first triple that reroutes it; the others leave it.
void RerouteSupport(Packet& packet) {
  for (int index = 1; index <= packet.roles.Size(); ++index) {
    if (!IsSupportRole(packet.roles[index])) continue;
    QORMfRerouteUtils::InternalRerouteSupport(packet.brep, packet.olds[index], packet.news[index], packet.oldSupport,
                                              packet.newSupport);
    return;
  }
}

/// Whether the label step rerouted the selector through every label triple; `appended` counts its result
/// codes. A failure code ends the packet.
enum class LabelStep { Complete, Stopped, Failed };

LabelStep RerouteLabel(Packet& packet, QORRawCollint& results, int& appended) {
  for (int index = 1; index <= packet.roles.Size(); ++index) {
    const QORUnicodeString& role = packet.roles[index];
    if (!IsLabelRole(role)) continue;
    try {
      const QORBaseUnknown_var oldSelection = QORMfRerouteSelectionOnFeature(packet.olds[index], packet.oldSupport);
      const QORBaseUnknown_var newSelection = QORMfRerouteSelectionOnFeature(packet.news[index], packet.newSupport);
      QORReportSelect_var rerouted;
      results.Append(QORMfRerouteReplacePacket::GetReroutedSelector(packet.feature, IsLabelWithSupport(role) ? 1 : 0,
                                                                    packet.specifics, packet.working.Get(),
                                                                    oldSelection, newSelection, rerouted));
      ++appended;
      packet.working = std::move(rerouted);
      if (!packet.working) return LabelStep::Stopped;
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      kPacket.Leave(9109);
      return LabelStep::Failed;
    }
  }
  return LabelStep::Complete;
}

/// The selector of the feature brought up to date from the working selector: stored as its label when the
/// label names it exactly, kept as its reroute selector otherwise. 0 or the breadcrumb.
int UpdateSelector(const Packet& packet) {
  const auto priv = As<QORIMfBRepPriv>(packet.brep);
  try {
    if (packet.working->Check(0)) return 91101;
    const QORIContainer_var container = packet.feature->GetFeatContainer();
    if (!container) return 9106;
    const QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(packet.working.Get(), container);
    if (!label) return 9110;
    QORReportSelect_var stored;
    try {
      stored = QORMfBRepResolve::GetSelector(label);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
    if (!stored || !stored->IsEqual(packet.working.Get())) {
      if (QORMfBRepFLAGS::QORMFBREP_REROUTE_BASIC_SELECTOR_CUTTING()) priv->SetSpecLabel(label);
      priv->SetCacheRerouteSelector(packet.working.Get());
    } else {
      priv->SetSpecLabel(label);
      priv->ReleaseSelectorCache();
    }
  } catch (const QORThrown& thrown) {
    priv->SetCacheRerouteSelector(packet.working.Get());
    thrown.Flush();
    kPacket.Leave(kSelectorUpdateCaught);
  }
  return 0;
}

/// The steps after the packet check: colour, support, label, selector, bridge.
HRESULT ApplyPacket(Packet& packet, int check, QORRawCollint& results, QORListValQORUnicodeString& messages) {
  bool update = check == 2;
  if (check == 2) {
    if (const int missing = StartingSelector(packet.brep, false, 9301, 9302, packet.working))
      return kPacket.Fail(missing);
  } else {
    if (const int missing = StartingSelector(packet.brep, true, 9111, 9104, packet.working))
      return kPacket.Fail(missing);
    CollectSpecificElements(packet);
    MoveColour(packet);
    RerouteSupport(packet);
    int appended = 0;
    const LabelStep step = RerouteLabel(packet, results, appended);
    if (step == LabelStep::Failed) return E_FAIL;
    update = appended > 0 && packet.working && step == LabelStep::Complete;
  }
  HRESULT answer = E_FAIL;
  if (update) {
    if (const int failure = UpdateSelector(packet)) return kPacket.Fail(failure);
    answer = S_OK;
  }
  QORMfRerouteReplacePacket::ReplacePacketBridge(packet.feature, packet.roles, packet.olds, packet.news,
                                                 packet.specifics, results, messages);
  return answer;
}

}  // namespace

HRESULT QORMfBRepReroute::ReplacePacket(QORIMfBRep_var brep, const QORListValQORUnicodeString& roles,
                                        const QORListValQORBaseUnknown_var& olds,
                                        const QORListValQORBaseUnknown_var& news, QORRawCollint& results,
                                        QORListValQORUnicodeString& messages) {
  const int count = roles.Size();
  if (!brep || count < 1 || olds.Size() != count || news.Size() != count) return kPacket.Fail(9101);
  results.RemoveAll();
  messages.RemoveAll();
  try {
    Packet packet;
    packet.brep = brep;
    packet.feature = As<QORISpecObject>(brep);
    if (!packet.feature) return kPacket.Fail(9102);
    packet.feature->SetUpToDate(0);
    const int check =
        QORMfRerouteServices::CheckAndModifyPackets(olds, news, roles, packet.olds, packet.news, packet.roles, brep);
    if (check != 1 && check != 2) return kPacket.Fail(9103);
    return ApplyPacket(packet, check, results, messages);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

int QORMfBRepReroute::RerouteLabel(const QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                                   const QORBaseUnknown_var& newElement) {
  const QORListValQORUnicodeString roles{QORUnicodeString("label")};
  const QORListValQORBaseUnknown_var olds{oldElement};
  const QORListValQORBaseUnknown_var news{newElement};
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  if (ReplacePacket(brep, roles, olds, news, results, messages) == E_FAIL) return 1;
  return results.Size() == 1 ? results[1] : 0;
}

int QORMfBRepReroute::Replace(const QORIMfBRep_var& brep, const QORBaseUnknown_var& oldElement,
                              const QORBaseUnknown_var& newElement) {
  QORIMfBRep_var target = brep;
  return RerouteLabel(brep, oldElement, newElement) + QORMfRerouteUtils::RerouteSupport(target, oldElement, newElement);
}
