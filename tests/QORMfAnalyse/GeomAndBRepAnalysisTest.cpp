// The parents and children of geometrical elements and of B-rep features on their faces: the support of a
// B-rep feature, the B-rep features a surface's result carries, colour records left out, the "OtherSide"
// links of wireframe geometry, and a loop of constraint blocks that ends in a cycle error.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIRelationAnalyse.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Modeler/Update/QORIBloc.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalysisManager.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"
#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"

// Start-ups for the feature types that Make instantiates by name. TestWireframe and
// UserFeatureSpec are both placed under WFSGeom, so the root component test can compare two roots
// of the same family, while TestBlock sits directly under GeometricalElement3D.
QOR_DECLARE_STARTUPS(GeomAnalysisTests, {"WFSGeom", "", "", "GeometricalElement3D", {}},
                     {"TestWireframe", "", "", "WFSGeom", {}}, {"TestBlock", "", "", "GeometricalElement3D", {}},
                     {"UserFeatureSpec", "", "", "WFSGeom", {}},
                     {"MechanicalLiveShapeStructure", "", "", "MechanicalFeature", {}});

namespace {

/// A block of constraints whose constrained elements are the features of its "Constrained" list.
class TestBlockExt : public QORIBloc {
  QOR_CLASS(TestBlockExt);

 public:
  // Does nothing, because the tests ask a block for its relations and not for a solution.
  int UpdateBloc(QORBaseUnknown_var) override { return 0; }
  // Appends to the constrained list without clearing it, but empties the references, so a block
  // reports no reference elements.
  HRESULT ListElements(QORBaseUnknown_var, QORListValQORBaseUnknown_var& constrained,
                       QORListValQORBaseUnknown_var& references) override {
    // The attributes belong to the feature this extension is attached to, so they are read through
    // its identity and not from the extension.
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("Constrained");
    // A block without the attribute counts as a block that constrains nothing, and still returns
    // S_OK.
    const int count = key ? access->GetListSize(key) : 0;
    for (int index = 1; index <= count; ++index) constrained.Append(access->GetSpecObject(key, index));
    references.RemoveAll();
    return S_OK;
  }
};

}  // namespace

namespace {

/// A live structure whose one live feature is its "Live" link.
class TestLiveStructure : public QORIZviLiveStructure {
  QOR_CLASS(TestLiveStructure);

 public:
  HRESULT GetLiveFeatures(QORListValQORISpecObject_var& features) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access ? access->GetAttrKey("Live") : QORISpecAttrKey_var();
    // A structure whose link has not been made yet fails instead of giving an empty list. The last
    // test uses this state before it adds the link.
    if (!key) return E_FAIL;
    features.Append(access->GetSpecObject(key));
    return S_OK;
  }
};

}  // namespace

// Attaches the two extensions to their feature types. The names must match the start-ups declared
// above, since that is how a feature made by Make comes to answer these interfaces.
QOR_REGISTER(TestBlockExt).Kind(2).Extends("TestBlock").Answers<QORIBloc>();
QOR_REGISTER(TestLiveStructure).Kind(2).Extends("MechanicalLiveShapeStructure").Answers<QORIZviLiveStructure>();

namespace {

// An element that is no feature gives a question mark instead of being skipped, so the number of
// names equals the size of the list and stray entries show up in comparisons.
std::vector<std::string> Names(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const auto& element : list) {
    const auto spec = As<QORISpecObject>(element);
    names.push_back(spec ? spec->GetName().ConvertToChar() : std::string("?"));
  }
  return names;
}

// The feature must not be null; the tests assert their handles before they ask for a name.
std::string Name(const QORISpecObject_var& feature) { return feature->GetName().ConvertToChar(); }

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// What the feature's analyser appends in a run of its own, before the run cleans the list.
std::vector<std::string> Raw(const QORISpecObject_var& feature, int mode, int direct,
                             const char* name = QORISpecObject::InterfaceName()) {
  const auto analyser = As<QORIMfAnalyse>(feature);
  // The context has to run in the same direction as the Analyse call below: mode 0 means parents,
  // any other value children.
  QORMfInOutCycleContext context(mode ? QORMfChildren : QORMfParents, analyser.Get());
  // BeforeAnalyse and AfterAnalyse enclose the analysis and share its context, so they have to
  // stay paired around it.
  analyser->BeforeAnalyse(context);
  QORListValQORBaseUnknown_var list;
  analyser->Analyse(name, list, mode, direct);
  // AfterAnalyse gets this empty list in place of the one that was filled, so its cleaning cannot
  // touch the names that are returned.
  QORListValQORBaseUnknown_var uncleaned;
  const char* interfaceName = QORISpecObject::InterfaceName();
  analyser->AfterAnalyse(context, interfaceName, uncleaned);
  return Names(list);
}

