// The parsing of edge and vertex labels into the labels of the faces they are named by, and the queries that
// go through the selector of a label: the features it needs, whether a feature impacts it, and whether two
// labels designate the same element.

#include "Host/Features/QORIDescendants.h"
#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportRsur.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

/// Adds the names of the sketch's geometry that reports to the naming graph under the key.
void AddSketchNamesOfKey(const QORISketch_var& sketch, const QORUnicodeString& key, QORListValQORUnicodeString& names) {
  const auto descendants = As<QORIDescendants>(sketch);
  if (!descendants) return;
  for (const QORISpecObject_var& child : descendants->GetAllChildren(QORI2DGeomReport::InterfaceName())) {
    const auto report = As<QORI2DGeomReport>(child);
    QORUnicodeString reportKey;
    if (report && SUCCEEDED(report->GetReportKey(reportKey)) && reportKey == key) names.Append(child->GetName());
  }
}

}  // namespace

void QOREtiquetteServices::ReadREdgeEtiquettes(const QORUnicodeString& label, QORUnicodeString& first,
                                               QORUnicodeString& second) {
  QORList<QORString> supports;
  if (const QORHandle<QORReportIRedge> edge = QORReportIRedge::CreateIRedgeFromExtendedLabel(label.ToString(), -1))
    supports = edge->GetSupportLabel();
  if (supports.Size() != 2) QORMfRaiseInternal(L"invalid REdge etiquette");
  first = QORUnicodeString(supports[1]);
  second = QORUnicodeString(supports[2]);
}

void QOREtiquetteServices::ParseEtiquette(const QORUnicodeString& label, int& count, QORListValQORUnicodeString& names,
                                          const QORINamingContext_var& context, int mode) {
  count = 0;
  names.RemoveAll();
  const QORHandle<QORReportRsur> face = QORReportRsur::CreateFromExtendedLabel(label.ToString(), mode);
  if (!face) return;
  names.Append(QORUnicodeString(face->GetName()));
  // A face made from a profile names the sketch geometry it was swept from through its fathers.
  for (const QORReportSelect_var& father : face->GetFathers()) {
    const auto* fatherFace = dynamic_cast<const QORReportFaceSelect*>(father.Get());
    if (!fatherFace) continue;
    const auto sketch = As<QORISketch>(QORMfBRepServices::FindFeature(fatherFace->GetIDScope(), context, 0, 0));
    QORMfAssume(bool(sketch), "!!validSketch");
    AddSketchNamesOfKey(sketch, QORUnicodeString(fatherFace->GetName()), names);
  }
}

void QOREtiquetteServices::ReadFVertexEtiquettes(const QORUnicodeString& label, QORListValQORUnicodeString& faces) {
  const QORHandle<QORReportVertex> vertex = QORReportVertex::CreateVertexFromExtendedLabel(label.ToString(), -1);
  if (!vertex) QORMfRaiseInternal(L"invalid FVertex etiquette");
  const QORList<QORString> supports = vertex->GetSupportLabel();
  if (supports.IsEmpty()) QORMfRaiseInternal(L"invalid FVertex etiquette");
  // An empty entry names no face: it is left out rather than taken for the face before it.
  for (const QORString& support : supports)
    if (!support.IsEmpty()) faces.Append(QORUnicodeString(support));
}

QORListValQORISpecObject_var QOREtiquetteServices::GetNecessaryFeatures(const QORUnicodeString& label,
                                                                        const QORINamingContext_var& context) {
  QORListValQORISpecObject_var features;
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
  if (!selector) return features;
  QORListValQORBaseUnknown_var found;
  QORMfBRepResolve::GetNecessaryFeatures(selector.Get(), context, found);
  for (const QORBaseUnknown_var& object : found)
    if (const QORISpecObject_var feature = As<QORISpecObject>(object)) features.Append(feature);
  return features;
}

int QOREtiquetteServices::IsImpactedBy(const QORUnicodeString& label, const QORISpecObject_var& feature) {
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
  return selector ? QORMfBRepResolve::IsImpactedBy(selector.Get(), feature) : 0;
}

int QOREtiquetteServices::SameSelectorEtiquette(const QORUnicodeString& first, const QORUnicodeString& second) {
  const QORReportSelect_var one = QORMfBRepResolve::GetSelector(first);
  const QORReportSelect_var other = QORMfBRepResolve::GetSelector(second);
  if (!one || !other) return 0;
  return one->IsEqual(other.Get());
}
