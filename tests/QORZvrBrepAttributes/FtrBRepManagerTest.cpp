// The manager of colour and attribute B-rep features on a real pad with a pocket: it makes a colour B-rep
// feature of the pad's top face under the pad, finds it again by the face's nodes, tells who owns the
// face's visual properties, and the colour services colour the face through that feature.

#include <gtest/gtest.h>

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORIUuid.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORUuid.h"
#include "Kivaform/QORZvrBrepAccess/QORMfColorSelectionProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using PAO = QORBrpPriorityAndOwnerAttr;
// The two kinds handed to the manager and to the records: 4 selects features that carry the
// FeatureForColor property, 0 those that carry FeatureForAttributes.
constexpr int kColours = 4;
constexpr int kAttributes = 0;
const QORMathPoint kPadTop{10, 10, 20};
// A point of the pad's side at x = 0. It is looked up on the pad and, in the history failure test,
// on the pocket's result as well.
const QORMathPoint kPadSide{0, 25, 10};

// Features are compared by this number instead of by pointer. It is also the number under which a
// colour feature owns the colour of a node.
std::uint32_t NumberOf(const QORBaseUnknown_var& feature) { return QORZvlGNServices::GetDiezele(feature); }

PAO ColourOwnerOf(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  // A node without a colour attribute gives a default-constructed value, so callers can compare
  // the result without a separate check.
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return PAO();
  return attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color);
}

// The manager works on one current B-rep access, set with SetBRepAccess and used by the calls that
// follow. A test must therefore set the access before each question about another face.
class ColourBRepFeatures : public PadAndPocketScopes {
 protected:
  void SetUp() override {
    // The base runs first because the pad and its scope, which the rest of this method uses, come
    // from it.
    PadAndPocketScopes::SetUp();
    ASSERT_EQ(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), 0, manager),
              S_OK)
        << "the library brings the manager";
    top = AccessOf(kPadTop);
    ASSERT_TRUE(top);
    QORListPtrQORBrpObject nodes;
    padScope->FindNodesAssociatedToObject(pad.FaceAt(kPadTop).cell, nodes);
    // The top must have exactly one node in the pad's scope, since later checks compare whole node
    // lists with this single one. Lists count from 1.
    ASSERT_EQ(nodes.Size(), 1);
    topNode = nodes[1];
  }
  QORIBRepAccess_var AccessOf(const QORMathPoint& point) {
    // Faces are decoded in the pad's scope, so the access names the pad as its feature even where
    // the pocket's result holds the same face.
    return QORBRepDecode(As<QORCell>(pad.FaceAt(point).cell), padScope);
  }
  QORIMfBRep_var MakeColourFeatureOfTheTop() {
    // The manager is left on the top face afterwards, and callers rely on this when they search
    // for the feature straight away. The pad is passed twice: as the feature that holds the new
    // one and as the one that selected the face.
    manager->SetBRepAccess(QORBaseUnknown_var(top));
    QORIMfBRep_var brep;
    EXPECT_EQ(manager->CreateBRepFeature(pad.Spec(), kColours, brep, pad.Spec()), S_OK);
    return brep;
  }

  QORIZviFtrBRepManagerForZVD_var manager;
  QORIBRepAccess_var top;
  QORBrpObject* topNode = nullptr;
};

}  // namespace

