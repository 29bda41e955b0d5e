// B-rep accesses decoded from a real pad (a box of 100 x 50 x 20) named in the graph of a part document's
// B-rep container: reuse, element types, validity when the scope goes, the manager's tables and the refusals
// of the decoders and dispatchers.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Errors/QORMfError.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSimpleHashTable.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "tests/Naming/NamingPart.h"

namespace {

/// A part document whose B-rep container names a pad, and the container's access factory.
class PadAccesses : public ::testing::Test {
 protected:
  // Builds from the document inward: container, naming graph, pad, access factory, manager. Each
  // step takes what the one before it produced, so the order cannot be changed.
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    container = document->Container("QORMFBRP");
    // NamingPart works in the graph it is given, so this must be set before the sketch and pad are
    // made on the next line.
    part.graph = As<QORIBrpGraphAccess>(container)->GetGraph();
    // The sketch gets key 1 and the pad key 2, so tests that create further scopes use other keys
    // such as 7 and 9.
    pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
    factoryOwner = As<QORIBRepAccessFactoryPriv>(container);
    ASSERT_TRUE(factoryOwner);
    factory = factoryOwner->GetBRepAccessFactory();
    ASSERT_NE(factory, nullptr);
    manager = factory->GetBRepAccessManager();
  }
  // Runs even when an ASSERT stopped SetUp halfway, hence the two guards. The factory is deleted
  // before the document that holds its owner is closed.
  void TearDown() override {
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
    if (document) QORDocumentServices::Close(document);
  }

  // Finds the pad's cell of the given dimension at a point: 0 is a vertex, 1 an edge, 2 a face.
  QORTopology_var At(short dimension, double x, double y, double z) {
    return QORTopology_var(NamingPart::CellAt(pad, dimension, x, y, z));
  }
  QORIBRepAccess_var Decode(const QORTopology_var& topology, QORMfBRepSelectInitMode mode = MfSelectInitReuse) {
    return factory->DecodeInScope(topology, pad, mode);
  }

  QORDocument_var document;
  QORContainer_var container;
  NamingPart part;
  // This and the two raw pointers below own nothing. The factory lives until its owner deletes it
  // in TearDown, and the manager comes from the factory.
  QORBrpScope* pad = nullptr;
  QORIBRepAccessFactoryPriv_var factoryOwner;
  QORBRepAccessFactory* factory = nullptr;
  QORBRepAccessManager* manager = nullptr;
};

// In reuse mode the second decode must hand back the registered object, and the counts of 1 in
// both tables show that no second access was made on the way.
TEST_F(PadAccesses, AFaceDecodedTwiceInReuseModeIsOneObject) {
  const QORTopology_var top = At(2, 50, 25, 20);
  ASSERT_TRUE(top);
  const QORIBRepAccess_var first = Decode(top);
  const QORIBRepAccess_var second = Decode(top);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(first->GetElementType(), MfRSurElement);
  EXPECT_TRUE(As<QORIRSur>(first));
  EXPECT_EQ(first->GetTopology().Get(), top.Get());
  EXPECT_EQ(first->GetScope(), pad);
  EXPECT_EQ(first->IsValid(), 1);
  EXPECT_EQ(As<QORIBRepAccessPriv>(first)->GetVersion(), BRepAccessVersion_CURRENT);
  EXPECT_EQ(manager->GetReuseCount(), 1);
  EXPECT_EQ(manager->GetGlobalCount(), 1);
}

TEST_F(PadAccesses, InitModesThatDoNotReuseBuildANewObjectEachTime) {
  const QORTopology_var top = At(2, 50, 25, 20);
  for (QORMfBRepSelectInitMode mode : {MfSelectInitNew, MfSelectInitNewForDelegation}) {
    const QORIBRepAccess_var first = Decode(top, mode);
    const QORIBRepAccess_var second = Decode(top, mode);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get()) << "mode " << mode;
  }
  // Accesses made in these modes are left out of the reuse table, so a later reuse search cannot
  // find them.
  EXPECT_EQ(manager->GetReuseCount(), 0);
}

