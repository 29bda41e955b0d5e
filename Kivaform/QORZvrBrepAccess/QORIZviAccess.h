#pragma once
// The public access to a published result of another part: its target feature or object, body, geometry,
// number and naming scope, and the publication it was made from. The status word: 0 success, 1 the proxy
// gave no target (not loaded, not synchronized or failed), 7 the target is no linkable object, 8 it is no
// specification.

#include <cstdint>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORPrdPublications.h"

class QORIZviAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviAccess);

 public:
  enum Status : int { Done = 0, NoTarget = 1, NotLinkable = 7, NotASpecification = 8 };

  virtual HRESULT GetTarget(QORBaseUnknown_var& target, int& status, int mode) = 0;
  virtual HRESULT GetLinkableTarget(QORILinkableObject_var& target, int& status, int mode) = 0;
  virtual HRESULT GetBody(QORBody_var& body, int& status, int mode) = 0;
  virtual HRESULT GetGeometry(QORGeometry_var& geometry, int& status, int mode) = 0;
  virtual HRESULT GetSpecTarget(QORISpecObject_var& target, int& status, int mode) = 0;
  virtual HRESULT GetDiezele(std::int32_t& diezele) = 0;
  virtual HRESULT GetScope(QORBrpScope*& scope) = 0;
  /// Not supported: E_FAIL.
  virtual HRESULT GetReserved1() = 0;
  virtual HRESULT GetReserved2() = 0;
  virtual QORIPrdPublication_var GetPublication() = 0;
};
using QORIZviAccess_var = QORHandle<QORIZviAccess>;

/// Makes the access of a publication.
class QORICreateAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICreateAccess);

 public:
  virtual HRESULT CreateZvrAccessFromPub(const QORIPrdPublication_var& publication, QORIZviAccess_var& access) = 0;
};
using QORICreateAccess_var = QORHandle<QORICreateAccess>;
