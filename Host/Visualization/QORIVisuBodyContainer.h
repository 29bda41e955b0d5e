#pragma once
// The bodies that a document shows as bodies of their own, by kernel tag: the see-body container of the
// document ("QORSeeBodyCont") keeps them.

#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIVisuBodyContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuBodyContainer);

 public:
  /// Shows the body of that tag; once only.
  virtual void AddBodyTag(int tag) = 0;
  virtual HRESULT RemoveBodyTag(int tag) = 0;
  /// The tags shown, in the order they were added.
  virtual HRESULT ListBodyTags(QORList<int>& tags) = 0;
};
using QORIVisuBodyContainer_var = QORHandle<QORIVisuBodyContainer>;

class QORVisuBodyContainerExt : public QORIVisuBodyContainer {
  QOR_CLASS(QORVisuBodyContainerExt);

 public:
  void AddBodyTag(int tag) override;
  /// S_FALSE when the tag was not shown.
  HRESULT RemoveBodyTag(int tag) override;
  HRESULT ListBodyTags(QORList<int>& tags) override;

 private:
  std::vector<int> tags_;
};
