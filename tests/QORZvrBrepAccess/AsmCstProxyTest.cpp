// Assembly-constraint proxies of a workbench part's line and of a pad's face, kept in the part's
// geometry-proxy container: what they copy of their target, their record on disk and its old forms, and
// their synchronisation.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIProxyFactory.h"
#include "Host/Features/QORProxyContainer.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Visualization/QORIAccessReferenceObject.h"
#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestHoledPad.h"

namespace {

/// The proxy container added to a document.
QORProxyContainer_var AddProxyContainer(const QORDocument_var& document) {
  // The one string serves as both type and identifier, and the save test finds the container again
  // by it with Container("QORCtorProxyCont").
  const QORContainer_var made = QORDocumentServices::MakeContainer("QORCtorProxyCont", "QORCtorProxyCont");
  EXPECT_EQ(document->AddContainer(made), S_OK);
  // The services hand out a plain QORContainer, so a cast is needed to reach the proxy interface.
  // The check above is an EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  return QORProxyContainer_var(dynamic_cast<QORProxyContainer*>(made.Get()));
}

// Reaches the implementation behind the interface handle. An empty handle or another
// implementation class gives null, so tests assert on the result before they use it.
QORAsmCstProxy* AsProxy(const QORIProxyObject_var& proxy) {
  return proxy ? dynamic_cast<QORAsmCstProxy*>(proxy->GetImpl(0)) : nullptr;
}

/// The high corner of the box of the temporary geometry that the proxy hands out, moved by `transformation`.
QORMathPoint HighCornerOf(QORAsmCstProxy& proxy, const QORMathTransformation* transformation = nullptr) {
  QORListValQORBaseUnknown_var geometry;
  proxy.Evaluate(geometry, QORUnicodeString(L"Line"), transformation);
  // Only an EXPECT, since the function returns a point, so an empty list gets past it and the next
  // line has to guard its access to the first element. These lists count from 1.
  EXPECT_EQ(geometry.Size(), 1);
  auto* temporary = geometry.Size() ? dynamic_cast<QORGeoTemporary*>(geometry[1].Get()) : nullptr;
  QORGeometry_var copy;
  if (!temporary || FAILED(temporary->GetRZLGeometry(copy))) return {};
  // The corner tells which line was evaluated: (0,0,0) to (10,0,0) gives (10,0,0), while (0,0,0)
  // to (0,20,0) gives (0,20,0).
  return copy->GetBoundingBox().GetHigh();
}

/// An object that stands for the line and answers for it, such as a reference to a published element.
class LineReference : public QORIAccessReferenceObject {
  QOR_CLASS(LineReference);

 public:
  // Hands out whatever the test stored in `referenced`, which is an empty handle until the test
  // sets it.
  void GetReferenceObject(QORIModelEvents_var& events) override { events = referenced; }
  QORIModelEvents_var referenced;
};

}  // namespace

// The unnamed namespace is closed before this line and reopened after it, so the macro expands at
// global scope.
QOR_REGISTER(LineReference).Answers<QORIAccessReferenceObject>();

namespace {

// Builds a record by hand in the layout the tests read back: the version at byte 0, a long at 4,
// three doubles at 8, 16 and 24, and the number at 32, which makes 36 bytes before the cut to
// `length`.
QORStreamArea Record(std::int32_t version, double x, std::int32_t diezele, std::size_t length) {
  std::vector<std::uint8_t> bytes;
  QORSpecProxy::WriteLong(bytes, 0, version);
  // A value other than the 1 of a new proxy's record, so that a later GetOrientation of -1 proves
  // that this field was read.
  QORSpecProxy::WriteLong(bytes, 4, -1);
  QORSpecProxy::WriteDouble(bytes, 8, x);
  QORSpecProxy::WriteDouble(bytes, 16, 2.0);
  QORSpecProxy::WriteDouble(bytes, 24, 3.0);
  QORSpecProxy::WriteLong(bytes, 32, diezele);
  // Cutting to 32 bytes drops just the number, 20 ends inside the second double, and 0 leaves
  // nothing at all.
  bytes.resize(length);
  return QORStreamArea(std::move(bytes));
}

// Gives each test a fresh part with one line from (0,0,0) to (10,0,0) and an empty proxy container
// in the same document. Proxies are normally made through MakeProxy, which goes through the
// factory interface of the line's spec object.
class LineProxy : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    proxies = AddProxyContainer(part.Document());
  }
  // Expects S_OK, so it can be called once per target while the proxy lives: a second CreateProxy
  // on the same line returns E_FAIL.
  QORIProxyObject_var MakeProxy() {
    const auto factory = As<QORIProxyFactory>(line.Spec());
    EXPECT_TRUE(factory);
    QORIProxyObject_var proxy;
    EXPECT_EQ(factory->CreateProxy(proxies, &proxy), S_OK);
    return proxy;
  }
  std::int32_t LineNumber() const { return static_cast<std::int32_t>(QORMfBRepServices::GetDiezele(line.Spec())); }

  // Must stay declared before `line`, whose initializer builds the feature in this part.
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  QORProxyContainer_var proxies;
};

