// Easy creation of face and edge features through the B-rep feature factory of the feature's container, and
// their filing in the model.

#include "Kivaform/QORZvrBrepModel/QORFCreateEasyFsur.h"
#include "Host/Features/QORSpecServices.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// Every label here is built with the builders' mode 0, and every edge made with featurize mode 0.
constexpr int kLabelMode = 0;
constexpr std::uint32_t kFeaturizeMode = 0;
/// The text an edge label starts as, before the builder replaces it.
const wchar_t* const kNoEdgeLabel = L"PasEncore";

/// The factory of a feature's container, each missing one with its own message.
QORIMfBRepFactory_var CheckedFactoryOf(const QORISpecObject_var& feature) {
  const QORIContainer_var container = ContainerOf(feature);
  if (!container) QORMfRaiseInternal(L"Container not found");
  const QORIMfBRepFactory_var factory = As<QORIMfBRepFactory>(container);
  if (!factory) QORMfRaiseInternal(L"Brep Factory not found");
  return factory;
}

/// The support of a face, an internal error with its own message when it has none.
QORISpecObject_var RequiredSupportOf(const QORIMfFsur_var& face, const wchar_t* missing,
                                     std::source_location where = std::source_location::current()) {
  const QORISpecObject_var support = face->GetSupport();
  if (!support) QORMfRaiseInternal(missing, where);
  return support;
}

/// The parent a new feature is filed under: its owner under the aggregation rules, else its part.
QORBaseUnknown_var ParentOf(const QORIMechanicalFeature_var& made, const QORIMechanicalFeature_var& owner) {
  if (QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR() > 1 && owner) return owner;
  if (made) return made->GetPart();
  return {};
}

/// Files a new feature: linked from the part under the special rule, else a child of its parent.
void File(const QORISpecObject_var& made, const QORISpecObject_var& owner) {
  if (QORZvrLevelManagerCommon::ZVR_AggRules_Special_QORFCreateEasyFsur() != 0 &&
      QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR() > 1) {
    QORFCreateEasyLinkToPartAsAttribute(made);
    return;
  }
  const QORBaseUnknown_var parent = ParentOf(As<QORIMechanicalFeature>(made), As<QORIMechanicalFeature>(owner));
  if (const auto children = As<QORIDescendants>(parent)) children->Append(made);
}

template <class Made>
void FileMade(const Made& made, const QORISpecObject_var& owner) {
  File(As<QORISpecObject>(made), owner);
}

/// The label of the edge between two faces; an edge the builder cannot name is refused rather than made
/// on a label that names nothing.
QORUnicodeString EdgeLabel(const QORIMfFsur_var& face1, const QORIMfFsur_var& face2) {
  QORUnicodeString label(kNoEdgeLabel);
  QOREtiquetteServices::BuildREdgeEtiquette(face1->GetEtiquette(), face2->GetEtiquette(), label, kLabelMode);
  if (label == QORUnicodeString(kNoEdgeLabel)) QORMfRaiseInternal(L"No label names the edge between these faces");
  return label;
}

}  // namespace

QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, const QORIMfBRep_var& brep) {
  return QORFCreateEasyFsur(ContainerOf(feature), feature, brep);
}

QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, QORUnicodeString keyword,
                                  QORISpecObject_var secondFeature) {
  return QORFCreateEasyFsur(ContainerOf(feature), feature, keyword, secondFeature);
}

QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, QORUnicodeString keyword) {
  return QORFCreateEasyFsur(ContainerOf(feature), feature, keyword);
}

QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var, QORUnicodeString, QORUnicodeString) {
  QORMfRaiseInternal(L"Not Available");
}

QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, const QORIMfBRep_var& brep) {
  QORIMfFsur_var made;
  CheckedFactoryOf(feature)->CreateMfFsurContextual(made, feature, brep, container);
  FileMade(made, feature);
  return made;
}

QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, QORUnicodeString keyword,
                                  QORISpecObject_var secondFeature) {
  QORIMfFsur_var made;
  As<QORIMfBRepFactory>(ContainerOf(feature))
      ->CreateMfFsurFromKeyword(made, feature, keyword, secondFeature, container);
  FileMade(made, feature);
  return made;
}

QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, QORUnicodeString keyword) {
  if (keyword == MfKeyExtrudedFrom) QORMfRaiseInternal(L"Invalid keyword");
  QORIMfFsur_var made;
  As<QORIMfBRepFactory>(ContainerOf(feature))->CreateMfFsurFromKeyword(made, feature, keyword, container);
  FileMade(made, feature);
  return made;
}

QORIMfFedge_var QORFCreateEasyFedge(const QORIMfFsur_var& face1, const QORIMfFsur_var& face2) {
  const QORISpecObject_var support1 = RequiredSupportOf(face1, L"First support not found");
  const QORISpecObject_var support2 = RequiredSupportOf(face2, L"Second support not found");
  const QORIContainer_var container1 = ContainerOf(support1);
  const QORIContainer_var container2 = ContainerOf(support2);
  if (!container1 || !container2) QORMfRaiseInternal(L"Container not found");
  if (container1 != container2) QORMfRaiseInternal(L"Ambiguous container");
  return QORFCreateEasyFedge(container1, face1, face2);
}

QORIMfFedge_var QORFCreateEasyFedge(QORIContainer_var container, const QORIMfFsur_var& face1,
                                    const QORIMfFsur_var& face2) {
  const QORISpecObject_var support1 = RequiredSupportOf(face1, L"First support not found");
  const QORISpecObject_var support2 = RequiredSupportOf(face2, L"Second support not found");
  const QORISpecObject_var initial = QORMfProceduralServices::GetInitialFeature(support1, support2);
  const QORUnicodeString label = EdgeLabel(face1, face2);
  if (!initial) QORMfRaiseInternal(L"Support not found");
  const QORIMfBRepFactory_var factory = CheckedFactoryOf(initial);
  QORIMfFedge_var made;
  factory->CreateMfFedgeFromLabel(made, label, initial, container, kFeaturizeMode);
  FileMade(made, initial);
  return made;
}

int QORFCreateEasyLinkToPartAsAttribute(const QORISpecObject_var& feature) {
  const int status = [&] {
    const auto mechanical = As<QORIMechanicalFeature>(feature);
    const QORISpecObject_var part = mechanical ? mechanical->GetPart() : QORISpecObject_var();
    const auto access = As<QORISpecAttrAccess>(part);
    if (!access) return QORFLinkImpossible;
    QORISpecAttrKey_var key = access->GetAttrKey(kQORFCreateEasyLinkList);
    if (!key) {
      // A list of links to features, read by nothing the part builds.
      part->AddAttribute(kQORFCreateEasyLinkList, QORAttr::List, QORAttr::Specobject, QORAttr::In);
      key = access->GetAttrKey(kQORFCreateEasyLinkList);
    }
    if (!key) return QORFLinkImpossible;
    if (access->LocateSpecObject(key, feature.Get()) > 0) return QORFLinkAlreadyThere;
    if (FAILED(access->SetSpecObject(key, feature.Get(), 0))) return QORFLinkImpossible;
    return QORFLinkAppended;
  }();
  if (status != QORFLinkAppended) QORSysBftier(status, "QORFAppendInPart internal of QORFCreateEasyFsur", 0);
  return status;
}
