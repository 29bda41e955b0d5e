// The live modeler's naming services: the graph and scope of a feature, the cells the graph follows.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIBindParameters.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/Naming/QORZvlGN2Services.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORMetaClass.h"

// Declares the late type for the test features and follows the naming services from an object to
// its graph, from the graph to a feature's scope, and from a body to the cells and domains that
// scopes are filled with. Features in a free container, documents, factories and bodies each lead
// to a graph in their own way. Several tests rely on order, since a scope must exist before it can
// be found and a result-out must be set before it can be followed.
QOR_DECLARE_LATE_TYPES(NamingTest, {"NamingTestFeature", "QORSpecObject"});

namespace {
// Makes the plate and keeps the flat face it was extruded from. The profile is empty until Plate
// has run, so a test that needs it calls Plate first, even when it has no use for the solid.
struct Bodies {
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORBody_var Plate() {
    QORTopData data;
    auto face = QORPGMCreateTopFace(factory.Get(), &data, QORTopProfile::Rectangle(0, 0, 10, 5));
    face->Run();
    profile = face->GetResult();
    auto prism = QORPGMCreateTopPrism(factory.Get(), &data, profile.Get(), {0, 0, 1}, 0, 2);
    prism->Run();
    return prism->GetResult();
  }
  QORBody_var profile;
};
}  // namespace

TEST(LiveNamingServices, AFeatureFindsItsGraphAndScopeByItsNumber) {
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern("NamingTestFeature"));
  const QORBaseUnknown_var asObject(feature);
  const std::uint32_t number = QORZvlGNServices::GetDiezele(asObject);
  EXPECT_GT(number, 0u);
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(asObject);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(QORZvlGNServices::GetGraph(asObject), graph);  // one graph per container
  // No scope has been made for the feature yet, so asking finds nothing and creates nothing.
  EXPECT_EQ(QORZvlGNServices::GetScope(asObject, nullptr, 0), nullptr);

  Bodies bodies;
  QORBody_var plate = bodies.Plate();
  QORListValQORBaseUnknown_var cells;
  // Of a solid only the faces count: the upper, the lower and four sides make 6.
  ASSERT_EQ(QORZvlGNServices::GetBodyGNCells(plate, cells), 6);
  // No graph is passed here, yet the scope is found in the graph fetched above, so the feature's
  // own graph is used. The lookups after it reach the same scope by the feature and by its number.
  QORBrpScope* scope = QORZvlGNServices::CreateScopeAndNodes(asObject, nullptr, cells);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(QORZvlGNServices::FindScope(asObject, graph), scope);
  EXPECT_EQ(QORZvlGNServices::GetScope(number, graph), scope);
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Cells), 6);
  // Completing with the same cells and the body adds no node.
  cells.Append(plate);
  EXPECT_EQ(QORZvlGNServices::CreateScopeAndNodes(asObject, graph, cells), scope);
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Cells), 6);
  // The scope gives back the body that was appended to the cell list, although that entry added no
  // node.
  EXPECT_TRUE(QORZvlGNServices::GetBody(scope) == plate);
  // Nodes are counted from 1, and the first stands for a face, hence dimension 2.
  EXPECT_EQ(QORZvlGNServices::GetCellDimension(scope->GetTheGNNode(1)), 2);
  EXPECT_EQ(QORZvlGNServices::ScopeWithSameNodes(scope, scope), 1);
  container->Close();
}

TEST(LiveNamingServices, AFeatureOfADocumentUsesTheGraphOfItsBRepContainer) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  // The graph reached through the access interface is the reference; both containers of the
  // document have to lead to it.
  QORBrpGraph* kept = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"))->GetGraph();
  EXPECT_EQ(QORZvlGNServices::GetGraph(document->Container("QORPrtCont")), kept);
  EXPECT_EQ(QORZvlGNServices::GetGraph(document->Container("QORMFBRP")), kept);
  QORDocumentServices::Close(document);
}

