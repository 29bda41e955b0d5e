// The start-ups of the mechanical feature tests and the behaviours their features are given.

#include <stdexcept>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORMfShape/QORMfShapeBodyImpl.h"
#include "MF0STARTUP/MechanicalFeatureFixture.h"
#include "MF0STARTUP/TestBehaviours.h"
#include "tests/Support/QORTestNotifier.h"

// Gives the test features their behaviours and declares the start-ups these are attached to. Two
// globals link them with the tests: a test writes what it wants into buildOrders, and the
// behaviours append what they were asked to do to happened, which the test compares entry by
// entry. Both outlive a single test, so their content carries over unless something resets it. The
// registrations at the end bind the classes to start-ups by name, and so decide which feature
// behaves in which way.
std::vector<std::string> happened;
// Build follows these orders only for the feature whose name equals the one given here.
// TestAnalyser reads the updating handle without looking at that name.
TestBuildOrders buildOrders;

namespace {

// An object that is no feature is recorded as a question mark, so a record can be made for it too.
std::string Name(QORBaseUnknown* object) {
  const auto feature = As<QORISpecObject>(object);
  return feature ? feature->GetName().ConvertToChar() : std::string("?");
}

/// Builds as the test orders: a result, a failure, a reroute request or an update of another feature.
class TestPadBuild : public QORIBuild {
  QOR_CLASS(TestPadBuild);

 public:
  HRESULT Build() override {
    const std::string name = Name(Identity());
    // Recorded before the name is compared, so builds of pads without orders show up as well.
    happened.push_back("build " + name);
    if (name != buildOrders.feature) return S_OK;
    // The reroute request and the nested update come before the switch, so both take place even
    // when the build is ordered to fail.
    if (buildOrders.reroute) QORMfRerouteUtils::SetUpdateRequest(1);
    // Runs while this build is still under way, so entries made by the nested update follow this
    // feature's own. The other feature needs a different name: its Build then returns S_OK at the
    // comparison above and does not follow the orders again.
    if (buildOrders.updating) buildOrders.updating->Update(nullptr);
    switch (buildOrders.failure) {
      case TestFailure::None:
        break;
      // The braces limit the life of error: without them the later case labels would jump past its
      // initialisation, which C++ forbids.
      case TestFailure::UpdateError: {
        auto error = QORMake<QORMfErrUpdate>();
        error->SetDiagnostic(L"the sketch is open");
        error->Throw(__FILE__, __LINE__, 0);
      }
      case TestFailure::HostError:
        QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "TestBuildFailed", "");
      case TestFailure::Foreign:
        // A standard exception, which a handler for host errors alone does not catch.
        throw std::runtime_error("not a host error");
    }
    // Reached with TestFailure::None, so a test can have a failure code returned instead of
    // thrown.
    return buildOrders.result;
  }
};

// Adds nothing of its own: being registered for MfPad is enough to make pads answer
// QORIMfPublicFeature.
class TestPublicFeature : public QORIMfPublicFeature {
  QOR_CLASS(TestPublicFeature);
};

// Records three notifications and leaves the others to SilentNotifier. The name of the notified
// feature is added last: when a leaves From, the text "remove a from " is completed to "remove a
// from From".
class TestNotifier : public QORTestSupport::SilentNotifier {
  QOR_CLASS(TestNotifier);

 public:
  HRESULT IRemove(QORBaseUnknown* child) override { return Note("remove " + Name(child) + " from "); }
  HRESULT IAppend(QORBaseUnknown* child) override { return Note("append " + Name(child) + " to "); }
  HRESULT IAmUnderConstruction() override { return Note("constructing "); }

 private:
  HRESULT Note(const std::string& what) {
    happened.push_back(what + Name(Identity()));
    return S_OK;
  }
};

/// A body that holds nothing new.
class TestRefusingRules : public QORIZviAggregationRules {
  QOR_CLASS(TestRefusingRules);

