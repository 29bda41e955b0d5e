// Constraint events published by document containers, and the temporary feature container that a save
// leaves empty.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Features/QORTmpFeatCont.h"
#include "Host/Product/QORIMechanicalEvents.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"

namespace {

// The kind serves as both arguments of MakeContainer. A container that does not answer the
// interface gives a null result, so callers check it before use.
QORIMechanicalEvents_var EventsOf(const char* kind) {
  return As<QORIMechanicalEvents>(QORDocumentServices::MakeContainer(kind, kind));
}

TEST(ContainerEvents, EveryContainerKindNamesTheSameThreeEvents) {
  for (const char* kind : {"QORProdCont", "QOR2DLCont", "QORDrwCont", "QORPrtCont"}) {
    const auto events = EventsOf(kind);
    // This check is fatal because the next lines dereference the result. It ends the whole test,
    // so kinds listed after a failing one are not tried.
    ASSERT_TRUE(events) << kind;
    EXPECT_STREQ(events->GetCreateEvent(), "OnCreateCst") << kind;
    EXPECT_STREQ(events->GetDeleteEvent(), "OnDeleteCst") << kind;
    EXPECT_STREQ(events->GetModifyEvent(), "OnModifyCst") << kind;
    EXPECT_TRUE(events->GetCallbackManager()) << kind;
  }
  EXPECT_FALSE(EventsOf("RZLGeom")) << "a geometry container publishes no constraint event";
}

TEST(ContainerEvents, APublisherReachesItsSubscribersUntilTheyAreRemoved) {
  const auto events = EventsOf("QORPrtCont");
  const auto listener = QORMake<QORObject>("ConstraintListener");
  // The second subscriber has the same class name as the first, so the removals below must tell
  // subscribers apart by object and not by type.
  const auto other = QORMake<QORObject>("ConstraintListener");
  int created = 0, deleted = 0, othersCalls = 0;
  // The callbacks hold the counters by reference, so nothing may be published on this container
  // once the test has returned.
  events->AddSubscription(events->GetCreateEvent(), listener.Get(),
                          [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++created; });
  events->AddSubscription(events->GetDeleteEvent(), listener.Get(),
                          [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++deleted; });
  events->AddSubscription(events->GetCreateEvent(), other.Get(),
                          [&](const char*, QORBaseUnknown*, QORBaseUnknown*) { ++othersCalls; });
  // Events go through the container's own callback manager, with the container's events interface
  // as the publisher.
  auto publish = [&](const char* event) { events->GetCallbackManager()->DispatchCallbacks(event, events.Get()); };

  publish(events->GetCreateEvent());
  // Nobody subscribed to modification, so this dispatch must leave all three counters alone; it
  // shows that events are matched by name.
  publish(events->GetModifyEvent());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(othersCalls, 1);
  EXPECT_EQ(deleted, 0);

  // The result counts the subscriptions removed. The listener has one on creation, and the other
  // subscriber's on the same event is neither counted nor touched.
  EXPECT_EQ(events->RemoveSubscriptionsOn(events->GetCreateEvent(), listener.Get()), 1);
  publish(events->GetCreateEvent());
  publish(events->GetDeleteEvent());
  EXPECT_EQ(created, 1) << "its subscription on creation went";
  EXPECT_EQ(othersCalls, 2) << "another subscriber's stays";
  EXPECT_EQ(deleted, 1) << "its subscription on deletion stays";

  // The listener began with two subscriptions and lost the one on creation above, so only the one
  // on deletion is left to remove.
  EXPECT_EQ(events->RemoveInterfaceSubscriptions(listener.Get()), 1);
  // The one subscription still on creation belongs to the other subscriber, hence 1.
  EXPECT_EQ(events->RemoveSubscriptionsOn(events->GetCreateEvent(), nullptr), 1) << "without subscriber, all";
  // No subscription is left, so both counters must keep the values reached before the removals.
  publish(events->GetCreateEvent());
  publish(events->GetDeleteEvent());
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(othersCalls, 2);
}

TEST(TemporaryFeatures, TheirContainerStreamsOneZeroByteAndASaveKeepsNoneOfThem) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto temporary = QORDocumentServices::MakeContainer("QORTmpFeatCont", "QORTmpFeatCont");
  ASSERT_EQ(document->AddContainer(temporary), S_OK);
  // The raw pointer owns nothing; the variable temporary keeps the container alive while it is
  // used.
  auto* features = dynamic_cast<QORTmpFeatCont*>(temporary.Get());
  ASSERT_TRUE(features);
  // The type has to be declared before Find can hand it to CreateFeature.
  QORLateType::Declare("TemporaryThing", "QORSpecObject");
  ASSERT_TRUE(features->CreateFeature(QORLateType::Find("TemporaryThing"), 0));
  // One feature must be there before the save, or finding none after reopening would prove
  // nothing.
  ASSERT_EQ(features->ListMembers("QORISpecObject").Size(), 1);

  const auto stream = As<QORIStream>(temporary);
  ASSERT_TRUE(stream);
  std::unique_ptr<QORStreamArea> area;
  ASSERT_EQ(stream->Write(area), S_OK);
  ASSERT_TRUE(area);
  ASSERT_EQ(area->GetLength(), 1u);
  EXPECT_EQ(area->GetBuffer()[0], 0);
  EXPECT_EQ(stream->Read(nullptr), S_OK) << "reading back takes nothing";

  // The process number in the name keeps test runs in parallel from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / ("temporary-" + std::to_string(::getpid()) + ".doc");
  QORDocumentServices::SaveAs(document, QORUnicodeString(path.string().c_str()));
  // The document is closed before its file is opened, so what is checked next was read back and is
  // not the instance still in memory.
  QORDocumentServices::Close(document);
  const QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(path.string().c_str()));
  // The file goes before the assertions, so a failing one leaves nothing on disk.
  std::filesystem::remove(path);
  auto* reopened = dynamic_cast<QORTmpFeatCont*>(opened->Container("QORTmpFeatCont").Get());
  // The container itself survives the save; only its features are dropped.
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->ListMembers("QORISpecObject").Size(), 0);
  QORDocumentServices::Close(opened);
}

}  // namespace
