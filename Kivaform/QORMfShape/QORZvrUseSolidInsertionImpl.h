#pragma once
// The insertion of a solid: forwarded to the solid's procedural view.

#include "Host/Modeler/TreeEditing/QORIZviUseSolidInsertion.h"

class QORZvrUseSolidInsertionImpl : public QORZvrUseSolidInsertionAdapt {
  QOR_CLASS(QORZvrUseSolidInsertionImpl);

 public:
  /// E_FAIL for a null feature or a solid with no procedural view; a solid's view refuses by raising.
  HRESULT ReorderSolid(const QORBaseUnknown_var& feature) override;
  /// Inserts the solid into the feature; E_FAIL for a solid with no procedural view.
  HRESULT InsertSolid(const QORBaseUnknown_var& feature) override;
};
