// The aggregation rules of the part, of bodies and sets, of mechanical sets and of 3D geometrical elements,
// on the features of a part document.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIZviVolumeFeature.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationCharacteristics.h"
#include "Kivaform/MF0STARTUP/QORZvrAggregationRulesAdaptor.h"

namespace {

/// The features of these tests are shown by their names.
class AggTestAlias : public QORIAlias {
  QOR_CLASS(AggTestAlias);

 public:
  // Gives the feature's name as its alias, so the messages of the rules contain a text that the
  // tests can build themselves from GetName.
  QORUnicodeString GetAlias() override { return As<QORISpecObject>(Identity())->GetName(); }
  void SetAlias(const QORUnicodeString&) override {}
};

/// The 3D behaviour of a feature, told by its start-up.
class AggTestBehaviour : public QORIMf3DBehavior, public QORIMf3DBehavior2 {
  QOR_CLASS(AggTestBehaviour);

 public:
  // Each of the four questions is answered S_OK for the start-ups it names and otherwise by
  // Unreadable(). A datum solid answers both IsASolid and IsADatum.
  HRESULT IsASolid() override { return Is("AggSolid") || Is("AggDatumSolid") ? S_OK : Unreadable(); }
  HRESULT IsAShape() override { return Is("AggSurface") || Is("AggPlane") ? S_OK : Unreadable(); }
  HRESULT IsADatum() override { return Is("AggDatumSolid") ? S_OK : Unreadable(); }
  HRESULT IsAVolume() override { return Is("AggVolume") ? S_OK : Unreadable(); }

 private:
  bool Is(const char* type) { return As<QORISpecObject>(Identity())->IsSubTypeOf(type) != 0; }
  // Separates a plain "no", which is E_FAIL, from the special error given for "AggUnreadable",
  // whose kind cannot be read at all. The rules treat the two differently.
  HRESULT Unreadable() { return Is("AggUnreadable") ? QOR_E_NOT_A_SPECIFICATION : E_FAIL; }
};

/// A link to another document's element.
class AggTestExternalLink : public QORIExternalLink {
  QOR_CLASS(AggTestExternalLink);
};

/// A feature with rules of its own, which accepts no father.
class AggTestChildRules : public QORZvrAggregationRulesAdaptor {
  QOR_CLASS(AggTestChildRules);

 public:
  // The refusal is in the flag and not in the result: S_OK says that the question was answered,
  // and 0 that no father is accepted. The message list may be null.
  HRESULT CanBeAggregatedUnder(const QORBaseUnknown_var&, unsigned char& ok,
                               QORListValQORUnicodeString* messages) override {
    ok = 0;
    if (messages) messages->Append(L"no father for me");
    return S_OK;
  }
};

/// A 3D element whose set is its "Set" link, and whose tree shows its "Shown" link.
class AggTestElementWithASet : public QORIZviGeometricalFeatureWithASet, public QORINavigateObject {
  QOR_CLASS(AggTestElementWithASet);

 public:
  // An element whose "Set" link is empty answers E_FAIL, which the rules pass on. The flag is
  // written on success only.
  HRESULT GetSet(QORBaseUnknown_var& set, int& flag) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    set = access->GetSpecObject(access->GetAttrKey("Set"));
    if (!set) return E_FAIL;
    flag = 0;
    return S_OK;
  }
  // The tree shows what "Shown" refers to, whatever the element really holds, so a test can make
  // the tree and the aggregation disagree.
  QORListValQORBaseUnknown_var GetChildren() override {
    QORListValQORBaseUnknown_var shown;
    const auto access = As<QORISpecAttrAccess>(Identity());
    if (const auto object = access->GetSpecObject(access->GetAttrKey("Shown"))) shown.Append(object);
    return shown;
  }
};

/// A geometrical set that counts how often its type is read.
class AggTestCountedSet : public QORIWFSTool {
  QOR_CLASS(AggTestCountedSet);

 public:
  // Static, so a test can read it without reaching the extension. It must be reset before the
  // readings that are to be counted.
  static inline int reads = 0;
  HRESULT ListElementsWithoutParents(QORListValQORISpecObject_var&) override { return S_OK; }
  HRESULT ListElementsWithoutChildren(QORListValQORISpecObject_var&) override { return S_OK; }
  HRESULT SetPrivate(int) override { return E_NOTIMPL; }
  // A public set is reported as mode 0 together with E_FAIL, so the failure here is the ordinary
  // answer and not an error.
  HRESULT GetPrivate(int& mode) override {
    mode = 0;
    return E_FAIL;
  }
  HRESULT SetType(int) override { return E_NOTIMPL; }
  HRESULT Sort(int) override { return E_NOTIMPL; }
  HRESULT GetType(int& type) override {
    ++reads;
    type = 0;
    return S_OK;
  }
};

}  // namespace

