#pragma once
// The modeler's public replace operation, over one replace object.

#include "Host/Modeler/TreeEditing/QORIZviReplaceOperation.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

/// Replaces the element a path designates by the element of another path, in every feature that points at
/// it or only in those inside one element. It keeps one replace object from `SetReplacedElement` to `Reset`;
/// a path designates a shape or a body that is shown on its own and up to date.
class QOREZviReplaceOperation : public QORIZviReplaceOperation {
  QOR_CLASS(QOREZviReplaceOperation);

 public:
  HRESULT Init() override;
  HRESULT SetReplacedElement(QORPathElement* path, int special) override;
  HRESULT SetReplacingElement(QORPathElement* path, unsigned char* hasReplacingElement,
                              unsigned char* allChildrenReplaced) override;
  HRESULT RestrictToElement(const QORBaseUnknown_var& element) override;
  HRESULT Run() override;
  HRESULT LaunchValuation(QORCommand* fatherCommand) override;
  HRESULT Reset() override;

 private:
  QORMcoReplaceObject_var replace_;
  // Once restricted, the replace can no longer be handed to the interactive command.
  int restricted_ = 0;
};
