#pragma once
// The upgrade of the bodies of documents saved by one particular early release (the one whose stored
// project flag is "Part KVL1 WEEK 52 livraison 19 decembre"): their shape feature body gets the list
// "ListOfImports" and, for an instance of a reference body, an input on that reference's result.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORIUpgrade.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIContainer;

class QORMfPrtToolUpgrade : public QORIUpgrade {
  QOR_CLASS(QORMfPrtToolUpgrade);

 public:
  HRESULT Upgrade(const QORBaseUnknown_var& context, int mode) override;

  /// 1 when the container's object stores exactly the one project flag of that release; the answer for the
  /// last object examined is kept.
  static int HasUpgradeFlag(QORIContainer* container);

 private:
  void PlugInputOnReference(const QORISpecObject_var& body, const QORISpecObject_var& shapeFeatureBody);
};

/// Offers QORIUpgrade to a body whose container passes the flag test and that is an instance of a body.
extern "C" int QORMfPrtToolUpgradePreCond(QORBaseUnknown* object, const QORIID& iid);
