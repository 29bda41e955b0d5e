#pragma once
// The product structure: a product is an item of an assembly, identified by its part number, that shows
// its shape through shape representations (the documents, such as a part, that give its geometry). The
// product of a part document is the document's first root.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIProduct;
using QORIProduct_var = QORHandle<QORIProduct>;

class QORIProduct : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProduct);

 public:
  /// The product's identifying text.
  virtual HRESULT GetPartNumber(QORUnicodeString& partNumber) = 0;
  virtual HRESULT SetPartNumber(const QORUnicodeString& partNumber) = 0;
  /// The names of the shape representations, in the order they were added. The mode is the caller's (1).
  virtual HRESULT ListShapeRepresentations(QORListValQORUnicodeString& names, int mode = 1) = 0;
  /// Adds the representation given by a linkable object (a part) under a name; E_FAIL when one of that name
  /// is there already.
  virtual HRESULT AddShapeRepresentation(QORBaseUnknown* linkable, const QORUnicodeString& name, int mode = 1) = 0;
  /// S_OK when the representation went, S_FALSE when there was none of that name.
  virtual HRESULT RemoveShapeRepresentation(const QORUnicodeString& name, int mode = 1) = 0;
  /// The object of a representation: the one of this name, or the active one for none. Null when absent.
  virtual HRESULT GetShapeRepresentation(QORBaseUnknown_var& object, const QORUnicodeString* name = nullptr,
                                         int mode = 1) = 0;
};

/// The session state of a product: which of its shape representations is shown.
class QORIProductInSession : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProductInSession);

 public:
  /// E_FAIL when the product has no representation of that name.
  virtual HRESULT ActivateShapeRepresentation(const QORUnicodeString& name) = 0;
  /// The active representation's name; E_FAIL when none is active.
  virtual HRESULT GetActiveShapeRepresentationName(QORUnicodeString& name) = 0;
  /// Tells the session that representations were added (first value) or activated (second value) outside
  /// it; the first representation becomes active when none is.
  virtual HRESULT ShapeRepresentationsChanged(int added, int activated) = 0;
};
using QORIProductInSession_var = QORHandle<QORIProductInSession>;

/// Makes the products of a document, the first one made being the document's first root, and the inputs
/// through which the document reaches the assemblies its products are placed in.
class QORIAsmPiecesFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAsmPiecesFactory);

 public:
  /// The flag 1 makes a root product.
  virtual QORIProduct_var CreateProduct(const QORUnicodeString& name, int flag) = 0;
  /// A new context input in the container, linked to nothing yet; null when the container cannot hold one.
  virtual QORISpecObject_var CreateContextInput() = 0;
};
using QORIAsmPiecesFactory_var = QORHandle<QORIAsmPiecesFactory>;

/// The roots of a document: its products, the first made first.
class QORIDocRoots : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocRoots);

 public:
  virtual QORListValQORBaseUnknown_var GiveDocRoots() = 0;
};
using QORIDocRoots_var = QORHandle<QORIDocRoots>;