class GeomAndBRepAnalysis : public ::testing::Test {
 protected:
  /// A face feature made by the part's factory on the face of `feature` through the point.
  QORISpecObject_var FaceFeature(const Workbench::Feature& feature, const QORMathPoint& point) {
    // The picked face carries its own feature, which need not be the one the caller passed. The
    // scope and the label are taken from the face's feature, while the creation call receives the
    // caller's.
    const Workbench::Element face = feature.FaceAt(point);
    QORBrpScope* scope = Workbench::WbFeatureServices::ScopeOf(face.feature);
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    // The new feature is created from a label, so the cell is first decoded into an access, in the
    // scope of its feature, and the access then writes the label.
    const QORIBRepAccess_var access =
        factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(face.cell.Get())), scope, MfSelectInitNew);
    const QORUnicodeString label = access->GetExtendedLabel(face.feature, MfRelimitedBRepType);
    const auto container = part.Document()->Container("QORPrtCont");
    QORIMfBRepFeature_var created;
    As<QORIMfBRepFactory>(container)->CreateMfRsurFromLabel(created, label, feature.Spec(),
                                                            As<QORIContainer>(container), 0);
    // Empty when the creation gave nothing; the tests assert the handle before they use it.
    return As<QORISpecObject>(created);
  }
  // An unknown type gives an empty handle and no error, which the tests catch with ASSERT_TRUE
  // right after making their features.
  QORISpecObject_var Make(const char* type, const wchar_t* name) {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  static void Link(const QORISpecObject_var& from, const char* name, const QORISpecObject_var& to, int quality) {
    // The attribute is created before its key is asked for. Its quality, such as Out or In, is
    // fixed here and decides in the tests below whether the link counts.
    from->AddAttribute(name, QORAttr::Specobject, quality);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(name), to.Get());
  }

  Workbench::Part part;
};

}  // namespace

TEST_F(GeomAndBRepAnalysis, AFaceFeatureHasItsFatherForChildUnlessItOnlyCarriesAColour) {
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  auto set = part.NewGeometricalSet();
  part.Update();
  const auto face = FaceFeature(pad, {50, 25, 20});
  ASSERT_TRUE(face);
  EXPECT_TRUE(Raw(face, QORMfAnalysisMode::Children, 1).empty()) << "a face feature without father has no child";
  // Puts the face feature under the geometrical set. The same question that gave nothing a moment
  // ago now gives the set.
  ASSERT_EQ(face->ChangeFather(QORISpecAttrKey_var(), set.Spec(), QORISpecAttrKey_var()), S_OK);
  EXPECT_EQ(Raw(face, QORMfAnalysisMode::Children, 1), (std::vector<std::string>{Name(set.Spec())}));
  // The value is default constructed, so the presence of the property is enough to drop the father
  // from the children.
  As<QORIProperty>(face)->SetProperty("FeatureForColor", QORPropertyValue());
  EXPECT_TRUE(Raw(face, QORMfAnalysisMode::Children, 1).empty()) << "a colour record's father is not its child";
}

TEST_F(GeomAndBRepAnalysis, AFaceFeatureOnASurfaceIsAChildOfTheSurface) {
  // A line from (0, 0) to (10, 0) extruded by 5 gives one flat face, and {5, 0, 2.5} is its
  // middle.
  auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();
  const auto face = FaceFeature(surface, {5, 0, 2.5});
  ASSERT_TRUE(face);
  // Asks whether the face feature is among the children and does not compare the whole list, so
  // other children of the surface do not matter. The next check makes sure the relation is not
  // reported in the other direction too.
  EXPECT_TRUE(Holds(Raw(surface.Spec(), QORMfAnalysisMode::Children, 1), Name(face)));
  EXPECT_FALSE(Holds(Raw(surface.Spec(), QORMfAnalysisMode::Parents, 1), Name(face)));
}

TEST_F(GeomAndBRepAnalysis, TheOtherSideOfWireframeGeometryIsItsParent) {
  const auto wire = Make("TestWireframe", L"Wire.1");
  const auto side = Make("TestWireframe", L"Side.1");
  const auto input = Make("TestWireframe", L"Input.1");
  ASSERT_TRUE(wire && side && input);
  // Both links are stored on the other features and point at the wire, which holds none itself.
  // The analysis of the wire therefore has to find them from the side they point to, and it keeps
  // Side.1 because its link is an output.
  Link(side, "OtherSide", wire, QORAttr::Out);
  Link(input, "OtherSide", wire, QORAttr::In);
  EXPECT_EQ(Raw(wire, QORMfAnalysisMode::Parents, 1), (std::vector<std::string>{"Side.1"}))
      << "only an output link of the other side makes a parent";
  EXPECT_EQ(Raw(wire, QORMfAnalysisMode::Parents, 1, "QORSpecObject"), (std::vector<std::string>{"Side.1"}))
      << "asked by the class of features";
  EXPECT_TRUE(Raw(wire, QORMfAnalysisMode::Parents, 1, "QORBody").empty()) << "asked by a class no feature is of";
}