// Each start-up differs from the others in its base type or in the extensions attached below, and
// stands for one case of the rules. The last one also has the two links that its extension reads
// and a list of components.
QOR_DECLARE_STARTUPS(AggregationRulesTests, {"AggSolid", "", "", MfSolidGeom, {}},
                     {"AggDatumSolid", "", "", MfSolidGeom, {}}, {"AggSurface", "", "", MfGeom3D, {}},
                     {"AggVolume", "", "", MfGeom3D, {}}, {"AggPlane", "", "", "MechanicalRefPlane", {}},
                     {"AggUnreadable", "", "", MfGeom3D, {}}, {"AggPlain", "", "", MfMechanicalFeature, {}},
                     {"AggLink", "", "", MfMechanicalFeature, {}}, {"AggStubborn", "", "", MfMechanicalFeature, {}},
                     {"AggStubbornLink", "", "", MfMechanicalFeature, {}}, {"AggStubbornBody", "", "", MfTool, {}},
                     {"AggAxisSystem", "", "", "AxisSystem", {}}, {"AggElement", "", "", "MechanicalElement", {}},
                     {"AggCountedSet", "", "", "WFSTool", {}},
                     {"AggElementWithASet",
                      "",
                      "",
                      MfGeom3D,
                      {{"Set", QORAttr::Specobject, 0, QORAttr::Neutral},
                       {"Shown", QORAttr::Specobject, 0, QORAttr::Neutral},
                       {"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}});
// Covers the fathers as well as the children, since some messages name both.
QOR_REGISTER(AggTestAlias)
    .Kind(2)
    .Extends(MfPart, "AggSolid", "AggDatumSolid", "AggSurface", "AggVolume", "AggPlane", "AggUnreadable", "AggPlain",
             "AggLink", "AggStubborn", "AggStubbornLink", "AggStubbornBody", "AggAxisSystem", "AggElement",
             "AggCountedSet", "AggElementWithASet", MfTool, "HybridBody", "WFSTool", "MechanicalSet")
    .Answers<QORIAlias>();
// The plain features, the links and the stubborn ones are not listed, which is what makes them
// features without a 3D behaviour in the tests below.
QOR_REGISTER(AggTestBehaviour)
    .Kind(2)
    .Extends("AggSolid", "AggDatumSolid", "AggSurface", "AggVolume", "AggPlane", "AggUnreadable")
    .Answers<QORIMf3DBehavior, QORIMf3DBehavior2>();
// "AggStubbornLink" is also in the next registration. It counts as a link, so the body for
// external references would take it, and it then refuses by its own rules.
QOR_REGISTER(AggTestExternalLink).Kind(2).Extends("AggLink", "AggStubbornLink").Answers<QORIExternalLink>();
QOR_REGISTER(AggTestChildRules)
    .Kind(2)
    .Extends("AggStubborn", "AggStubbornLink", "AggStubbornBody")
    .Answers<QORIZviAggregationRules>();
QOR_REGISTER(AggTestElementWithASet)
    .Kind(2)
    .Extends("AggElementWithASet")
    .Answers<QORIZviGeometricalFeatureWithASet, QORINavigateObject>();
QOR_REGISTER(AggTestCountedSet).Kind(2).Extends("AggCountedSet").Answers<QORIWFSTool>();

namespace {

// The last argument of the CanAggregate and CanMoveAndAggregate calls. Under the older rules it
// decides whether the side of the child's current father is compared.
constexpr unsigned char NoCheck = 0, Check = 1;

QORIZviAggregationRules_var Rules(const QORISpecObject_var& father) { return As<QORIZviAggregationRules>(father); }

/// A part document of its own, with a part and a main body, for the tests of switches read once.
struct SwitchedPart {
  // Appending the body may already consult the rules, so a test must set its environment switch
  // before it creates this object. Unlike the fixture below, the body is not set as the part's
  // "MainTool".
  SwitchedPart() {
    QORDocumentServices::New("QORPart", document);
    part = Make(MfPart);
    body = Make(MfTool);
    As<QORIDescendants>(part)->Append(body);
  }
  ~SwitchedPart() { QORDocumentServices::Close(document); }
  QORISpecObject_var Make(const char* type) {
    const auto container = As<QORIContainer>(document->Container("QORPrtCont"));
    // Geometrical sets are filed under another catalog name than their own; the other start-ups
    // used here have a catalog of the same name.
    const char* catalog = std::string(type) == "Open_body" ? "WFSTool" : type;
    return FindStartUp(QORISpecObject::InterfaceName(), type, catalog, container)->Instanciate(L"F", container, 0);
  }
  QORDocument_var document;
  QORISpecObject_var part, body;
};

class AggregationRules : public ::testing::Test {
 protected:
  // The body is first appended to the part and then named as its "MainTool". The second step is
  // what the test of moves relies on, where the main body may not leave its place.
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    part_ = Make(MfPart, L"Part1");
    body_ = Under(part_, MfTool, L"PartBody");
    Set("MainTool", part_, body_);
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  // Without a document, the feature is made in the fixture's own. It has no father yet, which
  // several tests need for a loose child. An unknown start-up is reported by name and gives null.
  QORISpecObject_var Make(const char* startUp, const wchar_t* name, QORDocument_var document = {}) {
    if (!document) document = document_;
    const auto container = As<QORIContainer>(document->Container("QORPrtCont"));
    const char* catalog = std::string(startUp) == "Open_body" ? "WFSTool" : startUp;
    const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, catalog, container);
    if (!found) ADD_FAILURE() << startUp;
    return found ? found->Instanciate(name, container, 0) : QORISpecObject_var();
  }
  // Makes the feature and inserts it in one step. The insertion is checked, so a child that the
  // father refuses fails the test here and does not pass unnoticed.
  QORISpecObject_var Under(const QORISpecObject_var& father, const char* startUp, const wchar_t* name) {
    auto child = Make(startUp, name);
    EXPECT_EQ(As<QORIDescendants>(father)->Append(child), S_OK);
    return child;
  }
  /// A child that the father's rules would refuse now, put there while they were not consulted.
  QORISpecObject_var Planted(const QORISpecObject_var& father, const char* startUp, const wchar_t* name) {
    // The level is in force until this method returns, so the insertion below runs with the rules
    // off and the later questions of the test run with them on.
    const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
    return Under(father, startUp, name);
  }
  /// A geometrical set of the given type (0 unordered, 1 ordered) and privacy.
  QORISpecObject_var GeometricalSet(const QORISpecObject_var& father, int type, int privacy, const wchar_t* name) {
    // The set is inserted first and made private afterwards. The order matters, since a part
    // refuses a private set. The privacy is written on the attribute itself.
    auto set = Under(father, "Open_body", name);
    const auto access = As<QORISpecAttrAccess>(set);
    EXPECT_EQ(As<QORIWFSTool>(set)->SetType(type), S_OK);
    access->SetInteger(access->GetAttrKey("_PrivateTool"), privacy);
    return set;
  }
  static void Set(const char* name, const QORISpecObject_var& owner, const QORISpecObject_var& value) {
    const auto access = As<QORISpecAttrAccess>(owner);
    // A failed assertion leaves this helper but not the test that called it, which then goes on
    // without the link.
    ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(name), value.Get()), S_OK);
  }
  /// The text the catalog gives for a refusal naming these objects.
  static std::wstring Message(const char* key, const QORISpecObject_var& first, const QORISpecObject_var& second = {}) {
    QORUnicodeString text;
    // A key that the catalog lacks fails here, so that a test cannot pass by comparing two empty
    // texts.
    EXPECT_EQ(QORMsgCatalog::Lookup("QORZvrModelCheck", key, text), 1) << key;
    // Builds the form that the rules use for an object, its alias followed by its number, such as
    // PartBody(#12) for a body numbered 12. Here the name serves, because the test alias returns
    // the name. No feature gives an empty text.
    auto named = [](const QORISpecObject_var& feature) {
      return feature ? feature->GetName().Str() + L"(#" + std::to_wstring(QORZvlGNServices::GetDiezele(feature)) + L")"
                     : std::wstring();
    };
    // Two parameters are passed even when the message names one object; the second is then empty.
    const QORUnicodeString parameters[2] = {named(first), named(second)};
    return QORMsgCatalog::Substitute(text, parameters, 2).Str();
  }

  QORDocument_var document_;
  QORISpecObject_var part_, body_;
};

TEST_F(AggregationRules, ListFormsStopAtTheFirstRefusal) {
  const auto rules = Rules(body_);
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->CanAggregate(QORListValQORBaseUnknown_var(), NoCheck), S_OK);
  const auto solid = Make("AggSolid", L"Solid");
  QORListValQORBaseUnknown_var children;
  // The solid is accepted, the part refused, and the part again would be refused for the same
  // reason. One trace of 5551 instead of two therefore shows that the list was left at the second
  // child.
  for (const auto& child : {solid, part_, part_}) children.Append(child);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(rules->CanAggregate(children, NoCheck), S_FALSE);
  EXPECT_EQ(recorder.Count(5551), 1) << "the third child is not asked";
  EXPECT_EQ(rules->CanMoveAndAggregate(QORListValQORBaseUnknown_var(), NoCheck), S_OK);
}

TEST_F(AggregationRules, BodiesAndSetsHoldWhatTheirKindAllows) {
  const auto surfaces = GeometricalSet(part_, 0, 0, L"Surfaces");
  const auto ordered = GeometricalSet(part_, 1, 0, L"Ordered");
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  struct Case {
    QORISpecObject_var father;
    const char* child;
    HRESULT answer;
    const char* key;
  };
  // Each row gives a father, the start-up of a child, the expected answer and the key of the
  // message, null where the child is accepted. Read by father, the rows show that the body takes
  // solids and sets, the unordered set takes surfaces, volumes and mechanical elements but no
  // solid, and the hybrid body takes solids and surfaces alike.
  const Case cases[] = {
      {body_, "AggSolid", S_OK, nullptr},
      {body_, "AggSurface", S_FALSE, "SurfaceNotUnderSurfaceSet"},
      {body_, "AggVolume", S_FALSE, "VolumeNotUnderVolumeSet"},
      {body_, "Open_body", S_OK, nullptr},
      {body_, "HybridBody", S_FALSE, "HBNotUnderOGSorHB"},
      {body_, "AggElement", S_FALSE, "MechanicalElementNotUnderSuitableSet"},
      {hybrid, "AggElement", S_OK, nullptr},
      {surfaces, "AggSurface", S_OK, nullptr},
      {surfaces, "AggVolume", S_OK, nullptr},
      {surfaces, "AggSolid", S_FALSE, "SolidNotUnderSolidSet"},
      {surfaces, "AggElement", S_OK, nullptr},
      {hybrid, "AggSolid", S_OK, nullptr},
      {hybrid, "AggSurface", S_OK, nullptr},
      {hybrid, "HybridBody", S_OK, nullptr},
      {ordered, "HybridBody", S_OK, nullptr},
      {ordered, "AggVolume", S_OK, nullptr},
      {surfaces, "AggPlane", S_FALSE, "RefPlaneNotUnderPart"},
  };
  for (const auto& [father, type, answer, key] : cases) {
    const auto child = Make(type, L"Child");
    // A plane is recognised as a reference plane through this link of the part. It must be set
    // before the rules are asked, or the row would test an ordinary surface.
    if (std::string(type) == "AggPlane") {
      const auto access = As<QORISpecAttrAccess>(part_);
      ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("_ReferencePlanes"), child.Get()), S_OK);
    }
    SCOPED_TRACE(father->GetName().ConvertToChar() + " holding " + type);
    // Both questions must agree for a new child: whether it may come in, and whether it would be
    // valid there.
    EXPECT_EQ(Rules(father)->CanAggregate(child, NoCheck), answer);
    QORListValQORUnicodeString messages;
    EXPECT_EQ(Rules(father)->IsAggregationValid(child, &messages), answer);
    // An accepted child leaves the list empty, and a refused one gives exactly one message.
    ASSERT_EQ(messages.Size(), key ? 1 : 0);
    if (key) {
      EXPECT_EQ(messages[1].Str(), Message(key, child));
    }
  }
}

