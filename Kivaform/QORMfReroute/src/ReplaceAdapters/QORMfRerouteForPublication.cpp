// The reroute of the publications that point at a replaced element: each connector made to point at an access
// built from its selector rerouted through the replaced elements.

#include "Kivaform/QORMfReroute/QORMfRerouteForPublication.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/ExternalLinks/QORPrdConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/QORMfReroute/QORMfRerouteAggregate.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr QORTrail kPacket{"Erreur QORMfRerouteForPublication::ReplacePacketForPublication;"};
constexpr QORTrail kAxis{"Erreur QORMfRerouteForPublication::ReplacePacketForPublication Axis;"};

const QORUnicodeString kLabelRole("label");
/// A connector's own replace names its one triple so: the label and the support at once, which for a
/// publication is the same reroute as a label's (the feature pass moves it onto the new support).
const QORUnicodeString kLabelAndSupportRole("labelNSupport");
/// The notice that the rerouted selector names what the publication already names.
constexpr int kNotice = 999;

/// Whether a triple moves the publication's label.
bool MovesTheLabel(const QORUnicodeString& role) { return role == kLabelRole || role == kLabelAndSupportRole; }

/// The feature through which an element was selected: an access's, or a feature itself.
QORISpecObject_var SelectingFeatureOf(const QORBaseUnknown_var& element) {
  if (const auto access = As<QORIBRepAccess>(element)) return access->GetBRepLastFeature();
  return As<QORISpecObject>(element);
}

/// A selector taken from an access, given back to it when the holder goes.
class AccessSelector : public QORZvrHandedSelector {
 public:
  explicit AccessSelector(QORIBRepAccessPriv_var access) : access_(std::move(access)) {
    if (access_) Hold(*access_, access_->GetSelector());
  }
  ~AccessSelector() { GiveBack(); }

 private:
  QORIBRepAccessPriv_var access_;
};

/// What the publication's connector points at, read before anything changes.
struct Pointed {
  QORIBRepAccess_var access;
  int elementType = MfUndeterminedElement;
};

/// The access of the characteristic sub-element that the pointed access stood for, built on the access of
/// the rerouted selector; the access itself for a plain element.
QORIBRepAccess_var CharacteristicAccess(int elementType, QORBrpScope* scope, const QORIBRepAccess_var& access) {
  if (elementType < MfAxisElement || elementType > MfPlanarSubElementElement) return access;
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (elementType == MfAxisElement) kAxis.Leave(kNotice);
  if (!factory) return {};
  if (elementType == MfAxisElement) return factory->GetCharacteristicAxis(access);
  if (elementType == MfExtremityElement) return factory->GetCharacteristicExtremity(access);
  return factory->GetCharacteristicPlanarSubElement(access);
}

/// Points the connector at an access built from the rerouted selector in the current feature's result.
void BuildSymbolicLink(const QORIConnector_var& connector, const Pointed& pointed, QORReportSelect* start,
                       const QORReportSelect_var& rerouted, const QORISpecObject_var& current) {
  const auto element = current ? As<QORIGeometricalElement>(current) : QORIGeometricalElement_var();
  QORBrpScope* scope = element ? element->GetScope() : nullptr;
  if (!scope) return;
  const QORIBRepAccess_var resolved = QORMfRerouteAggregate::ResolveSelectorInScope(start, scope);
  if (!resolved) return;
  QORMfTrace::trace << "QORMfRerouteForPublication Creation du lien Symbolique" << QORMfTraceManip::endl;
  QORUnicodeString view = resolved->GetViewName();
  QORIBRepAccess_var inView;
  resolved->GetAccessInView(resolved->GetFeaturizeMode(), view, inView);
  if (!inView) return;
  if (const auto priv = As<QORIBRepAccessPriv>(inView)) priv->SetSelector(rerouted.Get());
  const QORIBRepAccess_var target = CharacteristicAccess(pointed.elementType, scope, inView);
  const auto repointed = As<QORIPrdConnector>(connector);
  if (target && repointed) repointed->SetPointedElement(target);
}

