// What a feature publishes to knowledge users: its components and the parameters it was given, which are
// kept in the feature and come back with its document.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Knowledge/QORKnqPublishedParms.h"
#include "tests/Support/QORTestFiles.h"

// Publishes parameters on features and checks who owns them, in which order they are visited and
// what survives a save. Each test starts with a new document in which a body holds a pad; the
// container's factory makes the parameters, and appending one to a feature moves it out of the
// container. Name, value, hidden mark and new-literal mark then belong to what the feature keeps.
// ReopenedPad saves, closes and opens the document, so checks after it must use the feature it
// returns and not the earlier pad or body. Published lists count from 1.
QOR_DECLARE_STARTUPS(PublisherTests,
                     {"PubBody", "", "", "", {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
                     {"PubStep", "", "", "", {}});

namespace {

/// Records the names of what it visits, and ends the walk at a name when asked to.
class PubVisitor : public QORIVisitor {
  QOR_CLASS(PubVisitor);

 public:
  // Features and parameters are recorded under their names, anything else as "?". The name is
  // stored before it is compared, so the object that ends the walk is still part of the record.
  HRESULT Visit(const QORBaseUnknown_var& object) override {
    std::wstring name = L"?";
    if (const auto feature = As<QORISpecObject>(object)) name = feature->GetName().Str();
    if (const auto parameter = As<QORIKnqParm>(object)) name = parameter->GetName().Str();
    visited.push_back(name);
    return name == stopAt ? E_FAIL : S_OK;
  }
  std::vector<std::wstring> visited;
  std::wstring stopAt;
};

// One document per test, with the pad as the single component of the body. Parameters can
// therefore be published at two levels, which the recursive walks and the moves between features
// need.
class Publisher : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come first: Make reaches the container through document_. The ASSERT ends SetUp when no
    // document could be made.
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    body = Make("PubBody", "Body");
    pad = Make("PubStep", "Pad");
    As<QORIDescendants>(body)->Append(pad);
  }
  void TearDown() override {
    // The handle is null when the document could not be made or could not be opened again.
    if (document_) QORDocumentServices::Close(document_);
  }
  QORIContainer_var Container() { return As<QORIContainer>(document_->Container("QORPrtCont")); }
  QORISpecObject_var Make(const char* startUp, const char* name) {
    return FindStartUp("QORISpecObject", startUp, startUp, Container())
        ->Instanciate(QORUnicodeString(name), Container(), 0);
  }
  QORIKnqParmFactory_var Factory() { return As<QORIKnqParmFactory>(Container()); }
  static QORIParmPublisher_var PublisherOf(const QORISpecObject_var& feature) { return As<QORIParmPublisher>(feature); }
  // Walks the children of a feature with a visitor of its own and returns the names met. With
  // recursive 0 it sees direct children only, with 1 the children of components too.
  std::vector<std::wstring> Visit(const QORISpecObject_var& feature, int recursive, const wchar_t* stopAt = L"") {
    const auto visitor = QORMake<PubVisitor>();
    visitor->stopAt = stopAt;
    PublisherOf(feature)->VisitChildren(As<QORIVisitor>(visitor), recursive);
    return visitor->visited;
  }

  /// Saves the document in a folder of its own, opens it again and gives its feature named "Pad".
  QORISpecObject_var ReopenedPad(const char* folder) {
    const auto path = QORTestSupport::TempDir(folder) / "part.qor";
    QORDocumentServices::SaveAs(document_, QORUnicodeString(path.string().c_str()));
    // Closed before it is opened, so that the document that comes back is read from the file and
    // is not the one still in the session.
    QORDocumentServices::Close(document_);
    // Replaces the fixture's handle: Container() and TearDown work on the reopened document from
    // here on.
    document_ = QORDocumentServices::Open(QORUnicodeString(path.string().c_str()));
    // A failed opening gives a null feature, which the callers stop at with ASSERT_TRUE.
    if (!document_) return {};
    for (const auto& member : Container()->ListMembers("QORISpecObject"))
      if (As<QORISpecObject>(member)->GetName() == QORUnicodeString(L"Pad")) return As<QORISpecObject>(member);
    return {};
  }

  QORDocument_var document_;
  QORISpecObject_var body, pad;
};
}  // namespace

QOR_REGISTER(PubVisitor).Answers<QORIVisitor>();