TEST_F(ColourBRepFeatures, AColourFeatureMadeUnderThePadDesignatesTheFaceAndIsFoundByIt) {
  const QORIMfBRep_var brep = MakeColourFeatureOfTheTop();
  ASSERT_TRUE(brep);
  const auto made = As<QORISpecObject>(brep);
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(made->GetFather())), NumberOf(QORBaseUnknown_var(pad.Spec())));
  EXPECT_TRUE(As<QORIProperty>(made)->HasProperty("FeatureForColor"));
  EXPECT_FALSE(As<QORIProperty>(made)->HasProperty("FeatureForAttributes"));

  QORListPtrQORBrpObject nodes;
  // The node list is derived from the feature alone; the manager's current access is not an
  // argument, and the answer must match the node found from the face's cell in SetUp.
  ASSERT_EQ(manager->GetNodesOfBRepFeature(brep, nodes, 2), S_OK);
  EXPECT_EQ(nodes, (QORListPtrQORBrpObject{topNode})) << "resolved in the pad's scope";
  EXPECT_EQ(manager->GetNodesOfBRepFeature(QORIMfBRep_var(), nodes, 1), E_INVALIDARG);

  QORIMfBRep_var found;
  // The face is not passed: the search uses the access that making the feature left in the
  // manager.
  ASSERT_EQ(manager->FindBRepFeature(pad.Spec(), found, kColours), S_OK);
  EXPECT_TRUE(found->IsEqual(brep.Get()));
  // Same face and same holder, but the other kind: the search filters by kind as well as by face.
  EXPECT_EQ(manager->FindBRepFeature(pad.Spec(), found, kAttributes), E_FAIL)
      << "an attribute query ignores colour features";
  manager->SetBRepAccess(QORBaseUnknown_var(AccessOf(kPadSide)));
  EXPECT_EQ(manager->FindBRepFeature(pad.Spec(), found, kColours), E_FAIL) << "another face of the pad";
  // Having no access is a wrong call and gives E_INVALIDARG, for searching and for making alike,
  // unlike E_FAIL for a face that simply has no such feature.
  manager->SetBRepAccess(QORBaseUnknown_var());
  EXPECT_EQ(manager->FindBRepFeature(pad.Spec(), found, kColours), E_INVALIDARG);
  EXPECT_EQ(manager->CreateBRepFeature(pad.Spec(), kColours, found, pad.Spec()), E_INVALIDARG);
}

TEST_F(ColourBRepFeatures, AttributeFeaturesAreMadeWhenMissingAndColourFeaturesNever) {
  // The manager is put on the side while the owner record names the top. The difference is
  // deliberate: the last check can then tell whether the manager's own access came back.
  manager->SetBRepAccess(QORBaseUnknown_var(AccessOf(kPadSide)));
  QORZvrVisPropOwner owner;
  owner.faceOwner = pad.Spec();
  owner.selectingFeature = pad.Spec();
  owner.access = top;
  QORISpecObject_var feature;
  // No colour feature exists yet, and for this kind the call will not make one, so it fails. The
  // same owner asked with the attribute kind succeeds on the next line.
  EXPECT_EQ(manager->GetOrCreateBRepFeature(owner, feature, kColours), E_FAIL);
  ASSERT_EQ(manager->GetOrCreateBRepFeature(owner, feature, kAttributes), S_OK);
  EXPECT_TRUE(As<QORIProperty>(feature)->HasProperty("FeatureForAttributes"));
  QORISpecObject_var again;
  ASSERT_EQ(manager->GetOrCreateBRepFeature(owner, again, kAttributes), S_OK);
  // The second call must return the same feature; a second one under the pad would compare
  // unequal.
  EXPECT_TRUE(again->IsEqual(feature.Get())) << "found the second time";
  QORIBRepAccess_var current;
  manager->GetBRepAccess(current);
  // The owner's access had to be used for the search, so the manager must restore the side; code
  // that goes on using the manager depends on this.
  EXPECT_TRUE(current && current->IsSameBRep(AccessOf(kPadSide))) << "the manager's access is put back";
}

