// An import feature in the document framework's management of links: what its link points at, how it is shown
// and compared, and its activity, synchronisation, upgrade and break.

#include "Kivaform/QORMfImport/QORMfImportExternalLink.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORLinkableNames.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORXDLLinks.h"
#include "Host/Product/QORxPDMEnvChecks.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfInput.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Presents an import feature as a link that the document framework can list, name, compare and
// break. The precondition runs first: it sorts by interface and asks AvailabilityOf whether the
// import's input leads out of its document or through a product context. The methods then work
// from the input: GetLinkTarget reads the element it points at and passes it through ShownTarget,
// and the label, the moniker, the target's own link and the comparison all start from that result.
// They ask for it without loading, so these queries do not trigger an update.
QOR_REGISTER(QORMfImportExternalLink)
    .Kind(3)
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .AnswersWhen<QORIActivate>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIActivateInternal>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIBreak>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIExternalLink>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIExternalLinkCompareValues>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIExternalLinkType>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIExternalLinkValuate>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIRerouteObjectLink>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORIExternalLinkMigrate>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORISpecVersion>(QORMfImportExternalLinkPreCond)
    .AnswersWhen<QORISynchronize>(QORMfImportExternalLinkPreCond);

namespace {

constexpr const char* kLabelCatalog = "KivoNLS";

QORBaseUnknown_var PointedBy(const QORISpecObject_var& input) {
  const auto access = input ? As<QORISpecAttrAccess>(input) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
  return key ? access->GetExternalObject(key) : QORBaseUnknown_var();
}

// Tests that a link is stored, not that its element is at hand: PointedBy can come back empty
// while this is true, for example when the document pointed at is closed.
bool PointedIsValued(const QORISpecObject_var& input) {
  const auto access = input ? As<QORISpecAttrAccess>(input) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyMfInputPrdInput(access) : QORISpecAttrKey_var();
  return key && access->TestAttributeValue(key);
}

/// Lines, planes, points and axis systems keep a link to break even without naming bridge.
bool IsSimpleGeometry(const QORBaseUnknown_var& import) {
  if (As<QORIMf3DAxisSystem>(import)) return true;
  const auto element = As<QORIGeometricalElement>(import);
  const QORGeometry_var geometry = element ? element->GetGeometryResult() : QORGeometry_var();
  QORGeometry* kernel = geometry.Get();
  // A dynamic_cast of a null pointer gives null, so an import without a geometry result counts as
  // not simple.
  return dynamic_cast<QORLine*>(kernel) || dynamic_cast<QORPlane*>(kernel) || dynamic_cast<QORPoint*>(kernel);
}

/// Whether the link is offered, and whether it passes through a product context.
struct LinkAvailability {
  bool available = true;
  bool contextual = false;
};

// Starts from available and not contextual, then looks for reasons to change that. An import
// pointing at a feature of its own container ends as unavailable; one pointing at a context input
// ends as available and contextual; one without an input keeps the starting values. The order of
// the tests matters, since a context input or link object must be recognised before its container
// is compared.
LinkAvailability AvailabilityOf(const QORISpecObject_var& import, const QORIID& iid) {
  LinkAvailability link;
  const QORISpecObject_var input = InputOf(QORBaseUnknown_var(import));
  if (input) {
    if (const QORBaseUnknown_var pointed = PointedBy(input)) {
      if (As<QORIPrdContextInput>(pointed)) {
        link.contextual = true;
      } else if (As<QORIXDLInput>(pointed)) {
        // A link object lives in the import's own document but leads out of it.
      } else if (const auto feature = As<QORISpecObject>(pointed);
                 feature && feature->GetFeatContainer() == import->GetFeatContainer()) {
        link.available = false;  // the link does not leave the document
      }
    } else if (const QORISpecObject_var father = import->GetFather();
               father && As<QORIMechanicalTool>(father) && father->GetReference()) {
      // The symbols of this host's references are never external.
      link.available = false;
    }
  }
  // Breaking has its own rule, applied on top of the general one. Without a stored link, a bridge
  // is needed for the break to stay on offer.
  if (iid == QORIBreak::IID()) {
    if (!PointedIsValued(input) && !QORMfGNServices::GetBridge(import)) link.available = false;
    // This can turn a refusal from either step above back into an offer. A plane that points into
    // its own document is unavailable at first, yet its break is offered; a surface with a naming
    // history in the same position stays refused.
    if (!link.available && (IsSimpleGeometry(QORBaseUnknown_var(import)) || !QORMfGNServices::HasGNHistory(import)))
      link.available = true;
  }
  return link;
}

/// What the link shows of the element its input points at: a context input or a public feature as it is; for
/// an internal feature, the public feature it belongs to, or the father of that one unless it is a body or a
/// set itself; the element as it is when it belongs to none.
QORBaseUnknown_var ShownTarget(const QORBaseUnknown_var& pointed, const QORISpecObject_var& import) {
  if (!pointed || As<QORIPrdContextInput>(pointed) || As<QORIMfPublicFeature>(pointed)) return pointed;
  const auto internal = As<QORIMfInternalFeature>(pointed);
  if (!internal) return pointed;
  QORISpecObject_var element;
  // The search reports through element alone; its return code is not read, and an empty element
  // means that no public feature owns the pointed one.
  internal->FindPublicFeature(element, import, nullptr);
  if (!element) return pointed;
  if (As<QORIBasicTool>(element)) return QORBaseUnknown_var(element);
  const QORISpecObject_var father = element->GetFather();
  // A public feature without a father is shown itself, so the result is never empty once something
  // is pointed at.
  return QORBaseUnknown_var(father ? father : element);
}

}  // namespace

