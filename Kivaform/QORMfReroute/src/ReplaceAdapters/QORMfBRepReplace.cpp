// The replace adapters of B-rep sub-element features and of publication connectors: what the replace engine
// asks of a feature that points at a sub-element, and its re-pointing through the reroute.

#include "Kivaform/QORMfReroute/QORMfBRepReplace.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteForPublication.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteFacts.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

QOR_REGISTER(QORMfBRepReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("GeometricalSubElement")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();
QOR_REGISTER(QORMfBRepReplaceConnector)
    .Kind(3)
    .Component("Kivaform")
    .Extends("CONNECTOR")
    .Answers<QORIReplace, QORIReplacePacket>();

namespace {

const QORUnicodeString kSupport("Support");
const QORUnicodeString kLabel("label");
const QORUnicodeString kLabelAndSupport("labelNsupport");
const QORUnicodeString kLabelSupportAndBridge("labelNsupportNbridge");
/// The one role under which a connector's publications are rerouted; capital S, unlike the B-rep role.
const QORUnicodeString kConnectorRole("labelNSupport");
/// The support change that removes the support.
constexpr int kRemoveSupportMode = 3;

/// The roles that only the reroute of the label or of the bridge touches: always replaceable.
bool IsLabelOrBridgeRole(const QORUnicodeString& role) {
  for (const char* name : {"label", "labelNsupport", "bridge", "labelNbridge", "labelNsupportNbridge"})
    if (role == QORUnicodeString(name)) return true;
  return false;
}

/// A relay feature of another component answers for the B-rep features it holds.
QORISpecObject_var RelayFather(const QORBaseUnknown_var& brep) {
  const auto feature = As<QORISpecObject>(brep);
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return {};
  const QORBaseUnknown* implementation = father->GetImpl(0);
  return implementation->IsAKindOf("QORZvrRGE") || implementation->IsAKindOf("KGTRelayLT") ? father
                                                                                           : QORISpecObject_var();
}

bool SameCorrectedDimension(const QORBaseUnknown_var& oldElement, const QORBaseUnknown_var& newElement) {
  int oldDimension = 0, newDimension = 0, sameGeometry = 0;
  if (!oldElement || FAILED(QORMfBRepServices::GetCorrectedDimension(QORMfRerouteSupportGeometry(oldElement),
                                                                     oldDimension, sameGeometry)))
    return false;
  return newElement &&
         SUCCEEDED(QORMfBRepServices::GetCorrectedDimension(QORMfRerouteSupportGeometry(newElement), newDimension,
                                                            sameGeometry)) &&
         newDimension == oldDimension;
}

/// Both lists of elements go with the roles, entry by entry.
bool IsOnePacket(const QORListValQORUnicodeString& roles, const QORListValQORBaseUnknown_var& oldElements,
                 const QORListValQORBaseUnknown_var& newElements) {
  return oldElements.Size() == newElements.Size() && oldElements.Size() == roles.Size();
}

}  // namespace

HRESULT QORMfBRepReplace::AllowReplace(const QORUnicodeString& role, const QORBaseUnknown_var& element, int& allowed) {
  allowed = 0;
  if (IsLabelOrBridgeRole(role)) {
    allowed = 1;
    return S_OK;
  }
  const QORBaseUnknown_var self(this);
  if (!As<QORIMfBRep>(self)) return S_OK;
  if (const auto relay = RelayFather(self)) {
    if (const auto replacable = As<QORIReplacable>(relay)) replacable->AllowReplace(role, element, allowed);
    return S_OK;
  }
  if (!(role == kSupport)) return S_OK;
  // A support is replaced by a feature; a B-rep feature standing for one is rerouted through its label.
  allowed = As<QORIMfBRep>(element) ? 0 : 1;
  if (StandsOnASolidOtherThanSolid()) allowed = 0;
  return S_OK;
}

bool QORMfBRepReplace::StandsOnASolidOtherThanSolid() {
  const auto face = As<QORIMfFsur>(this);
  const auto support = face ? face->GetSupport() : QORISpecObject_var();
  const auto behavior = support ? As<QORIMf3DBehavior>(support) : QORIMf3DBehavior_var();
  return behavior && behavior->IsASolid() >= 0 && ImplementationClass(support) != "Solid";
}

HRESULT QORMfBRepReplace::IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                                   QORUnicodeString&, int& validity,
                                                   const QORBaseUnknown_var& oldElement) {
  validity = 0;
  try {
    if (role == kSupport) {
      validity = SameCorrectedDimension(oldElement, newElement) ? 1 : 0;
    } else if (role == kLabel) {
      const HRESULT compared = QORMfRerouteFindValidElementForReplace::CompareSelectionsForReplace(
          QORBaseUnknown_var(this), oldElement, newElement);
      validity = compared == S_OK ? 1 : 0;
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBRepReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                  const QORBaseUnknown_var& oldElement) {
  if (!newElement) return role == kSupport ? RemoveSupport() : E_FAIL;
  auto brep = As<QORIMfBRep>(this);
  const bool support = role == kSupport || role == kLabelAndSupport || role == kLabelSupportAndBridge;
  const bool label = role == kLabel || role == kLabelAndSupport || role == kLabelSupportAndBridge;
  try {
    // A support that could not be moved is a refused replace, and a label rerouted onto the new element
    // would then name a sub-element of a support the feature does not stand on. The label reroute's
    // per-triple code tells what it did and is its own to report.
    if (support && QORMfRerouteUtils::RerouteSupport(brep, oldElement, newElement) != 1) return E_FAIL;
    if (label) QORMfBRepReroute::RerouteLabel(brep, oldElement, newElement);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBRepReplace::RemoveSupport() {
  const auto priv = As<QORIMfBRepPriv>(this);
  if (!priv) return E_FAIL;
  return priv->ModifySupport(QORISpecObject_var(), kRemoveSupportMode) ? S_OK : E_FAIL;
}

HRESULT QORMfBRepReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                        const QORListValQORBaseUnknown_var& oldElements,
                                        const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                        QORListValQORUnicodeString& messages) {
  const auto brep = As<QORIMfBRep>(this);
  if (!brep || !IsOnePacket(roles, oldElements, newElements)) return E_FAIL;
  try {
    // The per-triple codes in `results` tell what was done.
    QORMfBRepReroute::ReplacePacket(brep, roles, oldElements, newElements, results, messages);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBRepReplace::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                     const QORBaseUnknown* element, QORBaseUnknown_var& found) {
  return QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(As<QORIMfBRep>(this), role, path, element,
                                                                            found);
}

HRESULT QORMfBRepReplaceConnector::IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var&,
                                                            QORUnicodeString&, int&, const QORBaseUnknown_var&) {
  try {
    return As<QORIConnector>(this) ? S_OK : E_FAIL;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBRepReplaceConnector::Replace(const QORUnicodeString&, QORBaseUnknown_var& newElement,
                                           const QORBaseUnknown_var& oldElement) {
  const QORListValQORUnicodeString roles{kConnectorRole};
  const QORListValQORBaseUnknown_var olds{oldElement};
  const QORListValQORBaseUnknown_var news{newElement};
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  try {
    return QORMfRerouteForPublication::ReplacePacketForPublication(As<QORIConnector>(this), roles, olds, news, results,
                                                                   messages);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBRepReplaceConnector::ReplacePacket(const QORListValQORUnicodeString& roles,
                                                 const QORListValQORBaseUnknown_var& oldElements,
                                                 const QORListValQORBaseUnknown_var& newElements,
                                                 QORRawCollint& results, QORListValQORUnicodeString& messages) {
  const auto connector = As<QORIConnector>(this);
  if (!connector || !IsOnePacket(roles, oldElements, newElements)) return E_FAIL;
  try {
    QORMfRerouteForPublication::ReplacePacketForPublication(connector, roles, oldElements, newElements, results,
                                                            messages);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}
