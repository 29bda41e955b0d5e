#pragma once
// The modeler's public insertion operation.

#include <memory>

#include "Host/Modeler/TreeEditing/QORIZviInsertionOperation.h"
#include "Kivaform/QORZvrServices/QORZvrInsertObject.h"

/// Runs the dialogue of an insertion for the host and the modeler's services: each insertion, from Begin to
/// End, has an insert object of its own that does the work.
class QOREZviInsertionOperation : public QORIZviInsertionOperation, public QORIZviInsertionOperationPriv {
  QOR_CLASS(QOREZviInsertionOperation);

 public:
  HRESULT Begin() override;
  HRESULT SetObjectToInsert(const QORBaseUnknown_var& object) override;
  HRESULT SetObjectsToInsert(const QORListValQORBaseUnknown_var& objects) override;
  HRESULT SetDestination(const QORZviDestination& destination) override;
  HRESULT ComputeDestination(QORZviDestination& destination, unsigned char create) override;
  HRESULT Insert(unsigned char setCurrent) override;
  HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) override;
  HRESULT End() override;

  void AllowOutsideOrderedRoot() override;
  void SetInputsToReroute(const QORListValQORBaseUnknown_var& inputs) override;
  void UseElementOnlyReplaceStatus() override;
  void SetReplaceWithoutUpdate() override;

 private:
  void Release();
  /// The insert object when it may still place its objects; empty without one or once they are placed.
  QORZvrInsertObject* Placing() const;

  QORZvrInsertObject_var insert_;
  std::int32_t inserted_ = 0;
};