 public:
  HRESULT IsAggregationValid(QORBaseUnknown_var, QORListValQORUnicodeString* messages) override {
    if (messages) messages->Append(L"this body holds nothing new");
    // S_FALSE is a success code, so SUCCEEDED would take this refusal for a yes. A caller has to
    // compare with S_OK.
    return S_FALSE;
  }
  HRESULT CanAggregate(const QORListValQORBaseUnknown_var&, unsigned char) override { return S_FALSE; }
  HRESULT CanAggregate(const QORBaseUnknown_var&, unsigned char) override { return S_FALSE; }
  HRESULT CanMoveAndAggregate(const QORListValQORBaseUnknown_var&, unsigned char) override { return S_FALSE; }
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var&, unsigned char) override { return S_FALSE; }
  HRESULT CanBeAggregatedUnder(const QORBaseUnknown_var&, unsigned char&, QORListValQORUnicodeString*) override {
    // The question from the child's side stays unanswered: these rules speak only for the feature
    // as a father.
    return E_NOTIMPL;
  }
  HRESULT IsAggregationValidWithRules(QORBaseUnknown_var child, QORListValQORUnicodeString* messages,
                                      CheckedRules) override {
    // The choice of rules is ignored, so the answer and the message are the same whichever rules
    // the caller asks for.
    return IsAggregationValid(child, messages);
  }
};

/// A body of shape features: its first and last children are its first and last shapes.
class TestShapeBody : public QORIMechanicalTool, public QORIMfTool {
  QOR_CLASS(TestShapeBody);

 public:
  void Refresh() override {}
  int IsAMechanicalTool() override { return 1; }
  QORISpecAttribute_var GetResultOUT() override { return {}; }
  // Positions start at 1, so the number of children is also the position of the last one: with a
  // and b it is 2, which gives b. It is counted anew at each call, so a shape just inserted is
  // seen at once.
  QORISpecObject_var GetLastShapeFeature() override { return Child(Children()->GetNumberOfChildren()); }
  QORISpecObject_var GetFirstShapeFeature() override { return Child(1); }
  QORISpecObject_var GetLastUpdatedSolid() override { return {}; }
  QORISpecObject_var GetBooleanOperation() override { return {}; }
  void ConnectOutputPlugs(const QORISpecObject_var& child) override {
    // Only records the request; no plug is connected.
    happened.push_back("output " + Name(child.Get()));
  }
  void ConnectInputPlugs(const QORISpecObject_var& child) override { happened.push_back("input " + Name(child.Get())); }

 private:
  QORIDescendants_var Children() { return As<QORIDescendants>(Identity()); }
  QORISpecObject_var Child(int position) { return Children()->GetChildAtPosition(position); }
};

// All behaviour comes from the base class. Registered for MfShape, it sets those features apart
// from pads, which do not get it.
class TestShapeFeature : public QORMfShapeBodyImpl {
  QOR_CLASS(TestShapeFeature);
};

class TestSet : public QORIBasicTool {
  QOR_CLASS(TestSet);

 public:
  // Reports success and leaves the list as it was. The tests need MfSet to answer the interface,
  // not to list anything.
  HRESULT ListBasicTools(QORListValQORISpecObject_var&) override { return S_OK; }
};

// Only the event name is of use here; the queries answer E_NOTIMPL.
class TestPartRequest : public QORIPartRequest {
  QOR_CLASS(TestPartRequest);

