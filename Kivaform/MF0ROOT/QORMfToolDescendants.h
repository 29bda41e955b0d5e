#pragma once
// The children manager of a body ("MechanicalTool"): a body is a chain of shape features, so its output
// attributes refer to the output plugs of its last shape feature and the input plugs of its first shape
// feature refer to the body's input attributes of the same names. This class keeps that wiring.
//
// A data extension of the late type "MechanicalTool".

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfToolDescendants : public QORIMfTool {
  QOR_CLASS(QORMfToolDescendants);

 public:
  /// Wires the body's outputs to its last shape feature, when the body has a "ResultOUT".
  virtual void ConnectLastShape();
  void ConnectOutputPlugs(const QORISpecObject_var& child) override;
  void ConnectInputPlugs(const QORISpecObject_var& child) override;

 private:
  QORISpecObject_var Body();
  void TakeAsResult(const QORISpecObject_var& child);
  void ReferToPlug(const QORISpecAttribute_var& bodyAttribute, const QORISpecAttribute_var& plug);
  QORISpecAttribute_var OutputNamedAs(const QORISpecAttribute_var& plug);
  void TellModified();
};
