// The parsing of edge and vertex labels into the labels of the faces they are named by, and the queries that
// go through the selector of a label: the features it needs, whether a feature impacts it, and whether two
// labels designate the same element.

#include "Host/Naming/QORReportIRedge.h"
#include "Host/Naming/QORReportVertex.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

[[noreturn]] void RaiseInvalid(const wchar_t* text) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(text));
}

}  // namespace

void QOREtiquetteServices::ReadREdgeEtiquettes(const QORUnicodeString& label, QORUnicodeString& first,
                                               QORUnicodeString& second) {
  QORList<QORString> supports;
  if (const QORHandle<QORReportIRedge> edge = QORReportIRedge::CreateIRedgeFromExtendedLabel(label.ToString(), -1))
    supports = edge->GetSupportLabel();
  if (supports.Size() != 2) RaiseInvalid(L"invalid REdge etiquette");
  first = QORUnicodeString(supports[1]);
  second = QORUnicodeString(supports[2]);
}

void QOREtiquetteServices::ReadFVertexEtiquettes(const QORUnicodeString& label, QORListValQORUnicodeString& faces) {
  const QORHandle<QORReportVertex> vertex = QORReportVertex::CreateVertexFromExtendedLabel(label.ToString(), -1);
  if (!vertex) RaiseInvalid(L"invalid FVertex etiquette");
  const QORList<QORString> supports = vertex->GetSupportLabel();
  if (supports.IsEmpty()) RaiseInvalid(L"invalid FVertex etiquette");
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