 public:
  HRESULT GetPartMainBody(const QORUnicodeString&, QORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListRootBodies(const QORUnicodeString&, QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListGeometricalSets(const QORUnicodeString&, QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT ListSetsAndOperatedBodies(const QORUnicodeString&, QORListValQORBaseUnknown_var&) override {
    return E_NOTIMPL;
  }
  HRESULT ListShownBasicTools(const QORUnicodeString&, QORListValQORBaseUnknown_var&) override { return E_NOTIMPL; }
  const char* GetBodiesChangeEventName() override { return "DirectBodiesChange"; }
  HRESULT FilterBodiesForView(const QORUnicodeString&, QORListValQORISpecObject_var&) override { return E_NOTIMPL; }
};

/// Answers the pad's direct children: the pad named in the orders, then an object that is no feature.
class TestAnalyser : public QORIStructureAnalyse {
  QOR_CLASS(TestAnalyser);

 public:
  void AnalyseParents(const char*, QORListValQORBaseUnknown_var&) override { happened.push_back("all parents"); }
  void AnalyseDirectParents(const char*, QORListValQORBaseUnknown_var&) override {
    happened.push_back("direct parents");
  }
  void AnalyseChildren(const char*, QORListValQORBaseUnknown_var&) override { happened.push_back("all children"); }
  void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override {
    // The interface name is part of this entry alone, so a test can check what the caller passed
    // on.
    happened.push_back(std::string("direct children ") + interfaceName);
    if (buildOrders.updating) children.Append(buildOrders.updating);
    // Appended even without an order, so the answer has one entry, or two with the ordered pad
    // first.
    children.Append(QORMake<QORBaseUnknown>());
  }
};

/// Shown to people as "Aliased " and its name.
class TestAlias : public QORIAlias {
  QOR_CLASS(TestAlias);

 public:
  QORUnicodeString GetAlias() override {
    // Built from the name at each call: a feature named pad shows "Aliased pad" and follows a
    // later renaming.
    return QORUnicodeString(L"Aliased ") + As<QORISpecObject>(Identity())->GetName();
  }
  // Ignored, so the alias can change only through the feature's name.
  void SetAlias(const QORUnicodeString&) override {}
};

}  // namespace

// Each pair names a type and the type it derives from. The chain makes a GeometricalElement3D a
// mechanical feature too.
QOR_DECLARE_LATE_TYPES(MechanicalFeatureTests, {"MechanicalFeature", "QORSpecObject"},
                       {"GeometricalData", "MechanicalFeature"}, {"GeometricalElement", "GeometricalData"},
                       {"GeometricalElement3D", "GeometricalElement"});
// A start-up based on MfBody adds no attributes and takes its lists from there. MfLinkList uses
// the same list name, _FtrList, but with Specobject in place of Component: it refers to features
// without owning them.
QOR_DECLARE_STARTUPS(
    MechanicalFeatureTests,
    {"MfBody",
     "",
     "",
     "MechanicalFeature",
     {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral},
      {"Private", QORAttr::Component, 0, QORAttr::Neutral}}},
    {"MfStrictBody", "", "", "MfBody", {}}, {"MfStrictSet", "", "", "WFSTool", {}},
    {"MfPad", "", "", "MechanicalFeature", {{"Inputs", QORAttr::List, QORAttr::Specobject, QORAttr::In}}},
    {"MfSurface", "", "", "GeometricalElement3D", {}}, {"MfNote", "", "", "", {}},
    {"MfShapeBody", "", "", "MfBody", {}}, {"MfShape", "", "", "MechanicalFeature", {}},
    {"MfSet", "", "", "MfBody", {}}, {"MfRoot", "", "", "MfBody", {}}, {"MfAliasedPad", "", "", "MfPad", {}},
    {"MfLinkList", "", "", "MechanicalFeature", {{"_FtrList", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral}}});
QOR_REGISTER(TestPadBuild).Kind(2).Extends("MfPad").Answers<QORIBuild>();
QOR_REGISTER(TestPublicFeature).Kind(2).Extends("MfPad").Answers<QORIMfPublicFeature>();
// Bodies need it to report children coming and going, surfaces to report that they are under
// construction.
QOR_REGISTER(TestNotifier).Kind(2).Extends("MfBody", "MfSurface").Answers<QORIZVNotifier>();
// The same refusal serves a body and a set, so tests can tell apart how the levels treat the two.
QOR_REGISTER(TestRefusingRules).Kind(2).Extends("MfStrictBody", "MfStrictSet").Answers<QORIZviAggregationRules>();
QOR_REGISTER(TestShapeBody).Kind(2).Extends("MfShapeBody").Answers<QORIMechanicalTool, QORIMfTool>();
QOR_REGISTER(TestShapeFeature).Kind(2).Extends("MfShape").Answers<QORIShapeFeatureBody>();
QOR_REGISTER(TestSet).Kind(2).Extends("MfSet").Answers<QORIBasicTool>();
QOR_REGISTER(TestPartRequest).Kind(2).Extends("MfRoot").Answers<QORIPartRequest>();
QOR_REGISTER(TestAnalyser).Kind(2).Extends("MfPad").Answers<QORIStructureAnalyse>();
// Kept off MfPad, so that plain pads do not get this alias.
QOR_REGISTER(TestAlias).Kind(2).Extends("MfAliasedPad").Answers<QORIAlias>();