TEST_F(AggregationRules, BodiesRefuseBodiesAPartAndAValidityCheck) {
  QORBreadcrumbRecorder recorder;
  const auto other = Make(MfTool, L"Body.2");
  EXPECT_EQ(Rules(body_)->CanAggregate(other, NoCheck), S_FALSE);
  // Both refusals are S_FALSE, so the trace numbers are what tells them apart: 43400001 for a body
  // under a body, 5551 for a part.
  EXPECT_TRUE(recorder.Has(43400001));
  EXPECT_EQ(Rules(body_)->CanAggregate(part_, NoCheck), S_FALSE);
  EXPECT_TRUE(recorder.Has(5551));
  EXPECT_EQ(Rules(body_)->IsAggregationValidWithRules(Make("AggSolid", L"S"), nullptr, 1), S_OK);
  // With a null child the body is asked about what it already holds.
  EXPECT_EQ(Rules(body_)->CanAggregate(QORBaseUnknown_var(), Check), S_OK) << "an empty body holds nothing wrong";
}

TEST_F(AggregationRules, AnOrderedSetGoesOnlyUnderOrderedFathers) {
  const auto surfaces = GeometricalSet(part_, 0, 0, L"Surfaces");
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  const auto ordered = Make("Open_body", L"Ordered");
  // The type is written on the attribute while the set has no father, so no father has a say in it
  // and the set can then be offered to both kinds.
  As<QORISpecAttrAccess>(ordered)->SetInteger(As<QORISpecAttrAccess>(ordered)->GetAttrKey("_Type"), 1);
  QORListValQORUnicodeString messages;
  EXPECT_EQ(Rules(surfaces)->IsAggregationValid(ordered, &messages), S_FALSE);
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(messages[1].Str(), Message("OGSNotUnderOGS", ordered));
  EXPECT_EQ(Rules(hybrid)->CanAggregate(ordered, NoCheck), S_OK);
  // In force until the end of the test, so the question with hybrid bodies allowed has to come
  // before it.
  QORScopedLevel noHybrid("IRD_HYBRIDBODY", 0);
  EXPECT_EQ(Rules(hybrid)->CanAggregate(ordered, NoCheck), S_FALSE);
  EXPECT_EQ(Rules(hybrid)->IsAggregationValid(ordered, nullptr), S_OK) << "validity keeps what exists";
}

