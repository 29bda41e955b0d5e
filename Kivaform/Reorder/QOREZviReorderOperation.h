#pragma once
// The modeler's public reorder operation.

#include "Host/Modeler/TreeEditing/QORIZviReorderOperation.h"
#include "Kivaform/Reorder/QORIZviReorderOperationPrivate.h"
#include "Kivaform/Reorder/QORZvrReorderObject.h"

/// Drives one reorder object for its caller: Initialize, the objects, the destination, Move, the diagnoses
/// and Reset. Its own check is that the destination is one of the authorized targets; once a step failed,
/// the destination and the move are refused.
class QOREZviReorderOperation : public QORIZviReorderOperation, public QORIZviReorderOperationPrivate {
  QOR_CLASS(QOREZviReorderOperation);

 public:
  HRESULT Initialize() override;
  HRESULT SetObjectToMove(const QORBaseUnknown_var& object) override;
  HRESULT SetObjectsToMove(const QORListValQORBaseUnknown_var& objects) override;
  HRESULT SetDestination(const QORISpecObject_var& target, int position) override;
  HRESULT Move() override;
  HRESULT GetDiagnoses(QORListValQORUnicodeString& diagnoses) override;
  HRESULT Reset() override;

  HRESULT SetForceUpdate(unsigned char forceUpdate) override;
  HRESULT SetReorderInterbranch(unsigned char interbranch) override;

 private:
  QORZvrReorderObject_var reorder_;
  QORISpecObject_var destination_;
  QORZviReorderPosition position_ = QORZviReorderAfter;
  QORListValQORUnicodeString diagnoses_;
  int failures_ = 0;
};
