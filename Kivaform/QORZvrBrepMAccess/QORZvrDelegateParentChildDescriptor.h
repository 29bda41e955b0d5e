#pragma once
// The parent-child descriptor of delegates: which attributes the dependency analysis ignores is the answer
// of the delegate's contract.

#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

class QORZvrDelegateParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrDelegateParentChildDescriptor);

 public:
  /// The contract's descriptor's answer; 0 without contract or descriptor, or when a modeler error was caught.
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};