// Follows one proxy from memory to its 36-byte record, then through a save and reopening, and
// checks that version, number, target and scope are all found again.
TEST_F(LineProxy, IsSavedAsA36ByteRecordOfVersion13AndIsFoundAgainAfterOpening) {
  QORAsmCstProxy* proxy = AsProxy(MakeProxy());
  ASSERT_NE(proxy, nullptr);
  // The first proxy of the container gets ordinal 1, the key that FindProxy uses after reopening.
  EXPECT_EQ(proxy->GetOrdinal(), 1u);
  EXPECT_EQ(proxy->GetKind(), QORIID::Intern("QORIWFSLine"));
  std::int32_t diezele = 0;
  EXPECT_EQ(proxy->GetDiezele(diezele), S_OK);
  EXPECT_EQ(diezele, LineNumber());
  EXPECT_GT(diezele, 0);

  std::unique_ptr<QORStreamArea> area;
  std::uint32_t length = 0;
  ASSERT_EQ(proxy->StreamRecord(area, length), S_OK);
  ASSERT_TRUE(area);
  // 36 is 4 + 4 + 3 * 8 + 4: two longs, three doubles and the number.
  EXPECT_EQ(length, 36u);
  EXPECT_EQ(area->GetLength(), 36u);
  std::int32_t version = 0, stored = 0;
  EXPECT_EQ(QORSpecProxy::ReadLong(*area, 0, version), S_OK);
  EXPECT_EQ(QORSpecProxy::ReadLong(*area, 32, stored), S_OK);
  EXPECT_EQ(version, 13);
  EXPECT_EQ(stored, diezele);
  QORListValQORBaseUnknown_var geometry;
  EXPECT_EQ(proxy->Evaluate(geometry, QORUnicodeString(L"Line"), nullptr).Size(), 1);

  const auto path = QORTestSupport::TempDir("AsmCstProxyLine") / "line.part";
  // From here on the test works with `reopened` and `found`; the pointer `proxy` belongs to the
  // document as it was before and is not used again.
  part.Reopen(path.string());
  const auto reopened =
      QORProxyContainer_var(dynamic_cast<QORProxyContainer*>(part.Document()->Container("QORCtorProxyCont").Get()));
  ASSERT_TRUE(reopened);
  ASSERT_EQ(reopened->Proxies().size(), 1u);
  auto* found = dynamic_cast<QORAsmCstProxy*>(reopened->FindProxy(1).Get());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetVersion(), 13);
  EXPECT_EQ(found->GetDiezele(diezele), S_OK);
  EXPECT_EQ(diezele, LineNumber());
  QORBaseUnknown_var target;
  ASSERT_EQ(found->GetTarget(QORISpecObject::IID(), target, 0), S_OK);
  // The line is looked up by name in the reopened part, because `line` was obtained before the
  // reopening.
  EXPECT_EQ(As<QORISpecObject>(target), part.Find(line.Name()).Spec());
  EXPECT_EQ(found->IsSynchronized(), 0);
  EXPECT_EQ(found->Evaluate(geometry, QORUnicodeString(L"Line"), nullptr).Size(), 1)
      << "its scope came back with the proxy container's B-rep container";
}

// Covers the refusals of the factory: a second proxy of one target, a null container, a null
// output, a light proxy, and a container that cannot keep proxies.
TEST_F(LineProxy, IsMadeOncePerTargetAndNotWithoutContainerOrOutput) {
  const QORIProxyObject_var first = MakeProxy();
  ASSERT_TRUE(first);
  const auto factory = As<QORIProxyFactory>(line.Spec());
  QORIProxyObject_var again;
  // E_FAIL does not mean an empty output here: the handle is still filled with the existing proxy,
  // and the container's count stays at 1.
  EXPECT_EQ(factory->CreateProxy(proxies, &again), E_FAIL);
  EXPECT_EQ(again, first) << "the proxy already there is given";
  EXPECT_EQ(proxies->Proxies().size(), 1u);
  EXPECT_EQ(factory->CreateProxy(QORBaseUnknown_var(), &again), E_POINTER);
  EXPECT_EQ(factory->CreateProxy(proxies, nullptr), E_POINTER);
  QORBaseUnknown_var light;
  EXPECT_EQ(factory->CreateLightProxy(proxies, light), E_FAIL);

  // A container that keeps no proxies and makes no geometry container: nothing is published, nothing kept.
  const QORContainer_var plain = QORMake<QORContainer>("Plain");
  QORIProxyObject_var none;
  EXPECT_EQ(factory->CreateProxy(QORBaseUnknown_var(static_cast<QORIContainer*>(plain.Get())), &none), E_FAIL);
  EXPECT_FALSE(none);
}

