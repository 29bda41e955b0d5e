// The copy of a feature's body result into a geometrical element of a user-defined feature: its
// instance, its sharing mode, and the run of the copy.

#include "Kivaform/QORZvrServices/QORZvrUdfCopyBody.h"

#include <new>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementPriv.h"

namespace {
constexpr QORTrail kInternalTrail{"QORZvrUdfCopyBodyInternal::RunCopyBody"};
constexpr QORTrail kTrail{"QORZvrUdfCopyBody::RunCopyBody"};
/// The naming type of a user-feature copy.
constexpr auto kUserFeatureNaming = static_cast<QORMfStoreProcReportNamingType>(1);
}  // namespace

/// The instance and the sharing mode of one copy.
class QORZvrUdfCopyBodyInternal {
 public:
  QORZvrUdfCopyBodyInternal(QORISpecObject_var instance, int sharingMode)
      : instance_(std::move(instance)), sharingMode_(sharingMode) {}

  void SetModePartage(int sharingMode) { sharingMode_ = sharingMode; }
  void SetUserFeatureSpecInstance(const QORISpecObject_var& instance) { instance_ = instance; }
  const QORISpecObject_var& Instance() const { return instance_; }
  int SharingMode() const { return sharingMode_; }

  HRESULT RunCopyBody(const QORBaseUnknown_var& source, const QORBaseUnknown_var& receiver,
                      QORSoftwareConfiguration* configuration) {
    try {
      const auto element = As<QORIGeometricalElementPriv>(receiver);
      if (!element) return kInternalTrail.Fail(9001);
      if (FAILED(element->SetUserFeatureInstance(instance_))) return kInternalTrail.Fail(9002);
      if (FAILED(element->SetUserFeatureCopyMode(sharingMode_))) return kInternalTrail.Fail(9003);
      if (FAILED(element->CopyBodyResultUDF(source, kUserFeatureNaming, configuration)))
        return kInternalTrail.Fail(9010);
      return S_OK;
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return kInternalTrail.Fail(9099);
    }
  }

 private:
  QORISpecObject_var instance_;
  int sharingMode_;
};

QORZvrUdfCopyBody::QORZvrUdfCopyBody() { Make(QORISpecObject_var(), 0); }

QORZvrUdfCopyBody::QORZvrUdfCopyBody(const QORISpecObject_var& instance, int sharingMode) {
  Make(instance, sharingMode);
}

QORZvrUdfCopyBody::QORZvrUdfCopyBody(const QORZvrUdfCopyBody& other) {
  if (other.internal_) Make(other.internal_->Instance(), other.internal_->SharingMode());
}

QORZvrUdfCopyBody& QORZvrUdfCopyBody::operator=(const QORZvrUdfCopyBody& other) {
  if (this == &other) return *this;
  internal_.reset();
  if (other.internal_) Make(other.internal_->Instance(), other.internal_->SharingMode());
  return *this;
}

QORZvrUdfCopyBody::~QORZvrUdfCopyBody() = default;

void QORZvrUdfCopyBody::Make(const QORISpecObject_var& instance, int sharingMode) {
  internal_.reset(new (std::nothrow) QORZvrUdfCopyBodyInternal(instance, sharingMode));
  if (!internal_) QORSysBftier(8001, "QORZvrUdfCopyBody::QORZvrUdfCopyBody on est tres mal", 0);
}

HRESULT QORZvrUdfCopyBody::SetModePartage(int sharingMode) {
  if (internal_) internal_->SetModePartage(sharingMode);
  return S_OK;
}

HRESULT QORZvrUdfCopyBody::SetUserFeatureSpecInstance(const QORISpecObject_var& instance) {
  if (internal_) internal_->SetUserFeatureSpecInstance(instance);
  return S_OK;
}

HRESULT QORZvrUdfCopyBody::RunCopyBody(const QORBaseUnknown_var& source, const QORBaseUnknown_var& receiver,
                                       QORSoftwareConfiguration* configuration) {
  if (!internal_) return S_OK;
  try {
    const HRESULT result = internal_->RunCopyBody(source, receiver, configuration);
    if (FAILED(result)) return kTrail.Fail(9001);
    return result;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kTrail.Fail(9099);
  }
}
