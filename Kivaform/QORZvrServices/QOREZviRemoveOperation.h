#pragma once
// The modeler's public remove operation.

#include <cstdint>

#include "Host/Modeler/TreeEditing/QORIZviRemoveOperation.h"
#include "Kivaform/QORZvrServices/QORZvrRemoveObject.h"

/// Removes features from a part in the order its caller must keep: Begin, the objects, optionally their
/// children and their unshared parents, Remove, End. A step out of order, or done twice, fails with a
/// diagnosis; each feature leaves through the shape-body removal, which first re-points its users.
class QOREZviRemoveOperation : public QORIZviRemoveOperation {
  QOR_CLASS(QOREZviRemoveOperation);

 public:
  /// The steps done since Begin.
  enum Step : std::uint32_t {
    StepBegin = 1,
    StepObjects = 2,
    StepChildren = 4,
    StepParents = 8,
    StepRemove = 16,
    StepDiagnosis = 32,
    StepEnd = 64,
  };

  HRESULT Begin() override;
  HRESULT SetObjectsToRemove(const QORListValQORBaseUnknown_var& objects) override;
  HRESULT AllowRemoveChildren() override;
  HRESULT AllowRemoveParents() override;
  HRESULT Remove() override;
  HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) override;
  HRESULT End() override;

 private:
  /// A step done again counts as a step out of order: the state starts over.
  void ForgetIfRepeated(Step step);
  HRESULT Refuse(const wchar_t* diagnosis);
  /// The remove object's step for children or parents, after the objects were given.
  HRESULT AllowRelated(Step step, HRESULT (QORZvrRemoveObject::*allow)());
  HRESULT RemoveOne(const QORBaseUnknown_var& object);

  QORZvrRemoveObject_var remove_;
  std::uint32_t state_ = 0;
  QORListValQORUnicodeString diagnoses_;
};