TEST_F(GeomAndBRepAnalysis, ConstraintBlocksThatConstrainEachOtherEndInACycleError) {
  const auto first = Make("TestBlock", L"Block.1");
  const auto second = Make("TestBlock", L"Block.2");
  ASSERT_TRUE(first && second);
  // Runs once in each direction, so Block.1 constrains Block.2 and Block.2 constrains Block.1.
  for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
    from->AddAttribute("Constrained", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey("Constrained"), to.Get(), 0);
  }
  // A single run looks one step ahead and does not meet the loop: it gives Block.2 and stops.
  EXPECT_EQ(Raw(first, QORMfAnalysisMode::Children, 1), (std::vector<std::string>{"Block.2"}));
  QORListValQORBaseUnknown_var children;
  // The full analysis goes on from each child, from Block.1 to Block.2 and back to Block.1, and
  // returns a failure when the loop closes.
  EXPECT_EQ(As<QORIZviUseStructureAnalyse>(first)->GetChildren(QORISpecObject::InterfaceName(), children), E_FAIL)
      << "the loop is reported rather than followed without end";
}

TEST_F(GeomAndBRepAnalysis, WireframeGeometryUnderWireframeIsNoRootComponentUnlessTheRootIsAUserFeature) {
  struct Case {
    const char* rootType;
    bool component;
  };
  // The member has the same type in both cases, so the different answers come from the type of the
  // root alone.
  for (const Case& c : {Case{"TestWireframe", false}, Case{"UserFeatureSpec", true}}) {
    // Adds the root type to a failure message, since both cases run through the same assertions.
    SCOPED_TRACE(c.rootType);
    const auto root = Make(c.rootType, L"Root.1");
    const auto member = Make("TestWireframe", L"Member.1");
    ASSERT_TRUE(root && member);
    ASSERT_EQ(As<QORIDescendants>(root)->Append(member), S_OK);
    const auto manager = QORMfManagerOf(root.Get());
    ASSERT_TRUE(manager);
    QORBaseUnknown_var rootHandle = root;
    // Whether a feature is a root component is judged against this root, so it has to be set
    // before the question.
    manager->SetAnalysisRoot(rootHandle);
    EXPECT_EQ(manager->IsRootComponent(member.Get()), c.component);
  }
}

TEST_F(GeomAndBRepAnalysis, AUserFeatureNeedsTheUserFeaturesItHoldsWithoutALink) {
  const auto owner = Make("UserFeatureSpec", L"Udf.1");
  const auto inner = Make("UserFeatureSpec", L"Udf.2");
  const auto wire = Make("TestWireframe", L"Wire.1");
  ASSERT_TRUE(owner && inner && wire);
  // IsANecessaryComponent is called on the concrete analyser class, so the interface handle is
  // cast down to it and the pointer is checked before use.
  auto* analyser = dynamic_cast<QORMfFeatureAnalysisExt*>(As<QORIMfAnalyse>(owner).Get());
  ASSERT_NE(analyser, nullptr);
  const auto manager = QORMfManagerOf(owner.Get());
  constexpr int kChildren = 1;
  // 0 asks in the direction of parents and 1 in that of children, as in Raw; the answers must be
  // the same for both.
  for (int mode : {0, kChildren}) {
    // The test makes no link and no father relation between these features. The wire stands in the
    // same position and gets 0, so it is the type of the inner feature that makes it necessary.
    EXPECT_EQ(analyser->IsANecessaryComponent(inner, mode, manager.Get()), 1) << mode;
    EXPECT_EQ(analyser->IsANecessaryComponent(wire, mode, manager.Get()), 0) << mode;
  }
}

TEST_F(GeomAndBRepAnalysis, ALiveStructureNeedsItsLiveFeaturesOnly) {
  const auto structure = Make("MechanicalLiveShapeStructure", L"Live.1");
  const auto live = Make("TestWireframe", L"Wire.1");
  const auto other = Make("TestWireframe", L"Wire.2");
  ASSERT_TRUE(structure && live && other);
  auto* analyser = dynamic_cast<QORMfFeatureAnalysisExt*>(As<QORIMfAnalyse>(structure).Get());
  ASSERT_NE(analyser, nullptr);
  const auto manager = QORMfManagerOf(structure.Get());
  // The structure has no live link yet, so GetLiveFeatures returns E_FAIL, and the analyser takes
  // that as not necessary.
  EXPECT_EQ(analyser->IsANecessaryComponent(live, 1, manager.Get()), 0) << "no live feature can be read yet";
  // Adds the attribute that GetLiveFeatures looks for. From here on the list holds Wire.1, so the
  // same question about it changes from 0 to 1.
  Link(structure, "Live", live, QORAttr::Neutral);
  EXPECT_EQ(analyser->IsANecessaryComponent(live, 1, manager.Get()), 1);
  // Wire.2 has the same type as the live feature but is not linked, so being wireframe geometry is
  // not enough.
  EXPECT_EQ(analyser->IsANecessaryComponent(other, 1, manager.Get()), 0);
}