TEST_F(AggregationRules, APrivateSetIsASetOnlyForWhatItAlreadyHolds) {
  const auto hidden = GeometricalSet(part_, 0, 1, L"Hidden");
  // The insertion succeeds although CanAggregate refuses the same surface below, so inserting does
  // not ask the same question as CanAggregate.
  const auto surface = Under(hidden, "AggSurface", L"Surface");
  // The surface is already in the set. Offered as something new it is refused, because the set is
  // private; judged as existing content it is valid.
  EXPECT_EQ(Rules(hidden)->CanAggregate(surface, NoCheck), S_FALSE);
  EXPECT_EQ(Rules(hidden)->IsAggregationValid(surface, nullptr), S_OK);
}

TEST_F(AggregationRules, AllComponentsAreExaminedButOnlyTheFirstRefusalIsClassified) {
  const auto solid = Under(body_, "AggSolid", L"Solid");
  // Both surfaces must be planted, since the body would refuse them now. They come after a valid
  // solid, so the examination has to go past the first component.
  const auto first = Planted(body_, "AggSurface", L"Surface.1");
  Planted(body_, "AggSurface", L"Surface.2");
  QORListValQORUnicodeString messages;
  // A null child stands for everything the body holds. Two components are wrong, yet one message
  // is given, and it names the first of them.
  EXPECT_EQ(Rules(body_)->IsAggregationValid(QORBaseUnknown_var(), &messages), S_FALSE);
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(messages[1].Str(), Message("SurfaceNotUnderSurfaceSet", first));
}