// 99 is no known version. It is accepted but recorded as unknown, and although both calls ask for
// reuse, each gets its own object.
TEST_F(PadAccesses, AVersionFromTheFutureIsUnknownAndNeverReused) {
  const QORTopology_var top = At(2, 50, 25, 20);
  const QORIBRepAccess_var first = factory->GetBRep(top, pad, MfRSurElement, MfSelectRelimited, MfSelectInitReuse, 99);
  const QORIBRepAccess_var second = factory->GetBRep(top, pad, MfRSurElement, MfSelectRelimited, MfSelectInitReuse, 99);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(As<QORIBRepAccessPriv>(first)->GetVersion(), BRepAccessVersion_UNKNOWN);
  EXPECT_NE(first.Get(), second.Get());
}

TEST_F(PadAccesses, EdgesAndVerticesOfTheTopFaceDecodeToDistinctReusedAccesses) {
  const std::vector<std::vector<double>> edges = {{50, 0, 20}, {100, 25, 20}, {50, 50, 20}, {0, 25, 20}};
  const std::vector<std::vector<double>> vertices = {{0, 0, 20}, {100, 0, 20}, {100, 50, 20}, {0, 50, 20}};
  // Plain pointers are enough for the comparison: the accesses stay registered, as the final count
  // of 8 confirms, so no address is freed and used again.
  std::vector<QORIBRepAccess*> seen;
  // Both tuples must have exactly the same type for the braced list to be deduced, which is why
  // the dimensions are written as short.
  for (const auto& [points, dimension, type] :
       {std::tuple{edges, short{1}, MfREdgeElement}, std::tuple{vertices, short{0}, MfFVertexElement}}) {
    for (const auto& point : points) {
      const QORTopology_var cell = At(dimension, point[0], point[1], point[2]);
      ASSERT_TRUE(cell);
      const QORIBRepAccess_var access = Decode(cell);
      ASSERT_TRUE(access);
      EXPECT_EQ(access->GetElementType(), type);
      EXPECT_EQ(Decode(cell).Get(), access.Get());
      for (QORIBRepAccess* other : seen) EXPECT_NE(other, access.Get());
      seen.push_back(access.Get());
    }
  }
  // Four edges and four vertices, each registered once although each was decoded twice.
  EXPECT_EQ(manager->GetReuseCount(), 8);
}

// The test still holds the face while its scope is deleted: the object stays alive, but it loses
// its scope, fails its check and is taken out of the tables.
TEST_F(PadAccesses, AFaceIsInvalidOnceItsScopeIsDeleted) {
  const QORIBRepAccess_var face = Decode(At(2, 50, 25, 20));
  ASSERT_TRUE(face && face->CheckValidity());
  // Deletes the scope directly in the graph, without telling the manager, so the access has to
  // notice by itself.
  ASSERT_EQ(part.graph->DeleteScope(pad), S_OK);
  EXPECT_EQ(face->GetScope(), nullptr);
  EXPECT_FALSE(face->CheckValidity());
  EXPECT_EQ(face->IsValid(), 0);
  // Invalid, it left both tables; a new decode in the deleted scope is refused.
  EXPECT_EQ(manager->GetGlobalCount(), 0);
  EXPECT_EQ(manager->GetReuseCount(), 0);
  EXPECT_FALSE(Decode(At(2, 50, 25, 20)));
}

// Removal by scope invalidates the accesses as well as dropping them from the tables, so callers
// who still hold one can tell that it is no longer usable.
TEST_F(PadAccesses, RemovingTheAccessesOfAScopeInvalidatesAndReleasesThem) {
  const QORIBRepAccess_var face = Decode(At(2, 50, 25, 20));
  const QORIBRepAccess_var bottom = Decode(At(2, 50, 25, 0));
  ASSERT_EQ(manager->GetReuseCount(), 2);
  // A second, empty scope shows that the removal compares scopes and does not simply clear the
  // tables.
  QORBrpScope* sketch = part.graph->CreateScope(7u);
  manager->RemoveAccessesOfScope(sketch);
  EXPECT_EQ(manager->GetGlobalCount(), 2) << "another scope takes nothing";
  manager->RemoveAccessesOfScope(pad);
  EXPECT_EQ(manager->GetGlobalCount(), 0);
  EXPECT_EQ(manager->GetReuseCount(), 0);
  EXPECT_EQ(face->IsValid(), 0);
  EXPECT_EQ(bottom->IsValid(), 0);
  // `face` is still held, so its address cannot have been given to a new object, and different
  // pointers prove that a new access was made.
  EXPECT_NE(Decode(At(2, 50, 25, 20)).Get(), face.Get());
}

