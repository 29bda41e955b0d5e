#pragma once
// A target with side that is not stored: the element and the side it was made with, compared with the
// stored targets by element and side.

#include "Host/Modeler/Groups/QORIZviSymbolicGroup.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrSymbolicGroupTargetWithSide : public QORIZviSymbolicGroupTargetWithSide {
  QOR_CLASS(QORZvrSymbolicGroupTargetWithSide);

 public:
  QORZvrSymbolicGroupTargetWithSide(const QORIZviSymbolicGroupTarget_var& target,
                                    const QORIZviSymbolicGroupTarget_var& side)
      : target_(target), side_(side) {}

  HRESULT GetTargetElement(QORIZviSymbolicGroupTarget_var& element) override;
  HRESULT GetSide(QORIZviSymbolicGroupTarget_var& side) override;

 private:
  QORIZviSymbolicGroupTarget_var target_;
  QORIZviSymbolicGroupTarget_var side_;
};
