// A workbench part seen by the knowledge engine: its features and cells as instances of the modeler's
// packages, with their attributes, and the modeler's functions evaluated on them.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Knowledge/QORIBaseAccess.h"
#include "Host/Knowledge/QORIInstancesProvider.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIList.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORKnqFeature.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/KnowledgeIntegration/QORZvKBwareFunctions.h"
#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"
#include "Kivaform/KnowledgeIntegration/QORZvrKnqServicesPrivate.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

// The host declares no datum type of its own: a test datum stands in.
QOR_DECLARE_STARTUPS(KnowledgeDatums, {"3DDatum", "", "", "GeometricalElement3D", {}},
                     {"TestDatum", "", "", "3DDatum", {}});

namespace {

QORITypeDictionary_var Dictionary() { return QORGlobalFunctions::GetTypeDictionary(); }

// Answers "(none)" both for an object that is no instance and for an instance without a type, so
// tests can compare names without checking handles first.
std::string TypeOf(const QORBaseUnknown_var& object) {
  const auto instance = As<QORIInstance>(object);
  const QORIType_var type = instance ? instance->Type() : QORIType_var();
  return type ? type->Name() : std::string("(none)");
}

// The object must be an instance, as the handle is used unchecked. A missing or unreadable
// attribute fails the test here, so the false then returned cannot pass for a real one in an
// EXPECT_FALSE.
bool BooleanAttribute(const QORBaseUnknown_var& object, const char* name) {
  const QORIValue_var value = As<QORIInstance>(object)->GetValue(QORUnicodeString(name));
  bool read = false;
  EXPECT_TRUE(value && SUCCEEDED(value->AsBoolean(read))) << name;
  return read;
}

QORIKnqParmFactory_var Volatile() { return QORParmDictionary::GetVolatileFactory(); }

/// Calls a function of the dictionary on parameters holding the objects given, then the further arguments.
QORIKnqParm_var Call(const char* function, const QORIKnqParm_var& result,
                     std::initializer_list<QORBaseUnknown_var> objects,
                     std::initializer_list<QORIKnqParm_var> further = {}) {
  // An unknown function is reported and the call skipped; the result then comes back as the caller
  // made it. That is why several callers start it at -1 or 7, values the function has to replace.
  QORKnqSignature_var signature;
  EXPECT_EQ(Dictionary()->FindFunction(QORUnicodeString(function), signature), S_OK) << function;
  QORListValQORBaseUnknown_var arguments;
  // Functions take parameters and not bare objects, so each object is wrapped in one. The further
  // arguments are parameters already and follow in the order given.
  for (const QORBaseUnknown_var& object : objects)
    arguments.Append(QORBaseUnknown_var(Volatile()->CreateObject(L"", object)));
  for (const QORIKnqParm_var& argument : further) arguments.Append(QORBaseUnknown_var(argument));
  if (signature) {
    EXPECT_EQ(signature->Call(arguments, result), S_OK) << function;
  }
  return result;
}

/// Counts the instances it is handed, by type, in the topological context when asked to work there.
class CountingVisitor : public QORIInstancesVisitor {
  QOR_CLASS(CountingVisitor);

 public:
  explicit CountingVisitor(bool topological) : topological_(topological) {}
  // The provider asks this before it hands out cells. A visitor made with false accepts no context
  // at all.
  int IsInContext(const QORUnicodeString& context) override {
    return topological_ && context == QORUnicodeString("TopologicalContext");
  }
  // Indexing creates the entry at zero on the first instance of a type, so an empty map means that
  // nothing was visited.
  void Visit(const QORIInstance_var& instance) override { ++counts[TypeOf(instance)]; }
  std::map<std::string, int> counts;

 private:
  bool topological_;
};

}  // namespace

QOR_REGISTER(CountingVisitor).Answers<QORIInstancesVisitor>();

namespace {

// Gives each test a block of 100 x 50 x 20 millimetres, padded from a rectangle. Its extents
// explain the points used below: {50, 25, 20} lies in the middle of the top face and {50, 0, 20}
// in the middle of one of that face's long edges.
class KnowledgeInstances : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the knowledge engine does before it works on a part: the types, then the functions over them.
    QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
    QORParmDictionary::LoadLibraryW("QORZvKBwareFunctions");
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    // The faces and edges the tests pick by position are those of the updated pad.
    part.Update();
  }
  QORIContainer_var Container() const { return pad.Spec()->GetFeatContainer(); }
  // Wraps a picked face or edge of the pad as a knowledge instance. A failure is recorded but does
  // not end the test, so callers check the handle before they use it.
  QORIInstance_var CellInstance(const Workbench::Element& element) const {
    QORIInstance_var instance;
    EXPECT_EQ(QORMfKnqServices::CreateInstanceFromCell(instance, QORCell_var(CellOf(element.cell)), pad.Result(),
                                                       Container()),
              S_OK);
    return instance;
  }

  // Declared before the sketch and the pad, and so destroyed after them: members are destroyed in
  // reverse order.
  Workbench::Part part;
  Workbench::Sketch sketch;
  Workbench::Feature pad;
};