// The scope is part of the key in the reuse table, so SetScope has to refile the access; otherwise
// it would still be found under the pad and not under its new scope.
TEST_F(PadAccesses, AnAccessMovedToAnotherScopeIsFoundUnderItsNewScopeOnly) {
  const QORTopology_var top = At(2, 50, 25, 20);
  const QORIBRepAccess_var face = Decode(top);
  QORBrpScope* other = part.graph->CreateScope(9u);
  face->SetScope(other);
  QORIBRepAccess_var found;
  EXPECT_EQ(manager->FindReusable(top, pad, MfRSurElement, found), 0);
  EXPECT_EQ(manager->FindReusable(top, other, MfRSurElement, found), 1);
  EXPECT_EQ(found.Get(), face.Get());
  // Released by every holder, the access leaves the tables with nothing left behind.
  found = {};
  // Empties the tables whatever scope an entry belongs to, so the search under the new scope fails
  // afterwards.
  manager->RemoveAll(QORBRepAccessManager::RemoveEvery);
  EXPECT_EQ(manager->GetReuseCount(), 0);
  EXPECT_EQ(manager->FindReusable(top, other, MfRSurElement, found), 0);
}

TEST_F(PadAccesses, LookupsBySerialNumberNameTheirTables) {
  const QORIBRepAccess_var face = Decode(At(2, 50, 25, 20));
  // Serial numbers are positive, and they identify an access in the manager's tables without its
  // topology or scope.
  const std::int32_t serial = As<QORIBRepAccessPriv>(face)->GetSerialNumber();
  EXPECT_GT(serial, 0);
  QORIBRepAccess_var found;
  EXPECT_EQ(manager->FindBySerialNumber(serial, QORBRepAccessManager::InReuseTable, found), 1);
  EXPECT_EQ(found.Get(), face.Get());
  EXPECT_EQ(manager->IsRegistered(serial, QORBRepAccessManager::InGlobalTable), 1);
  EXPECT_EQ(manager->IsRegistered(serial, QORBRepAccessManager::InSymbolicLinkSet), 0)
      << "the symbolic-link set excludes what the reuse table holds";
  // Uses a number well above the only one handed out in this test, so no table can hold it.
  EXPECT_EQ(manager->IsRegistered(serial + 1000, QORBRepAccessManager::InAllTables), 0);
}

// A refused decode returns an empty handle and does not raise. The null node and null scope also
// leave a breadcrumb, each with its own code.
TEST_F(PadAccesses, DecodersRefuseWhatCannotBeDecoded) {
  const QORTopology_var top = At(2, 50, 25, 20);
  EXPECT_FALSE(factory->DecodeInScope(QORTopology_var(), pad, MfSelectInitReuse));
  EXPECT_FALSE(factory->DecodeInScope(top, nullptr, MfSelectInitReuse));
  // A passive scope is refused although it still exists; the flag is set back so that the refusals
  // below have another cause.
  pad->SetPassive(true);
  EXPECT_FALSE(factory->DecodeInScope(top, pad, MfSelectInitReuse));
  pad->SetPassive(false);
  // The cast passes 4, which is none of the four decode types used elsewhere in these tests.
  EXPECT_FALSE(factory->DecodeInScope(top, pad, MfElementFromTopology, static_cast<QORMfBRepDecodeType>(4),
                                      MfSelectDefault, MfSelectInitReuse));
  EXPECT_FALSE(
      factory->DecodeInScope(top, pad, MfElementFromTopology, MfDecodeBorderOrWire, MfSelectDefault, MfSelectInitReuse))
      << "decode type 1 decodes no face";
  // Created only now, so that it records just the two node refusals that follow.
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(factory->DecodeNodeInScope(nullptr, pad, MfSelectInitReuse));
  EXPECT_FALSE(factory->DecodeNodeInScope(pad->GetNode(1), nullptr, MfSelectInitReuse));
  // The codes come in call order: 5001 for the missing node, 5003 for the missing scope.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{5001, 5003}));
}