int QORMfImportExternalLinkPreCond(QORBaseUnknown* object, const QORIID& iid) {
  if (!object) return 0;
  const QORBaseUnknown_var held(object);
  // QORIActivate is refused as soon as the environment check answers S_OK. QORIActivateInternal
  // skips this check and depends only on the object being an import.
  if (iid == QORIActivate::IID() && QORxPDMEnvChecks::IsPLMEnvironmentAvailable(As<QORILinkableObject>(held)) != S_OK)
    return 0;
  if (iid == QORIActivate::IID() || iid == QORIActivateInternal::IID())
    return As<QORIMechanicalImportInternal>(held) ? 1 : 0;
  if (iid != QORIBreak::IID() && iid != QORIExternalLink::IID() && iid != QORISynchronize::IID() &&
      iid != QORISpecVersion::IID() && iid != QORIExternalLinkType::IID() && iid != QORIExternalLinkMigrate::IID())
    return 0;
  const auto import = As<QORIMechanicalImportInternal>(held);
  // An object that is not an import still answers for QORIBreak, without any look at its input;
  // the other link interfaces need an import.
  if (!import) return iid == QORIBreak::IID() ? 1 : 0;
  const LinkAvailability link = AvailabilityOf(As<QORISpecObject>(held), iid);
  // Migration turns a link through a context into a plain one, so it depends on contextual; the
  // remaining interfaces depend on available.
  return (iid == QORIExternalLinkMigrate::IID() ? link.contextual : link.available) ? 1 : 0;
}

QORISpecObject_var QORMfImportExternalLink::Feature() const {
  return As<QORISpecObject>(QORBaseUnknown_var(Identity()));
}

QORISpecObject_var QORMfImportExternalLink::Input() const { return InputOf(QORBaseUnknown_var(Identity())); }

// The early failures leave target untouched, while a link whose element cannot be reached sets it
// to empty and also fails. Callers that ignore the return code therefore pass in an empty variable
// and test that.
HRESULT QORMfImportExternalLink::GetLinkTarget(QORBaseUnknown_var& target, int load) {
  const QORBaseUnknown_var self(Identity());
  if (!As<QORIMechanicalImportInternal>(self)) return E_FAIL;
  const QORISpecObject_var input = Input();
  if (!input) return E_FAIL;
  // Documents of this host are bound when they are opened: loading sets no bind parameter.
  QORBaseUnknown_var answer = ShownTarget(PointedBy(input), Feature());
  // The target is read before the input is brought up to date, and the caller receives that
  // earlier reading. With load at 0 neither the update nor the notification takes place.
  if (load && answer) {
    input->IsUpToDate(QORBaseUnknown_var());
    NotifyModified();
  }
  target = answer;
  return answer ? S_OK : E_FAIL;
}

HRESULT QORMfImportExternalLink::GetLinkOwner(QORBaseUnknown_var& owner) {
  const QORISpecObject_var father = Feature()->GetFather();
  if (!father) return E_FAIL;
  owner = QORBaseUnknown_var(father);
  return S_OK;
}

HRESULT QORMfImportExternalLink::GetLinkLabel(QORUnicodeString& label) {
  QORBaseUnknown_var target;
  GetLinkTarget(target, 0);
  // An unreachable target is not an error here: it fails the context test and gets the
  // EditLinks_CCP label.
  const char* key = As<QORIPrdContextInput>(target) ? "EditLinks_Import" : "EditLinks_CCP";
  label = QORMsgCatalog::BuildMessage(kLabelCatalog, key, nullptr, 0, QORUnicodeString(key));
  return S_OK;
}

