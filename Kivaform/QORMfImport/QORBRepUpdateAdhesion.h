#pragma once
// The update stamp of a B-rep access: the sum of the stamps of the features the access depends on, so that
// an object that holds the access is rebuilt when the element it designates changes. It never builds
// anything itself. Where the document's specification container may not be used, the stamps are read from
// the part's B-rep mode container, which records them by feature identifier.

#include <memory>

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Runtime/QORMetaClass.h"

class QORBRepUpdateAdhesion : public QORISpecUpdate {
  QOR_CLASS(QORBRepUpdateAdhesion);

 public:
  int Update(QORBaseUnknown_var) override { return 0; }
  int IsUpToDate(QORBaseUnknown_var) override { return 1; }
  void SetUpToDate(int) override {}
  HRESULT GetUpdateStamp(std::int64_t& stamp) override;
  /// 1: an access never asks for a build of its own.
  int IsInactive() override { return 1; }

  /// The features the access depends on: the feature behind it, its master feature and, for a sketch
  /// element, the feature of its sketch. A new list for the caller.
  virtual std::unique_ptr<QORListValQORISpecObject_var> ListDependencies();

 private:
  QORIBRepAccess_var Access();
  /// With `resolve` 0, appends the access's feature identifier to `identifiers`; otherwise sets it to 1 and
  /// appends the dependency features to `features`. Null lists raise.
  HRESULT CollectDependencies(const QORIBRepAccess_var& access, const QORIBRepModeCont_var& container,
                              QORRawCollint* identifiers, QORListValQORISpecObject_var* features, int& resolve);
  std::int64_t StampFromModeContainer(const QORIBRepAccess_var& access, const QORIBRepModeCont_var& container);
};