// Unlike the decoders, the dispatchers raise when given an element type they cannot build from the
// arguments, and the error's text names the topology and the scope.
TEST_F(PadAccesses, DispatchersRaiseForCodesTheyCannotBuild) {
  const QORTopology_var top = At(2, 50, 25, 20);
  const std::uint32_t tag = top->GetTag();
  for (int code : {12, 13, -1}) {
    try {
      factory->GetBRep(top, pad, static_cast<QORMfBRepAccessElementType>(code), MfSelectDefault, MfSelectInitReuse,
                       BRepAccessVersion_CURRENT);
      // Reached only if GetBRep returned normally, which would mean that the code was accepted.
      ADD_FAILURE() << "code " << code << " was built";
    } catch (const QORThrown& thrown) {
      EXPECT_TRUE(thrown->IsAKindOf("QORMfErrInternalError"));
      // The text is put together from the face's tag and the pad's key; with key 2 it ends in
      // "scope : *2)".
      const std::string expected = "Invalide BRep Element Type  (topo : " + std::to_string(tag) + ", scope : *" +
                                   std::to_string(pad->GetKey()) + ")";
      auto* error = dynamic_cast<QORMfError*>(thrown.Get());
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->GetErrorString().ConvertToChar(), expected);
      // Each caught error is flushed before the next code is tried.
      thrown.Flush();
    }
  }
  QORBreadcrumbRecorder recorder;
  // An edge is asked for from a single node, a combination this overload does not build; the last
  // breadcrumb raised has code 66669.
  EXPECT_THROW(
      factory->GetBRep(top, pad->GetNode(1), pad, MfREdgeElement, MfSelectInitReuse, BRepAccessVersion_CURRENT),
      QORThrown);
  ASSERT_FALSE(recorder.Raises().empty());
  EXPECT_EQ(recorder.Raises().back().code, 66669);
  QORListPtrQORBrpObject two;
  two.Append(pad->GetNode(1));
  two.Append(pad->GetNode(2));
  // The overload for a list of nodes gets two for a face, which trips an assumption with code
  // 11119.
  EXPECT_THROW(factory->GetBRep(top, two, pad, MfRSurElement, MfSelectInitReuse, BRepAccessVersion_CURRENT), QORThrown);
  EXPECT_TRUE(recorder.Has(11119, "QORMfAssume"));
}

// Follows the growth step by step: each size is doubled and rounded up by TableSize, so 1 leads to
// 2, then 4 to 5, 10 to 11 and 22 to 23. The next request is above 23 and ends the loop.
TEST(BRepAccessManagerTables, TheReuseTableGrowsThroughTheSizesOfItsRule) {
  std::vector<int> sizes;
  for (int request = 1; request <= 23; request = QORBRepAccessManager::TableSize(2 * request))
    sizes.push_back(QORBRepAccessManager::TableSize(request));
  EXPECT_EQ(sizes, (std::vector<int>{1, 2, 5, 11, 23}));
  // A request between two sizes goes up, never down: 4 gives 5, and 1001 gives 1009.
  EXPECT_EQ(QORBRepAccessManager::TableSize(4), 5);
  EXPECT_EQ(QORBRepAccessManager::TableSize(1001), 1009);
}

// Six faces are enough to make the table grow several times; then one leaves, and every other must
// still be found by topology, scope and type.
TEST_F(PadAccesses, TheReuseTableStaysSearchableAsItGrowsAndShrinks) {
  std::vector<QORIBRepAccess_var> faces;
  const std::vector<std::vector<double>> points = {{50, 25, 20},  {50, 25, 0},  {50, 0, 10},
                                                   {100, 25, 10}, {50, 50, 10}, {0, 25, 10}};
  std::vector<int> capacities;
  for (const auto& point : points) {
    faces.push_back(Decode(At(2, point[0], point[1], point[2])));
    capacities.push_back(manager->GetReuseCapacity());
  }
  // The table grows when an entry no longer fits: the third face takes it from 2 to 5, the next
  // two still fit, and the sixth takes it to 11.
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 5, 5, 5, 11}));
  // Taking out the first access moves the last pool node into its place.
  manager->RemoveBRepAccess(dynamic_cast<QORBRepAccessRootImpl*>(faces[0].Get()), false);
  EXPECT_EQ(manager->GetReuseCount(), 5);
  // Starts at 1 because the first face has just been taken out. The last face is the one whose
  // pool place changed, so its lookup matters most.
  for (std::size_t index = 1; index < faces.size(); ++index) {
    QORIBRepAccess_var found;
    const auto& point = points[index];
    EXPECT_EQ(manager->FindReusable(At(2, point[0], point[1], point[2]), pad, MfRSurElement, found), 1);
    EXPECT_EQ(found.Get(), faces[index].Get());
  }
  QORIBRepAccess_var found;
  EXPECT_EQ(manager->FindReusable(At(2, 50, 25, 20), pad, MfRSurElement, found), 0);
}