// Each test runs in a process of its own: here nothing has declared the package yet.
TEST(KnowledgePackage, TheFirstTypeRequestLoadsThePackageThatDeclaresIt) {
  QOR_TEST_IN_OWN_PROCESS();
  QORIType_var type;
  // Looking the type up by name does not load the package; this must still fail.
  ASSERT_EQ(Dictionary()->FindType(L"PartFeature", type), E_FAIL);
  Workbench::Part part;
  // Asking a feature for its type is what loads the package. BodyFeature, which nobody asked for,
  // is then known too.
  EXPECT_EQ(TypeOf(part.PartFeature()), "PartFeature");
  EXPECT_EQ(Dictionary()->FindType(L"BodyFeature", type), S_OK);
}

TEST_F(KnowledgeInstances, FeaturesOfThePartReadTheTypesOfTheirKinds) {
  EXPECT_EQ(TypeOf(part.PartFeature()), "PartFeature");
  EXPECT_EQ(TypeOf(part.MainBody()), "BodyFeature");
  EXPECT_EQ(TypeOf(part.NewGeometricalSet().Spec()), "OpenBodyFeature");
  // No loaded package declares "Sketch".
  EXPECT_EQ(TypeOf(sketch.Spec()), "(none)");
  EXPECT_EQ(TypeOf(pad.Spec()), "MechanicalFeature");
  EXPECT_EQ(TypeOf(part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 5).Spec()),
            "SkinFeature");
}

TEST_F(KnowledgeInstances, ThePackageDeclaresItsTypesUnderTheirSuperTypes) {
  QORIType_var mechanical, geometric, face, cell, solid;
  ASSERT_EQ(Dictionary()->FindTypeInPackage(L"MechanicalFeature", L"Kivaform", mechanical, 0), S_OK);
  ASSERT_EQ(Dictionary()->FindType(L"GeometricFeature", geometric), S_OK);
  ASSERT_EQ(Dictionary()->FindTypeInPackage(L"QORFace", L"Topology", face, 0), S_OK);
  ASSERT_EQ(Dictionary()->FindType(L"QORCell", cell), S_OK);
  ASSERT_EQ(Dictionary()->FindTypeInPackage(L"Solid", L"KivaformHide", solid, 0), S_OK);
  // The relation runs from the special type to the general one: a mechanical feature is a
  // geometric one, and the reverse is checked below.
  EXPECT_TRUE(mechanical->IsaKindOf(geometric));
  EXPECT_TRUE(face->IsaKindOf(cell));
  EXPECT_FALSE(geometric->IsaKindOf(mechanical));
  EXPECT_EQ(mechanical->Label(), QORUnicodeString("Prismo Feature"));
  // The attributes are declared once, on the geometric feature, and inherited.
  EXPECT_EQ(geometric->Attributes().size(), 5u);
  ASSERT_NE(mechanical->FindAttribute("Activity"), nullptr);
  // The editable mark goes with what SetValue answers: Activity can be written, while a write to
  // IsLeaf is refused.
  EXPECT_EQ(mechanical->FindAttribute("Activity")->editable, 1);
  EXPECT_EQ(mechanical->FindAttribute("IsLeaf")->editable, 0);
  // A second declaration of the topology keeps the types it has.
  EXPECT_EQ(Dictionary()->DeclarePackage(L"Topology", QORListValQORUnicodeString()), 1);
}

TEST_F(KnowledgeInstances, AttributesFollowTheFeaturesActivityErrorsAndLinks) {
  EXPECT_TRUE(BooleanAttribute(pad.Spec(), "Activity"));
  EXPECT_FALSE(BooleanAttribute(pad.Spec(), "Error"));
  EXPECT_FALSE(BooleanAttribute(pad.Spec(), "IsDatum"));
  // The pad reads its sketch: it has a direct parent, so it is no leaf, and the sketch is no root.
  EXPECT_FALSE(BooleanAttribute(pad.Spec(), "IsLeaf"));
  // Nothing in this part is built on the pad. Root and leaf are thus counted from the consuming
  // end: the pad is a root although it has a parent.
  EXPECT_TRUE(BooleanAttribute(pad.Spec(), "IsRoot"));
  // An unknown name gives a null value and no exception, so readers must check the handle before
  // they use it.
  EXPECT_EQ(As<QORIInstance>(pad.Spec())->GetValue(L"Unknown"), nullptr);

  const auto instance = As<QORIInstance>(pad.Spec());
  // A value of the right kind is refused all the same, because the attribute cannot be edited.
  EXPECT_EQ(instance->SetValue(L"IsLeaf", As<QORIValue>(Volatile()->CreateBoolean(L"", true))), E_FAIL);
  // The pad answers neither activity interface: writing its activity succeeds and changes nothing.
  EXPECT_EQ(instance->SetValue(L"Activity", As<QORIValue>(Volatile()->CreateBoolean(L"", false))), S_OK);
  // The S_OK above is therefore no proof of a change; a caller has to read the activity again.
  EXPECT_TRUE(pad.IsActive());
}