TEST_F(AggregationRules, TheBodiesForExternalReferencesHoldOnlyLinksAndDatums) {
  const auto external = Under(part_, MfTool, L"External");
  const auto isolated = Under(part_, MfTool, L"Isolated");
  // These links on the part turn two ordinary bodies into the ones for external references.
  // Without them the plain solid would be accepted in both.
  Set("BodyForExternalReferences", part_, external);
  Set("BodyForIsolatedExternalReferences", part_, isolated);
  const auto link = Make("AggLink", L"Link");
  const auto solid = Make("AggSolid", L"Solid");
  const auto datum = Make("AggDatumSolid", L"Datum");
  EXPECT_EQ(Rules(external)->IsAggregationValid(link, nullptr), S_OK);
  EXPECT_EQ(Rules(external)->CanAggregate(link, NoCheck), S_FALSE) << "nothing new comes in";
  // The same list goes through the three calls below. The solid adds one message for each body and
  // the datum none, which makes 2 in that order.
  QORListValQORUnicodeString messages;
  EXPECT_EQ(Rules(external)->IsAggregationValid(solid, &messages), S_FALSE);
  EXPECT_EQ(Rules(isolated)->IsAggregationValid(datum, &messages), S_OK);
  EXPECT_EQ(Rules(isolated)->IsAggregationValid(solid, &messages), S_FALSE);
  ASSERT_EQ(messages.Size(), 2);
  EXPECT_EQ(messages[1].Str(), Message("NotExternalLinkUnderExternalreferences", solid));
  EXPECT_EQ(messages[2].Str(), Message("NotDatumUnderIsolatedExternalreferences", solid));
}

TEST_F(AggregationRules, ADatumSolidStaysInTheSetThatHoldsIt) {
  // The datum starts in the hybrid body, so the plain body is asked to take it from another set.
  // An ordinary solid would be accepted there.
  const auto other = Under(part_, "HybridBody", L"Hybrid");
  const auto datum = Under(other, "AggDatumSolid", L"Datum");
  EXPECT_EQ(Rules(body_)->CanAggregate(datum, NoCheck), S_FALSE);
  EXPECT_EQ(Rules(other)->CanAggregate(datum, NoCheck), S_OK);
}

TEST_F(AggregationRules, TheOlderRulesCheckTheSideOfTheCurrentFather) {
  // Chooses the older rules for the whole test.
  QORScopedLevel older("NewAggregationRules", 0);
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  const auto loose = Make("AggSolid", L"Loose");
  EXPECT_EQ(Rules(hybrid)->CanAggregate(loose, Check), S_OK) << "no father, nothing to compare";
  const auto held = Under(body_, "AggSolid", L"Held");
  // The solid lies in the main body, so with Check the hybrid body compares the two fathers and
  // refuses. With NoCheck the same solid passes, because the comparison is left out.
  EXPECT_EQ(Rules(hybrid)->CanAggregate(held, Check), S_FALSE);
  EXPECT_EQ(Rules(hybrid)->CanAggregate(held, NoCheck), S_OK);
}

TEST_F(AggregationRules, FeaturesWithoutBehaviourAreLetThroughAtRuleLevelTwo) {
  const auto plain = Make("AggPlain", L"Plain");
  const auto unreadable = Make("AggUnreadable", L"Unreadable");
  EXPECT_EQ(Rules(body_)->CanAggregate(plain, NoCheck), S_OK);
  EXPECT_EQ(Rules(body_)->CanAggregate(unreadable, NoCheck), S_OK) << "same document";
  // The same start-up as above, but made in a second document by the function passed as the last
  // argument. The document is then the one difference between the accepted feature and the refused
  // one.
  const auto stranger = Make("AggUnreadable", L"Stranger", [] {
    QORDocument_var other;
    QORDocumentServices::New("QORPart", other);
    return other;
  }());
  EXPECT_EQ(Rules(body_)->CanAggregate(stranger, NoCheck), S_FALSE);
  // At level 1 the plain feature that was let through at the start of the test is refused.
  QORScopedLevel strict("ZVR_AggRules_BEHAVIOUR", 1);
  EXPECT_EQ(Rules(body_)->CanAggregate(plain, NoCheck), S_FALSE);
}

TEST_F(AggregationRules, AChildsOwnRulesHaveTheLastWord) {
  const auto external = Under(part_, MfTool, L"External");
  Set("BodyForExternalReferences", part_, external);
  struct Case {
    QORISpecObject_var father;
    const char* child;
  };
  // A link is all the body for external references holds, and this one's own rules refuse it too.
  for (const Case& one : {Case{body_, "AggStubborn"}, Case{external, "AggStubbornLink"}}) {
    const auto stubborn = Make(one.child, L"Stubborn");
    QORListValQORUnicodeString messages;
    EXPECT_EQ(Rules(one.father)->IsAggregationValid(stubborn, &messages), S_FALSE) << one.child;
    // The child's own message comes first and the father's second. The father's message names both
    // objects, since the child itself refuses and not a rule of the father.
    ASSERT_EQ(messages.Size(), 2) << one.child;
    EXPECT_EQ(messages[1].Str(), L"no father for me");
    EXPECT_EQ(messages[2].Str(), Message("DelegatedUnexpectedAggregation", stubborn, one.father)) << one.child;
  }
}

TEST_F(AggregationRules, AMoveIsCheckedForItsOriginAndItsDestination) {
  const auto solid = Under(body_, "AggSolid", L"Solid");
  EXPECT_EQ(Rules(body_)->CanMoveAndAggregate(solid, Check), S_OK) << "already there";
  // A move needs an object, so null is an error here, whereas CanAggregate takes null as a
  // question about the present content.
  EXPECT_EQ(Rules(body_)->CanMoveAndAggregate(QORBaseUnknown_var(), Check), E_FAIL);
  const auto other = Under(part_, MfTool, L"Body.2");
  // The body is refused as the part's "MainTool", which SetUp made it.
  EXPECT_EQ(Rules(other)->CanMoveAndAggregate(body_, NoCheck), S_FALSE) << "the main body stays";
  const auto outer = GeometricalSet(part_, 0, 0, L"Outer");
  const auto inner = GeometricalSet(outer, 0, 0, L"Inner");
  // The outer set holds the inner one, so this move would make a set its own ancestor.
  EXPECT_EQ(Rules(inner)->CanMoveAndAggregate(outer, NoCheck), S_FALSE) << "into its own descendant";
  const auto surface = Under(outer, "AggSurface", L"Surface");
  // The same surface is offered to two destinations. Leaving its present set is allowed, so the
  // second refusal comes from the body, which takes no surfaces.
  EXPECT_EQ(Rules(inner)->CanMoveAndAggregate(surface, NoCheck), S_OK);
  EXPECT_EQ(Rules(other)->CanMoveAndAggregate(surface, NoCheck), S_FALSE);
}

