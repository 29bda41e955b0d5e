// The public B-rep scan: the dual access, the features for a geometry and the ancestors since the generation
// feature, forwarded to the modeler's scan services and handed back as public objects.

#include "Kivaform/PublicAdapters/QOREZviBRepScanServices.h"

#include "Kivaform/QORZvrBrepModel/QORZvrBRepScanServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {
constexpr const char* kServicesObject = "BRepScanServices";

/// The features of a list service, appended as public features when it succeeds.
template <class Service>
HRESULT ListFeatures(const QORIZviUseBRepAccess_var& access, QORListValQORIZviMechanicalFeature_var& features,
                     Service service) {
  // The handle stays in a local so that the raw pointer given to the service remains held for the
  // whole call.
  const auto internal = As<QORIBRepAccess>(access);
  // Results are gathered in internal form first, which leaves the caller's list untouched when the
  // service fails.
  QORListValQORISpecObject_var found;
  const HRESULT status = service(internal.Get(), found);
  // SUCCEEDED also accepts S_FALSE, so a service that answers it still has its features converted,
  // and the caller receives that same S_FALSE.
  if (SUCCEEDED(status)) QORZvrZNDConversionsServices::ConvertListForZND(found, features, 0);
  return status;
}
}  // namespace

QOR_REGISTER_SERVICE(QORZvrBRepScanCreateInstance, QOREZviBRepScanServices, QORIZviBRepScanServices, kServicesObject);

HRESULT QOREZviBRepScanServices::FindDualBRepAccess(const QORIZviMechanicalFeature_var& reference,
                                                    const QORIZviMechanicalFeature_var& feature,
                                                    QORIZviUseBRepAccess_var& referenceAccess,
                                                    QORIZviUseBRepAccess_var& copyAccess) {
  // Both accesses are inputs as well as outputs: the caller's current values are converted and
  // handed to the scan, which may replace them.
  QORIBRepAccess_var foundReference = As<QORIBRepAccess>(referenceAccess);
  QORIBRepAccess_var foundCopy = As<QORIBRepAccess>(copyAccess);
  // The temporary handles made for the two features last until the end of this statement, so their
  // raw pointers are valid throughout the scan.
  const HRESULT status = QORZvrBRepScanServices::FindDualBRepAccess(
      As<QORISpecObject>(reference).Get(), As<QORISpecObject>(feature).Get(), foundReference, foundCopy);
  // Written back whatever the status, so after a failure the caller holds what the scan left in
  // the handles, not necessarily what was passed in. An empty internal handle gives an empty
  // public one.
  referenceAccess = foundReference ? As<QORIZviUseBRepAccess>(foundReference) : QORIZviUseBRepAccess_var();
  copyAccess = foundCopy ? As<QORIZviUseBRepAccess>(foundCopy) : QORIZviUseBRepAccess_var();
  return status;
}

HRESULT QOREZviBRepScanServices::ListAncestorsSinceGenerationFeature(const QORIZviUseBRepAccess_var& access,
                                                                     QORListValQORIZviMechanicalFeature_var& features) {
  // The service is passed as a plain function pointer, so it must be static and take an access
  // pointer and a list. A second overload of that name would stop the template argument from being
  // deduced.
  return ListFeatures(access, features, &QORZvrBRepScanServices::ListAncestorsSinceGenerationFeature);
}

HRESULT QOREZviBRepScanServices::ListFeaturesForGeometry(const QORIZviUseBRepAccess_var& access,
                                                         QORListValQORIZviMechanicalFeature_var& features) {
  return ListFeatures(access, features, &QORZvrBRepScanServices::ListFeaturesForGeometry);
}
