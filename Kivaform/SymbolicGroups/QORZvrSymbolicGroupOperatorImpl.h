#pragma once
// The symbolic-group operator: it checks its input against its operation and element codes, runs the
// create, delete, rename, add and remove actions that the codes call for, asks for a redraw of what changed,
// and warns the references that listen on the part's set when the structure of groups changed. One run.

#include <memory>

#include "Host/Modeler/Groups/QORIZviSymbolicGroupOperator.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvrSymbolicGroupOperatorInput;
class QORZvrSymbolicGroupOperatorResult;

class QORZvrSymbolicGroupOperatorImpl : public QORIZviSymbolicGroupOperator {
  QOR_CLASS(QORZvrSymbolicGroupOperatorImpl);

 public:
  QORZvrSymbolicGroupOperatorImpl(int operation, int element, const QORIPrtPart_var& part);
  ~QORZvrSymbolicGroupOperatorImpl() override;

  HRESULT GetSGOperatorInput(QORZviSymbolicGroupOperatorInput*& input) override;
  HRESULT Run(QORSGError_var* error) override;
  HRESULT GetSGOperatorResult(QORZviSymbolicGroupOperatorResult*& result) override;

 private:
  HRESULT CheckOperatorInputs() const;
  HRESULT RunCreation(QORIZviSymbolicGroupModelElement_var& created,
                      QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunModification(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunModificationOnSGSet(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunModificationOnSG(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunChangeFatherOfSG(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunModificationOnReference(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT RunDelete(QORListValQORIZviSymbolicGroupModelElement_var& modified, QORSGError_var* error);
  HRESULT WarnReferencesForSGSetModification();
  static void RedrawModifiedElements(const QORListValQORIZviSymbolicGroupModelElement_var& modified);

  int operation_;
  int element_;
  QORIPrtPart_var part_;
  std::unique_ptr<QORZvrSymbolicGroupOperatorInput> input_;
  std::unique_ptr<QORZvrSymbolicGroupOperatorResult> result_;
  bool warnSet_ = false;
};