TEST_F(AggregationRules, ThePartHoldsBodiesSetsAndAFewKindsOfItsOwn) {
  const auto rules = Rules(part_);
  ASSERT_TRUE(rules);
  // Unlike a body, the part answers E_FAIL when CanAggregate gets a null child.
  EXPECT_EQ(rules->CanAggregate(QORBaseUnknown_var(), NoCheck), E_FAIL);
  EXPECT_EQ(rules->CanAggregate(Make(MfTool, L"Body.2"), NoCheck), S_OK);
  {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(rules->CanAggregate(Make("AggStubbornBody", L"Stubborn"), NoCheck), S_FALSE)
        << "a body whose own rules accept no father";
    // The text is compared with its leading spaces, so a change of the indentation in the trace
    // must be made here too.
    EXPECT_TRUE(recorder.Has(40200, "        QORZvrPartAggregationRules::CanAggregate returns S_FALSE"));
  }
  EXPECT_EQ(rules->CanAggregate(Make("AggSurface", L"Surface"), NoCheck), S_FALSE);
  // The set is already under the part when it becomes private. Both questions below treat it as a
  // new arrival and refuse it, the second with the trace 40033.
  const auto hidden = GeometricalSet(part_, 0, 1, L"Hidden");
  EXPECT_EQ(rules->CanAggregate(hidden, NoCheck), S_FALSE);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(rules->CanMoveAndAggregate(hidden, NoCheck), S_FALSE);
  EXPECT_TRUE(recorder.Has(40033));

  Under(part_, "AggAxisSystem", L"Axes");
  EXPECT_EQ(rules->IsAggregationValid(QORBaseUnknown_var(), nullptr), S_OK) << "a private set passes with a trace";
  // The trace is the position of the component minus 40000. The main body is first and the private
  // set second, which gives -39998.
  EXPECT_TRUE(recorder.Has(2 - 40000)) << "the second component";
  // The part would refuse this feature now, so it is planted. It has no 3D behaviour, but the part
  // still refuses it, since it is none of the kinds a part holds.
  const auto plain = Planted(part_, "AggPlain", L"Plain");
  QORListValQORUnicodeString messages;
  EXPECT_EQ(rules->IsAggregationValid(QORBaseUnknown_var(), &messages), S_FALSE);
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(messages[1].Str(), Message("ElementNotUnderMechanicalPart", plain, part_));
}

TEST_F(AggregationRules, AMechanicalSetHoldsOnlyElementsAndSets) {
  const auto set = Under(part_, "MechanicalSet", L"Set");
  const auto rules = Rules(set);
  ASSERT_TRUE(rules);
  // Null asks about the content, and an empty mechanical set is refused, whereas an empty body is
  // accepted.
  EXPECT_EQ(rules->CanAggregate(QORBaseUnknown_var(), NoCheck), S_FALSE) << "an empty set";
  EXPECT_EQ(rules->IsAggregationValid(QORBaseUnknown_var(), nullptr), S_FALSE);
  const auto inner = Under(set, "MechanicalSet", L"Inner");
  Under(set, "AggElement", L"Element");
  // Once the set holds another set and an element, both questions about its content are answered
  // S_OK.
  EXPECT_EQ(rules->CanAggregate(QORBaseUnknown_var(), NoCheck), S_OK);
  EXPECT_EQ(rules->IsAggregationValid(QORBaseUnknown_var(), nullptr), S_OK);
  const auto surface = Make("AggSurface", L"Surface");
  QORBreadcrumbRecorder recorder;
  QORListValQORUnicodeString messages;
  EXPECT_EQ(rules->IsAggregationValid(surface, &messages), S_FALSE);
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_EQ(messages[1].Str(), Message("MechanicalSetAggregationRulesKO", surface, set));
  // The inner set lies inside the one to be moved, so the move is refused as a loop. The trace
  // 4024 distinguishes it from the refusal at the end of the test.
  EXPECT_EQ(Rules(inner)->CanMoveAndAggregate(set, NoCheck), S_FALSE);
  EXPECT_TRUE(recorder.Has(4024));
  const auto stranger = [] {
    QORDocument_var other;
    QORDocumentServices::New("QORPart", other);
    return other;
  }();
  // A mechanical element is of a kind that this set holds, so the refusal, with the trace 4023,
  // comes from the other document and not from the kind.
  EXPECT_EQ(rules->CanMoveAndAggregate(Make("AggElement", L"Far", stranger), NoCheck), S_FALSE);
  EXPECT_TRUE(recorder.Has(4023));
}

