#pragma once
// Technological links: references from other applications to geometry of a document, kept as a provider
// name and a text identifier per object. A provider turns its objects into identifiers and back; paths and
// listeners belong to the framework's base. Texts handed out are allocated with QORTechnoAllocString and
// freed by the caller with QORTechnoFreeString.

#include <string>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORTrace.h"

class QORITechnoLinkableGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITechnoLinkableGeometry);

 public:
  /// The path of an object in its document.
  virtual HRESULT GetPathName(QORBaseUnknown* object, wchar_t** path) = 0;
  /// The object at the end of a path, asked for an interface.
  virtual HRESULT GetObject(const wchar_t* path, const QORIID& iid, void** object) = 0;
  /// The object that stands for a path.
  virtual HRESULT GetPathObject(const wchar_t* path, QORBaseUnknown_var& object) = 0;
  /// The name of the provider.
  virtual HRESULT GetLinkableName(wchar_t** name) = 0;
  virtual HRESULT GetLinkableKind(int* kind) = 0;
  /// The text that names an object of the provider for good.
  virtual HRESULT ObjectToIdentifier(QORBaseUnknown* object, wchar_t** identifier) = 0;
  /// The object that a text names, asked for an interface.
  virtual HRESULT IdentifierToObject(const wchar_t* identifier, const QORIID& iid, void** object) = 0;
  /// Tells the listener when the object of a path, or of a name, changes.
  virtual HRESULT ListenPathObject(const wchar_t* path, QORBaseUnknown* listener) = 0;
  virtual HRESULT ListenNamedObject(const wchar_t* name, QORBaseUnknown* listener) = 0;
};
using QORITechnoLinkableGeometry_var = QORHandle<QORITechnoLinkableGeometry>;

/// A new copy of the text for a caller of the techno-link framework.
wchar_t* QORTechnoAllocString(const std::wstring& text);
void QORTechnoFreeString(wchar_t* text);

/// The trace channel of the techno-link framework ("TechnoTrace", to the standard output).
QORTrace& QORTechnoTrace();