TEST(LiveNamingServices, FactoriesBodiesAndFeaturesFindTheirOwnGraphsWhateverWasAskedBefore) {
  QORDocument_var document;
  ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
  const auto brep = As<QORIBrpGraphAccess>(document->Container("QORMFBRP"));
  QORBrpGraph* partGraph = brep->GetGraph();
  Bodies bodies;
  // The factory is replaced before the plate is made, so the plate belongs to the document's
  // factory and can be traced to the document's graph.
  bodies.factory = QORGeoFactory_var(brep->GetGeoFactory());
  const QORBody_var plate = bodies.Plate();
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var feature = container->CreateFeature(QORLateType::Intern("NamingTestFeature"));
  const QORBaseUnknown_var asObject(feature);
  QORBrpGraph* featureGraph = QORZvlGNServices::GetGraph(asObject);
  ASSERT_NE(featureGraph, nullptr);
  // The free container must have a graph of its own; if the two were one, the checks below could
  // not tell right answers from wrong ones.
  ASSERT_NE(featureGraph, partGraph);
  // Asked in turns, each kind of object answers by its own way to its graph.
  for (int round = 0; round < 2; ++round) {
    // The second round asks the feature again after the other kinds of object, so an answer
    // carried over from the previous question would show.
    EXPECT_EQ(QORZvlGNServices::GetGraph(asObject), featureGraph);
    EXPECT_EQ(QORZvlGNServices::GetGraph(QORBaseUnknown_var(plate)), partGraph) << "a body, by its factory";
    EXPECT_EQ(QORZvlGNServices::GetGraph(QORBaseUnknown_var(bodies.factory)), partGraph);
    EXPECT_EQ(QORZvlGNServices::GetGraph(document->Container("QORPrtCont")), partGraph);
  }
  container->Close();
  QORDocumentServices::Close(document);
}

TEST(LiveNamingServices, BindParametersNameTheDocumentWhoseGraphResolvesALink) {
  QORDocument_var bound, other;
  ASSERT_EQ(QORDocumentServices::New("QORPart", bound), S_OK);
  ASSERT_EQ(QORDocumentServices::New("QORPart", other), S_OK);
  QORBrpGraph* boundGraph = As<QORIBrpGraphAccess>(bound->Container("QORMFBRP"))->GetGraph();
  QORBrpGraph* otherGraph = As<QORIBrpGraphAccess>(other->Container("QORMFBRP"))->GetGraph();
  // The context belongs to one document and the parameters to the other, so the graph returned
  // tells which of them decided.
  const QORBaseUnknown_var context = other->Container("QORPrtCont");

  auto parameters = QORMake<QORBindParameters>(bound, false);
  // Parameters bound to a document win over the context. Null parameters and parameters without a
  // document fall back to the context, and with neither there is no graph.
  EXPECT_EQ(QORZvlGNServices::GetGraph(parameters.Get(), context), boundGraph);
  EXPECT_EQ(QORZvlGNServices::GetGraph(nullptr, context), otherGraph);
  auto unbound = QORMake<QORBindParameters>();
  EXPECT_EQ(QORZvlGNServices::GetGraph(unbound.Get(), context), otherGraph);
  EXPECT_EQ(QORZvlGNServices::GetGraph(nullptr, QORBaseUnknown_var()), nullptr);

  // Only the parameters made with a document and false refuse the loading. Unbound and null
  // parameters allow it.
  EXPECT_EQ(QORZvlGNServices::AuthorizeLoadBRepContainer(parameters.Get()), 0);
  EXPECT_EQ(QORZvlGNServices::AuthorizeLoadBRepContainer(unbound.Get()), 1);
  EXPECT_EQ(QORZvlGNServices::AuthorizeLoadBRepContainer(nullptr), 1);
  QORDocumentServices::Close(bound);
  QORDocumentServices::Close(other);
}

TEST(LiveNamingServices, TheCellsOfAProfileAreItsFaceBorderEdgesAndBorderVertices) {
  Bodies bodies;
  // Called only to fill in the profile; the solid it returns is not used.
  bodies.Plate();
  QORListValQORBaseUnknown_var cells;
  QORRawCollint codes, counts;
  ASSERT_EQ(QORZvlGNServices::GetBodyGNCells(bodies.profile, cells, codes, counts), 9);
  // One entry per cell in list order: the face with 0, then four border edges with 3, then four
  // border vertices with 4, which makes 9 cells in all.
  EXPECT_EQ(codes, (QORRawCollint{0, 3, 3, 3, 3, 4, 4, 4, 4}));
  // The counts 1, 4, 0 and 4 add up to the same 9 cells, with nothing in the third group.
  EXPECT_EQ(counts, (QORRawCollint{1, 4, 0, 4}));
  // Cells are counted from 1, so number 2 is the first border edge. An edge that bounds a face is
  // no wire edge.
  EXPECT_EQ(QORZvlGNServices::IsABorderCell(cells[2], bodies.profile), 1);
  EXPECT_EQ(QORZvlGNServices::IsAWireEdge(cells[2], bodies.profile), 0);
  int type = -1;
  // Number 6 comes after the face and the four edges, so it is the first border vertex, and its
  // type is the 4 listed above.
  EXPECT_EQ(QORZvlGNServices::IsAGNCell(cells[6], bodies.profile, type), 1);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(QORZvlGNServices::GetFaceOrientation(cells[1], bodies.profile) != 0, true);
  QORGeometry_var same;
  EXPECT_EQ(QORZvlGNServices::WithSameFond(cells[1], cells[1], same), 1);
  EXPECT_EQ(QORZvlGNServices::GetLowDimension(bodies.profile), 2);
}