/// The part of the first spec that is a mechanical feature of a part.
QORIPrtPart_var FirstPartOf(const QORListValQORISpecObject_var& specs) {
  for (const QORISpecObject_var& spec : specs) {
    const auto mechanical = spec ? As<QORIMechanicalFeature>(spec) : QORIMechanicalFeature_var();
    const QORISpecObject_var part = mechanical ? mechanical->GetPart() : QORISpecObject_var();
    if (const auto prtPart = part ? As<QORIPrtPart>(part) : QORIPrtPart_var()) return prtPart;
  }
  return {};
}

/// Whether one of the specs impacts the selector; each check stands on its own.
bool ImpactedByOneOf(QORReportSelect* selector, const QORListValQORISpecObject_var& specs) {
  for (const QORISpecObject_var& spec : specs) {
    try {
      if (QORMfBRepResolve::IsImpactedBy(selector, spec)) return true;
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  return false;
}

/// What the connector points at, with its private interface; 0 or the breadcrumb.
int ReadPointed(const QORIConnector_var& connector, Pointed& pointed, QORIBRepAccessPriv_var& priv) {
  try {
    pointed.access = As<QORIBRepAccess>(connector->GetConnectedObject());
    priv = pointed.access ? As<QORIBRepAccessPriv>(pointed.access) : QORIBRepAccessPriv_var();
    if (!priv) return 9102;
    pointed.elementType = static_cast<int>(pointed.access->GetElementType());
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 9104;
  }
}

/// The feature pass: every triple that moves the label must tell the features it goes through; the last
/// one's are kept.
bool PassThroughFeatures(const QORIBRepAccess_var& pointed, const QORListValQORUnicodeString& roles,
                         const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                         QORISpecObject_var& oldFeature, QORISpecObject_var& newFeature,
                         QORISpecObject_var& currentFeature) {
  for (int index = 1; index <= roles.Size(); ++index) {
    if (!MovesTheLabel(roles[index])) continue;
    if (FAILED(QORMfRerouteForPublication::InternalRerouteSupportConnector(pointed, olds[index], news[index],
                                                                           oldFeature, newFeature, currentFeature)))
      return false;
  }
  return true;
}

/// The selector pass: each triple that moves the label rewrites the selector the one before gave. False,
/// with `current` null, as soon as one gives none.
bool RerouteThroughTriples(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& olds,
                           const QORListValQORBaseUnknown_var& news, QORReportSelect_var& current,
                           QORRawCollint& results) {
  for (int index = 1; index <= roles.Size(); ++index) {
    if (!MovesTheLabel(roles[index])) continue;
    try {
      QORReportSelect_var next;
      results.Append(QORMfRerouteForPublication::RerouteSelector(0, nullptr, current, olds[index], news[index], next));
      current = std::move(next);
    } catch (const QORThrown& thrown) {
      current = {};
      thrown.Flush();
    }
    if (!current) return false;
  }
  return static_cast<bool>(current);
}

}  // namespace

HRESULT QORMfRerouteForPublication::InternalRerouteSupportConnector(
    const QORIBRepAccess_var& access, const QORBaseUnknown_var& oldElement, const QORBaseUnknown_var& newElement,
    QORISpecObject_var& oldFeature, QORISpecObject_var& newFeature, QORISpecObject_var& currentFeature) {
  if (!access || !oldElement || !newElement) return E_FAIL;
  const QORISpecObject_var current = access->GetBRepLastFeature();
  if (!current) return E_FAIL;
  const QORISpecObject_var previous = SelectingFeatureOf(oldElement);
  if (!previous || previous == current) return E_FAIL;
  const QORISpecObject_var next = SelectingFeatureOf(newElement);
  if (!next) return E_FAIL;
  oldFeature = previous;
  newFeature = next;
  currentFeature = current;
  return S_OK;
}

int QORMfRerouteForPublication::RerouteSelector(int, QORListValQORISpecObject_var*, const QORReportSelect_var& current,
                                                const QORBaseUnknown_var& oldElement,
                                                const QORBaseUnknown_var& newElement, QORReportSelect_var& rerouted) {
  if (!current || !oldElement || !newElement) return 0;
  const auto oldAccess = As<QORIBRepAccessPriv>(oldElement);
  const auto newAccess = As<QORIBRepAccessPriv>(newElement);
  if (!As<QORIBRepAccess>(oldElement) || !As<QORIBRepAccess>(newElement) || !oldAccess || !newAccess) return 0;
  rerouted = nullptr;
  try {
    const AccessSelector from(oldAccess);
    const AccessSelector to(newAccess);
    if (from.Get() && to.Get()) rerouted = current->Reroute(*from.Get(), *to.Get());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return 1;
}

HRESULT QORMfRerouteForPublication::ReplacePacketForPublication(const QORIConnector_var& connector,
                                                                const QORListValQORUnicodeString& roles,
                                                                const QORListValQORBaseUnknown_var& olds,
                                                                const QORListValQORBaseUnknown_var& news,
                                                                QORRawCollint& results,
                                                                QORListValQORUnicodeString& messages) {
  results.RemoveAll();
  messages.RemoveAll();
  if (!connector || olds.Size() != roles.Size() || news.Size() != roles.Size()) return kPacket.Fail(9101);
  const auto feature = As<QORISpecObject>(connector);
  if (!feature) return kPacket.Fail(9102);
  feature->SetUpToDate(0);

  Pointed pointed;
  QORIBRepAccessPriv_var pointedPriv;
  if (const int missing = ReadPointed(connector, pointed, pointedPriv)) return kPacket.Fail(missing);
  const AccessSelector start(pointedPriv);
  if (!start.Get()) return kPacket.Fail(9103);
  if (!QORMfRerouteServices::CheckPacketConsistency(olds, news)) return kPacket.Fail(9105);
  QORReportSelect_var current = start.Get()->Duplicate();
  if (!current) return kPacket.Fail(9106);

  QORISpecObject_var oldFeature, newFeature, currentFeature;
  if (!PassThroughFeatures(pointed.access, roles, olds, news, oldFeature, newFeature, currentFeature))
    return kPacket.Fail(9106);
  // Nothing changes unless every triple that moves the label gave a selector.
  if (!RerouteThroughTriples(roles, olds, news, current, results)) return S_OK;
  try {
    QORZvrBrepDump::DumpLabel(current, 0);
    if (currentFeature == oldFeature && current->IsEqual(start.Get()) != 0) {
      kPacket.Leave(kNotice);
    } else {
      BuildSymbolicLink(connector, pointed, start.Get(), current, currentFeature);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return S_OK;
}

HRESULT QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList(const QORListValQORISpecObject_var& specs,
                                                                          QORListValQORBaseUnknown_var& publications) {
  publications.RemoveAll();
  const QORIPrtPart_var part = FirstPartOf(specs);
  if (!part) return E_FAIL;
  const QORIProduct_var product = QORZvrGetProductsFromPart(part);
  const auto publisher = product ? As<QORIPrdPublications>(product) : QORIPrdPublications_var();
  if (!publisher) return E_FAIL;
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  publisher->ListPublications(names, objects);
  for (int index = 1; index <= names.Size() && index <= objects.Size(); ++index) {
    QORMfTrace::trace << " QORMfRerouteForPublication::PublicationListAnalyseImpactSpecsList " << index
                      << QORMfTraceManip::endl;
    const QORBaseUnknown_var& published = objects[index];
    const auto connector = published ? As<QORIConnector>(published) : QORIConnector_var();
    const auto access = connector ? As<QORIBRepAccessPriv>(connector->GetConnectedObject()) : QORIBRepAccessPriv_var();
    if (!access || !As<QORIBRepAccess>(access)) continue;
    const AccessSelector selector(access);
    if (selector.Get() && ImpactedByOneOf(selector.Get(), specs)) publications.Append(published);
  }
  return S_OK;
}