// The table keeps a reference on each access it holds. Counts are taken before it exists and
// compared after each step, so an extra or missing release would show.
TEST_F(PadAccesses, TheSerialNumberTableHoldsEachAccessOnce) {
  const QORIBRepAccess_var top = Decode(At(2, 50, 25, 20));
  const QORIBRepAccess_var bottom = Decode(At(2, 50, 25, 0));
  const std::int32_t topCount = top->GetReferenceCount();
  const std::int32_t bottomCount = bottom->GetReferenceCount();
  {
    // Lives in its own block so that its destructor runs before the last check, which shows that
    // it releases the entry still inside.
    QORBRepAccessSimpleHashTable table;
    // Three results are told apart: -1 for null, 1 for a new entry, 0 for one already present.
    EXPECT_EQ(table.Insert(nullptr), -1);
    EXPECT_EQ(table.Insert(top.Get()), 1);
    EXPECT_EQ(table.Insert(top.Get()), 0);
    EXPECT_EQ(table.Insert(bottom.Get()), 1);
    // One reference an entry, none for a refused insertion.
    EXPECT_EQ(top->GetReferenceCount(), topCount + 1);
    EXPECT_EQ(bottom->GetReferenceCount(), bottomCount + 1);
    EXPECT_EQ(table.Size(), 2);
    // Get counts from 0, unlike the QORList filled further down, which counts from 1. A position
    // past the end gives null.
    EXPECT_EQ(table.Get(0), top.Get());
    EXPECT_EQ(table.Get(2), nullptr);
    EXPECT_EQ(table.KeyLocate(As<QORIBRepAccessPriv>(bottom)->GetSerialNumber()), bottom.Get());
    EXPECT_EQ(table.Remove(top.Get()), 1);
    EXPECT_EQ(top->GetReferenceCount(), topCount);
    // Removing an absent access returns 0 and releases nothing.
    EXPECT_EQ(table.Remove(top.Get()), 0);
    QORList<QORIBRepAccess*> listed;
    EXPECT_EQ(table.GetListOfElementsInHashTable(listed), 1);
    EXPECT_EQ(listed[1], bottom.Get());
  }
  EXPECT_EQ(bottom->GetReferenceCount(), bottomCount);
}

