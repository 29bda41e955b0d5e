#pragma once
// The base of solid features that take part in a pair of feature extensions and keep the update of both
// sides in step. On the extended side a feature updates every extension of it first and is out of date as
// soon as one of them is; on the extension side it updates the inputs of the feature it extends first and is
// out of date as soon as one of them is. Each side records what it depends on as inputs of its own, so that
// the host's tracking follows them, and withdraws them on removal.
//
// Classes of other libraries derive from it and give it its late type.

#include <memory>

#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"

class QORMfExtensionUpdate : public QORMfSolidGeom {
  QOR_CLASS(QORMfExtensionUpdate);

 public:
  ~QORMfExtensionUpdate() override;

  /// The extended side: the extensions' updates, then this feature's; their sum. The extension side: the
  /// inputs of the extended feature, then this feature's spec-object update; 0 after a looped cycle.
  int Update(QORBaseUnknown_var context) override;
  /// The spec-object answer, after the dependencies have been registered (and checked once).
  int IsUpToDate(QORBaseUnknown_var context) override;
  /// Withdraws the registered dependencies, then removes the feature.
  void remove(int mode) override;

  /// The extensions of this feature that answer `iid`, in a new list; E_FAIL when it carries none.
  virtual HRESULT ListExtensionsToUpdate(const QORIID& iid, std::unique_ptr<QORListValQORBaseUnknown_var>& list);
  /// Withdraws an extension from the dependencies of this feature before it goes; nothing for null.
  virtual void StopUpdatingExtension(QORISpecObject* extension);

 private:
  bool IsRegistered(QORBaseUnknown* object) const;
  void Register(QORBaseUnknown* object);
  int UpdateAsExtended(const QORBaseUnknown_var& context);
  int UpdateAsExtension(const QORBaseUnknown_var& context);
  void RegisterExtensions(const QORBaseUnknown_var& context);
  void RegisterExtended(const QORBaseUnknown_var& context);

  /// The objects registered as inputs, not held; null until the first registration.
  std::unique_ptr<QORListPtrQORBaseUnknown> registered_;
};