HRESULT QORMfImportExternalLink::GetLinkSource(QORBaseUnknown_var& source) {
  source = QORBaseUnknown_var(Identity());
  return S_OK;
}

HRESULT QORMfImportExternalLink::GetTargetMoniker(_SEQUENCE_octet& moniker) {
  // The document framework names the document of a link by its identifier.
  QORBaseUnknown_var target;
  GetLinkTarget(target, 0);
  const auto linkable = target ? As<QORILinkableObject>(target) : QORILinkableObject_var();
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  std::string identifier;
  // The stored name is consulted only when no document was reached through the target. An open
  // document's identifier is used as it is, even if empty, and the method then fails.
  if (document) {
    identifier = document->GetDocId();
  } else if (const QORISpecObject_var input = Input()) {
    // The element is not at hand while its document is closed: its stored name still names that document.
    const auto access = As<QORISpecAttrAccess>(input);
    identifier = QORGetDocIdOfName(GetSpecObjectName(input, QORKeySetKivo::GetKeyMfInputPrdInput(access), 0));
  }
  // Copies the characters without a closing zero, so the length of the sequence is the length of
  // the identifier.
  moniker.assign(identifier.begin(), identifier.end());
  return moniker.empty() ? E_FAIL : S_OK;
}

HRESULT QORMfImportExternalLink::IsLinkListed(int& listed) {
  const QORISpecObject_var feature = Feature();
  // The conditional covers the whole "and" expression: 0 comes out only for a MfSolidGeom that has
  // no mechanical tool, and other features are listed.
  listed = feature->IsSubTypeOf("MfSolidGeom") && !QORMfProceduralServices::GetMechanicalTool(feature) ? 0 : 1;
  return S_OK;
}

HRESULT QORMfImportExternalLink::GetTargetExternalLink(QORIExternalLink_var& link) {
  QORBaseUnknown_var target;
  GetLinkTarget(target, 0);
  // Only a context input or a link object can have a link of its own to pass on; a directly
  // pointed feature ends here.
  if (!As<QORIPrdContextInput>(target) && !As<QORIXDLInput>(target)) return E_FAIL;
  link = As<QORIExternalLink>(target);
  return link ? S_OK : E_FAIL;
}

HRESULT QORMfImportExternalLink::CompareWithTarget(int& same) {
  // Set before anything can fail, so that a caller who reads it after an error sees "different".
  same = 0;
  QORBaseUnknown_var target;
  if (GetLinkTarget(target, 0) != S_OK) return E_FAIL;
  QORMathTransformation position, placement;
  QORBaseUnknown_var compared;
  if (const auto import = As<QORIMechanicalImportInternal>(QORBaseUnknown_var(Identity()))) {
    const QORBaseUnknown_var relay = import->GetRelayFeature();
    // The relay decides what is compared: a connector gives the object it connects, a sketch or a
    // tool stands for itself, and any other relay leaves compared empty, which ends in E_FAIL
    // below.
    if (const auto connector = As<QORIConnector>(relay)) {
      compared = connector->GetConnectedObject();
    } else if (As<QORISketch>(relay) || As<QORIMechanicalTool>(relay)) {
      compared = relay;
    }
    const auto source = As<QORIMovable>(import->GetSourceProduct());
    const auto work = As<QORIMovable>(import->GetProductInWork());
    if (source) {
      QORMathTransformation sourcePosition, workPosition;
      source->GetAbsPosition(sourcePosition);
      if (work) work->GetAbsPosition(workPosition);
      // Brings the source into the axes of the product in work. With the source shifted by 100
      // along x and the product in work by 30, the result is a shift of 70. Without a source
      // product, position keeps its default value.
      position = workPosition.Inverse() * sourcePosition;
    }
  }
  placement = QORMf3DGeometricalElement::PositioningMatrixOf(QORBaseUnknown_var(Identity()));
  if (const auto request = compared ? As<QORIBodyRequest>(compared) : QORIBodyRequest_var()) {
    QORListValQORBaseUnknown_var results;
    // Lists count from 1, so this is the first result and the size test must come before it. A
    // body that gives no result is compared as itself.
    if (request->GetResultsInView(QORUnicodeString(), results) == S_OK && results.Size() > 0) compared = results[1];
  }
  if (!compared) return E_FAIL;
  // The product offset and the import's own positioning are combined, because the source geometry
  // has to be seen where the import places it before the two can match.
  return QORMfImportServices::CompareGeometricalImport(Feature(), compared, placement * position, same);
}

HRESULT QORMfImportExternalLink::GetLinkType(QORString& type) {
  type = QORLinkTypeServices::GetDesign();
  return S_OK;
}