TEST_F(AggregationRules, A3DElementAsksItsSetAndChecksItsTree) {
  const auto solid = Make("AggSolid", L"Solid");
  // This solid does not answer the interface that gives a set, which makes a refusal. The element
  // below does answer it but has no set yet, which makes an error.
  EXPECT_EQ(Rules(solid)->CanAggregate(Make("AggSurface", L"S"), NoCheck), S_FALSE) << "no set";
  const auto element = Under(body_, "AggElementWithASet", L"Element");
  const auto surfaces = GeometricalSet(part_, 0, 0, L"Surfaces");
  EXPECT_EQ(Rules(element)->CanAggregate(Make("AggSurface", L"S"), NoCheck), E_FAIL) << "no set yet";
  Set("Set", element, surfaces);
  // The element passes the question on to its set. The unordered set takes a surface and refuses a
  // solid, and the element answers the same for both.
  EXPECT_EQ(Rules(element)->CanAggregate(Make("AggSurface", L"S"), NoCheck), S_OK);
  EXPECT_EQ(Rules(element)->CanMoveAndAggregate(Make("AggSolid", L"S"), NoCheck), S_FALSE);

  const auto held = Under(element, "AggSurface", L"Held");
  const auto access = As<QORISpecAttrAccess>(element);
  // The tree shows what the element really holds, so the two agree.
  access->SetSpecObject(access->GetAttrKey("Shown"), held.Get());
  EXPECT_EQ(Rules(element)->IsAggregationValid(QORBaseUnknown_var(), nullptr), S_OK);
  // The tree now shows a set that the element does not hold. This is let through, because it is an
  // unordered set and not a hybrid body.
  access->SetSpecObject(access->GetAttrKey("Shown"), surfaces.Get());
  EXPECT_EQ(Rules(element)->IsAggregationValid(QORBaseUnknown_var(), nullptr), S_OK)
      << "outside ordered roots only hybrid bodies are checked";
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  access->SetSpecObject(access->GetAttrKey("Shown"), hybrid.Get());
  QORListValQORUnicodeString messages;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Rules(element)->IsAggregationValid(QORBaseUnknown_var(), &messages), S_FALSE);
  // The list may hold more than one message, but the first must be the one about the tree.
  ASSERT_GE(messages.Size(), 1);
  EXPECT_EQ(messages[1].Str(), Message("NotAggregatedFeatureSeenAggregatedInGraph", hybrid, element));
  EXPECT_TRUE(recorder.Has(4323));
}

TEST_F(AggregationRules, A3DElementInAnOrderedRootTakesANewChildWhoseSideCannotBeReadYet) {
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  const auto surface = Under(hybrid, "AggSurface", L"Surface");
  const auto loose = Make("AggPlain", L"Loose");
  // The last argument chooses the strict (0) or the lenient (1) form. A loose child has no father
  // to tell its side by, which is an error in the strict form and accepted in the lenient one.
  EXPECT_EQ(Rules(surface)->IsAggregationValidWithRules(loose, nullptr, 0), E_FAIL)
      << "a feature that no father holds is on neither side";
  EXPECT_EQ(Rules(surface)->IsAggregationValidWithRules(loose, nullptr, 1), S_OK);
  EXPECT_EQ(As<QORIDescendants>(surface)->Append(loose), S_OK) << "the insertion asks the lenient rules";
  EXPECT_EQ(loose->GetFather(), surface);
  const auto unordered = GeometricalSet(part_, 0, 0, L"Unordered");
  // This child has a father, an unordered set, so its side can be read and differs from that of
  // the element in the hybrid body. The lenient form forgives an unreadable side and not a wrong
  // one.
  const auto moved = Under(unordered, "AggPlain", L"Moved");
  EXPECT_EQ(Rules(surface)->IsAggregationValidWithRules(moved, nullptr, 1), S_FALSE)
      << "a child that lies outside ordered roots is still refused";
}

TEST_F(AggregationRules, A3DElementNamesTheSideOfTheOrderedRootsAChildStandsOn) {
  const auto hybrid = Under(part_, "HybridBody", L"Hybrid");
  const auto unordered = GeometricalSet(part_, 0, 0, L"Unordered");
  const auto ordered = Under(hybrid, "AggSurface", L"InOrdered");
  const auto loose = Under(unordered, "AggSurface", L"InUnordered");
  // The two cases are mirror images: the same two surfaces change places as father and child, and
  // the message and the first trace change with them. The trace 4326 is common to both.
  const struct {
    QORISpecObject_var element, child;
    const char* key;
    int crumb;
  } cases[] = {
      {ordered, loose, "UnorderedSetAggregatedUnderFeatureInsideOrderedSet", 4325},
      {loose, ordered, "OrderedSetAggregatedUnderFeatureInsideUnorderedSet", 4324},
  };
  for (const auto& one : cases) {
    QORBreadcrumbRecorder recorder;
    QORListValQORUnicodeString messages;
    EXPECT_EQ(Rules(one.element)->IsAggregationValid(one.child, &messages), S_FALSE) << one.key;
    ASSERT_EQ(messages.Size(), 1) << one.key;
    EXPECT_EQ(messages[1].Str(), Message(one.key, one.child, one.element));
    EXPECT_TRUE(recorder.Has(one.crumb)) << one.key;
    EXPECT_TRUE(recorder.Has(4326)) << one.key;
  }
  // The hybrid body holds both surfaces, so they stand on the same side and nothing is refused.
  EXPECT_EQ(Rules(ordered)->IsAggregationValid(Under(hybrid, "AggSurface", L"Beside"), nullptr), S_OK)
      << "the same side";
}

