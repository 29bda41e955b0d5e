#pragma once
// The part configuration of where graphic properties live. Its modification "GP_GN" puts them on the nodes
// of the naming graph; whether it applies depends on the settings for a new part, and on the part's
// graphic-property behaviour for an existing one.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigKind.h"

class QOREZvrAlgoConfigForGP : public QOREZvrAlgoConfigKind<QORIZviAlgoConfigForGP> {
  QOR_CLASS(QOREZvrAlgoConfigForGP);

 public:
  HRESULT Upgrade() override;

 protected:
  const GUID& Kind() const override { return IID_COLOR_SOFT_CONFIGURATION; }
  std::span<const QORZvrKindModification> Modifications() const override;
  bool AppliesToNewPart(const QORZvrKindModification& modification) override;
  bool AppliesToPart(const QORZvrKindModification& modification) override;
  void AddedToNewPart(const QORZvrKindModification& modification) override;

 private:
  /// Gives every feature of the part the cross-world propagation mode and removes the graph's break.
  void ResetCrossWorldPropagation();
  void RecomputeNodeColours();
};
