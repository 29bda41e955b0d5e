// The B-rep scan: between a feature and the feature imported from it, the dual of an access, the features for
// a geometry and the ancestors since the generation feature.

#include "Kivaform/QORZvrBrepModel/QORZvrBRepScanServices.h"

#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// The two modes of the feature list of support nodes.
constexpr int kCommonAncestors = 0;
constexpr int kFeaturesForGeometry = 1;

/// The reference feature of a copy: the import's source feature, or the one the caller gives.
HRESULT ReferenceFeatureOf(const QORISpecObject_var& copy, QORISpecObject* given, QORISpecObject_var& reference) {
  if (const auto import = As<QORIMechanicalImportInternal>(copy)) {
    reference = import->GetSelectedFeatureInSourceProduct();
    if (!reference) return E_INVALIDARG;
    if (given && QORISpecObject_var(given) != reference) return E_INVALIDARG;
    return S_OK;
  }
  reference = As<QORISpecObject>(QORBaseUnknown_var(given));
  return reference ? S_OK : E_INVALIDARG;
}

/// The access of the copy related to the copy's access whose initial feature is the copy itself.
QORIBRepAccess_var RelatedAccessOfCopy(const QORIBRepAccess_var& access, const QORISpecObject_var& copy) {
  const std::uint32_t number = QORMfBRepServices::GetDiezele(copy);
  for (const QORIBRepAccess_var& related : access->GetBRepAncestors(QORISpecObject_var(), 0)) {
    if (!related) continue;
    const QORISpecObject_var initial = related->GetBRepInitialFeature();
    if (initial && QORMfBRepServices::GetDiezele(initial) == number) return related;
  }
  return {};
}

HRESULT Handed(HRESULT result, const QORIBRepAccess_var& found, QORIBRepAccess_var& out) {
  if (FAILED(result)) return E_FAIL;
  if (!found) return E_UNEXPECTED;
  out = found;
  return result;
}

HRESULT ListFeaturesOfNodes(QORIBRepAccess* access, int mode, QORListValQORISpecObject_var& features) {
  if (!access) return E_INVALIDARG;
  QORListPtrQORBrpObject nodes;
  access->GetNodes(nodes);
  return QORMfGNServices::ListFeatures(mode, nodes, features) != 0 ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QORZvrBRepScanServices::FindDualBRepAccess(QORISpecObject* reference, QORISpecObject* feature,
                                                   QORIBRepAccess_var& referenceAccess,
                                                   QORIBRepAccess_var& copyAccess) {
  if (!feature) return E_INVALIDARG;
  if (static_cast<bool>(referenceAccess) == static_cast<bool>(copyAccess)) return E_INVALIDARG;
  const QORISpecObject_var copy = QORMfProceduralServices::GetFeatResultOut(QORISpecObject_var(feature), 0);
  if (!copy) return E_INVALIDARG;
  QORISpecObject_var source;
  if (const HRESULT found = ReferenceFeatureOf(copy, reference, source); FAILED(found)) return found;
  const QORISpecObject_var sourceResult = QORMfProceduralServices::GetFeatResultOut(source, 0);
  if (!sourceResult) return E_FAIL;

  if (referenceAccess) {
    const QORIBRepAccess_var given = referenceAccess;
    QORIBRepAccess_var found;
    const HRESULT result = QORMfBRepServices::FindCorrespBRepInCopy(source, copy, given, found);
    return Handed(result, found, copyAccess);
  }
  const QORIBRepAccess_var given = copyAccess;
  // The chosen access is held until the search in the reference is over.
  const QORIBRepAccess_var chosen = RelatedAccessOfCopy(given, copy);
  if (!chosen) return E_FAIL;
  QORIBRepAccess_var found;
  const HRESULT result = QORMfBRepServices::FindCorrespBRepInRef(copy, sourceResult, chosen, found);
  return Handed(result, found, referenceAccess);
}

HRESULT QORZvrBRepScanServices::ListAncestorsSinceGenerationFeature(QORIBRepAccess* access,
                                                                    QORListValQORISpecObject_var& features) {
  return ListFeaturesOfNodes(access, kCommonAncestors, features);
}

HRESULT QORZvrBRepScanServices::ListFeaturesForGeometry(QORIBRepAccess* access,
                                                        QORListValQORISpecObject_var& features) {
  return ListFeaturesOfNodes(access, kFeaturesForGeometry, features);
}