// Checks that removals from the middle disturb neither the lookup by serial number nor the order
// of what stays, both in the manager and in a separate table given the same accesses.
TEST_F(PadAccesses, AccessesLeavingInAnyOrderLeaveEveryOtherFindableByItsSerialNumber) {
  // Enough accesses that a removal walking the later entries would show.
  constexpr int kAccesses = 3000;
  const QORTopology_var top = At(2, 50, 25, 20);
  std::vector<QORIBRepAccess_var> accesses;
  // All are made on one face; MfSelectInitNew is what makes them 3000 separate objects, each with
  // its own serial number.
  for (int made = 0; made < kAccesses; ++made) accesses.push_back(Decode(top, MfSelectInitNew));
  ASSERT_EQ(manager->GetGlobalCount(), kAccesses);
  const auto serialOf = [](const QORIBRepAccess_var& access) {
    return As<QORIBRepAccessPriv>(access)->GetSerialNumber();
  };

  QORBRepAccessSimpleHashTable table;
  for (const auto& access : accesses) ASSERT_EQ(table.Insert(access.Get()), 1);
  // Every third access leaves, from the last one back, so that each leaves from the middle of the tables.
  QORListValQORBaseUnknown_var leaving;
  // Takes indices 2999, 2996 and so on down to 2, which is 1000 accesses, and leaves 2000.
  for (int index = kAccesses - 1; index >= 0; index -= 3) {
    leaving.Append(accesses[index]);
    EXPECT_EQ(table.Remove(accesses[index].Get()), 1);
  }
  // The manager drops the whole list in one call, while the separate table above removed its
  // entries one by one.
  manager->InvalidateList(leaving);
  ASSERT_EQ(manager->GetGlobalCount(), kAccesses - leaving.Size());
  ASSERT_EQ(table.Size(), kAccesses - leaving.Size());

  int position = 0;
  std::vector<std::int32_t> staying;
  for (int index = 0; index < kAccesses; ++index) {
    const std::int32_t serial = serialOf(accesses[index]);
    // The same rule as the loop above, read from the index: 2999 and 2996 left, since 0 and 3
    // divide by 3, while 2998 stayed.
    const bool left = (kAccesses - 1 - index) % 3 == 0;
    EXPECT_EQ(manager->IsRegistered(serial, QORBRepAccessManager::InGlobalTable), left ? 0 : 1) << index;
    EXPECT_EQ(table.KeyLocate(serial), left ? nullptr : accesses[index].Get()) << index;
    if (!left) {
      // `position` moves on only for accesses that stayed, so the table must have closed its gaps
      // without changing the order.
      EXPECT_EQ(table.Get(position++), accesses[index].Get()) << "insertion order, " << index;
      staying.push_back(serial);
    }
  }
  // The dump of the global table lists the accesses that stay in the order they were registered.
  std::ostringstream dump;
  // The 0 asks for plain text, so the "&" before each serial number is written as it is and can be
  // searched for.
  QORMfTrace::trace.SetOstream(&dump, 0);
  manager->Dump(QORBRepAccessManager::InGlobalTable);
  // Detaches the trace from the local stream before its text is read and before it goes out of
  // scope.
  QORMfTrace::trace.ResetOstream();
  std::vector<std::int32_t> dumped;
  const std::string text = dump.str();
  // "impl &" is six characters long, so at + 6 is the first digit of the serial number; stoi stops
  // at the first character that is no digit.
  for (auto at = text.find("impl &"); at != std::string::npos; at = text.find("impl &", at + 1))
    dumped.push_back(std::stoi(text.substr(at + 6)));
  EXPECT_EQ(dumped, staying);
  manager->RemoveAccessesOfScope(pad);
  EXPECT_EQ(manager->GetGlobalCount(), 0);
}

// The version takes part in the reuse search for sub-elements and domains too: a registered one is
// handed back only to a request of its own version.
TEST_F(PadAccesses, SubElementsAndDomainsOfAnotherVersionAreNotTakenFromTheRegisteredOnes) {
  const QORTopology_var top = At(2, 50, 25, 20);
  const QORIBRepAccess_var face = Decode(top);
  const QORIBRepAccess_var axis = factory->GetCharacteristicAxis(face);
  ASSERT_TRUE(axis);
  // The second request for the axis of the same face gives the registered object.
  EXPECT_EQ(factory->GetCharacteristicAxis(face).Get(), axis.Get());
  // A support of an unknown version gives a sub-element of that version, never the one registered.
  const QORIBRepAccess_var older = factory->GetBRep(top, pad, MfRSurElement, MfSelectRelimited, MfSelectInitReuse, 99);
  // The axis takes its version from its support, here unknown, so the axis registered for the
  // current version does not match.
  const QORIBRepAccess_var olderAxis = factory->GetCharacteristicAxis(older);
  ASSERT_TRUE(olderAxis);
  EXPECT_NE(olderAxis.Get(), axis.Get());
  EXPECT_EQ(As<QORIBRepAccessPriv>(olderAxis)->GetVersion(), BRepAccessVersion_UNKNOWN);

  // Domain 1 of the pad's body, which serves as the topology of the domain accesses below.
  const QORTopology_var lump(NamingPart::Body(pad)->GetDomain(1));
  auto domainOf = [&](double version) {
    return factory->GetBRep(lump, pad, MfDomainElement, MfSelectRelimited, MfSelectInitReuse, version);
  };
  const QORIBRepAccess_var domain = domainOf(BRepAccessVersion_CURRENT);
  ASSERT_TRUE(domain);
  EXPECT_EQ(domainOf(BRepAccessVersion_CURRENT).Get(), domain.Get());
  const QORIBRepAccess_var olderDomain = domainOf(99);
  ASSERT_TRUE(olderDomain);
  EXPECT_NE(olderDomain.Get(), domain.Get());
  EXPECT_EQ(As<QORIBRepAccessPriv>(olderDomain)->GetVersion(), BRepAccessVersion_UNKNOWN);
}