// The version decides how many bytes are needed and whether a number is read at all; bytes beyond
// what the version needs do no harm.
TEST_F(LineProxy, ReadsEachVersionOfItsRecordAndRefusesOneCutShort) {
  struct Case {
    std::int32_t version;
    std::size_t length;
    HRESULT read;
    std::int32_t diezele;
  };
  // Version 13 needs all 36 bytes. Version 12 is complete in 32 and has no number, so even with 36
  // bytes the 7 stored at byte 32 is not taken and the proxy reports 0.
  for (const Case& test : {Case{13, 36, S_OK, 7}, Case{12, 32, S_OK, 0}, Case{12, 36, S_OK, 0}, Case{13, 32, E_FAIL, 0},
                           Case{11, 20, E_FAIL, 0}, Case{13, 0, E_FAIL, 0}}) {
    // A new proxy for each case, so that a number read in an earlier round cannot show up in a
    // later one.
    const auto proxy = QORMake<QORAsmCstProxy>();
    EXPECT_EQ(proxy->UnstreamRecord(Record(test.version, 1.0, 7, test.length)), test.read)
        << test.version << " in " << test.length << " bytes";
    // Starting from -5 shows that GetDiezele writes 0 when there is no number, rather than leaving
    // the argument alone.
    std::int32_t diezele = -5;
    proxy->GetDiezele(diezele);
    EXPECT_EQ(diezele, test.diezele) << test.version << " in " << test.length << " bytes";
    if (test.read != S_OK) continue;
    EXPECT_EQ(proxy->GetVersion(), test.version);
    EXPECT_EQ(proxy->GetOrientation(QORBody_var()), -1);
  }
}

// A proxy made without target or container can still be streamed. Its bytes are compared as a
// whole, so both the length of 36 and each field are fixed by this test.
TEST_F(LineProxy, AnEmptyProxyStreamsItsInitialRecord) {
  const auto proxy = QORMake<QORAsmCstProxy>();
  std::unique_ptr<QORStreamArea> area;
  std::uint32_t length = 0;
  ASSERT_EQ(proxy->StreamRecord(area, length), S_OK);
  std::vector<std::uint8_t> expected;
  QORSpecProxy::WriteLong(expected, 0, 13);
  // A new proxy stores 1 in this field, unlike the -1 that Record writes.
  QORSpecProxy::WriteLong(expected, 4, 1);
  QORSpecProxy::WriteDouble(expected, 8, 0.0);
  QORSpecProxy::WriteDouble(expected, 16, 0.0);
  QORSpecProxy::WriteDouble(expected, 24, 0.0);
  QORSpecProxy::WriteLong(expected, 32, 0);
  EXPECT_EQ(area->Bytes(), expected);
  QORBaseUnknown_var made;
  // The class can also be made from its name alone, without its constructor being called directly.
  ASSERT_EQ(QORCreateFromLateType("QORAsmCstProxy", made), S_OK);
  EXPECT_TRUE(dynamic_cast<QORAsmCstProxy*>(made->GetImpl(0)));
}

