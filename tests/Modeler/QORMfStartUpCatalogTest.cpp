// The start-up catalog: the kinds that the modeler's rules rely on, and the attributes that start-ups
// declare.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"

namespace {

// Each test looks start-ups up through a fresh container and makes unnamed instances there.
// StartUp() finds the definition object and Make() turns it into a feature, so a test can examine
// either one.
class StartUpCatalog : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }

  QORIContainer_var Container() { return As<QORIContainer>(container_); }
  // Without a second argument the catalog has the same name as the start-up: "Prism" is sought in
  // "Prism". A start-up whose name differs from its catalog needs both, as with "Open_body" in
  // "WFSTool".
  QORISpecObject_var StartUp(const char* name, const char* catalog = nullptr) {
    return FindStartUp("QORISpecObject", name, catalog ? catalog : name, Container());
  }
  // A missing start-up is recorded as a failure and gives a null result, so callers check it
  // before use. The check is non-fatal because gtest's ASSERT macros return without a value and do
  // not compile in a function that returns one.
  QORISpecObject_var Make(const char* name, const char* catalog = nullptr) {
    QORISpecObject_var startUp = StartUp(name, catalog);
    EXPECT_TRUE(startUp) << name;
    return startUp ? startUp->Instanciate(QORUnicodeString(""), Container(), 0) : QORISpecObject_var();
  }

  QORFeatCont_var container_;
};

// One row of the table below: whether a feature of `type` must answer yes or no when asked if it
// is a `kindOf`.
struct Kinship {
  const char* type;
  const char* kindOf;
  bool expected;
};

}  // namespace

TEST_F(StartUpCatalog, TypesAreKindsOfWhatTheModelerRulesExpectAndNoMore) {
  // The false rows matter as much as the true ones. MfTool, "HybridBody" and "WFSTool" are all
  // kinds of MfRoot, and six rows check both directions of each pair among them, so code that asks
  // for one must not expect to catch the others. In the same way MfAXIS is a MfBRepSubElem but not
  // a MfBrep.
  const Kinship table[] = {
      {MfSolidGeom, MfGeom3D, true},
      {MfSolidGeom, MfGeomElt, true},
      {MfSolidGeom, MfFeatureGeom, true},
      {MfSolidGeom, MfMechanicalFeature, true},
      {MfGeom3DWF, MfGeom3D, true},
      {MfGeom2DWF, MfGeom3D, true},
      {"AxisSystem", MfGeom3D, true},
      {"WFSPoint", MfGeom3D, true},
      {"WFSLine", "WFSMonoDim", true},
      {MfPart, MfRoot, true},
      {MfTool, MfRoot, true},
      {"HybridBody", MfRoot, true},
      {"WFSTool", MfRoot, true},
      {"WFSMultiSel", "WFSTool", true},
      {"HybridBody", MfTool, false},
      {"WFSTool", MfTool, false},
      {MfTool, "HybridBody", false},
      {"WFSTool", "HybridBody", false},
      {MfTool, "WFSTool", false},
      {"HybridBody", "WFSTool", false},
      {MfPart, "MechanicalSet", false},
      {MfRSUR, MfBrep, true},
      {MfWIREFVERTEX, MfBrep, true},
      {MfBrep, MfFeatureGeom, true},
      {MfBrep, MfGeomElt, false},
      {MfAXIS, MfBRepSubElem, true},
      {MfAXIS, MfBrep, false},
      {MfIntersectionEdge, "SemanticBrep", true},
      {MfIntersectionEdge, MfBrep, true},
      {MfFormFeature, MfShapeFeature, true},
      {MfContextualFeature, MfShapeFeature, true},
      {"Prism", MfFormFeature, true},
      {"Draft", MfContextualFeature, true},
      {"GenericFeature", "GeometricalElement3DWithASet", true},
      {"GenericFeature", MfGeom3D, true},
      {MfTangencyPropagation, MfPropagation, true},
  };
  for (const Kinship& row : table) {
    // The geometrical set's start-up has a name of its own.
    const bool set = std::string(row.type) == "WFSTool";
    const QORISpecObject_var feature = set ? Make("Open_body", "WFSTool") : Make(row.type);
    ASSERT_TRUE(feature) << row.type;
    // The result is reduced to a bool before the comparison, so any non-zero answer counts as yes.
    EXPECT_EQ(feature->IsSubTypeOf(row.kindOf) != 0, row.expected) << row.type << " of " << row.kindOf;
  }
}

TEST_F(StartUpCatalog, TheGeometricalSetIsFoundByItsStartUpNameInItsOwnCatalog) {
  const QORISpecObject_var set = Make("Open_body", "WFSTool");
  ASSERT_TRUE(set);
  // The instance reports the type "WFSTool", not the start-up name "Open_body" it was found by, so
  // type tests have to use the former.
  EXPECT_EQ(set->GetType(), QORString("WFSTool"));
  EXPECT_TRUE(set->IsSubTypeOf(MfRoot));
  EXPECT_FALSE(set->IsSubTypeOf(MfTool));
  EXPECT_FALSE(set->IsSubTypeOf("HybridBody"));
  const auto access = As<QORISpecAttrAccess>(set);
  ASSERT_TRUE(access);
  for (const char* name : {"_Type", "_PrivateTool", MaFtrList}) EXPECT_TRUE(access->GetAttrKey(name)) << name;
}

