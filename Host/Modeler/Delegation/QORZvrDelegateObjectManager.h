#pragma once
// The delegates of one feature B-rep container, kept by naming context and identifier so that a target
// designated again under the same contract gets the delegate it already has.

#include <vector>

#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Delegation/QORIZvlDelegateIdentifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORZvrDelegateObjectManager : public QORBaseUnknown {
  QOR_CLASS(QORZvrDelegateObjectManager);

 public:
  /// The delegate registered under the identifier in the context; E_FAIL, with none, when there is none.
  HRESULT GetZvrDelegateObjectInManager(const QORBaseUnknown_var& namingContext,
                                        const QORIZvlDelegateIdentifier_var& identifier,
                                        QORIZviGeometryAccess_var& delegate) const;
  /// Registers the delegate; a delegate registered under the same identifier is replaced. E_INVALIDARG for
  /// a missing argument.
  HRESULT InsertZvrDelegateObjectInManager(const QORBaseUnknown_var& namingContext,
                                           const QORIZvlDelegateIdentifier_var& identifier,
                                           const QORIZviGeometryAccess_var& delegate);
  /// The delegate of the target under the function (its contract) as the target stands now: its identifier
  /// is made again and looked up. With `existingOnly` 0 a delegate that stands for the same target under a
  /// contract of the same type also answers. E_FAIL when there is none.
  HRESULT GetDelegateFromLinkable(const QORILinkableObject_var& target, const QORBaseUnknown_var& function,
                                  QORIZviGeometryAccess_var& delegate, int existingOnly) const;
  /// The modeler levels and the selector software configurations that the registered delegates' targets
  /// were designated with, each once. B-rep accesses here keep no modeler level, so that list stays empty.
  HRESULT GetConfigList(QORRawCollint& modelerLevels, QORRawCollint& selectorConfigurations) const;
  int GetDelegateCount() const { return static_cast<int>(entries_.size()); }
  /// Forgets every delegate of the context.
  void RemoveDelegatesOf(const QORBaseUnknown_var& namingContext);

 private:
  struct Entry {
    QORBaseUnknown_WR namingContext;
    QORIZvlDelegateIdentifier_var identifier;
    QORIZviGeometryAccess_var delegate;
  };
  const Entry* Find(const QORBaseUnknown_var& namingContext, const QORIZvlDelegateIdentifier_var& identifier) const;
  std::vector<Entry> entries_;
};
using QORZvrDelegateObjectManager_var = QORHandle<QORZvrDelegateObjectManager>;