TEST_F(LineProxy, AnOldRecordOfADocumentSavedBeforeRelease10ServicePack3MustBeSynchronized) {
  struct Case {
    const char* saved;
    bool resync;
  };
  // The release is weighed before the service pack: 9 with pack 7 must be synchronized although 7
  // is above 3. A text without a release counts as old too, whatever its pack.
  for (const Case& test :
       {Case{"<Release>10/<Release><ServicePack>2/<ServicePack>", true},
        Case{"<Release>10/<Release><ServicePack>3/<ServicePack>", false},
        Case{"<Release>9/<Release><ServicePack>7/<ServicePack>", true}, Case{"<ServicePack>5/<ServicePack>", true}}) {
    QORAsmCstProxy* proxy = AsProxy(MakeProxy());
    ASSERT_NE(proxy, nullptr);
    part.Document()->SetLastSaveVersion(test.saved);
    // Version 10 in 32 bytes is a form without a number, so the 0 passed for it is cut off.
    ASSERT_EQ(proxy->UnstreamRecord(Record(10, 1.0, 0, 32)), S_OK);
    EXPECT_EQ(proxy->IsResyncNeeded(), test.resync) << test.saved;
    EXPECT_EQ(proxy->IsSynchronized(), test.resync ? 1 : 0) << test.saved;
    // Succeeds whether or not a resync was needed, and in both cases brings the record to version
    // 13.
    EXPECT_EQ(proxy->Synchronize(), S_OK);
    EXPECT_FALSE(proxy->IsResyncNeeded());
    EXPECT_EQ(proxy->GetVersion(), 13) << "synchronizing lifts the record";
    EXPECT_EQ(proxy->IsSynchronized(), 0);
    // Without this the next round's MakeProxy would find the line already has a proxy and get
    // E_FAIL.
    proxy->remove(0);
  }
  EXPECT_EQ(QORAsmCstProxyNumberAfterTag("<Release>12/<Release>", "<Release>"), 12);
  // A number without the closing "/" and tag after it is not accepted and reads as 0.
  EXPECT_EQ(QORAsmCstProxyNumberAfterTag("<Release>12", "<Release>"), 0);
}

// An old record may hold its values in the other byte order. The proxy tells which order applies
// by looking for a scope named by its ordinal, so the test first offers one such scope and then
// one for each order.
TEST_F(LineProxy, AnOldRecordWhoseOrdinalNamesItsScopeSwapsItsPointAndOneWithBothOrdersNamesNone) {
  QORAsmCstProxy* proxy = AsProxy(MakeProxy());
  ASSERT_NE(proxy, nullptr);
  ASSERT_EQ(proxy->UnstreamRecord(Record(10, 1.0, 0, 32)), S_OK);
  QORListValQORBaseUnknown_var geometry;
  EXPECT_EQ(proxy->Evaluate(geometry, QORUnicodeString(L"Line"), nullptr).Size(), 1);
  EXPECT_TRUE(proxy->IsPointSwapped());
  double point[3] = {0, 0, 0};
  proxy->GetFavoritePoint(point, QORBody_var());
  std::uint8_t one[8], given[8];
  const double value = 1.0;
  std::memcpy(one, &value, 8);
  std::memcpy(given, &point[0], 8);
  // Compared byte by byte because 1.0 with its eight bytes reversed is a quite different double:
  // its leading 3F F0 comes last.
  for (int byte = 0; byte < 8; ++byte) EXPECT_EQ(given[byte], one[7 - byte]) << byte;

  QORIContainer_var brep;
  ASSERT_EQ(GetGeomProxyBRepCont(static_cast<QORIContainer*>(proxies.Get()), 0, brep), S_OK);
  QORListValQORBaseUnknown_var objects;
  // Keeps the geometry of the first Evaluate for the new result; it must be taken before the last
  // Evaluate refills the list.
  objects.Append(geometry[1]);
  // 0x01000000 is ordinal 1 with its four bytes reversed. With this result in place both byte
  // orders name a scope, the choice is ambiguous, and Evaluate gives nothing.
  ASSERT_EQ(QORMfBRepServices::CreateResult(0x01000000u, brep.Get(), &objects), S_OK);
  EXPECT_EQ(proxy->Evaluate(geometry, QORUnicodeString(L"Line"), nullptr).Size(), 0);
}

// Synchronisation replaces the proxy's scope. The test makes that fail once, checks that the proxy
// keeps its old geometry and still reports 1, then clears the obstacle and tries again.
TEST_F(LineProxy, FollowsItsLineWhenSynchronizedAndReportsAScopeThatCannotBeMade) {
  QORAsmCstProxy* proxy = AsProxy(MakeProxy());
  ASSERT_NE(proxy, nullptr);
  line.SetCoordinates({0, 0, 0, 0, 20, 0});
  part.Update();
  EXPECT_EQ(proxy->IsSynchronized(), 1);

  // A second live scope of the ordinal stays after the proxy's own is deleted: the new one cannot be made.
  QORIContainer_var brep;
  ASSERT_EQ(GetGeomProxyBRepCont(static_cast<QORIContainer*>(proxies.Get()), 0, brep), S_OK);
  QORBrpGraph* graph = As<QORIMfBrepContainer>(brep)->GetNamingGraph();
  QORBrpScope* stale = graph->CreateScope(proxy->GetOrdinal());
  EXPECT_EQ(proxy->Synchronize(), E_FAIL);
  EXPECT_EQ(proxy->IsSynchronized(), 1) << "a synchronisation that failed is not done";

  // The old line ends at (10,0,0), so its box has Y = 0; the moved line would give 20.
  EXPECT_NEAR(HighCornerOf(*proxy).GetY(), 0.0, 1e-6) << "the proxy still hands out the old line";

  // With the extra scope gone, the ordinal is free once the proxy deletes its own, and the same
  // call now succeeds.
  graph->DeleteScope(stale);
  EXPECT_EQ(proxy->Synchronize(), S_OK);
  EXPECT_EQ(proxy->IsSynchronized(), 0);
  const QORMathPoint corner = HighCornerOf(*proxy);
  EXPECT_NEAR(corner.GetX(), 0.0, 1e-6);
  EXPECT_NEAR(corner.GetY(), 20.0, 1e-6);
  const QORMathTransformation up(QORMathVector(0, 0, 5));
  EXPECT_NEAR(HighCornerOf(*proxy, &up).GetZ(), 5.0, 1e-6) << "moved by the transformation";
}

