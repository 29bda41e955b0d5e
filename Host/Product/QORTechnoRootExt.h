#pragma once
// The base of techno-link providers. This application keeps no techno-link paths and no listeners on
// them: a provider answers only for its identifiers, and the path and listener requests are refused
// (E_NOTIMPL).

#include "Host/Product/QORITechnoLinkableGeometry.h"

class QORTechnoRootExt : public QORITechnoLinkableGeometry {
 public:
  HRESULT GetPathName(QORBaseUnknown* object, wchar_t** path) override;
  HRESULT GetObject(const wchar_t* path, const QORIID& iid, void** object) override;
  HRESULT GetPathObject(const wchar_t* path, QORBaseUnknown_var& object) override;
  HRESULT ListenPathObject(const wchar_t* path, QORBaseUnknown* listener) override;
  HRESULT ListenNamedObject(const wchar_t* name, QORBaseUnknown* listener) override;
};