TEST_F(ColourBRepFeatures, TheFaceOfAPadBelongsToThePadOrThroughItsHistoryToTheFeatureThatMadeIt) {
  manager->SetBRepAccess(QORBaseUnknown_var(top));
  QORZvrVisPropOwner owner;
  // In mode 2 the answer is direct: the pad both holds the face and is the feature through which
  // it was selected.
  ASSERT_EQ(manager->GetFeatureForVisProperties(owner, 2, 0), S_OK);
  EXPECT_EQ(owner.aggregationType, QORZvrVisPropOwner::Direct);
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(owner.faceOwner)), NumberOf(QORBaseUnknown_var(pad.Spec())));
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(owner.selectingFeature)), NumberOf(QORBaseUnknown_var(pad.Spec())));

  // From the infrastructure level of the naming graph's operator on, the history is followed.
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  // Mode 1 below gives a ThroughHistory answer once this modification is in the manager's
  // configuration, which is why the configuration is set after the direct question.
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());
  QORZvrVisPropOwner history;
  ASSERT_EQ(manager->GetFeatureForVisProperties(history, 1, 0), S_OK);
  EXPECT_EQ(history.aggregationType, QORZvrVisPropOwner::ThroughHistory);
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(history.faceOwner)), NumberOf(QORBaseUnknown_var(pad.Spec())))
      << "the pad made its top face";
  EXPECT_EQ(history.ownerType, 7) << "a solid";
  ASSERT_TRUE(history.access);
  // The history search hands back an access of its own; it must designate the same B-rep as the
  // top, though it need not be the same object.
  EXPECT_TRUE(history.access->IsSameBRep(top));

  QORISpecObject_var last, master;
  QORIBRepAccess_var access;
  ASSERT_EQ(manager->GetLastConnexityFeature(last, master, access), S_OK);
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(master)), NumberOf(QORBaseUnknown_var(pad.Spec())));
  // The three outputs still hold the values of the successful call above. Clearing the access and
  // asking again therefore shows that a failure empties them.
  manager->SetBRepAccess(QORBaseUnknown_var());
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(manager->GetLastConnexityFeature(last, master, access), E_FAIL);
  EXPECT_FALSE(last || master || access);
  EXPECT_EQ(manager->GetFeatureForVisProperties(history, 1, 0), E_FAIL);
  // The computation fails first and leaves its breadcrumb, then the public method that called it
  // leaves its own, so the two together trace the path of the failure.
  EXPECT_TRUE(crumbs.Has(100, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties"));
  EXPECT_TRUE(crumbs.Has(100, "QOREZvrFtrBRepManagerForZVD::GetFeatureForVisProperties"));
}

TEST_F(ColourBRepFeatures, AnOwnerKeepsNothingOfTheSubElementAskedAboutBefore) {
  // The history needs this configuration: the test depends on a first answer that fills the global
  // owner, which a direct answer does not give.
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());
  manager->SetBRepAccess(QORBaseUnknown_var(top));
  QORZvrVisPropOwner history;
  ASSERT_EQ(manager->GetFeatureForVisProperties(history, 1, 0), S_OK);
  // If the first answer had no global owner, nothing could be carried over and the check on the
  // side would prove nothing.
  ASSERT_TRUE(history.globalOwner) << "the history names the owner of the global properties";

  // Owned directly, the side has an owner of its face properties and none of the global ones.
  const QORIBRepAccess_var side = AccessOf(kPadSide);
  manager->SetBRepAccess(QORBaseUnknown_var(side));
  // A fresh record is passed, so a global owner found in it could have come only from what the
  // manager remembered about the top.
  QORZvrVisPropOwner direct;
  ASSERT_EQ(manager->GetFeatureForVisProperties(direct, 2, 0), S_OK);
  EXPECT_EQ(direct.aggregationType, QORZvrVisPropOwner::Direct);
  EXPECT_FALSE(direct.globalOwner) << "not the top's";
  // The access must be that of the side just asked about, not the top's, for the same reason.
  ASSERT_TRUE(direct.access);
  EXPECT_TRUE(direct.access->IsSameBRep(side));
}

