#pragma once
// The children manager of a body ("MechanicalTool"): a body is a chain of shape features, so its output
// attributes refer to the output plugs of its last shape feature and the input plugs of its first shape
// feature refer to the body's input attributes of the same names. This class keeps that wiring.
//
// Every insertion, removal or move of a shape feature goes through the root children manager first; the
// plugs are then wired again, and only for a child that was really stored.
//
// A data extension of the late type "MechanicalTool".

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"

class QORMfToolDescendants : public QORMfRootDescendants, public QORIMfTool {
  QOR_CLASS(QORMfToolDescendants);

 public:
  using QORMfRootDescendants::AddChild;
  using QORMfRootDescendants::Append;
  using QORMfRootDescendants::Prepend;

  HRESULT Append(const QORISpecObject_var& child) override;
  HRESULT Prepend(const QORISpecObject_var& child) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position) override;
  HRESULT RemoveChild(const QORISpecObject_var& child) override;
  HRESULT SetPosition(const QORISpecObject_var& child, int position) override;
  HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) override;

  /// Wires the body's outputs to its last shape feature, when the body has a "ResultOUT".
  virtual void ConnectLastShape();
  void ConnectOutputPlugs(const QORISpecObject_var& child) override;
  void ConnectInputPlugs(const QORISpecObject_var& child) override;

 private:
  QORISpecObject_var Body();
  bool IsStoredHere(HRESULT inserted, const QORISpecObject_var& child);
  void TakeAsResult(const QORISpecObject_var& child);
  void ReferToPlug(const QORISpecAttribute_var& bodyAttribute, const QORISpecAttribute_var& plug);
  QORISpecAttribute_var OutputNamedAs(const QORISpecAttribute_var& plug);
  void TellModified();
};
