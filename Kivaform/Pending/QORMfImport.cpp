// The associative import is not written yet: it makes no result.

#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORZvrInterPartCopy.h"

int QORMfImportServices::CreateResult(const QORISpecObject_var&, QORListValQORBaseUnknown_var&,
                                      const QORMathTransformation&, QORMfImportOptions, QORSoftwareConfiguration*) {
  return 0;
}

int QORMfImportServices::CreateResult(const QORISpecObject_var&, const QORBaseUnknown_var&,
                                      const QORMathTransformation&, const QORMathBox&, QORMfImportOptions,
                                      QORSoftwareConfiguration*) {
  return 0;
}

// No import modification is recorded in configurations yet: every configuration is at level 0.
short QORMfImportServices::GetImportLevelModif(QORSoftwareConfiguration* configuration) {
  if (!configuration)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, __FILE__, __LINE__, QORUnicodeString(L"iConfig"));
  return 0;
}

short QORMfImportServices::GetCurrentImportLevelModif() { return 0; }

// With no import modification there is no level to write.
void QORMfImportServices::ForceImportLevelModif(QORSoftwareConfiguration*, short) {}

// The inter-part copy is not written yet: every copy fails and creates nothing.
QORZvrInterPartCopy::QORZvrInterPartCopy(const QORISpecObject_var& source, const QORISpecObject_var& target)
    : source_(source), target_(target) {}

QORZvrInterPartCopy::~QORZvrInterPartCopy() = default;

void QORZvrInterPartCopy::SetLinkMode(int mode) { linkMode_ = mode; }

int QORZvrInterPartCopy::Run() { return -1; }

HRESULT QORZvrInterPartCopy::GetResult(QORISpecObject_var& created) const {
  created = result_;
  return result_ ? S_OK : E_FAIL;
}
