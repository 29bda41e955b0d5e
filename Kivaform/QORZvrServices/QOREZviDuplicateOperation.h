#pragma once
// The modeler's public duplicate operation.

#include <cstdint>

#include "Host/Modeler/TreeEditing/QORIZviDuplicateOperation.h"
#include "Host/Product/QORIUdfInstantiate.h"
#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"

/// Copies a consecutive group of features to a destination as a user-defined feature template is
/// instantiated: the group is wrapped in a duplicator, whose instantiation lists the inputs, takes a
/// replacement for each and makes the copy. The caller keeps the order Begin, the objects, the destination,
/// the old inputs, a replacement for each, Duplicate, the new objects, End; a step out of order fails with
/// a diagnosis.
class QOREZviDuplicateOperation : public QORIZviDuplicateOperation {
  QOR_CLASS(QOREZviDuplicateOperation);

 public:
  /// The steps done since Begin.
  enum Step : std::uint32_t {
    StepBegin = 1,
    StepObjects = 2,
    StepOldInputs = 4,
    StepInputsReplaced = 8,
    StepDestination = 16,
    StepDuplicate = 32,
    StepNewObjects = 64,
    StepDiagnosis = 128,
    StepEnd = 256,
  };

  HRESULT Begin() override;
  HRESULT SetObjectsToDuplicate(const QORListValQORBaseUnknown_var& objects) override;
  HRESULT GetOldInputs(QORListValQORBaseUnknown_var& inputs) override;
  HRESULT ReplaceInput(const QORBaseUnknown_var& oldInput, const QORBaseUnknown_var& newInput) override;
  HRESULT SetDestination(const QORZviDestination& destination) override;
  HRESULT Duplicate() override;
  HRESULT GetNewObjects(QORListValQORBaseUnknown_var& objects) override;
  HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) override;
  HRESULT End() override;

 private:
  HRESULT Refuse(const QORUnicodeString& diagnosis);
  void ForgetState() {
    diagnoses_.RemoveAll();
    newObjects_.RemoveAll();
    oldInputs_.RemoveAll();
    roles_.RemoveAll();
  }
  /// The part of the destination object's feature container; null when there is none.
  QORISpecObject_var DestinationPart() const;
  /// The first input of the instantiation left without a replacement adds a diagnosis: E_FAIL then.
  HRESULT CheckInputsValuated();
  /// The copies of the objects of the group that the instantiation made.
  void CollectCopies();
  /// Removes the copies of a failed instantiation, with their children.
  void RemoveCopies();
  /// Updates the destination's part; the host's errors are flushed.
  void UpdateDestinationPart();

  QORZvrDuplicateObject_var duplicator_;
  QORZviDestination destination_;
  std::uint32_t state_ = 0;
  QORListValQORBaseUnknown_var newObjects_;
  QORListValQORBaseUnknown_var oldInputs_;
  QORListValQORUnicodeString roles_;
  QORListValQORUnicodeString diagnoses_;
  QORIUdfInstantiate_var instantiation_;
  QORIUdfUIInstantiate_var interactiveInstantiation_;
};