TEST_F(KnowledgeInstances, AFaceAndAnEdgeOfThePadAreInstancesNamedAfterIt) {
  const auto top = CellInstance(pad.FaceAt({50, 25, 20}));
  const auto edge = CellInstance(pad.EdgeAt({50, 0, 20}));
  ASSERT_TRUE(top && edge);
  EXPECT_EQ(TypeOf(top), "QORFace");
  EXPECT_EQ(TypeOf(edge), "QOREdge");
  // Read from the pad and not written out, since the names of cells are built from the alias their
  // feature has.
  const QORUnicodeString padName = As<QORIAlias>(pad.Spec())->GetAlias();
  EXPECT_EQ(As<QORIAlias>(top)->GetAlias(), QORUnicodeString("Face of ") + padName);
  QORUnicodeString name;
  ASSERT_EQ(top->GetValue(L"Name")->AsString(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString("Face of ") + padName);
  // The call has no effect, because the alias of a face follows from the feature that owns it.
  As<QORIAlias>(top)->SetAlias(L"Renamed");
  EXPECT_EQ(As<QORIAlias>(top)->GetAlias(), QORUnicodeString("Face of ") + padName);
  EXPECT_EQ(top->GetValue(L"Owner")->AsObject(), QORBaseUnknown_var(pad.Spec()));
  // Cells answer E_INVALIDARG for an attribute they do not let anyone write, where the feature
  // above answers E_FAIL.
  EXPECT_EQ(top->SetValue(L"Name", As<QORIValue>(Volatile()->CreateString(L"", L"x"))), E_INVALIDARG);
  // Color can be written, but a null value is refused before anything changes.
  EXPECT_EQ(top->SetValue(L"Color", QORIValue_var()), E_INVALIDARG);
}

TEST_F(KnowledgeInstances, AFaceWritesItsGraphicPropertiesThroughItsPath) {
  const auto top = CellInstance(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(top);
  QORUnicodeString colour;
  // Colours travel as text, three numbers with commas between them, and must read back in the same
  // form.
  ASSERT_EQ(top->SetValue(L"Color", As<QORIValue>(Volatile()->CreateString(L"", L"255,0,0"))), S_OK);
  ASSERT_EQ(top->GetValue(L"Color")->AsString(colour), S_OK);
  EXPECT_EQ(colour, QORUnicodeString("255,0,0"));
  // Starts as true, so that the false expected below has to come from the read.
  bool shown = true;
  ASSERT_EQ(top->SetValue(L"Show", As<QORIValue>(Volatile()->CreateBoolean(L"", false))), S_OK);
  ASSERT_EQ(top->GetValue(L"Show")->AsBoolean(shown), S_OK);
  EXPECT_FALSE(shown);
  long layer = -1;
  ASSERT_EQ(top->SetValue(L"Layer", As<QORIValue>(Volatile()->CreateInteger(L"", 7))), S_OK);
  // A layer that is no integer is refused, and the layer stays.
  EXPECT_EQ(top->SetValue(L"Layer", As<QORIValue>(Volatile()->CreateString(L"", L"seven"))), E_FAIL);
  ASSERT_EQ(top->GetValue(L"Layer")->AsInteger(layer), S_OK);
  EXPECT_EQ(layer, 7);
  // A colour word is not of the three-number form. It gives E_INVALIDARG, while the wrong kind of
  // value for Layer gave E_FAIL.
  EXPECT_EQ(top->SetValue(L"Color", As<QORIValue>(Volatile()->CreateString(L"", L"red"))), E_INVALIDARG);
}

namespace {
/// Graphic properties that take no value.
class RefusingProperties : public QORIVisProperties {
  QOR_CLASS(RefusingProperties);

 public:
  HRESULT GetPropertiesAtt(QORVisPropertiesValues&, QORVisPropertyType, QORVisGeomType, QORPathElement*, int) override {
    return E_FAIL;
  }
  // The answer a graphic write runs into; the instance must pass this E_FAIL on instead of
  // reporting success.
  HRESULT SetPropertiesAtt(QORVisPropertiesValues&, QORVisPropertyType, QORVisGeomType, unsigned int, int) override {
    return E_FAIL;
  }
  HRESULT ResetPropertiesAtt(QORVisPropertyType, QORVisGeomType, unsigned int, int) override { return S_FALSE; }
  HRESULT IsGeomTypeDefined(QORVisGeomType) override { return S_FALSE; }
  QORBaseUnknown_var GetPropertiesGiver(QORVisPropertyType, QORVisGeomType, int) override { return {}; }
  HRESULT GetPath(QORPathElement_var&) override { return E_FAIL; }
};

/// Counts the changes the knowledge layer is told of.
class ChangeCounter : public QORIInstanceListener {
  QOR_CLASS(ChangeCounter);

 public:
  int changes = 0;
  int removals = 0;
  void OnInstanceEvent(QORKnqInstanceEvent event, const QORBaseUnknown_var&, const QORUnicodeString&,
                       const QORIValue_var&) override {
    // Counts every event, removals included, so a zero here means that the listener heard nothing
    // at all.
    ++changes;
    if (event == QORKnqInstanceEvent::Removed) ++removals;
  }
};
}  // namespace

QOR_REGISTER(RefusingProperties).Answers<QORIVisProperties>();
QOR_REGISTER(ChangeCounter).Answers<QORIInstanceListener>();

TEST_F(KnowledgeInstances, AGraphicWriteItsOwnerRefusesIsReportedAndAdvisedToNoOne) {
  const Workbench::Element top = pad.FaceAt({50, 25, 20});
  // Built by hand so that it ends in the refusing object and not in the pad; the write has to meet
  // that refusal.
  const auto path = QORMake<QORPathElement>(pad.Spec().Get());
  const auto refusing = QORMake<RefusingProperties>();
  path->AddChildElement(refusing.Get());
  // Constructed directly, as the test needs a real face of the pad together with a path of its own
  // choice.
  const auto instance = QORMake<QORZvKnqCellAsInstance>(QORCell_var(CellOf(top.cell)), QORPathElement_var(path));
  const auto counter = QORMake<ChangeCounter>();
  instance->AddListener(QORIInstanceListener_var(counter.Get()));
  // The same value 7 is accepted for a face reached through its usual path, so the refusal comes
  // from the owner of the properties and not from the value.
  EXPECT_EQ(instance->SetValue(L"Layer", As<QORIValue>(Volatile()->CreateInteger(L"", 7))), E_FAIL);
  EXPECT_EQ(counter->changes, 0) << "nothing was written";
}

TEST_F(KnowledgeInstances, ListenersOfAFeatureOrASetHearOnceThatItWasRemoved) {
  const Workbench::Feature set = part.NewGeometricalSet();
  // Keeps each counter alive next to its feature until the removals are over; the feature also
  // gives its name to the message of a failed check.
  std::vector<std::pair<QORISpecObject_var, QORHandle<ChangeCounter>>> listened;
  // A sketch's life cycle tells of its removal itself: it too is heard of once.
  for (const QORISpecObject_var& feature : {pad.Spec(), set.Spec(), sketch.Spec()}) {
    listened.emplace_back(feature, QORMake<ChangeCounter>());
    As<QORIInstance>(feature)->AddListener(QORIInstanceListener_var(listened.back().second.Get()));
  }
  // The pad goes before the sketch it reads, so that each removal is asked for on a feature still
  // in the part.
  part.Remove(pad);
  part.Remove(set);
  part.Remove(sketch);
  // Exactly one: 0 would mean that a removal was missed, 2 that it was announced from two places.
  for (const auto& [feature, counter] : listened) EXPECT_EQ(counter->removals, 1) << feature->GetName().Str();
}

TEST_F(KnowledgeInstances, AParameterGivesBackTheCellOfItsInstanceAndNothingElse) {
  const auto top = CellInstance(pad.FaceAt({50, 25, 20}));
  const auto holdingFace = Volatile()->CreateObject(L"", QORBaseUnknown_var(top));
  const auto holdingPad = Volatile()->CreateObject(L"", QORBaseUnknown_var(pad.Spec()));
  // Compared with the cell picked anew from the pad, so the instance has to lead back to the very
  // same cell.
  EXPECT_EQ(QORMfKnqServices::GetObjectFromParameter(holdingFace), pad.FaceAt({50, 25, 20}).cell);
  // A feature is an object too, but no instance of a cell, so the parameter that holds it yields a
  // null handle.
  EXPECT_FALSE(QORMfKnqServices::GetObjectFromParameter(holdingPad));
  // The B-rep access object behind the face is its own attribute.
  EXPECT_TRUE(As<QORIBRepAccess>(top->GetValue(L"BRep")->AsObject()));
  // Without a cell there is nothing to wrap: the call fails, and the null container does not
  // matter for the answer.
  QORIInstance_var untouched;
  EXPECT_EQ(QORMfKnqServices::CreateInstanceFromCell(untouched, QORCell_var(), pad.Result(), QORIContainer_var()),
            E_FAIL);
}

TEST_F(KnowledgeInstances, TheMeasuresOfThePadComeFromTheKernel) {
  const auto top = CellInstance(pad.FaceAt({50, 25, 20}));
  const auto edge = CellInstance(pad.EdgeAt({50, 0, 20}));
  // Results are made with the magnitude of the measure. Areas and volumes are given in metres, so
  // 5000 square millimetres read 0.005 and the block's 100000 cubic millimetres 0.0001; the pad
  // and its body together give 0.0002.
  const auto factory = Volatile();
  // A 100 x 50 face is 5000 square millimetres; a 100 long edge stays in millimetres.
  EXPECT_NEAR(
      Call("area", factory->CreateDimension(L"", QORParmDictionary::FindMagnitude("AREA"), 0), {top})->Value().AsReal(),
      5000 / 1.0e6, 1e-9);
  EXPECT_NEAR(Call("length", factory->CreateLength(L"", 0), {edge})->Value().AsReal(), 100, 1e-6);
  // 100 x 50 x 20 cubic millimetres, in cubic metres; a body measures through its last shape.
  EXPECT_NEAR(Call("smartVolume", factory->CreateDimension(L"", QORParmDictionary::FindMagnitude("VOLUME"), -1),
                   {pad.Spec(), part.MainBody()})
                  ->Value()
                  .AsReal(),
              2 * 100000 / 1.0e9, 1e-12);
  // 2 x (5000 + 2000 + 1000) = 16000 square millimetres, the whole skin of the block, expected as
  // 0.016 square metres.
  const double wet = 2 * (100 * 50 + 100 * 20 + 50 * 20);
  EXPECT_NEAR(
      Call("smartWetarea", factory->CreateDimension(L"", QORParmDictionary::FindMagnitude("AREA"), -1), {pad.Spec()})
          ->Value()
          .AsReal(),
      wet / 1.0e6, 1e-9);
  // A parameter that holds no cell leaves a zero area.
  EXPECT_EQ(Call("area", factory->CreateDimension(L"", QORParmDictionary::FindMagnitude("AREA"), 7), {pad.Spec()})
                ->Value()
                .AsReal(),
            0.0);
}

TEST_F(KnowledgeInstances, APartHandsATopologicalVisitorEveryCellOfItsBody) {
  const auto provider = As<QORIInstancesProvider>(part.PartFeature());
  ASSERT_TRUE(provider);
  const auto topological = QORMake<CountingVisitor>(true);
  provider->FindInstances(As<QORIInstancesVisitor>(topological));
  // The block's result: six faces, twelve edges, eight vertices; and the shown sketch of the body, which
  // is a geometrical set too: one face, four edges, four vertices.
  EXPECT_EQ(topological->counts["QORFace"], 6 + 1);
  EXPECT_EQ(topological->counts["QOREdge"], 12 + 4);
  EXPECT_EQ(topological->counts["QORVertex"], 8 + 4);
  // The same walk with a visitor that accepts no context: cells are offered for the topological
  // context only.
  const auto other = QORMake<CountingVisitor>(false);
  provider->FindInstances(As<QORIInstancesVisitor>(other));
  // Checked with empty() and not by type, since reading counts["QORFace"] would itself add an
  // entry.
  EXPECT_TRUE(other->counts.empty());
}

TEST_F(KnowledgeInstances, TheShownElementsOfAGeometricalSetGiveTheirCellsAndHiddenOnesNone) {
  // Makes the set that the point below goes into; the set's shown elements are what this test
  // counts.
  part.NewGeometricalSet();
  const auto point = part.Point({200, 0, 0});
  part.Update();
  const auto provider = As<QORIInstancesProvider>(part.PartFeature());
  // Uses a new visitor on each call, as its counts add up over walks and would mix the states
  // compared here.
  const auto vertices = [&] {
    const auto visitor = QORMake<CountingVisitor>(true);
    provider->FindInstances(As<QORIInstancesVisitor>(visitor));
    return visitor->counts["QORVertex"];
  };
  EXPECT_EQ(vertices(), 8 + 4 + 1) << "the block's corners, the sketch's and the point";
  // Hiding the point takes away its one vertex: 13 becomes 12. Hiding the sketch below takes away
  // four more and leaves the block's 8.
  ASSERT_EQ(As<QORIMechanicalVisu>(point.Spec())->VisuOnOff(0), S_OK);
  EXPECT_EQ(vertices(), 8 + 4);
  ASSERT_EQ(As<QORIMechanicalVisu>(sketch.Spec())->VisuOnOff(0), S_OK);
  EXPECT_EQ(vertices(), 8) << "a body's result is visited whether its sketch is shown or not";
}

TEST_F(KnowledgeInstances, BodiesAndSolidsShowTheirGeometricType) {
  QORIType_var solid;
  ASSERT_EQ(Dictionary()->FindTypeInPackage(L"Solid", L"KivaformHide", solid, 0), S_OK);
  const auto body = As<QORIKnqFeature>(part.MainBody());
  ASSERT_TRUE(body);
  // As a knowledge feature the body shows Solid, while as an instance its type is BodyFeature. The
  // two interfaces answer different questions and must not be swapped.
  EXPECT_EQ(body->GetType(), As<QORIKnqType>(solid));
  // A solid feature is a mechanical feature; what is no feature and instance has no type.
  QORIType_var found, mechanical;
  EXPECT_EQ(QORZvrKnqServicesPrivate::GetTypeOfObject(pad.Spec(), found), S_OK);
  ASSERT_EQ(Dictionary()->FindType(L"MechanicalFeature", mechanical), S_OK);
  EXPECT_EQ(found, mechanical);
  // An integer parameter is neither a feature nor an instance. It fails like the null object
  // below, so callers have to look at the status and not only at the type.
  EXPECT_EQ(QORZvrKnqServicesPrivate::GetTypeOfObject(QORBaseUnknown_var(Volatile()->CreateInteger(L"", 1)), found),
            E_FAIL);
  EXPECT_EQ(QORZvrKnqServicesPrivate::GetTypeOfObject(QORBaseUnknown_var(), found), E_FAIL);
}

TEST_F(KnowledgeInstances, PointsAndLinesOfThePartHaveTheTypesOfTheWireframeLibrary) {
  // In a geometrical set: under a solid body they would be mechanical features.
  part.NewGeometricalSet();
  struct Case {
    const char* expected;
    Workbench::Feature element;
  };
  const Case cases[] = {{"Point", part.Point({1, 2, 3})}, {"Line", part.Line({0, 0, 0}, {10, 0, 0})}};
  part.Update();
  for (const Case& test : cases) {
    QORIType_var found;
    ASSERT_EQ(QORZvrKnqServicesPrivate::GetTypeOfObject(test.element.Spec(), found), S_OK) << test.expected;
    ASSERT_TRUE(found) << test.expected;
    EXPECT_EQ(found->Name(), test.expected);
    // The fixture does not load this library by name, yet the types of the point and the line come
    // from its package.
    EXPECT_EQ(found->Package(), "WireframeAndSurface") << test.expected;
  }
}

TEST_F(KnowledgeInstances, ADatumIsAMechanicalFeatureOfItsGeometricType) {
  // Instantiated directly from the test start-up, so the datum has a type but no geometry.
  const QORISpecObject_var datum =
      FindStartUp("QORISpecObject", "TestDatum", "TestDatum", Container())->Instanciate(L"Datum.1", Container(), 0);
  const auto instance = As<QORIInstance>(datum);
  ASSERT_TRUE(instance);
  EXPECT_EQ(TypeOf(datum), "MechanicalFeature");
  // A datum with no geometry yet cannot be classified: its other types are listed all the same, once.
  QORListValQORIType_var types;
  // The list already holds the type of the instance before the call. The call must not add it a
  // second time, hence the size of 1.
  types.Append(instance->Type());
  // E_FAIL does not mean that the list is useless here: it tells that the geometric type is
  // missing from it.
  EXPECT_EQ(instance->ListSupportedTypes(types), E_FAIL);
  ASSERT_EQ(types.Size(), 1);
  EXPECT_EQ(types[1]->Name(), "MechanicalFeature");
}

TEST_F(KnowledgeInstances, AScriptMakesANewBodyOfThePartByItsType) {
  QORIType_var bodyType;
  ASSERT_EQ(Dictionary()->FindType(L"BodyFeature", bodyType), S_OK);
  QORIInstance_var made;
  // Takes the object to create in, the name for the new one and the handle to fill. The name given
  // arrives as the alias.
  ASSERT_EQ(bodyType->CreateInstance(QORBaseUnknown_var(part.PartFeature()), L"Extra", made), S_OK);
  ASSERT_TRUE(made);
  EXPECT_EQ(TypeOf(made), "BodyFeature");
  EXPECT_EQ(As<QORIAlias>(made)->GetAlias(), QORUnicodeString("Extra"));
  QORIType_var partType;
  ASSERT_EQ(Dictionary()->FindType(L"PartFeature", partType), S_OK);
  // Being known to the dictionary does not make a type creatable: a part cannot be made inside a
  // part.
  EXPECT_EQ(partType->CreateInstance(QORBaseUnknown_var(part.PartFeature()), L"Other", made), E_NOTIMPL);
}

TEST_F(KnowledgeInstances, AScriptMakesAnAxisSystemOfThePartThatItsDocumentKeeps) {
  QORIType_var axisType;
  ASSERT_EQ(Dictionary()->FindType(L"AxisSystem", axisType), S_OK);
  QORIInstance_var made;
  // With no object to create in, the call is refused as a bad argument.
  EXPECT_EQ(axisType->CreateInstance(QORBaseUnknown_var(), L"Frame", made), E_INVALIDARG);
  EXPECT_EQ(axisType->CreateInstance(QORBaseUnknown_var(part.MainBody()->GetFeatContainer()), L"Frame", made),
            E_INVALIDARG)
      << "a container is neither a document nor a feature";
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  ASSERT_TRUE(preferences);
  int before = -1;
  // Read before the creation, because making the axis system touches this preference and has to
  // put it back.
  preferences->GetPreference("NoContext", before);

  ASSERT_EQ(axisType->CreateInstance(QORBaseUnknown_var(part.PartFeature()), L"Frame", made), S_OK);
  ASSERT_TRUE(made);
  const auto system = As<QORISpecObject>(made);
  EXPECT_TRUE(system->IsSubTypeOf("AxisSystem"));
  EXPECT_EQ(As<QORIAlias>(made)->GetAlias(), QORUnicodeString("Frame"));
  // Starts at another value than before, so two reads that both fail cannot look equal.
  int after = -2;
  preferences->GetPreference("NoContext", after);
  EXPECT_EQ(after, before) << "the preference comes back once the axis system is made";
  // Made through the document, with no name: the factory's name stays.
  QORIInstance_var unnamed;
  ASSERT_EQ(axisType->CreateInstance(QORBaseUnknown_var(part.Document()), L"", unnamed), S_OK);
  // The second axis system of the part. The first also counts, although its alias was replaced by
  // Frame.
  EXPECT_EQ(As<QORIAlias>(unnamed)->GetAlias(), QORUnicodeString("Axis System.2"));

  // Find takes the name of the feature, which is not its alias. It is copied before the reopening,
  // since the handle belongs to the document that is then closed.
  const std::string name = system->GetName().ConvertToChar();
  part.Update();
  part.Reopen((QORTestSupport::TempDir("KnowledgeAxisSystem") / "part.kiva").string());
  const Workbench::Feature reopened = part.Find(name);
  ASSERT_TRUE(reopened.Spec());
  EXPECT_EQ(As<QORIAlias>(reopened.Spec())->GetAlias(), QORUnicodeString("Frame"));
  // Starts away from the expected result, with origin (1,1,1) and first direction along y, so an
  // axis left unwritten would fail both checks below.
  QORMathAxis axis(QORMathPoint(1, 1, 1), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1));
  ASSERT_EQ(As<QORIMf3DAxisSystem>(reopened.Spec())->GetMathAxis(axis), S_OK);
  EXPECT_LT(axis.GetOrigin().DistanceTo(QORMathO), 1e-9);
  EXPECT_LT((axis.GetFirstDirection() - QORMathVector(1, 0, 0)).Norm(), 1e-9);
}

TEST_F(KnowledgeInstances, TheSubElementsOfABodyAreTheCellsOfItsResultOfTheDimensionAsked) {
  // The block: six faces, and the twelve edges and eight vertices reached through them, each once.
  const struct {
    long dimension;
    const char* type;
    int count;
  } cases[] = {{2, "QORFace", 6}, {1, "QOREdge", 12}, {0, "QORVertex", 8}};
  // With false as the last argument shared cells come once. Six faces of four edges meet 24 edges,
  // each shared by two faces, which leaves 12; their 24 corners are each shared by three faces,
  // which leaves 8.
  for (const auto& wanted : cases) {
    const auto found = Call("GetSubElements", Volatile()->CreateList(L""), {part.MainBody()},
                            {Volatile()->CreateInteger(L"", wanted.dimension), Volatile()->CreateBoolean(L"", false)});
    const auto items = QORKnq_GetList(found.Get());
    ASSERT_EQ(items->Size(), wanted.count) << wanted.dimension;
    // Knowledge lists count from 1 and include their last position.
    for (int position = 1; position <= items->Size(); ++position)
      EXPECT_EQ(TypeOf(items->GetItem(position)), wanted.type) << wanted.dimension;
  }
}

TEST_F(KnowledgeInstances, SubElementsWantTwoOrThreeArguments) {
  // One argument, or four, is no call of the function: the list stays as it was.
  const auto dimension = Volatile()->CreateInteger(L"", 2);
  const auto duplicates = Volatile()->CreateBoolean(L"", false);
  // Added to the body that each call passes first, these give one argument and four, just outside
  // the accepted two or three.
  const std::vector<std::vector<QORIKnqParm_var>> further = {{}, {dimension, duplicates, duplicates}};
  for (const auto& arguments : further) {
    const auto untouched = Volatile()->CreateList(L"");
    // One item is put in beforehand: a function that emptied or filled the list before counting
    // its arguments would change the size from 1.
    QORKnq_GetList(untouched.Get())->SetItem(1, QORBaseUnknown_var(pad.Spec()));
    QORListValQORBaseUnknown_var list;
    list.Append(QORBaseUnknown_var(Volatile()->CreateObject(L"", QORBaseUnknown_var(part.MainBody()))));
    for (const QORIKnqParm_var& argument : arguments) list.Append(QORBaseUnknown_var(argument));
    // Called directly and not through its signature, so the function itself has to count its
    // arguments.
    QORZvKBwareFunctions::GetSubElements(list, untouched, QORKnqEvalContext());
    EXPECT_EQ(QORKnq_GetList(untouched.Get())->Size(), 1) << list.Size() << " arguments";
  }
}

TEST_F(KnowledgeInstances, TheMeasuresOfWhatIsNoFeatureAreZero) {
  const auto factory = Volatile();
  const struct {
    const char* name;
    QORKnqEvaluator evaluator;
  } measures[] = {{"smartVolume", &QORZvKBwareFunctions::SmartVolume},
                  {"smartWetarea", &QORZvKBwareFunctions::SmartWetArea}};
  for (const auto& measure : measures) {
    // Starts at -1, so the zero must be written by the measure. Both measures share a volume
    // result here, since only the number is compared.
    const auto result = factory->CreateDimension(L"", QORParmDictionary::FindMagnitude("VOLUME"), -1);
    QORListValQORBaseUnknown_var arguments;
    // Three arguments that must add nothing: a parameter with a number, a parameter holding a null
    // object, and the pad itself without a parameter around it. The pad has a real volume and
    // skin, so counting it would show.
    arguments.Append(QORBaseUnknown_var(factory->CreateInteger(L"", 3)));
    arguments.Append(QORBaseUnknown_var(factory->CreateObject(L"", QORBaseUnknown_var())));
    arguments.Append(QORBaseUnknown_var(pad.Spec()));
    measure.evaluator(arguments, result, QORKnqEvalContext());
    EXPECT_EQ(result->Value().AsReal(), 0.0) << measure.name << ": arguments that are no parameter holding a feature";
  }
}

TEST_F(KnowledgeInstances, TheParentsOfAnArgumentThatHoldsNoValueAreANullHandle) {
  const auto result = Volatile()->CreateList(L"");
  // The list holds one item from the start, so that each case can show that neither a return nor
  // an exception changed it.
  QORKnq_GetList(result.Get())->SetItem(1, QORBaseUnknown_var(pad.Spec()));
  // The third case differs from the others: its parameter does hold a value, just no feature. That
  // is passed over quietly, while a missing parameter or value raises the null handle error.
  const struct {
    const char* what;
    QORBaseUnknown_var argument;
    bool raises;
  } cases[] = {
      {"no parameter", QORBaseUnknown_var(pad.Spec()), true},
      {"a parameter without value", QORBaseUnknown_var(Volatile()->CreateObject(L"", QORBaseUnknown_var())), true},
      {"a parameter holding no feature", QORBaseUnknown_var(Volatile()->CreateInteger(L"", 1)), false},
  };
  for (const auto& test : cases) {
    QORListValQORBaseUnknown_var arguments;
    arguments.Append(test.argument);
    bool raised = false;
    try {
      QORZvKBwareFunctions::ListParents(arguments, result, QORKnqEvalContext());
    } catch (const QORThrown& thrown) {
      // Other errors are caught here as well but leave raised at false, so an error of the wrong
      // kind fails the cases that expect one.
      raised = thrown->IsAKindOf("QORNullHandleError");
      thrown.Flush();
    }
    EXPECT_EQ(raised, test.raises) << test.what;
    EXPECT_EQ(QORKnq_GetList(result.Get())->Size(), 1) << test.what << ": the result stays as it was";
  }
}

}  // namespace