TEST(LiveNamingServices, AResultOutStandsForItsFeatureAndDomainsCompleteAScope) {
  auto container = QORMake<QORFeatCont>("QORFeatCont");
  QORSpecObject_var shape = container->CreateFeature(QORLateType::Intern("NamingTestFeature"));
  QORSpecObject_var out = container->CreateFeature(QORLateType::Intern("NamingTestFeature"));
  const QORBaseUnknown_var asShape(shape);
  const QORBaseUnknown_var asOut(out);
  // As long as no result-out is set, the feature stands for itself.
  EXPECT_TRUE(QORZvlGNServices::GetFeatResultOut(asShape, 0, 0) == asShape);
  auto spec = As<QORISpecObject>(asShape);
  ASSERT_EQ(spec->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out), S_OK);
  ASSERT_EQ(spec->GetAttribute("ResultOUT")->SetObject(out.Get()), S_OK);
  // Once the attribute points at the second feature, that one is returned in place of the first.
  // GetResultOut differs for a feature without the attribute: it gives nothing instead of the
  // feature itself.
  EXPECT_TRUE(QORZvlGNServices::GetFeatRO_or_ROC(asShape, 0) == asOut);
  EXPECT_FALSE(QORZvlGNServices::GetResultOut(asOut)) << "a feature that names no result-out has none";
  EXPECT_TRUE(QORZvlGNServices::GetResultOut(asShape) == asOut);

  Bodies bodies;
  QORBody_var plate = bodies.Plate();
  // The scope is made for the result-out only, so finding it from the first feature shows that the
  // attribute was followed.
  QORBrpScope* scope = QORZvlGNServices::CreateScope(asOut, nullptr, {plate});
  EXPECT_EQ(QORZvlGNServices::GetScopeRO_or_ROC(asShape, 0), scope);
  QORListValQORBaseUnknown_var domains;
  // The plate is one connected solid and has a single domain.
  ASSERT_EQ(QORZvlGNServices::GetBodyGNDomains(plate, domains, scope->GetGraph()), 1);
  QORListPtrQORBrpObject added;
  ASSERT_EQ(QORZvlGN2Services::CompleteScopeWithDomains(0, scope, plate, domains, {}, {}, nullptr, added), S_OK);
  ASSERT_EQ(added.Size(), 1);
  EXPECT_EQ(scope->GetNbNodes(QORBrpScope::Domains), 1);
  // A second completion with the same domain reports nothing added, so completing can be repeated
  // without doubling nodes.
  QORListPtrQORBrpObject again;
  QORZvlGN2Services::CompleteScopeWithDomains(0, scope, plate, domains, {}, {}, nullptr, again);
  EXPECT_TRUE(again.IsEmpty());

  QORSpecObject_var further = container->CreateFeature(QORLateType::Intern("NamingTestFeature"));
  // This makes a chain of three features. GetResultOut goes one step and stops at the second,
  // while GetFeatResultOut goes on to the last.
  ASSERT_EQ(out->AddAttribute("ResultOUT", QORAttr::Specobject, QORAttr::Out), S_OK);
  ASSERT_EQ(out->GetAttribute("ResultOUT")->SetObject(further.Get()), S_OK);
  EXPECT_TRUE(QORZvlGNServices::GetResultOut(asShape) == asOut) << "a plain result-out is not followed";
  EXPECT_TRUE(QORZvlGNServices::GetFeatResultOut(asShape, 0, 0) == further);
  container->Close();
}

