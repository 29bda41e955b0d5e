// The errors of geometry that leaves its allowed box or design range, or a solid volume where a bounding box
// forbids one, each made as an import-creation error with its catalog sentence.

#include "Kivaform/Diagnostics/QORMfErrServices.h"

#include <new>

#include "Host/Modeler/Errors/QORMfErrorKeys.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"

namespace {

void CreateError(QORError_var& out, const char* operation, const char* messageKey) {
  out = nullptr;
  QORSysBftier(-1939, operation, 0);
  try {
    const QORUnicodeString message = QORMsgCatalog::BuildMessage(nlsMfErrCatalog, messageKey, nullptr, 0, {});
    QORHandle<QORMfErrImportCreation> error = QORMake<QORMfErrImportCreation>();
    error->SetNLSParameters(1, &message);
    out = std::move(error);
  } catch (const std::bad_alloc&) {
    out = nullptr;
  }
}

}  // namespace

void QORMfErrServices::CreateError_GeometryIsOutOfBoundingBox(QORError_var& out) {
  CreateError(out, "QORMfErrServices::CreateError_GeometryIsOutOfBoundingBox", "MfErrGeometryIsOutOfBoundingBox");
}

void QORMfErrServices::CreateError_GeometryIsOutOfDesignRange(QORError_var& out) {
  CreateError(out, "QORMfErrServices::CreateError_GeometryIsOutOfDesignRange", "MfErrGeometryIsOutOfDesignRange");
}

void QORMfErrServices::CreateError_SolidVolumeNotAllowedWithBoundingBox(QORError_var& out) {
  CreateError(out, "QORMfErrServices::CreateError_SolidVolumeNotAllowedWithBoundingBox",
              "MfErrSolidVolumeNotAllowedWithBoundingBox");
}
