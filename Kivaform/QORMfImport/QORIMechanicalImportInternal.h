#pragma once
// What an import feature tells of its source: the feature it copies the result of, the object through which
// that feature is reached and the products on both ends of the link.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalImportInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportInternal);

 public:
  /// The object through which the pointed element is reached (a connector for a product context); null when
  /// none.
  virtual QORBaseUnknown_var GetRelayFeature() = 0;
  /// The product the import is made in; null when none.
  virtual QORBaseUnknown_var GetProductInWork() = 0;
  /// The product that holds the import's source; null when none.
  virtual QORBaseUnknown_var GetSourceProduct() = 0;
  /// The feature the import was made from: its input, or the reference of the tool it was made with; null
  /// when none.
  virtual QORISpecObject_var ImportedFrom() = 0;
  /// Non-zero when the import's result was brought from its source.
  virtual int IsImported() = 0;
  /// Non-zero when the import's result is synchronised with its source.
  virtual int IsResultSynchronized() = 0;
  /// Rebuilds the result from the source when it is not synchronised; `force` non-zero copies it anew.
  /// A feature that only marks itself an import has nothing to rebuild.
  virtual void SynchronizeResult(int /*force*/) {}
  /// The element the import copies, seen as a feature; null when none.
  virtual QORISpecObject_var DirectlyImportedFrom() { return {}; }
  /// The feature that the import selected in its source product; null when none.
  virtual QORISpecObject_var GetSelectedFeatureInSourceProduct() = 0;
  /// Ends the link: the import keeps its result as an element without source. E_FAIL when it has no link
  /// to end.
  virtual HRESULT BreakImportLink() { return E_FAIL; }
  /// 1 when the import reaches its source through a product context.
  virtual int IsAContextualImport() { return 0; }
  /// Asks the link for the source with loading; a feature that only marks itself an import has none.
  virtual void ForceLoad() {}
  /// 1 when the import copies an element of its own document.
  virtual int IsInternal() { return 0; }
  /// `status` is 1 when the colours and attributes of the import's faces and edges are in step with the
  /// source, 0 when they must be synchronised, -1 when that cannot be told (always, for a feature that only
  /// marks itself an import); S_OK.
  virtual HRESULT GetBRepAttributeStatus(int& status) {
    status = -1;
    return S_OK;
  }
  /// Carries the source's colours and attributes onto the import again; E_FAIL when they could not be.
  virtual HRESULT SynchronizeBRepAttributes() { return E_FAIL; }
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;
