#pragma once
// A light stand-in for a feature whose specification is not loaded: it is known by its number (its
// diezele), and finds the feature's naming scope and result body in the B-rep container.

#include <cstdint>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpScope.h"

class QORIFeatureAccess : public virtual QORILinkableObject {
  QOR_INTERFACE(QORIFeatureAccess);

 public:
  /// The feature's result body; empty when its scope has not exactly one.
  virtual QORHandle<QORBody> GetBody() = 0;
  /// The feature's naming scope; null when the container has none of the number.
  virtual QORBrpScope* GetScope() = 0;
  virtual std::uint32_t GetNumber() = 0;
  /// 1 when the feature's body is among those the document shows, 0 otherwise.
  virtual int GetVisible() = 0;
  virtual void SetVisible(int visible) = 0;
  /// 1 when the feature is shown, 0 when it is hidden.
  virtual int GetShown() = 0;
  /// Shows (1) or hides the feature and tells the listeners of the document's features.
  virtual void SetShown(int shown) = 0;
  virtual void SetAscendant(const QORBaseUnknown_var& ascendant) = 0;
};
using QORIFeatureAccess_var = QORHandle<QORIFeatureAccess>;

/// Makes the feature accesses of a B-rep container, one for each number.
class QORIFeatureAccessFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFeatureAccessFactory);

 public:
  virtual int GetCount() = 0;
  /// The access at that position (from 1); empty outside.
  virtual QORIFeatureAccess_var GetByIndex(int position) = 0;
  /// The access of the number in the B-rep container; empty when the container is not one.
  virtual QORIFeatureAccess_var GetByNumber(const QORBaseUnknown_var& container, std::uint32_t number) = 0;
  /// The access of the feature whose scope the object is associated with; empty when none is.
  virtual QORIFeatureAccess_var GetByGeometry(const QORBaseUnknown_var& container,
                                              const QORBaseUnknown_var& object) = 0;
};
using QORIFeatureAccessFactory_var = QORHandle<QORIFeatureAccessFactory>;
