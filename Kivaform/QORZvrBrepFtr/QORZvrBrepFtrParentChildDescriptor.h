#pragma once
// The parent-child descriptor of B-rep features with contract: which of their attributes the analysis ignores
// is the delegate's answer.

#include "Kivaform/QORMfAnalyse/QORZvrParentChildDescriptorAdapter.h"

class QORZvrBrepFtrParentChildDescriptor : public QORZvrParentChildDescriptorAdapter {
  QOR_CLASS(QORZvrBrepFtrParentChildDescriptor);

 public:
  /// The delegate's descriptor's answer; 0 without delegate, descriptor, or when a modeler error was caught.
  int IsAnIgnoredAttribute(QORISpecAttrKey_var& key) override;
};