TEST_F(PadAccesses, TheDecodeTypeChoosesTheKindOfEachCell) {
  // The pad is a solid: its vertices and edges have no border or wire naming of their own.
  const QORTopology_var face = At(2, 50, 25, 20);
  const QORTopology_var edge = At(1, 50, 0, 20);
  const QORTopology_var vertex = At(0, 0, 0, 20);
  ASSERT_TRUE(face && edge && vertex);
  // Stands for a refused decode, where there is no access to ask for its type.
  constexpr int none = -1;
  const struct {
    // A reference, so the three handles above must outlive the table.
    const QORTopology_var& topology;
    QORMfBRepDecodeType decode;
    int expected;
  } cases[] = {
      {vertex, MfDecodeDefault, MfFVertexElement},       {vertex, MfDecodeBorderOrWire, MfWireFVertexElement},
      {vertex, MfDecodeBorderOrPlain, MfFVertexElement}, {vertex, MfDecodePlain, MfFVertexElement},
      {edge, MfDecodeDefault, MfREdgeElement},           {edge, MfDecodeBorderOrWire, none},
      {edge, MfDecodeBorderOrPlain, MfREdgeElement},     {edge, MfDecodePlain, MfREdgeElement},
      {face, MfDecodeBorderOrPlain, MfRSurElement},      {face, MfDecodePlain, MfRSurElement},
  };
  // An edge is refused with MfDecodeBorderOrWire, while a vertex gives a wire vertex there; with
  // the other decode types, both give their plain kind.
  for (const auto& [topology, decode, expected] : cases) {
    // Always builds anew, since a search for reuse could return an access made for an earlier row.
    const QORIBRepAccess_var access =
        factory->DecodeInScope(topology, pad, MfElementFromTopology, decode, MfSelectDefault, MfSelectInitNew);
    const int kind = access ? static_cast<int>(access->GetElementType()) : none;
    EXPECT_EQ(kind, expected) << "dimension " << As<QORCell>(topology)->GetDimension() << ", decode type " << decode;
  }
  // A characteristic type asked on a face gives that sub-element in every decode type that decodes faces.
  for (QORMfBRepDecodeType decode : {MfDecodeDefault, MfDecodeBorderOrPlain, MfDecodePlain}) {
    const QORIBRepAccess_var access =
        factory->DecodeInScope(face, pad, MfPlanarSubElementElement, decode, MfSelectDefault, MfSelectInitNew);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetElementType(), MfPlanarSubElementElement) << "decode type " << decode;
  }
  // On an edge only the axis is a sub-element of its own (the switch is on unless set otherwise); another
  // characteristic type gives the edge.
  const QORCell_var asEdge = As<QORCell>(edge);
  EXPECT_EQ(factory->DecodeAxisInScope(asEdge, pad, MfSelectInitNew)->GetElementType(), MfAxisElement);
  // The edge is returned in place of the extremity, so callers have to check the element type and
  // cannot take it from the method they called.
  EXPECT_EQ(factory->DecodeExtremityInScope(asEdge, pad, MfSelectInitNew)->GetElementType(), MfREdgeElement);
}

