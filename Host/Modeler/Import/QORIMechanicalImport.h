#pragma once
// What applications ask of an import feature: where its source is, whether its result is in step with
// it, the synchronisation and breaking of its link, and the colours and attributes it carries over.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMechanicalImport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImport);

 public:
  /// The object through which the source is reached (a connector for a product context); null when none.
  virtual QORBaseUnknown_var GetRelayFeature() = 0;
  /// The product the import is made in; null when none.
  virtual QORBaseUnknown_var GetProductInWork() = 0;
  /// The product that holds the source; null when none.
  virtual QORBaseUnknown_var GetSourceProduct() = 0;
  /// 1 when the result is in step with its source, 0 when not, 2 when the source cannot be reached.
  virtual int IsResultSynchronized() = 0;
  /// Rebuilds the result from its source when it is not in step; `force` non-zero copies it anew.
  virtual void SynchronizeResult(int force) = 0;
  /// The feature selected in the source product; null when none.
  virtual QORISpecObject_var GetSelectedFeatureInSourceProduct() = 0;
  /// Ends the link; the import keeps its result.
  virtual HRESULT BreakImportLink() = 0;
  /// 1 when the source is reached through a product context.
  virtual int IsAContextualImport() = 0;
  /// Asks the link for the source with loading.
  virtual void ForceLoad() = 0;
  /// `status` is 1 when the colours and attributes of the import's faces and edges are in step with the
  /// source, 0 when they must be synchronised, -1 when that cannot be told; S_OK.
  virtual HRESULT GetBRepAttributeStatus(int& status) = 0;
  /// Carries the source's colours and attributes onto the import again; E_FAIL when they could not be.
  virtual HRESULT SynchronizeBRepAttributes() = 0;
};
using QORIMechanicalImport_var = QORHandle<QORIMechanicalImport>;
