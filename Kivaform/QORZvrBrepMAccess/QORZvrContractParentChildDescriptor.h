#pragma once
// The parent-child descriptors of resolution contracts: the features a contract keeps as its levels are its
// own caches, not parents, so the dependency analysis does not follow them.

#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

/// On the highest-tool and lowest-tool contracts: ignores "ResolutionFeature".
class QORZvrContractDynamicParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrContractDynamicParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};

/// On the initial, last and selecting contracts: ignores "InitialFeature" and "ResolutionTool".
class QORZvrContractStaticParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrContractStaticParentChildDescriptor);

 public:
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};