TEST_F(LineProxy, OfAReferenceIsInStepWithTheObjectReferredTo) {
  const auto reference = QORMake<LineReference>();
  reference->referenced = As<QORIModelEvents>(line.Spec());
  ASSERT_TRUE(reference->referenced);
  // Made with the constructor rather than a factory, so that the target is the reference object
  // and not the line.
  const auto proxy = QORMake<QORAsmCstProxy>(reference.Get(), proxies);
  EXPECT_EQ(proxy->IsSynchronized(), 0);
  line.SetCoordinates({0, 0, 0, 0, 20, 0});
  part.Update();
  EXPECT_EQ(proxy->IsSynchronized(), 1) << "the reference itself keeps no stamp: the line's changed";
}

TEST(FaceProxy, HasNoNumberAndNoKind) {
  PadDocument pad;
  pad.Open();
  const QORProxyContainer_var proxies = AddProxyContainer(pad.document);
  // Dimension 2 at (50,25,20) is the centre of the top face of the 100 x 50 x 20 pad.
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  ASSERT_TRUE(top);
  const auto factory = As<QORIProxyFactory>(top);
  ASSERT_TRUE(factory);
  QORIProxyObject_var made;
  ASSERT_EQ(factory->CreateProxy(proxies, &made), S_OK);
  QORAsmCstProxy* proxy = AsProxy(made);
  ASSERT_NE(proxy, nullptr);
  // Starts at -1 to show that the output is set to 0 even though the call fails.
  std::int32_t diezele = -1;
  EXPECT_EQ(proxy->GetDiezele(diezele), E_FAIL);
  EXPECT_EQ(diezele, 0);
  EXPECT_FALSE(proxy->GetKind().IsValid());
  QORListValQORBaseUnknown_var geometry;
  EXPECT_EQ(proxy->Evaluate(geometry, QORUnicodeString(L"Face"), nullptr).Size(), 1);
  pad.Close();
}

TEST(FaceProxy, IsInStepWithThePadItsFaceBelongsTo) {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORProxyContainer_var proxies = AddProxyContainer(part.Document());
  const auto owner = QORTestSupport::AccessFactoryOwnerOf(part);
  ASSERT_TRUE(owner);
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  // The face is decoded in the scope the pad has now; this is the scope that the later change of
  // length replaces.
  const QORIBRepAccess_var top = owner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(As<QORTopology>(pad.FaceAt({50, 25, 20}).cell)), scope, MfSelectInitReuse);
  ASSERT_TRUE(top);
  const auto proxy = QORMake<QORAsmCstProxy>(top.Get(), proxies);

  const std::vector<std::uint8_t> made = proxy->ComputeTimeStamp(top);
  EXPECT_FALSE(made.empty());
  EXPECT_EQ(made, QORProxyTarget::StampOf(pad.Spec().Get())) << "the face keeps no stamp: the pad's is taken";
  // Must be checked before the pad is changed, as the baseline for the 1 expected after the
  // update.
  EXPECT_EQ(proxy->IsSynchronized(), 0);
  // Built again, the pad has a new stamp and a new scope: the face of the old one checks invalid and refers
  // to nothing, so the stamp is the face's own, which is not the one taken.
  pad.SetLength(30);
  part.Update();
  EXPECT_EQ(proxy->IsSynchronized(), 1) << "the pad changed";
  EXPECT_FALSE(top->CheckValidity());
  EXPECT_EQ(proxy->ComputeTimeStamp(top), proxy->ComputeTimeStampOnLinkable(top));
  owner->DeleteBRepAccessFactory();
}

}  // namespace