// Each test runs in a process of its own: the switch is read on the first declaration of the functions.
TEST(KnowledgeFunctions, ListParentsIsDeclaredOnlyWhenItsSwitchIsSet) {
  QOR_TEST_IN_OWN_PROCESS();
  // Has to be set before the libraries are loaded: the functions are declared during that load,
  // and setting it afterwards would come too late.
  QORSetEnv("ListParentsMethod", "1");
  QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
  QORParmDictionary::LoadLibraryW("QORZvKBwareFunctions");
  // Cleared as soon as the declaration is done. The function stays declared, as the list below
  // shows.
  QORSetEnv("ListParentsMethod", nullptr);
  const QORListValQORUnicodeString functions = Dictionary()->ListFunctions(L"QORPackageKivaformFunctions");
  // One more than the five declared without the switch, with ListParents in third place and not at
  // the end.
  ASSERT_EQ(functions.Size(), 6);
  EXPECT_EQ(functions[3], QORUnicodeString("ListParents"));
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto pad = part.Pad(sketch, 5);
  part.Update();
  // Goes through the dictionary, which shows that the function can be called and is not merely
  // listed.
  const auto parents = Call("ListParents", Volatile()->CreateList(L""), {pad.Spec()});
  const auto list = QORKnq_GetList(parents.Get());
  ASSERT_TRUE(list);
  bool sketchFound = false;
  // Searches the whole list, as the sketch may stand at any position among the parents.
  for (int position = 1; position <= list->Size(); ++position)
    sketchFound = sketchFound || list->GetItem(position) == QORBaseUnknown_var(sketch.Spec());
  EXPECT_TRUE(sketchFound);
  QORKnqSignature_var event;
  ASSERT_EQ(Dictionary()->FindFunction(L"BeforeUpdate", event), S_OK);
  // Events are found by the same lookup as functions; IsEvent is what tells them apart.
  EXPECT_TRUE(event->IsEvent());
  EXPECT_EQ(event->GetInformation(), QORKnqSigInfoInternal);
}