TEST_F(ColourBRepFeatures, TheColourServicesColourTheFaceThroughItsColourFeatureAndTakeItBack) {
  // Colours must live on the naming nodes before the services run, because the result is read from
  // the node's attribute.
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  const QORIMfBRep_var brep = MakeColourFeatureOfTheTop();
  ASSERT_TRUE(brep);
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  unsigned int owner = 0;
  unsigned short priority = 0;
  // The owner and priority go in as 0, yet the node ends up owned by the colour feature's number
  // under priority 80: both are worked out from the feature.
  ASSERT_EQ(QORZvrColorOnFeatureServices::Dispatch(QORBaseUnknown_var(brep), QORZvrColorOnFeatureServices::SetAction,
                                                   QORVPColor, red, owner, priority, 0,
                                                   QORIZvrColorOnContextServices::OnDemand),
            S_OK);
  EXPECT_EQ(ColourOwnerOf(topNode), PAO(NumberOf(QORBaseUnknown_var(brep)), 80, PAO::Color));
  // The reset passes the same colour and the same feature. What matters afterwards is the owner,
  // which must be back to 0, no longer the colour feature.
  ASSERT_EQ(QORZvrColorOnFeatureServices::Dispatch(QORBaseUnknown_var(brep), QORZvrColorOnFeatureServices::ResetAction,
                                                   QORVPColor, red, owner, priority, 0,
                                                   QORIZvrColorOnContextServices::OnDemand),
            S_OK);
  EXPECT_EQ(ColourOwnerOf(topNode).GetOwner(), 0u);
}

TEST_F(ColourBRepFeatures, ARecordKeepsTheNodesOfTheFeaturesColourFeaturesAndGivesEachToOneFaceOnly) {
  // The feature is made before the record, so that the record counts it: one colour feature and no
  // attribute feature.
  const QORIMfBRep_var brep = MakeColourFeatureOfTheTop();
  ASSERT_TRUE(brep);
  QORZvrFtrBrepsAndFeatureList cache;
  // Positions count from 1, and 0 means that the feature has no record. Asking again returns the
  // same position instead of adding a second record.
  const int position = cache.FindOrCreate(pad.Spec(), kColours);
  ASSERT_EQ(position, 1);
  EXPECT_EQ(cache.FindOrCreate(pad.Spec(), kColours), position) << "found again";
  EXPECT_EQ(cache.Locate(pad.Spec()), position);
  EXPECT_EQ(cache.Locate(pocket.Spec()), 0);
  EXPECT_EQ(cache.Append(nullptr), E_INVALIDARG);
  QORZvrFtrBrepsAndFeature* record = cache.GetRecord(position);
  ASSERT_TRUE(record);
  // The list holds one record, so position 2 is past its end and gives null.
  EXPECT_EQ(cache.GetRecord(2), nullptr);
  EXPECT_EQ(record->GetColourCount(), 1);
  EXPECT_EQ(record->GetAttributeCount(), 0);

  QORBreadcrumbRecorder crumbs;
  ASSERT_EQ(record->InitialiseLesNoeudsDeMesFtrsBrep(kColours, manager.Get()), S_OK);
  // The nodes of a kind can be built just once for a record; a second attempt fails with a
  // breadcrumb. The attribute kind, which is empty here, succeeds without building anything.
  EXPECT_EQ(record->InitialiseLesNoeudsDeMesFtrsBrep(kColours, manager.Get()), E_FAIL);
  EXPECT_TRUE(crumbs.Has(300, "QORZvrFtrBrepsAndFeature::InitialiseLesNoeudsDeMesFtrsBrep"));
  EXPECT_EQ(record->InitialiseLesNoeudsDeMesFtrsBrep(kAttributes, manager.Get()), S_OK) << "nothing to build";
  QORListPtrQORBrpObject* nodes = nullptr;
  // The call sets a pointer to a node list and does not fill a list of the caller. It is read
  // before the matching below, which takes the feature out of the record.
  ASSERT_EQ(record->GetNodesOfBRepFeature(As<QORISpecObject>(brep), kColours, nodes), S_OK);
  EXPECT_EQ(*nodes, (QORListPtrQORBrpObject{topNode}));
  EXPECT_EQ(record->GetNodesOfBRepFeature(As<QORISpecObject>(brep), kAttributes, nodes), E_FAIL);

  const auto configuration = QORMake<QORSoftwareConfiguration>();
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());
  QORIMfBRep_var matched;
  // Matching goes from a face to the colour feature that designates it, through the nodes built
  // above, so it has to come after the initialisation.
  ASSERT_EQ(record->FindMatchingBRepFeature(QORBaseUnknown_var(top), kColours, manager.Get(), matched, 0), S_OK);
  EXPECT_TRUE(matched->IsEqual(brep.Get()));
  QORIMfBRep_var again;
  // The return code is left unchecked here. What counts is that the same face finds nothing more,
  // so one colour feature cannot be given to two faces.
  record->FindMatchingBRepFeature(QORBaseUnknown_var(top), kColours, manager.Get(), again, 0);
  EXPECT_FALSE(again) << "a matched feature leaves the record";
  EXPECT_EQ(record->FindMatchingBRepFeature(QORBaseUnknown_var(), kColours, manager.Get(), again, 0), E_INVALIDARG);
  cache.Empty(1);
  EXPECT_EQ(cache.Size(), 0);
}