TEST_F(StartUpCatalog, StartUpsDeclareTheirAttributesWithKindsAndQualities) {
  // For a list, `listKind` is the kind of its elements; for any other attribute it repeats `kind`.
  // "PositioningMatrix" is thus List with Double, and "BRepType" is Integer with Integer.
  struct Declared {
    const char* startUp;
    const char* attribute;
    int kind;
    int listKind;
    int quality;
  };
  using namespace QORAttr;
  // The bare kind and quality names come from QORAttr, whose using directive is confined to this
  // test. Quality is part of what is pinned: MaResultIN must be In and MaResultOUT must be Out,
  // while plain data such as "_Label" is Neutral.
  const Declared table[] = {
      {MfPart, MaFtrList, List, Component, Neutral},
      {MfPart, "ShowNoShowStamp", Integer, Integer, Neutral},
      {MfPart, "_ReferencePlanes", List, Component, Neutral},
      {MfPart, "PartAlgoConfigs", List, Component, Neutral},
      {MfPart, "BagRepForOGS", Boolean, Boolean, Neutral},
      {MfPart, "ExternalPartInputs", List, Component, Neutral},
      {MfTool, MaResultOUT, Specobject, Specobject, Out},
      {"HybridBody", MaResultOUT, Specobject, Specobject, Out},
      {MfShapeFeature, MaResultIN, Specobject, Specobject, In},
      {MfFormFeature, MaResultOUT, Specobject, Specobject, Out},
      {MfSolidGeom, "PositionedAxis", List, Component, In},
      {MfSolidGeom, "PositioningMatrix", List, Double, Neutral},
      {MfSolidGeom, MaAlgorithmConfiguration, Octets, Octets, Neutral},
      {MfRSUR, MaSupport, Specobject, Specobject, In},
      {MfRSUR, "BRepType", Integer, Integer, Neutral},
      {MfRSUR, "_Label", Octets, Octets, Neutral},
      {MfAXIS, MaSupport, Specobject, Specobject, In},
      {MfInitialEdge, "BRep2", Specobject, Specobject, In},
      {MfIntersectionEdge, MaIEFirstOperand, List, Specobject, In},
      {MfIntersectionEdge, "Numerobis", Integer, Integer, Neutral},
      {MfSuperBRepFeature, "Propagation", Component, Component, Neutral},
      {"BRepFtrWithContract", "ResolutionTool", Specobject, Specobject, Neutral},
      {"BRepFtrWithContract", "ContractResolutionInfo", Integer, Integer, Neutral},
      {MfPartProperties, "CenterOfGravity", List, Double, Neutral},
      {MfInput, MaPrdInput, External, External, In},
      {MfInput, "Inactive", Boolean, Boolean, Neutral},
      {"PartAlgoConfigs", "_AlgoConfigStream", Octets, Octets, Neutral},
      {MfBoundingPlane, "Side", String, String, Neutral},
      {"PRTSketch", "SolveManager", Component, Component, Neutral},
      {"SolveManager", "Datumlist", List, Component, Neutral},
      {"OutputManager", "Outputs", List, Specobject, Neutral},
  };
  for (const Declared& row : table) {
    // The attributes are read from a new instance and not from the start-up, so a row also proves
    // that instances have them.
    const auto access = As<QORISpecAttrAccess>(Make(row.startUp));
    ASSERT_TRUE(access) << row.startUp;
    const QORISpecAttrKey_var key = access->GetAttrKey(row.attribute);
    // Fatal, because the three comparisons below read through the key. They are non-fatal
    // themselves, so one run shows all the mismatches of a row.
    ASSERT_TRUE(key) << row.startUp << "." << row.attribute;
    EXPECT_EQ(key->GetType(), row.kind) << row.startUp << "." << row.attribute;
    EXPECT_EQ(key->GetListType(), row.listKind) << row.startUp << "." << row.attribute;
    EXPECT_EQ(key->GetQuality(), row.quality) << row.startUp << "." << row.attribute;
  }
}

TEST_F(StartUpCatalog, NoStartUpDeclaresTheUpdateErrorAndWireframeElementsAreMadeOnDemand) {
  for (const char* name : {MfMechanicalFeature, MfPart, MfTool, MfSolidGeom, MfRSUR, MfIntersectionEdge, MfFormFeature,
                           MfBoundingPlane, MfSuperBRepFeature}) {
    const auto access = As<QORISpecAttrAccess>(Make(name));
    ASSERT_TRUE(access) << name;
    // A null key means that the attribute is not declared. It must therefore be absent from a new
    // feature, and code that reads it has to allow for that.
    EXPECT_FALSE(access->GetAttrKey(MaUpdateError)) << name;
  }
  EXPECT_TRUE(StartUp(MfGeom3DWF));
  // Uses StartUp() because Make() would record the missing start-up as a failure. The general
  // MfGeom3DWF has a start-up, but these three more specific kinds have none to instantiate.
  for (const char* name : {MfLineGeom, MfPointGeom, MfPlaneGeom}) EXPECT_FALSE(StartUp(name)) << name;
}

TEST_F(StartUpCatalog, TheVisuGroupBelongsToTheSurfaceDesignCatalog) {
  // The catalog is part of the lookup: the same name gives null under "Kivo" and a definition
  // under "QORHybridShape". No container is needed, as the definition itself is read and nothing
  // is instantiated.
  EXPECT_FALSE(QORStartUpCatalog::Find("VisGrp", "Kivo"));
  const QORStartUpDefinition* group = QORStartUpCatalog::Find("VisGrp", "QORHybridShape");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->superType, MfMechanicalFeature) << "a group answers the name of a mechanical feature";
  // Fatal, because the next lines index both attributes, whose order is pinned as well.
  ASSERT_EQ(group->attributes.size(), 2u);
  EXPECT_STREQ(group->attributes[0].name, "VisGrpActi");
  EXPECT_STREQ(group->attributes[1].name, "VisGrpLinks");
}
