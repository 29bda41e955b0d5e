#pragma once
// The part configuration of how the 3D visualization of bodies is built.

#include <vector>

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigKind.h"

class QOREZvrAlgoConfigForVisu3D : public QOREZvrAlgoConfigKind<QORIZviAlgoConfigForVisu3D> {
  QOR_CLASS(QOREZvrAlgoConfigForVisu3D);

 public:
  HRESULT Upgrade() override;

 protected:
  const GUID& Kind() const override { return IID_VISU_3D_SOFT_CONFIGURATION; }
  std::span<const QORZvrKindModification> Modifications() const override;

 private:
  void RecomputeVisuTrees(const std::vector<const char*>& added);
};