TEST_F(Publisher, AParameterGivenToAFeatureIsItsOwnAndIsVisitedAfterItsComponents) {
  const QORIKnqParm_var offset = Factory()->CreateLength(L"Offset", 5);
  const QORIKnqParm_var note = Factory()->CreateString(L"Note", L"first");
  // Appending hands the parameter over: its father changes from the container to the feature,
  // while object and value stay the same.
  PublisherOf(body)->Append(offset);
  PublisherOf(pad)->Append(note);

  EXPECT_EQ(QORKnq_GetFather(offset.Get()), body);
  EXPECT_EQ(Factory()->ListParameters().Size(), 0) << "the container no longer keeps what it gave away";
  EXPECT_DOUBLE_EQ(offset->Value().AsReal(), 5);
  EXPECT_EQ(Visit(body, 0), (std::vector<std::wstring>{L"Pad", L"Offset"}));
  // The walk goes depth first: the pad, then the pad's own Note, and only then the Offset of the
  // body.
  EXPECT_EQ(Visit(body, 1), (std::vector<std::wstring>{L"Pad", L"Note", L"Offset"}));
  EXPECT_EQ(Visit(body, 1, L"Note"), (std::vector<std::wstring>{L"Pad", L"Note"})) << "a negative visit ends it";

  QORListValQORBaseUnknown_var collected;
  // The same recursive walk with a collector that asks for the parameter interface. The pad is
  // passed over, leaving Note at position 1 and Offset at 2.
  PublisherOf(body)->VisitChildren(Factory()->CreateCollector(QORIKnqParm::InterfaceName(), collected), 1);
  ASSERT_EQ(collected.Size(), 2);
  EXPECT_EQ(collected[2], offset) << "the collector keeps parameters only";

  QORListValQORISpecObject_var children;
  PublisherOf(body)->GetAllChildren(QORISpecObject::InterfaceName(), children);
  EXPECT_EQ(children.Size(), 1) << "parameters are no features";

  // Starts at a value the call is not expected to give, so the 0 below must have been written by
  // it.
  int state = -1;
  EXPECT_EQ(As<QORISpecChildPrivacy>(body)->GetChildPrivacy(offset.Get(), state), S_OK);
  EXPECT_EQ(state, 0) << "a published parameter is a public child";
  EXPECT_EQ(As<QORISpecChildPrivacy>(pad)->GetChildPrivacy(offset.Get(), state), E_FAIL) << "not the pad's";
}

TEST_F(Publisher, PublishedParametersComeBackWithTheirDocument) {
  const QORIKnqParm_var offset = Factory()->CreateLength(L"Offset", 5);
  const QORIKnqParm_var count = Factory()->CreateInteger(L"Count", 3);
  const QORIKnqParm_var unset = Factory()->CreateBoolean(L"Flag", true);
  for (const auto& parameter : {offset, count, unset}) PublisherOf(pad)->Append(parameter);
  // Changed after publication: the file must hold 12.25, not the 5 the parameter had when it was
  // appended.
  ASSERT_EQ(offset->ValuateReal(12.25), S_OK);
  // Unset is a state of its own that has to survive the file; it must not come back as the true it
  // held or as false.
  unset->Unset();
  // Withdrawn between the other two, so the reopened list closes up: Offset first, Flag second.
  PublisherOf(pad)->RemoveChild(count);
  EXPECT_EQ(count->Value().AsInteger(), 3) << "a withdrawn parameter keeps its value";
  EXPECT_FALSE(QORKnq_GetFather(count.Get()));

  const QORISpecObject_var opened = ReopenedPad("publisher");
  ASSERT_TRUE(opened);

  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 2);
  const auto length = As<QORIKnqParm>(published[1]);
  EXPECT_EQ(length->GetName(), QORUnicodeString(L"Offset"));
  EXPECT_EQ(length->IsaKindOf("LENGTH"), 1);
  EXPECT_DOUBLE_EQ(length->Value().AsReal(), 12.25);
  EXPECT_EQ(QORKnq_GetFather(length.Get()), opened);
  EXPECT_FALSE(As<QORIKnqParm>(published[2])->IsSet());
  // Listing twice must give the same object. Otherwise a write through one handle, as the 7 below,
  // would not be seen through the next list.
  EXPECT_EQ(QORKnqPublishedParms::List(opened.Get())[1], published[1]) << "one parameter object per name";

  ASSERT_EQ(length->ValuateReal(7), S_OK);
  EXPECT_DOUBLE_EQ(As<QORIKnqParm>(QORKnqPublishedParms::List(opened.Get())[1])->Value().AsReal(), 7);
}