// The lump tells where the cell is seen but not what is decoded: type and topology both follow the
// cell.
TEST_F(PadAccesses, ACellSeenInItsLumpDecodesByItsOwnDimension) {
  const QORTopology_var lump(NamingPart::Body(pad)->GetDomain(1));
  const struct {
    QORTopology_var cell;
    QORMfBRepAccessElementType expected;
  } cases[] = {
      {At(0, 0, 0, 20), MfFVertexElement},
      {At(1, 50, 0, 20), MfREdgeElement},
      {At(2, 50, 25, 20), MfRSurElement},
  };
  for (const auto& [cell, expected] : cases) {
    const QORCell_var asCell = As<QORCell>(cell);
    const QORIBRepAccess_var access = factory->DecodeInScopeWithDomain(asCell, lump, pad, MfSelectInitNew);
    ASSERT_TRUE(access) << "dimension " << asCell->GetDimension();
    EXPECT_EQ(access->GetElementType(), expected);
    // The access keeps the cell as its topology and not the lump passed beside it.
    EXPECT_EQ(access->GetTopology().Get(), cell.Get());
  }
  const QORCell_var top = As<QORCell>(At(2, 50, 25, 20));
  // An explicit type still overrides the one that follows from the dimension: the same face gives
  // its axis.
  EXPECT_EQ(factory->DecodeInScopeWithDomain(top, lump, pad, MfAxisElement, MfSelectDefault, MfSelectInitNew)
                ->GetElementType(),
            MfAxisElement);
  // Cell, lump and scope are all required; leaving out one of them gives an empty handle.
  EXPECT_FALSE(factory->DecodeInScopeWithDomain(QORCell_var(), lump, pad, MfSelectInitNew));
  EXPECT_FALSE(factory->DecodeInScopeWithDomain(top, QORTopology_var(), pad, MfSelectInitNew));
  EXPECT_FALSE(factory->DecodeInScopeWithDomain(top, lump, nullptr, MfSelectInitNew));
}

// Two accesses may be registered for one vertex, so the order in which the search tries the types
// decides which one an undetermined request gets.
TEST_F(PadAccesses, AReuseSearchOnAVertexFindsAWireVertexBeforeAPlainOne) {
  const QORTopology_var vertex = At(0, 0, 0, 20);
  // Registered first, so that finding the wire vertex later cannot be explained by the order of
  // registration.
  const QORIBRepAccess_var plain = Decode(vertex);
  ASSERT_TRUE(plain);
  const QORIBRepAccess_var wire = factory->GetBRep(vertex, pad, MfWireFVertexElement, MfSelectRelimited,
                                                   MfSelectInitReuse, BRepAccessVersion_CURRENT);
  ASSERT_TRUE(wire);
  ASSERT_NE(wire.Get(), plain.Get());
  // No type is given here, so the search tries the wire vertex first and stops there, although the
  // same call returned the plain one before.
  EXPECT_EQ(Decode(vertex).Get(), wire.Get());
  // A decided type asks for that type alone.
  EXPECT_EQ(
      factory->DecodeInScope(vertex, pad, MfFVertexElement, MfDecodeDefault, MfSelectDefault, MfSelectInitReuse).Get(),
      plain.Get());
}

TEST_F(PadAccesses, ANodeDecodesToTheAccessOfItsOneCellUnlessItsTypeIsUndetermined) {
  const QORTopology_var top = At(2, 50, 25, 20);
  QORBrpObject* node = QORMfBRepUtils::GetBrpObject(top, pad);
  ASSERT_NE(node, nullptr);
  // The node must stand for exactly one cell; this is what lets the decoder go from node to face
  // without being told which cell is meant.
  ASSERT_EQ(node->GetNbAssociatedObjects(), 1);
  const QORIBRepAccess_var face = factory->DecodeNodeInScope(node, pad, MfSelectInitReuse);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->GetElementType(), MfRSurElement);
  EXPECT_EQ(face->GetTopology().Get(), top.Get());
  // An empty cell leaves the choice to the node, while the explicit type gives the planar
  // sub-element in place of the face.
  const QORIBRepAccess_var planar =
      factory->DecodeNodeInScope(node, pad, QORCell_var(), MfPlanarSubElementElement, MfSelectInitNew);
  ASSERT_TRUE(planar);
  EXPECT_EQ(planar->GetElementType(), MfPlanarSubElementElement);
  // In a scope without body the node's type cannot be told.
  QORBrpScope* bare = part.graph->CreateScope(7u);
  QORBreadcrumbRecorder recorder;
  EXPECT_FALSE(factory->DecodeNodeInScope(node, bare, MfSelectInitReuse));
  EXPECT_TRUE(recorder.Has(5021, "QORBRepAccessFactory"));
}

}  // namespace