TEST(LiveNamingServices, TheObjectsToFollowAndTheirTypesGoByTopologyType) {
  Bodies bodies;
  const QORBody_var plate = bodies.Plate();
  QORBrpGraph graph;
  QORListValQORBaseUnknown_var cells, domains, none;
  // The fourth argument picks the topology type: 0 lists cells and 1 lists domains.
  const int followed = QORZvlGNServices::GetBodyToFollowGNObjects(plate, nullptr, &graph, 0, cells);
  EXPECT_GT(followed, 0);
  EXPECT_EQ(followed, cells.Size());
  EXPECT_EQ(cells.Size(), QORZvlGNServices::GetBodyGNCells(plate, none));
  EXPECT_EQ(QORZvlGNServices::GetBodyToFollowGNObjects(plate, nullptr, &graph, 1, domains), 1);
  // With the setting off the same question about domains gives 0. It is switched back on because
  // the type checks below use the same graph.
  graph.GetSettings().followDomains = false;
  QORListValQORBaseUnknown_var unfollowed;
  EXPECT_EQ(QORZvlGNServices::GetBodyToFollowGNObjects(plate, nullptr, &graph, 1, unfollowed), 0);
  graph.GetSettings().followDomains = true;

  int topology = -1, element = -1;
  // The two numbers returned are turned into names by the next call, here a cell whose element is
  // a face.
  ASSERT_EQ(QORZvlGNServices::GetGNObjectTypes(cells[1], plate, &graph, nullptr, topology, element), S_OK);
  QORUnicodeString topologyName, elementName, plural;
  QORZvlGNServices::GetGNObjectTypesName(topology, element, topologyName, elementName, plural);
  EXPECT_EQ(topologyName, QORUnicodeString("Cell"));
  EXPECT_EQ(elementName, QORUnicodeString("Face"));
  EXPECT_EQ(plural, QORUnicodeString("cells"));
  ASSERT_EQ(QORZvlGNServices::GetGNObjectTypes(domains[1], plate, &graph, nullptr, topology, element), S_OK);
  QORZvlGNServices::GetGNObjectTypesName(topology, element, topologyName, elementName, plural);
  EXPECT_EQ(topology, 1);
  EXPECT_EQ(plural, QORUnicodeString("domains"));
  // The cell comes from the solid, so asking for its types within the profile body fails.
  EXPECT_EQ(QORZvlGNServices::GetGNObjectTypes(cells[1], bodies.profile, &graph, nullptr, topology, element), E_FAIL);
}

TEST(LiveNamingServices, EveryCellOfABodyUpToADimensionTellsItsElementTypeAndWhetherItIsFollowed) {
  Bodies bodies;
  const QORBody_var plate = bodies.Plate();
  struct Case {
    int dimension;
    int listed;
    int followed;
  };
  // The plate has 8 vertices and 12 edges, which makes 20 cells up to dimension 1. Six faces bring
  // it to 26 and the volume to 27. A limit of -1 is below every dimension and lists nothing.
  for (const Case& each : {Case{3, 27, 6}, Case{2, 26, 6}, Case{1, 20, 0}, Case{-1, 0, 0}}) {
    QORListValQORBaseUnknown_var cells;
    QORRawCollint types, flags, dimensions;
    // Starts at -1 so that the 0 expected for the last two cases has to be written by the call.
    int followed = -1;
    ASSERT_EQ(QORZvlGNServices::GetBodyGNCells(plate, each.dimension, cells, types, flags, dimensions, followed),
              each.listed)
        << each.dimension;
    EXPECT_EQ(followed, each.followed) << each.dimension;
    ASSERT_EQ(types.Size(), each.listed);
    ASSERT_EQ(flags.Size(), each.listed);
    // The lists run in parallel and are read from position 1, so one position gives the cell with
    // its type, flag and dimension.
    for (int position = 1; position <= cells.Size(); ++position) {
      const int dimension = static_cast<QORCell*>(cells[position].Get())->GetDimension();
      EXPECT_EQ(dimensions[position], dimension);
      EXPECT_LE(dimension, each.dimension);
      // A solid's faces are followed; its edges, vertices and volume are not.
      const int expected[] = {2, 1, 0, 10};
      // The expected types are indexed by dimension: a vertex has 2, an edge 1, a face 0 and the
      // volume 10.
      EXPECT_EQ(types[position], expected[dimension]) << position;
      EXPECT_EQ(flags[position], dimension == 2 ? 1 : 0) << position;
    }
  }
  // On a face body the border edges and vertices are followed under their own types.
  QORListValQORBaseUnknown_var cells;
  QORRawCollint types, flags, dimensions;
  int followed = 0;
  // All nine cells of the flat body are followed: the face, its four edges and its four vertices.
  // On the solid, cells of those lower dimensions were listed but not followed.
  ASSERT_EQ(QORZvlGNServices::GetBodyGNCells(bodies.profile, 2, cells, types, flags, dimensions, followed), 9);
  EXPECT_EQ(followed, 9);
  int borderEdges = 0, borderVertices = 0;
  for (int type : types) {
    // Each comparison adds 1 when the type matches, which counts both kinds in one pass.
    borderEdges += type == 3;
    borderVertices += type == 4;
  }
  EXPECT_EQ(borderEdges, 4);
  EXPECT_EQ(borderVertices, 4);
  // Without a body nothing is listed, and the followed count, still 9 from the call before, is set
  // back to 0.
  EXPECT_EQ(QORZvlGNServices::GetBodyGNCells(QORBody_var(), 2, cells, types, flags, dimensions, followed), 0);
  EXPECT_EQ(followed, 0);
}
