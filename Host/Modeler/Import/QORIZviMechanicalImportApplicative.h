#pragma once
// What an application that marked an import with its own identifier asks of it: the element the import
// points at, whether that element is loaded, its loading, the product that holds it, and the breaking of the
// link, each given only to the application that presents the identifier the import was marked with.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORGuid.h"
#include "Host/Runtime/QORString.h"

class QORIZviMechanicalImportApplicative : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviMechanicalImportApplicative);

 public:
  /// Presents the application's identifier; E_FAIL when the import was marked with another one.
  virtual HRESULT SetApplicativeId(const GUID& identifier) = 0;
  /// Presents a client identifier that the pointed element carries; E_FAIL when it carries none such.
  virtual HRESULT SetPointedElementClientId(const QORUnicodeString& client) = 0;
  /// The element the import points at; E_FAIL, and nothing, to a caller whose identifiers it does not accept.
  virtual HRESULT GetPointedElement(QORBaseUnknown_var& element) = 0;
  /// Whether the pointed element's document is loaded; E_FAIL when the link names no document.
  virtual HRESULT IsPointedElementLoaded(bool& loaded) = 0;
  /// S_FALSE when the pointed element is at hand, S_OK when it was loaded now, E_FAIL when it could not be.
  virtual HRESULT LoadPointedElement() = 0;
  /// The product that holds the pointed element; E_FAIL when none.
  virtual HRESULT GetSourceProduct(QORBaseUnknown_var& product) = 0;
  /// Ends the link, the import keeping its result; E_FAIL, the link untouched, when the import was marked with
  /// another identifier.
  virtual HRESULT BreakImportLink(const GUID& identifier) = 0;
};
using QORIZviMechanicalImportApplicative_var = QORHandle<QORIZviMechanicalImportApplicative>;
