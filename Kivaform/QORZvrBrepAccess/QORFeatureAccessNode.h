#pragma once
// The node of a feature access in the specification tree: it shows the icon of the access and, when the
// access is not shown, a hidden element.

#include "Host/Frame/QORNavigNode.h"

class QORFeatureAccessNode : public QORNodeExtension {
  QOR_CLASS(QORFeatureAccessNode);

 public:
  void UpdateElem(QORNavigInstance* instance) override;
};
