#pragma once
// The model events of the part, the last stop of every notification that climbs the feature tree. In the
// asynchronous commit mode the modifications of a transaction are stored, duplicates dropped, and sent
// together when the application ends the transaction; geometric changes make earlier attribute changes of
// the same object useless, and the sending of tools and geometric elements is wrapped in visualization
// transactions. Graphic-property notifications that climb to the part are redirected onto the object whose
// look they change; show transactions stamp the part's graphic modification; and the object a command works
// on, with the inputs it absorbs, is kept for the visualization trees.

#include <unordered_set>
#include <vector>

#include "Host/Frame/QORCommand.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Visualization/QORIMuiPartModelEventManagement.h"
#include "Kivaform/QORZvrPrtCont/QORIMuiModifyShowTransaction.h"
#include "Kivaform/QORZvrPrtCont/QORIZviPartModelEventManagement.h"
#include "Kivaform/QORZvrPrtCont/QORIZviPartVisualizationEventManagement.h"
#include "Kivaform/QORZvrPrtCont/QORMechFeatModelEvent.h"

/// The command through which the application calls the end of a transaction; once its deletion flag is set
/// the calls do nothing.
class QORZvrEndTransactionReceiver : public QORCommand {
  QOR_CLASS(QORZvrEndTransactionReceiver);

 public:
  QORZvrEndTransactionReceiver() : QORCommand(nullptr, nullptr) {}
  int deleted = 0;
};

class QORMechPartModelEvent : public QORMechFeatModelEvent,
                              public QORIMuiPartModelEventManagement,
                              public QORIZviPartModelEventManagement,
                              public QORIZviPartModelEventManagementPriv,
                              public QORIZviPartVisualizationEventManagement,
                              public QORIMuiModifyShowTransaction,
                              public QORComponentStateHandler {
  QOR_CLASS(QORMechPartModelEvent);

 public:
  /// A stored notification with the reference it keeps on its object.
  struct Stored {
    QORNotification_var event;
    QORBaseUnknown_var object;
  };
  using StoredList = std::vector<Stored>;
  using PointerSet = std::unordered_set<QORBaseUnknown*>;

  QORMechPartModelEvent();
  ~QORMechPartModelEvent() override;
  using QORMechFeatModelEvent::IID;
  using QORMechFeatModelEvent::InterfaceName;

  void Dispatch(QORNotification& notification) override;
  /// Dispatches the notification, or the same change for the object that carries the look it changes.
  void Receive(QORNotification& notification) override;
  /// States 1 and 2 (the component goes) end the calls at the end of transactions and drop what is stored.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;

  HRESULT CommitNow() override;
  HRESULT SetCommitMode(QORMuiCommitMode mode) override;
  HRESULT GetCommitMode(QORMuiCommitMode& mode) override;

  HRESULT GetListOfVisualizationModifications(QORListValQORBaseUnknown_var& modifications) override;
  HRESULT AddVisualizationModificationObject(const QORBaseUnknown_var& modification) override;
  HRESULT ClearListOfVisualizationModifications() override;

  void WorkOnObject(QORBaseUnknown* object, QORMuiManageChildMode mode) override;
  HRESULT GetWorkingObject(QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& inputs) override;
  HRESULT SetAbsorbedInputs(const QORListValQORBaseUnknown_var& inputs, int mode) override;
  HRESULT GetNumberOfRemainingStoredEvents(int& count) override;
  HRESULT GetPartUnstackingEventsStatus(unsigned char& unstacking) override;

  void ModifyShowAttribute(ZVuiModifyShowMode mode, const QORISpecObject_var& object) override;
  ZVuiModifyShowMode ReadShowAttribute() override { return showMode_; }

  /// 1 when stored, 0 when the caller must dispatch.
  int StoreModified(QORNotification& notification);
  int StoreModifiedAttribute(QORNotification& notification);
  /// 1 once sent, 0 for nothing to send, -1 when the commit mode defers the sending.
  int SendIt(StoredList& events, PointerSet& rebuilt, PointerSet& solids, int transactions);
  int SendModified(PointerSet& rebuilt, PointerSet& solids);
  int SendModifiedAttribute(PointerSet& rebuilt, PointerSet& solids);
  void RemoveIt(StoredList& events, QORBaseUnknown* object);
  void RemoveEventForObject(const QORBaseUnknown_var& object);
  /// 1 keeps one more reference on the object of a modification, -1 lets one go; other values do nothing.
  void UpdateObjectReferenceCounter(const QORNotification& notification, int change);
  /// The application's end of a transaction: sends what the part given as data stored.
  static void OnEndTransaction(QORZvrEndTransactionReceiver* receiver, int event, void* data);

  /// 1 for geometric changes, 9 for a linear-body rebuild without working object, 2 and 4 otherwise.
  int EventType(const QORNotification* event) const;
  static int CanBeOptimized(QORBaseUnknown* object);
  static int IsSameEvent(const QORNotification& stored, const QORNotification& added);

 private:
  void SubscribeToEndTransaction();
  void UnsubscribeToEndTransaction();
  void DropDeletedObject(QORNotification& deletion);
  void DispatchEventForListener(QORNotification& notification);
  void WarnListeners();
  int ShouldWarnListeners(const QORNotification& notification) const;
  int SendsInTransaction(const QORNotification& event, QORBaseUnknown* object) const;
  void SendOne(QORNotification& event, QORBaseUnknown* object, int transactions);
  void FindRebuiltObjects(PointerSet& rebuilt, PointerSet& solids);
  void SendStored(PointerSet& rebuilt, PointerSet& solids);
  void RunEndTransaction();
  void SendStoredInKernelTransaction(PointerSet& rebuilt, PointerSet& solids);
  void ResetVisualizationsOf(QORBaseUnknown* deleted);
  void HandleVisuTreeEvent(QORNotification& notification);
  void SendToVisuTrees(QORNotification& event, QORBaseUnknown* object);

  void CollectShowRootSet(const QORISpecObject_var& object);
  void RecordUpToDateState(QORISpecObject* part);
  void CloseShowTransaction(QORISpecObject* part, ZVuiModifyShowMode mode);
  /// The notification to dispatch for one that climbed to the part: `notification` itself, or a
  /// replacement for the object that shows the change.
  QORNotification_var Redirected(QORNotification& notification);

  int showState_ = 0;
  StoredList storedModify_;
  StoredList storedAttribute_;
  std::vector<QORBaseUnknown_var> modifications_;
  QORMuiCommitMode commitMode_ = SynchronousCommit;
  QORHandle<QORZvrEndTransactionReceiver> receiver_;
  QORNotification* sending_ = nullptr;
  ZVuiModifyShowMode showMode_ = 0;
  std::vector<QORBaseUnknown_var> showRootSets_;
  QORBaseUnknown_WR workingObject_;
  QORListValQORBaseUnknown_var absorbedInputs_;
  /// The references kept through UpdateObjectReferenceCounter, one entry each.
  std::vector<QORBaseUnknown_var> keptObjects_;
  bool unstacking_ = false;
};
