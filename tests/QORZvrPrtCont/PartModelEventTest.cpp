// The part's model events: what the commit modes do with the modifications the part receives, and what
// reaches the part's listeners at the end of an application transaction.

#include <gtest/gtest.h>

#include "Host/Documents/QOROmbMonitor.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORZviServicesAccessPriv.h"
#include "Host/Visualization/QORDelete.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/QORZvrPrtCont/QORMechPartModelEvent.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuManage.h"
#include "NotifierTestSupport.h"
#include "Workbench/Builder/Part.h"

using NotifierTest::Heard;
using Workbench::Part;

namespace {

/// Stands for the visualization prerequisites that the application gives bodies, while a test listens.
bool recordingResets = false;
// The registration below asks this before a MechanicalSet may answer with a ResetRecorder, so the
// recorder stays out of other tests while the flag is false.
int IsRecordingResets(QORBaseUnknown*, const QORIID&) { return recordingResets ? 1 : 0; }

class ResetRecorder : public QORIZviVisuInModelPrerequisites {
  QOR_CLASS(ResetRecorder);

 public:
  // The recorders share one list, so a test needs no hold on a recorder. It lives as long as the
  // process, which is why the test clears it first.
  static std::vector<QORIID>& Resets() {
    static std::vector<QORIID> resets;
    return resets;
  }
  HRESULT GetVisuPrerequisites(QORBaseUnknown*, int&) override { return E_NOTIMPL; }
  HRESULT GetVisuCurrent(QORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT GetVisuView(QORUnicodeString&) override { return E_NOTIMPL; }
  HRESULT ListDressUpInterfaces(std::vector<QORIID>&) override { return E_NOTIMPL; }
  HRESULT ListVisualizedChildren(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListVisibleChildren(QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  // Keeps the interfaces in the order of the calls, duplicates included, so the size of the list
  // is the number of resets.
  HRESULT ResetVisualization(const QORIID& visuInterface) override {
    Resets().push_back(visuInterface);
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(ResetRecorder)
    .Kind(2)
    .Extends("MechanicalSet")
    .AnswersWhen<QORIZviVisuInModelPrerequisites>(&IsRecordingResets);

namespace {

/// A part made while an interactive application runs, so that its model events store modifications.
class PartModelEvents : public ::testing::Test {
 protected:
  // What building the part stored is sent first.
  PartModelEvents() : application_(QORApplication::Start("PartModelEvents")) { Events().CommitNow(); }
  ~PartModelEvents() override { QORApplication::Stop(); }

  QORMechPartModelEvent& Events() { return *dynamic_cast<QORMechPartModelEvent*>(events_.Get()); }
  // The count starts at -1, so a call that leaves it unwritten cannot pass for an empty store.
  int Stored() {
    int count = -1;
    Events().GetNumberOfRemainingStoredEvents(count);
    return count;
  }
  // Names QORBaseUnknown as the changed interface, so two calls for one object make the same
  // modification, which the part stores once.
  void Modify(QORBaseUnknown* object) {
    QORModify modification(object, QORBaseUnknown::IID(), 1);
    events_->Dispatch(modification);
  }

  // The order of the members matters. The application must run before the part is built, or the
  // part would take the synchronous mode of a batch run. The events and the point are taken from
  // the part, so they follow it. The point is added before the constructor's body runs, so
  // CommitNow also clears what that stored.
  QORApplication_var application_;
  Part part_;
  QORIModelEvents_var events_ = As<QORIModelEvents>(part_.PartFeature());
  QORBaseUnknown_var point_ = As<QORBaseUnknown>(part_.Point(QORMathPoint(1, 2, 3)).Spec());
};

}  // namespace

TEST_F(PartModelEvents, TheSameModificationTwiceInATransactionArrivesOnceAtItsEnd) {
  ASSERT_TRUE(dynamic_cast<QORMechPartModelEvent*>(events_.Get()));
  // The variable starts at a mode other than the expected one, so the check fails if GetCommitMode
  // leaves it untouched.
  QORMuiCommitMode mode = SynchronousCommit;
  EXPECT_EQ(Events().GetCommitMode(mode), S_OK);
  EXPECT_EQ(mode, AsynchronousCommit) << "an interactive application stores the modifications";
  Heard heard(part_.PartFeature());
  application_->BeginTransaction("Twice");
  Modify(point_.Get());
  Modify(point_.Get());
  EXPECT_EQ(heard.Count("QORModify"), 0) << "nothing is sent during the transaction";
  EXPECT_EQ(Stored(), 1) << "the duplicate is dropped when stored";
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORModify"), 1);
  EXPECT_EQ(Stored(), 0);
  // A modification of another interface of the same object is another change.
  application_->BeginTransaction("Two interfaces");
  Modify(point_.Get());
  QORModify other(point_.Get(), QORIModelEvents::IID(), 1);
  events_->Dispatch(other);
  EXPECT_EQ(Stored(), 2);
}

TEST_F(PartModelEvents, ADeferredCommitKeepsTheModificationsUntilCommitNow) {
  EXPECT_EQ(Events().SetCommitMode(DeferredCommit), S_OK);
  Heard heard(part_.PartFeature());
  application_->BeginTransaction("Deferred");
  Modify(point_.Get());
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORModify"), 0);
  EXPECT_EQ(Stored(), 1) << "the end of the transaction keeps them";
  EXPECT_EQ(Events().CommitNow(), S_OK);
  EXPECT_EQ(heard.Count("QORModify"), 1);
  EXPECT_EQ(Stored(), 0);
  QORMuiCommitMode mode = SynchronousCommit;
  Events().GetCommitMode(mode);
  EXPECT_EQ(mode, DeferredCommit) << "CommitNow restores the mode";
}

TEST_F(PartModelEvents, AGarbageCommitDropsAllButDeletions) {
  Events().SetCommitMode(GarbageCommit);
  Heard heard(part_.PartFeature());
  Modify(point_.Get());
  // An empty store alone could mean that the modification had been sent. Together with the
  // listener's count of 0 it shows that the modification was dropped on arrival, with no
  // transaction needed.
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(heard.Count("QORModify"), 0);
  QORDelete deletion(point_.Get());
  events_->Dispatch(deletion);
  EXPECT_EQ(heard.Count("QORDelete"), 1);
}

TEST_F(PartModelEvents, ADeletionRemovesTheStoredEventsOfItsObject) {
  application_->BeginTransaction("Delete");
  Modify(point_.Get());
  ASSERT_EQ(Stored(), 1);
  Heard heard(part_.PartFeature());
  QORDelete deletion(point_.Get());
  // The transaction is still open, yet the deletion is sent at once and takes the waiting
  // modification out of the store, from 1 to 0. The end of the transaction then has nothing to
  // send about the deleted object.
  events_->Dispatch(deletion);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(heard.Count("QORDelete"), 1);
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORModify"), 0);
}

TEST_F(PartModelEvents, DuringTheUndoOfADeletionOnlyDeletionsPass) {
  // In the synchronous mode nothing waits for a later commit, so a count of 0 below means that the
  // modification was refused and not merely stored.
  Events().SetCommitMode(SynchronousCommit);
  Events().SetUndoDelete(1);
  Heard heard(part_.PartFeature());
  Modify(point_.Get());
  QORDelete deletion(point_.Get());
  events_->Dispatch(deletion);
  EXPECT_EQ(heard.Count("QORModify"), 0);
  EXPECT_EQ(heard.Count("QORDelete"), 1);
  Events().SetUndoDelete(0);
  Modify(point_.Get());
  EXPECT_EQ(heard.Count("QORModify"), 1) << "the synchronous mode sends at once";
}

TEST_F(PartModelEvents, EveryNotificationThePartDispatchesIsCounted) {
  Events().SetCommitMode(SynchronousCommit);
  // The counter is compared with an earlier reading, so what was counted before does not matter.
  // The modification and the deletion add one each, which gives before + 2.
  const auto before = QOROmbMonitor::Get(24);
  Modify(point_.Get());
  QORDelete deletion(point_.Get());
  events_->Dispatch(deletion);
  EXPECT_EQ(QOROmbMonitor::Get(24), before + 2);
  Events().SetCommitMode(AsynchronousCommit);
  Modify(point_.Get());
  EXPECT_EQ(QOROmbMonitor::Get(24), before + 2) << "a stored modification is counted when it is sent";
}

TEST(PartModelEventsInBatch, WithoutApplicationModificationsAreSentAtOnce) {
  Part part;
  const auto events = As<QORIModelEvents>(part.PartFeature());
  auto* partEvents = dynamic_cast<QORMechPartModelEvent*>(events.Get());
  ASSERT_TRUE(partEvents);
  QORMuiCommitMode mode = AsynchronousCommit;
  partEvents->GetCommitMode(mode);
  EXPECT_EQ(mode, SynchronousCommit);
  Heard heard(part.PartFeature());
  const auto point = As<QORBaseUnknown>(part.Point(QORMathPoint(0, 0, 0)).Spec());
  // Forgets whatever adding the point sent, so the count of 1 comes from the dispatch below.
  heard.Clear();
  QORModify modification(point.Get(), QORBaseUnknown::IID(), 1);
  events->Dispatch(modification);
  EXPECT_EQ(heard.Count("QORModify"), 1);
}

TEST(PartModelEventsOfDeletions, ADeletedSolidBodyForgetsItsVisualizationThroughEachWindowInterface) {
  QORScopedLevel solidBodies("IRD_FULLHYBRIDBODY", 0);
  Part part;
  auto body = part.NewBody();
  auto set = part.NewGeometricalSet();
  const auto events = As<QORIModelEvents>(part.PartFeature());
  ResetRecorder::Resets().clear();
  recordingResets = true;
  // The set's deletion goes first, while the list is still empty, so a reset caused by it would
  // show. The body's deletion then adds the first entry.
  QORDelete setGoes(set.Spec()->Identity());
  events->Dispatch(setGoes);
  EXPECT_TRUE(ResetRecorder::Resets().empty()) << "a geometrical set is no solid set";
  QORDelete bodyGoes(body.Spec()->Identity());
  events->Dispatch(bodyGoes);
  ASSERT_EQ(ResetRecorder::Resets().size(), 1u);
  EXPECT_TRUE(ResetRecorder::Resets()[0] == QORI3DGeoVisu::IID()) << "without windows, the 3D visualization";

  const auto application = QORApplication::Start("Windows");
  QORIZviAccessForWindowManagerLight_var windows;
  ASSERT_EQ(QORZviServicesAccessPriv::CreateZviAccessForWindowManagerLight(windows), S_OK);
  // The windows are asked for their interfaces at run time, so the expected size follows their
  // answer. One reset is already listed: with three interfaces the size would go from 1 to 4.
  std::vector<QORIID> shownThrough;
  ASSERT_EQ(windows->ListVisuInterfaces(shownThrough), S_OK);
  auto other = part.NewBody();
  events->Dispatch(*QORMake<QORDelete>(other.Spec()->Identity()));
  EXPECT_EQ(ResetRecorder::Resets().size(), 1 + shownThrough.size()) << "once for each interface of the windows";
  QORApplication::Stop();
  recordingResets = false;
}

TEST_F(PartModelEvents, AttributeChangesWaitWhileGraphicPropertiesAreNotSynchronised) {
  QORMuiVisuManage::GetIt();
  QORMuiVisuManage::SetVisuMode(QORMuiVisuManage::NotSynchronized);
  Heard heard(part_.PartFeature());
  application_->BeginTransaction("Colour");
  QORMuiModifyAttribute attribute(point_.Get(), 1);
  events_->Dispatch(attribute);
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORMuiModifyAttribute"), 0) << "kept while the mode is 2";
  QORMuiVisuManage::SetVisuMode(QORMuiVisuManage::Synchronized);
  // This transaction holds no change of its own. Its end gives the part the occasion to send the
  // attribute change kept from the first one.
  application_->BeginTransaction("Again");
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORMuiModifyAttribute"), 1) << "sent at the first end once synchronised";
  EXPECT_EQ(Stored(), 0);
}

TEST_F(PartModelEvents, AStoredEventOfAnObjectNoWindowShowsIsDroppedAndLetsTheObjectGo) {
  auto hidden = QORMake<NotifierTestListener>();
  // A weak reference, which does not keep the object alive. Once the test gives up its own handle
  // below, the stored event is the last owner, and dropping the event at the end of the
  // transaction frees the object.
  const QORBaseUnknown_WR watched(hidden.Get());
  Heard heard(part_.PartFeature());
  application_->BeginTransaction("Invisible");
  Modify(hidden.Get());
  ASSERT_EQ(Stored(), 1);
  hidden = nullptr;
  EXPECT_TRUE(watched.IsAlive()) << "the stored event keeps its object";
  application_->EndTransaction();
  EXPECT_EQ(heard.Count("QORModify"), 0);
  EXPECT_FALSE(watched.IsAlive());
}

TEST_F(PartModelEvents, APartWhoseDocumentClosesDropsWhatItStoredAndHearsNoMoreTransactions) {
  QORBaseUnknown_WR watched;
  application_->BeginTransaction("Closing");
  {
    // The part lives in an inner block so that it closes while the transaction is open. The end of
    // the transaction then comes after the part is gone, and must not reach it.
    Part closing;
    const auto events = As<QORIModelEvents>(closing.PartFeature());
    auto& partEvents = *dynamic_cast<QORMechPartModelEvent*>(events.Get());
    partEvents.CommitNow();
    // The part stores a modification of itself, which keeps a reference on the part until it is sent.
    QORModify modification(closing.PartFeature().Get(), QORBaseUnknown::IID(), 1);
    events->Dispatch(modification);
    int stored = 0;
    partEvents.GetNumberOfRemainingStoredEvents(stored);
    ASSERT_EQ(stored, 1);
    watched = QORBaseUnknown_WR(closing.PartFeature().Get());
  }
  EXPECT_FALSE(watched.IsAlive()) << "the closed part's stored modification is dropped, and the part with it";
  application_->EndTransaction();
}

TEST(PartModelEventsReferences, TheReferencesKeptOnModifiedObjectsAreLetGoOneByOne) {
  Part part;
  auto& events = *dynamic_cast<QORMechPartModelEvent*>(As<QORIModelEvents>(part.PartFeature()).Get());
  auto modified = QORMake<NotifierTestListener>();
  const QORBaseUnknown_WR watched(modified.Get());
  const QORModify modification(modified.Get(), QORBaseUnknown::IID(), 1);
  events.UpdateObjectReferenceCounter(modification, 1);
  events.UpdateObjectReferenceCounter(modification, 1);
  // The two calls above bring the kept references to 2, and this value of 2 changes nothing. The
  // two calls with -1 then lead to 1 and 0. Had this call kept a reference too, the object would
  // outlive the second of them.
  events.UpdateObjectReferenceCounter(modification, 2);
  modified = nullptr;
  events.UpdateObjectReferenceCounter(modification, -1);
  EXPECT_TRUE(watched.IsAlive()) << "one reference is still kept";
  events.UpdateObjectReferenceCounter(modification, -1);
  EXPECT_FALSE(watched.IsAlive());

  auto deleted = QORMake<NotifierTestListener>();
  const QORBaseUnknown_WR gone(deleted.Get());
  // A deletion keeps no reference, so the -1 that follows finds nothing to let go. Giving one up
  // regardless would take away the test's own reference and free the object too early.
  events.UpdateObjectReferenceCounter(QORDelete(deleted.Get()), 1);
  events.UpdateObjectReferenceCounter(QORModify(deleted.Get(), QORBaseUnknown::IID(), 1), -1);
  EXPECT_TRUE(gone.IsAlive()) << "a reference never kept is not let go";
  deleted = nullptr;
  EXPECT_FALSE(gone.IsAlive()) << "only modifications keep their object";
}