TEST_F(Publisher, AnIntegerBeyondThirtyTwoBitsComesBackWholeWithItsDocument) {
  // Larger than 32 bits can hold: cut to its low 32 bits, 5000000000 would come back as 5000000000
  // - 4294967296 = 705032704.
  constexpr std::int64_t kLarge = 5000000000;
  const QORIKnqParm_var count = Factory()->CreateInteger(L"Count", kLarge);
  const QORIKnqParm_var typed = Factory()->CreateInteger(L"Typed", 0);
  ASSERT_EQ(typed->ValuateFromString(L"-5000000001"), S_OK) << "a text beyond long's 32 bits is a number";
  EXPECT_EQ(typed->Show(), QORUnicodeString(L"-5000000001"));
  for (const auto& parameter : {count, typed}) PublisherOf(pad)->Append(parameter);

  const QORISpecObject_var opened = ReopenedPad("publisher-large");
  ASSERT_TRUE(opened);
  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 2);
  EXPECT_EQ(As<QORIKnqParm>(published[1])->Value().AsInteger(), kLarge);
  // -5000000000 - 1 is the -5000000001 typed as text above, so sign and last digit are both
  // checked.
  EXPECT_EQ(As<QORIKnqParm>(published[2])->Value().AsInteger(), -kLarge - 1);
}

TEST_F(Publisher, ANameIsPublishedOnceAndAParameterMovesBetweenFeatures) {
  const QORIKnqParm_var offset = Factory()->CreateReal(L"Offset", 1);
  EXPECT_EQ(QORKnqPublishedParms::Publish(pad.Get(), offset), S_OK);
  // The same object again is no error, but S_FALSE tells that nothing changed. SUCCEEDED does not
  // tell it from S_OK, so a caller who cares must compare the code.
  EXPECT_EQ(QORKnqPublishedParms::Publish(pad.Get(), offset), S_FALSE);
  // Another object under a taken name is refused, since names identify the parameters of a
  // feature.
  EXPECT_EQ(QORKnqPublishedParms::Publish(pad.Get(), Factory()->CreateReal(L"Offset", 2)), E_INVALIDARG);
  EXPECT_EQ(QORKnqPublishedParms::Publish(nullptr, offset), E_INVALIDARG);

  // Published straight from pad to body with no withdrawal between: publishing elsewhere ends the
  // earlier publication by itself, so a parameter has one father at a time.
  EXPECT_EQ(QORKnqPublishedParms::Publish(body.Get(), offset), S_OK);
  EXPECT_EQ(QORKnqPublishedParms::List(pad.Get()).Size(), 0) << "it left the pad";
  EXPECT_EQ(QORKnq_GetFather(offset.Get()), body);
  EXPECT_DOUBLE_EQ(offset->Value().AsReal(), 1);
  // The pad no longer holds it; withdrawing what is not there is answered with S_FALSE.
  EXPECT_EQ(QORKnqPublishedParms::Withdraw(pad.Get(), offset), S_FALSE);
}

TEST_F(Publisher, ARenamedParameterComesBackUnderItsNewNameAndATakenNameIsRefused) {
  const QORIKnqParm_var offset = Factory()->CreateLength(L"Offset", 5);
  const QORIKnqParm_var depth = Factory()->CreateLength(L"Depth", 8);
  for (const auto& parameter : {offset, depth}) PublisherOf(pad)->Append(parameter);
  // SetName is called for its effect only, so a refusal shows just in GetName. Depth is taken in
  // this feature and the old name stays.
  offset->SetName(L"Depth");
  EXPECT_EQ(offset->GetName(), QORUnicodeString(L"Offset")) << "the pad publishes a Depth already";
  offset->SetName(L"Width");
  EXPECT_EQ(offset->GetName(), QORUnicodeString(L"Width"));
  // Written after the rename: the value has to be kept under Width, and the reopened document must
  // show 6.5 there.
  ASSERT_EQ(offset->ValuateReal(6.5), S_OK);
  // The rename changes neither the object nor its place; it is still first, before Depth.
  EXPECT_EQ(QORKnqPublishedParms::List(pad.Get())[1], offset) << "the same object";

  const QORISpecObject_var opened = ReopenedPad("publisher-rename");
  ASSERT_TRUE(opened);
  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 2);
  EXPECT_EQ(As<QORIKnqParm>(published[1])->GetName(), QORUnicodeString(L"Width"));
  EXPECT_DOUBLE_EQ(As<QORIKnqParm>(published[1])->Value().AsReal(), 6.5);
  EXPECT_EQ(As<QORIKnqParm>(published[2])->GetName(), QORUnicodeString(L"Depth"));
}

