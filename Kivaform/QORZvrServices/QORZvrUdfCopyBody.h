#pragma once
// Drives the copy of a feature's body result into a geometrical element of a user-defined feature
// instance, through the element's private copy interface.

#include <memory>

#include "Host/Features/QORISpecObject.h"

class QORSoftwareConfiguration;
class QORZvrUdfCopyBodyInternal;

class QORZvrUdfCopyBody {
 public:
  QORZvrUdfCopyBody();
  QORZvrUdfCopyBody(const QORISpecObject_var& instance, int sharingMode);
  /// A copy has its own internal object with the same instance and mode.
  QORZvrUdfCopyBody(const QORZvrUdfCopyBody& other);
  QORZvrUdfCopyBody& operator=(const QORZvrUdfCopyBody& other);
  virtual ~QORZvrUdfCopyBody();

  HRESULT SetModePartage(int sharingMode);
  HRESULT SetUserFeatureSpecInstance(const QORISpecObject_var& instance);
  /// Copies the source's body result into the receiver; S_OK without doing anything when the copy object
  /// could not be made.
  HRESULT RunCopyBody(const QORBaseUnknown_var& source, const QORBaseUnknown_var& receiver,
                      QORSoftwareConfiguration* configuration);

 private:
  void Make(const QORISpecObject_var& instance, int sharingMode);

  std::unique_ptr<QORZvrUdfCopyBodyInternal> internal_;
};