TEST_F(AggregationRules, OnlyVolumesAreVolumeFeatures) {
  EXPECT_TRUE(As<QORIZviVolumeFeature>(Make("AggVolume", L"Volume")));
  EXPECT_FALSE(As<QORIZviVolumeFeature>(Make("AggSolid", L"Solid")));
}

TEST_F(AggregationRules, ACharacteristicAskedTwiceIsReadOnce) {
  const auto set = Make("AggCountedSet", L"Counted");
  // Reset after the set is made, so that a reading during its creation is not counted.
  AggTestCountedSet::reads = 0;
  QORZvrAggregationCharacteristics traits(set);
  // Four questions are answered from one reading of type 0: it is a geometrical set, public as
  // well, not an ordered one, and not linear. Each answer after the first must come from what the
  // object has kept.
  EXPECT_EQ(traits.IsAGS(QORZvrAggregationCharacteristics::Any), 1);
  EXPECT_EQ(traits.IsAGS(QORZvrAggregationCharacteristics::PublicOnly), 1);
  EXPECT_EQ(traits.IsAnOGS(QORZvrAggregationCharacteristics::Any), 0);
  EXPECT_EQ(traits.IsANonLinearTool(), 1);
  EXPECT_EQ(AggTestCountedSet::reads, 1);
}

TEST_F(AggregationRules, AMessageNamesAnObjectByAliasAndNumber) {
  QORListValQORUnicodeString messages;
  // Every mechanical feature has an alias; an object that is none has no name in the message.
  const auto toolBox = Make("ToolBox", L"Tools");
  QORZvrAggregationRulesAdaptor::AddMessage("UnexpectedAggregation", body_, toolBox, messages);
  // The second object is not a feature and has neither alias nor number, so its place in the
  // message stays empty, just as Message leaves it when it gets one feature.
  QORZvrAggregationRulesAdaptor::AddMessage("UnexpectedAggregation", body_, QORMake<QORBaseUnknown>(), messages);
  const std::wstring number = std::to_wstring(QORZvlGNServices::GetDiezele(body_));
  ASSERT_EQ(messages.Size(), 2);
  // Checks the form of the name directly, so that the comparison below does not rest on the helper
  // Message alone.
  EXPECT_NE(messages[1].Str().find(L"PartBody(#" + number + L")"), std::wstring::npos) << messages[1].Str();
  EXPECT_EQ(messages[1].Str(), Message("UnexpectedAggregation", body_, toolBox));
  EXPECT_EQ(messages[2].Str(), Message("UnexpectedAggregation", body_)) << "no alias, no name";
}

TEST(AggregationRulesSwitches, TheDisableSwitchLetsEverythingThrough) {
  // The switches are read once in a process, so each of these tests needs its own. In a shared
  // one, an earlier test could have fixed the value already.
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("QORZvrAggregationRulesDisable", "1");
  SwitchedPart fixture;
  // Each of the questions below is refused or is an error without the switch: null and a plain
  // feature for the part, and the part and null for the body.
  EXPECT_EQ(Rules(fixture.part)->CanAggregate(QORBaseUnknown_var(), NoCheck), S_OK);
  EXPECT_EQ(Rules(fixture.part)->IsAggregationValid(fixture.Make("AggPlain"), nullptr), S_OK);
  EXPECT_EQ(Rules(fixture.body)->CanAggregate(fixture.part, NoCheck), S_OK);
  EXPECT_EQ(Rules(fixture.body)->CanMoveAndAggregate(QORBaseUnknown_var(), NoCheck), S_OK);
  unsigned char ok = 1;
  // The flag stays as it was set, since this question is not answered at all.
  EXPECT_EQ(Rules(fixture.body)->CanBeAggregatedUnder(fixture.part, ok, nullptr), E_NOTIMPL);
}

TEST(AggregationRulesSwitches, FeaturesWithoutBehaviourCanBeChecked) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("CHECK_Features_WhichDontAdhere_To_QORIMf3DBehavior_For_QORIZviAggregationRules", "1");
  SwitchedPart fixture;
  // Without the switch the body lets this feature through, because it has no 3D behaviour to judge
  // it by.
  EXPECT_EQ(Rules(fixture.body)->CanAggregate(fixture.Make("AggPlain"), NoCheck), S_FALSE);
}

TEST(AggregationRulesSwitches, PrivateSetsUnderThePartCanBeChecked) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("CHECK_PrivateSurfaceSetUnderPart_For_QORIZviAggregationRules", "1");
  SwitchedPart fixture;
  const auto hidden = fixture.Make("Open_body");
  const auto access = As<QORISpecAttrAccess>(hidden);
  // The set is private before it is inserted, so the part would refuse it. The rules are therefore
  // turned off for the insertion below and are on again when the question is asked.
  access->SetInteger(access->GetAttrKey("_PrivateTool"), 1);
  {
    const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
    ASSERT_EQ(As<QORIDescendants>(fixture.part)->Append(hidden), S_OK);
  }
  QORBreadcrumbRecorder recorder;
  QORListValQORUnicodeString messages;
  EXPECT_EQ(Rules(fixture.part)->IsAggregationValid(QORBaseUnknown_var(), &messages), S_FALSE);
  EXPECT_EQ(messages.Size(), 1);
  // The trace is 40000 plus the position: the body is first and the private set second. Without
  // the switch such a set passes and leaves the position minus 40000 instead.
  EXPECT_TRUE(recorder.Has(40002));
}

}  // namespace