// Needs no process of its own, because the test that sets the switch does so in a separate one.
TEST(KnowledgeFunctions, WithoutItsSwitchThePackageHasNoListParents) {
  QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
  QORParmDictionary::LoadLibraryW("QORZvKBwareFunctions");
  const QORListValQORUnicodeString functions = Dictionary()->ListFunctions(L"QORPackageKivaformFunctions");
  EXPECT_EQ(functions.Size(), 5);
  EXPECT_FALSE(functions.Locate(QORUnicodeString("ListParents")));
}

TEST(KnowledgeFunctions, ALibraryLoadedAgainDeclaresEachFunctionOnce) {
  QORParmDictionary::LoadLibraryW("QORZvAddTypeLibrary");
  QORParmDictionary::LoadLibraryW("QORZvKBwareFunctions");
  const QORListValQORUnicodeString first = Dictionary()->ListFunctions(L"QORPackageKivaformFunctions");
  QORParmDictionary::LoadLibraryW("QORZvKBwareFunctions");
  const QORListValQORUnicodeString again = Dictionary()->ListFunctions(L"QORPackageKivaformFunctions");
  // Guards the comparison that follows: two empty lists would also be equal. The bound is a
  // minimum, as the number depends on the switch.
  ASSERT_GE(first.Size(), 5);
  EXPECT_EQ(again.Size(), first.Size());
  // Compares position by position, so the second load may neither add a function nor change the
  // order.
  for (int position = 1; position <= again.Size(); ++position) EXPECT_EQ(again[position], first[position]);
}

// The application's automation layer, as far as the part's base access meets it: an interface named as the
// automation interface of a part, answered by an extension of every part.
class VELOXPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(VELOXPart);
};
class TestAutomationPart : public VELOXPart {
  QOR_CLASS(TestAutomationPart);
};
QOR_REGISTER(TestAutomationPart).Kind(3).Extends("MechanicalPart").Answers<VELOXPart>();

TEST_F(KnowledgeInstances, ThePartHandsOutItsAutomationObjectHeldByTheCaller) {
  const auto access = As<QORIBaseAccess>(part.PartFeature());
  ASSERT_TRUE(access);
  QORBaseUnknown_var automation;
  // Fills the caller's handle, which then holds the object for as long as the test uses it.
  ASSERT_EQ(access->GetBaseObject(automation), S_OK);
  ASSERT_TRUE(As<VELOXPart>(automation));
  // The automation object is another C++ object than the part feature, but as its extension it
  // must count as equal to it.
  EXPECT_TRUE(automation->IsEqual(part.PartFeature().Get())) << "the extension of the part itself";
}