TEST_F(Publisher, AHiddenParameterIsRepresentedByItsFeatureAndComesBackHiddenWithTheDocument) {
  const QORIKnqParm_var offset = Factory()->CreateLength(L"Offset", 5);
  const QORIKnqParm_var depth = Factory()->CreateLength(L"Depth", 8);
  // Reads the hidden state as 1 or 0. It uses EXPECT because a lambda that returns a value cannot
  // contain ASSERT; a failed read shows as -1.
  const auto shownState = [](const QORIKnqParm_var& parameter) {
    int status = -1;
    EXPECT_EQ(As<QORISpecVisible>(parameter)->GetVisibleStatus(nullptr, status), S_OK);
    return status;
  };
  ASSERT_TRUE(As<QORKnqParm>(offset));
  // Hidden before it has a feature, so that publishing has a mark to carry over.
  As<QORKnqParm>(depth)->SetHidden(1);
  EXPECT_EQ(shownState(depth), 1) << "a parameter of no feature keeps its mark too";
  for (const auto& parameter : {offset, depth}) PublisherOf(pad)->Append(parameter);
  EXPECT_EQ(shownState(offset), 0);
  EXPECT_EQ(shownState(depth), 1) << "the mark moves into the feature with the parameter";

  QORBaseUnknown_var shown;
  EXPECT_EQ(As<QORISpecVisible>(offset)->GetVisibleRepresentative(nullptr, shown), S_OK);
  EXPECT_EQ(shown, offset);
  EXPECT_EQ(As<QORISpecVisible>(depth)->GetVisibleRepresentative(nullptr, shown), S_OK);
  EXPECT_EQ(shown, pad) << "the feature stands for what it hides";

  // Both marks are turned round after publication and the hidden one is then renamed. The file
  // must hold the later state, with the mark under Width and not left at Offset.
  As<QORKnqParm>(offset)->SetHidden(1);
  As<QORKnqParm>(depth)->SetHidden(0);
  offset->SetName(L"Width");
  const QORISpecObject_var opened = ReopenedPad("publisher-hidden");
  ASSERT_TRUE(opened);
  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 2);
  EXPECT_EQ(shownState(As<QORIKnqParm>(published[1])), 1) << "renamed and hidden";
  EXPECT_EQ(shownState(As<QORIKnqParm>(published[2])), 0) << "shown again";

  const auto width = As<QORIKnqParm>(published[1]);
  ASSERT_EQ(QORKnqPublishedParms::Withdraw(opened.Get(), width), S_OK);
  EXPECT_EQ(shownState(width), 1) << "a withdrawn parameter keeps its mark";
  // A new parameter under the name just withdrawn. If the feature still held its mark for Width,
  // this one would appear hidden without anyone having asked for it.
  const QORIKnqParm_var again = Factory()->CreateLength(L"Width", 1);
  PublisherOf(opened)->Append(again);
  EXPECT_EQ(shownState(again), 0) << "the feature forgot the name it hid";
}

TEST_F(Publisher, AParameterMadeAsANewLiteralIsOneAgainWhenItsDocumentIsOpened) {
  const QORIKnqParm_var offset = Factory()->CreateLength(L"Offset", 5);
  // The volatile factory makes parameters that are no new literals, the container's factory makes
  // ones that are. Publishing must keep the two apart.
  const QORIKnqParm_var plain = QORKnqVolatileFactory().CreateReal(L"Plain", 2);
  for (const auto& parameter : {offset, plain}) PublisherOf(pad)->Append(parameter);
  // Renamed after publication, so the new-literal mark has to follow the name into the file.
  offset->SetName(L"Width");
  EXPECT_EQ(offset->IsNewLiteral(), 1);
  EXPECT_EQ(plain->IsNewLiteral(), 0);

  const QORISpecObject_var opened = ReopenedPad("publisher-literal");
  ASSERT_TRUE(opened);
  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 2);
  EXPECT_EQ(As<QORIKnqParm>(published[1])->GetName(), QORUnicodeString(L"Width"));
  EXPECT_EQ(QORKnq_IsNewLitt(published[1].Get()), 1) << "renamed, and still made by a user";
  EXPECT_EQ(QORKnq_IsNewLitt(published[2].Get()), 0);
}

TEST_F(Publisher, ADocumentSavedWithoutTheNewLiteralMarksOpensWithItsParametersAsNoNewLiterals) {
  PublisherOf(pad)->Append(Factory()->CreateLength(L"Offset", 5));
  // As a document saved before the marks were kept holds them.
  ASSERT_EQ(pad->RemoveAttribute(QORKnqPublishedParms::kLiterals), S_OK);

  const QORISpecObject_var opened = ReopenedPad("publisher-older");
  ASSERT_TRUE(opened);
  const QORListValQORBaseUnknown_var published = QORKnqPublishedParms::List(opened.Get());
  ASSERT_EQ(published.Size(), 1);
  const auto offset = As<QORIKnqParm>(published[1]);
  EXPECT_DOUBLE_EQ(offset->Value().AsReal(), 5);
  EXPECT_EQ(QORKnq_GetFather(offset.Get()), opened);
  // Without the attribute the parameter is still restored with value and father, but it reads as
  // no new literal.
  EXPECT_EQ(offset->IsNewLiteral(), 0);
}
