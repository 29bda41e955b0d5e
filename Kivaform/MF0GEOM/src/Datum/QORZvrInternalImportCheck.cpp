// The check of imports inside one part document: the import features whose source lies in the same document
// and whose result no longer matches that source.

#include "Kivaform/MF0GEOM/QORZvrInternalImportCheck.h"

#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Kivaform/MF0GEOM/QORMf3DGeometricalElement.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

namespace {
// Start value for the comparison outcome. It must differ from 0, since 0 is what puts an import on
// the list of names; an import that was never compared is therefore not reported.
constexpr int kNotCompared = -1;
}  // namespace

// Appends the alias of each differing import to names, without clearing the list first. The
// returned status is that of the last comparison until one fails, and then stays at that first
// failure: S_OK, E_FAIL, S_OK gives E_FAIL. With no comparison it is the status of the container
// query.
HRESULT QORZvrInternalImportCheck::CheckDocumentForWrongInternalMechanicalImport(QORDocument*& document,
                                                                                 QORListValQORUnicodeString& names) {
  // The part extension passes the outcome of a dynamic_cast, so null means that the object is not
  // a document.
  if (!document) return E_FAIL;
  QORIContainer_var container;
  HRESULT result = SpecContainerOf(*document, container);
  if (FAILED(result) || !container) return result;
  bool failed = false;
  for (const QORBaseUnknown_var& import : container->ListMembers(QORIMechanicalImportInternal::InterfaceName())) {
    // Reset for each import, so that a skipped one does not inherit the previous outcome.
    int same = kNotCompared;
    const std::optional<HRESULT> compared = CompareWithInternalSource(import, same);
    if (compared && !failed) {
      // A later comparison does not hide an earlier failure.
      result = *compared;
      failed = FAILED(*compared);
    }
    // Tested apart from the status, so differences found after a failure are still listed.
    if (same == 0)
      if (const auto alias = As<QORIAlias>(import)) names.Append(alias->GetAlias());
  }
  return result;
}

HRESULT QORZvrInternalImportCheck::SpecContainerOf(QORDocument& document, QORIContainer_var& container) {
  const auto containers = As<QORIContainerOfDocument>(QORBaseUnknown_var(&document));
  if (!containers) return E_NOINTERFACE;
  return containers->GetSpecContainer(container);
}

// An empty optional means that no comparison took place, which the caller must not mistake for a
// success or a failure.
std::optional<HRESULT> QORZvrInternalImportCheck::CompareWithInternalSource(const QORBaseUnknown_var& import,
                                                                            int& same) {
  const auto internal = As<QORIMechanicalImportInternal>(import);
  const QORISpecObject_var source = internal ? internal->GetSelectedFeatureInSourceProduct() : QORISpecObject_var();
  const auto feature = As<QORISpecObject>(import);
  // Sources in another container are skipped, which keeps the check to internal links.
  if (!source || !feature || feature->GetFeatContainer() != source->GetFeatContainer()) return std::nullopt;
  const QORMathTransformation positioning = QORMf3DGeometricalElement::PositioningMatrixOf(import);
  return QORMfImportServices::CompareGeometricalImport(feature, ComparedSource(source), positioning, same);
}

QORBaseUnknown_var QORZvrInternalImportCheck::ComparedSource(const QORISpecObject_var& source) {
  QORListValQORBaseUnknown_var results;
  // Prefers the first body result, at index 1 as the list counts from 1, and falls back to the
  // source itself.
  if (const auto bodies = As<QORIBodyRequest>(source))
    if (SUCCEEDED(bodies->GetResultsInView(QORUnicodeString(), results)) && results.Size() > 0) return results[1];
  return QORBaseUnknown_var(source);
}
