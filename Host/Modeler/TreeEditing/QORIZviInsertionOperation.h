#pragma once
// The public insertion operation of the modeler: objects are given, aggregated at a destination, and the
// links of the part re-routed to them. A library that implements it registers the creatable class
// "QOREZviInsertionOperation".

#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIZviInsertionOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInsertionOperation);

 public:
  /// Starts a new insertion, forgetting any earlier one.
  virtual HRESULT Begin() = 0;
  virtual HRESULT SetObjectToInsert(const QORBaseUnknown_var& object) = 0;
  virtual HRESULT SetObjectsToInsert(const QORListValQORBaseUnknown_var& objects) = 0;
  virtual HRESULT SetDestination(const QORZviDestination& destination) = 0;
  /// Finds (with `create`, makes when needed) the destination of the one object, starting from `destination`.
  virtual HRESULT ComputeDestination(QORZviDestination& destination, unsigned char create) = 0;
  virtual HRESULT Insert(unsigned char setCurrent) = 0;
  /// Appends the diagnoses of the steps that failed.
  virtual HRESULT GetDiagnosis(QORListValQORUnicodeString& diagnoses) = 0;
  /// Re-routes the links to the inserted objects and ends the insertion: the re-routing's status.
  virtual HRESULT End() = 0;
};
using QORIZviInsertionOperation_var = QORHandle<QORIZviInsertionOperation>;

/// The modes of an insertion that only the modeler's own services set.
class QORIZviInsertionOperationPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInsertionOperationPriv);

 public:
  /// The insertion also handles features outside an ordered root.
  virtual void AllowOutsideOrderedRoot() = 0;
  /// The features whose users are re-routed, in place of those the inserted objects modify.
  virtual void SetInputsToReroute(const QORListValQORBaseUnknown_var& inputs) = 0;
  virtual void UseElementOnlyReplaceStatus() = 0;
  virtual void SetReplaceWithoutUpdate() = 0;
};
using QORIZviInsertionOperationPriv_var = QORHandle<QORIZviInsertionOperationPriv>;