namespace {

/// The identifier a pocket gives, while a test asks it to have one.
bool identified = false;
// The condition of the registration below: pockets have an identifier only while the flag is up,
// so the other tests of this fixture see pockets without one.
int Identified(QORBaseUnknown*, const QORIID&) { return identified ? 1 : 0; }
constexpr std::array<unsigned char, 16> kPocketUuid{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Added to the pocket as an extension, it stands for a feature that can be identified by a fixed
// value.
class PocketUuid : public QORIUuid {
  QOR_CLASS(PocketUuid);

 public:
  HRESULT GetUuid(QORUuid& uuid) override {
    uuid = QORUuid(kPocketUuid);
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(PocketUuid).Kind(2).Extends("WbPocket").AnswersWhen<QORIUuid>(Identified);

TEST_F(ColourBRepFeatures, AColourFeatureKeepsTheIdentifierOfTheFeatureThatSelectedIt) {
  identified = true;
  manager->SetBRepAccess(QORBaseUnknown_var(top));
  QORIMfBRep_var brep;
  // The pad holds the new feature but the pocket is named as the one that selected the face, so
  // the identifier stored must be the pocket's.
  ASSERT_EQ(manager->CreateBRepFeature(pad.Spec(), kColours, brep, pocket.Spec()), S_OK);
  // The pocket stops answering before the identifier is read back. The value read must therefore
  // have been kept by the colour feature when it was made.
  identified = false;
  // Value-initialised, so a match with the pocket's bytes can come only from the read.
  QORMfColorUuid read{};
  ASSERT_EQ(As<QORIMfBRepPriv>(brep)->ManagePropertySelectingFeatureForColorUuid(
                static_cast<int>(QORMfColorSelectionAction::Read), read),
            S_OK);
  EXPECT_EQ(read, kPocketUuid);
}

TEST_F(ColourBRepFeatures, TheHistoryOfAFaceWhoseOldestFeatureHasNoMasterEndsWithoutFeature) {
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  // With this modification the search follows the naming history back to the oldest scope, and
  // that is where the master is then found to be absent.
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());
  manager->SetBRepAccess(QORBaseUnknown_var(top));
  // The pad gives out no result any more: nothing absorbs it, and it is no feature's master, its own neither.
  ASSERT_EQ(pad.Spec()->GetAttribute("ResultOUT")->Unset(), S_OK);
  // Confirms the setup: if the pad still had a master, the search would not end the way this test
  // is about.
  ASSERT_FALSE(QORMfProceduralServices::GetMasterFeature(pad.Spec(), 0));

  QORISpecObject_var last, master;
  QORIBRepAccess_var access;
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(manager->GetLastConnexityFeature(last, master, access), E_FAIL);
  // No partial answer is handed out: the last feature, the master and the access are empty
  // together when the search fails.
  EXPECT_FALSE(last || master || access);
  EXPECT_TRUE(crumbs.Has(1000, "QOREZvrFtrBRepManagerForZVD::GetLastConnexityFeatureWithGNOperator"))
      << "the oldest scope's feature has no master";
}

TEST_F(ColourBRepFeatures, AFeatureWithoutMasterHasNoRecordOfColourFeatures) {
  // The colour feature is made while the pad still gives out its result. The record is thus
  // refused for want of a master, not for want of a feature to put in it.
  ASSERT_TRUE(MakeColourFeatureOfTheTop());
  // The pad gives out no result any more: it is no feature's master, its own neither.
  ASSERT_EQ(pad.Spec()->GetAttribute("ResultOUT")->Unset(), S_OK);
  ASSERT_FALSE(QORMfProceduralServices::GetMasterFeature(pad.Spec(), 0));
  QORZvrFtrBrepsAndFeatureList cache;
  // Position 0 is the answer for a feature that cannot have a record, the same value that Locate
  // gives for one not in the list.
  EXPECT_EQ(cache.FindOrCreate(pad.Spec(), kColours), 0);
  EXPECT_EQ(cache.Size(), 0) << "no record is made";
}

TEST_F(ColourBRepFeatures, AFaceWhoseFeatureHasNoMasterHasNoOwnerOfItsVisualProperties) {
  // The pad gives out no result any more: it is no feature's master, its own neither.
  ASSERT_EQ(pad.Spec()->GetAttribute("ResultOUT")->Unset(), S_OK);
  ASSERT_FALSE(QORMfProceduralServices::GetMasterFeature(pad.Spec(), 0));
  manager->SetBRepAccess(QORBaseUnknown_var(top));
  QORZvrVisPropOwner owner;
  QORBreadcrumbRecorder crumbs;
  // The direct question needs the master too, so it fails here, with breadcrumb 300 to tell this
  // case from that of an empty access, which leaves 100.
  EXPECT_EQ(manager->GetFeatureForVisProperties(owner, 2, 0), E_FAIL);
  EXPECT_TRUE(crumbs.Has(300, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties")) << "no master";
}

namespace {

// Built without the fixture because it needs two bodies. The second pad covers x from 200 to 240
// and y from 0 to 30, clear of the main pad that ends at x = 100, so the join holds two separate
// solids.
TEST(ColourOwnerOfAJoinedBody, AFaceOfAnotherBodysSolidLeftToItsOwnerGivesARecordWithoutAnOwnerOfTheLastFace) {
  // A second body's pad joined into the main body: its face, seen in the join's result, last kept its
  // connexity in the second body, on no boolean chain of the join.
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The new body becomes the one worked in, so the next pad goes into it. WorkIn then returns to
  // the main body before the join is made.
  const Workbench::Feature other = part.NewBody();
  const Workbench::Feature away = part.Pad(Workbench::Rectangle(200, 0, 240, 30), 10);
  part.WorkIn(part.MainBody());
  const Workbench::Feature join = part.Boolean(other, Workbench::Part::Operation::Union);
  part.Update();
  QORIZviFtrBRepManagerForZVD_var manager;
  ASSERT_EQ(QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), 0, manager),
            S_OK);
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  // The owner computation has to follow the history here, since the case depends on which body
  // last kept the face's connexity.
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());

  // The main pad's top, through its history, names owners of the face and of the global properties.
  manager->SetBRepAccess(QORBaseUnknown_var(
      QORBRepDecode(As<QORCell>(join.FaceAt({50, 25, 20}).cell), QORMfGNServices::GetScope(join.Spec(), nullptr, 0))));
  QORZvrVisPropOwner before;
  // This question comes first on purpose: it gives the manager a face owner and a global owner
  // that could wrongly show up in the second answer.
  ASSERT_EQ(manager->GetFeatureForVisProperties(before, 1, 0), S_OK);
  ASSERT_TRUE(before.faceOwner && before.globalOwner);

  // The point (220, 15, 10) is the middle of the second pad's top: halfway between 200 and 240,
  // halfway between 0 and 30, at its height of 10. The face is taken from the join's result, not
  // from the pad.
  const QORIBRepAccess_var face =
      QORBRepDecode(As<QORCell>(join.FaceAt({220, 15, 10}).cell), QORMfGNServices::GetScope(join.Spec(), nullptr, 0));
  ASSERT_TRUE(face);
  manager->SetBRepAccess(QORBaseUnknown_var(face));
  QORZvrVisPropOwner owner;
  // In mode 0 the manager may decline to name an owner. Callers must test the owner fields and not
  // rely on S_OK alone.
  ASSERT_EQ(manager->GetFeatureForVisProperties(owner, 0, 0), S_OK) << "a refusal is no failure";
  // The selecting feature is still filled in, from the access itself; the face owner, the global
  // owner and the access stay empty.
  EXPECT_EQ(NumberOf(QORBaseUnknown_var(owner.selectingFeature)), NumberOf(QORBaseUnknown_var(face->GetFeature())));
  EXPECT_FALSE(owner.faceOwner) << "the top's owner is not this face's";
  EXPECT_FALSE(owner.globalOwner);
  EXPECT_FALSE(owner.access);
  (void)pad;
  (void)away;
}

}  // namespace

namespace {

/// An error object of another component, whose late type is not of the host's error class.
class ForeignOwnerSearchFailure : public QORError {
  QOR_CLASS(ForeignOwnerSearchFailure);

 public:
  // The late type is set by name so that IsAKindOf can recognise the object once it is caught as a
  // QORThrown.
  ForeignOwnerSearchFailure() { SetLateType(QORLateType::Intern("ForeignOwnerSearchFailure")); }
};

// The two sorts of thrown object the tests are run with: one of the host's own error class, which
// the manager handles, and one it must let through.
enum class MasterFailure { HostError, ForeignObject };

/// The pad whose master cannot be told, and what its query throws.
const QORISpecObject* failingPad = nullptr;
// Chosen from the test parameter just before the owner is computed.
MasterFailure failure = MasterFailure::HostError;

/// What the failing pad answers when its master is looked for: the question throws.
class ThrowingSlaveQuery : public QORISlaveGeometry {
  QOR_CLASS(ThrowingSlaveQuery);

 public:
  // Both paths throw, so the caller never gets a value back. The master search asks this question,
  // which makes it the place to break that search.
  int IsSlave() const override {
    if (failure == MasterFailure::HostError)
      QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "ThrowingSlaveQuery", "");
    QORThrowError<ForeignOwnerSearchFailure>(__FILE__, __LINE__);
  }
  QORISpecObject_var IsSlaveTo() const override { return {}; }
};

int ThrowingSlaveQueryPreCond(QORBaseUnknown* object, const QORIID&) {
  // Matches the one pad named in failingPad, so other pads answer as usual. While the pointer is
  // null, the condition is off for every pad.
  return failingPad && As<QORISpecObject>(QORBaseUnknown_var(object)).Get() == failingPad ? 1 : 0;
}

}  // namespace

QOR_REGISTER(ForeignOwnerSearchFailure);
QOR_REGISTER(ThrowingSlaveQuery).Kind(2).Extends("WbPad").AnswersWhen<QORISlaveGeometry>(ThrowingSlaveQueryPreCond);

namespace {

// Adds the parameter to the existing fixture, so each test below runs once with a host error and
// once with a foreign object.
class OwnerSearchFailures : public ColourBRepFeatures, public ::testing::WithParamInterface<MasterFailure> {
 protected:
  void TearDown() override {
    // Clears the pointer here too, in case an exception of another kind left the computation
    // before it was reset there. The base then tears down a pad that answers normally.
    failingPad = nullptr;
    ColourBRepFeatures::TearDown();
  }
  /// The owner computation with the pad's master search failing: the breadcrumbs left, and whether the thrown
  /// object came out, as it went in.
  struct Outcome {
    // Stays S_OK when the call throws, since nothing is assigned. The tests therefore read it only
    // when no object is expected to come out.
    HRESULT answer = S_OK;
    bool passedOn = false;
    bool foreign = false;
  };
  Outcome ComputeWithFailingPad(const QORIBRepAccess_var& access, int mode) {
    manager->SetBRepAccess(QORBaseUnknown_var(access));
    failure = GetParam();
    // The pad is made to fail only after the access is in place, and is released right after the
    // call, so that the failure touches the owner computation and nothing else.
    failingPad = pad.Spec().Get();
    Outcome outcome;
    QORZvrVisPropOwner owner;
    try {
      outcome.answer = manager->GetFeatureForVisProperties(owner, mode, 0);
    } catch (const QORThrown& thrown) {
      outcome.passedOn = true;
      // The type is read before Flush is called on the thrown object, and the pointer is checked
      // first, so an empty one counts as not foreign.
      outcome.foreign = thrown.Get() && thrown->IsAKindOf("ForeignOwnerSearchFailure");
      thrown.Flush();
    }
    failingPad = nullptr;
    return outcome;
  }
};

TEST_P(OwnerSearchFailures, TheMasterSearchFlushesOnlyTheHostsErrorsAndThrowsOthersOn) {
  QORBreadcrumbRecorder crumbs;
  // In mode 2 the pad holds the face directly, so its master is the first thing looked for and the
  // error strikes in that first search.
  const Outcome outcome = ComputeWithFailingPad(top, 2);
  const bool hostError = GetParam() == MasterFailure::HostError;
  EXPECT_EQ(outcome.passedOn, !hostError);
  EXPECT_EQ(outcome.foreign, !hostError) << "the foreign object goes on as it came";
  if (hostError) {
    EXPECT_EQ(outcome.answer, E_FAIL);
  }
  // The breadcrumb goes with the flushed error: a host error becomes E_FAIL with a trace, while a
  // foreign object passes through and leaves none here.
  EXPECT_EQ(crumbs.Has(200, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties"), hostError);
}

TEST_P(OwnerSearchFailures, TheHistorySearchFlushesOnlyTheHostsErrorsAndThrowsOthersOn) {
  // The pad's side in the pocket's result: the pocket holds it and is its master, and the history goes back
  // to the pad, whose master cannot be told.
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  QORZvlSoftModifGPAndAttrInfra::CreateZvrSoftModif(*configuration);
  manager->SetConfiguration(configuration.Get());
  // Decoded in the pocket's scope, not the pad's, so the access names the pocket as its feature.
  // The next assertion checks this, for otherwise the first master search would already reach the
  // failing pad.
  const QORIBRepAccess_var side = QORBRepDecode(As<QORCell>(pocket.FaceAt(kPadSide).cell), pocketScope);
  ASSERT_TRUE(side);
  ASSERT_EQ(NumberOf(QORBaseUnknown_var(side->GetFeature())), NumberOf(QORBaseUnknown_var(pocket.Spec())));
  QORBreadcrumbRecorder crumbs;
  // Mode 1 follows the history from the pocket back to the pad, so the error strikes in the second
  // search.
  const Outcome outcome = ComputeWithFailingPad(side, 1);
  const bool hostError = GetParam() == MasterFailure::HostError;
  // Breadcrumb 200 belongs to the first master search, which succeeds here whichever object is
  // thrown; 800 marks the failure in the history.
  EXPECT_FALSE(crumbs.Has(200, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties"))
      << "the pocket's master is found";
  EXPECT_EQ(outcome.passedOn, !hostError);
  EXPECT_EQ(outcome.foreign, !hostError) << "the foreign object goes on as it came";
  if (hostError) {
    EXPECT_EQ(outcome.answer, E_FAIL);
  }
  EXPECT_EQ(crumbs.Has(800, "QOREZvrFtrBRepManagerForZVD::ComputeFeatureForVisProperties"), hostError);
}

INSTANTIATE_TEST_SUITE_P(Thrown, OwnerSearchFailures,
                         ::testing::Values(MasterFailure::HostError, MasterFailure::ForeignObject),
                         [](const auto& info) {
                           // GoogleTest puts this text in the test's name, where it must be unique
                           // and made of letters, digits or underscores.
                           return info.param == MasterFailure::HostError ? "HostError" : "ForeignObject";
                         });

}  // namespace
