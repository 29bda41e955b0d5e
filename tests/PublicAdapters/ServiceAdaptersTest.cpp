// The public service objects on a real pad: each service late type makes an object that answers its
// interface, the mechanical sets of a part, the decoders with their argument checks, the B-rep scan and the
// algorithm configurations.

#include <gtest/gtest.h>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIZviBRepScanServices.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepDecodeServices.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIZviMechanicalSetServices.h"
#include "Host/Modeler/Colors/QORIZviSubElemProperties.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigServices.h"
#include "Host/Modeler/Structure/QORIZviFeatureAttributes.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Workbench/Builder/Part.h"

namespace {

// Makes a service object from its late type, checks that the object carries that same type name,
// and hands back the interface asked for. The checks are EXPECTs, so a failed creation is reported
// and the function still returns; what the caller then holds is an empty handle.
template <class Interface>
QORHandle<Interface> Service(const char* lateType) {
  QORBaseUnknown_var object;
  EXPECT_EQ(QORCreateFromLateType(lateType, object), S_OK) << lateType;
  // The conditional keeps IsA from being called through an empty handle when the creation failed.
  EXPECT_STREQ(object ? object->IsA() : "", lateType);
  return As<Interface>(object);
}

// Gives each test a fresh pad together with the feature it was built into and a decoder. Tests
// decode picked faces and edges through Decode, and turn the accesses back into cells with
// TopologyOf to compare them with the cell that was picked.
class PublicServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // The solid spans x 0 to 100, y 0 to 50 and z 0 to 20. So {50, 25, 20} is the middle of the
    // top face, {50, 0, 10} the middle of the side at y = 0, and {50, 0, 20} the middle of the
    // edge between them.
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // Faces and edges are picked on the geometry that the update builds, so it has to run before
    // any test body.
    part.Update();
    // Decoding is done in the feature the pad gives as its output. The argument tests pass this
    // same handle wherever they need a valid feature.
    result = As<QORIZviMechanicalFeature>(As<QORIShapeFeatureBody>(pad.Spec())->GetResultOUT());
    decoder = Service<QORIZviUseBRepDecodeServices>("BRepDecodeServices");
  }
  // Runs before the members are destroyed, and also after a fatal assertion in the test body, so
  // the access factory is deleted while the part and its document still exist.
  void TearDown() override {
    if (const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP")))
      owner->DeleteBRepAccessFactory();
  }
  /// The access of the pad's element there, decoded in the result the pad publishes.
  QORIZviUseBRepAccess_var Decode(const Workbench::Element& element) const {
    QORIZviUseBRepAccess_var access;
    // An EXPECT rather than an ASSERT, because fatal assertions cannot be used in a function that
    // returns a value. After a failure the caller gets whatever the decoder left in the handle, so
    // tests that depend on the access check it themselves.
    EXPECT_EQ(decoder->BRepDecode(access, As<QORCell>(element.cell), result), S_OK);
    return access;
  }
  // An empty access gives an empty topology, so a failed decode shows up as a mismatch with the
  // picked cell instead of a call through an empty handle.
  QORTopology_var TopologyOf(const QORIZviUseBRepAccess_var& access) const {
    QORTopology_var topology;
    if (access) access->GetBRepTopology(topology);
    return topology;
  }

  // Declared first and therefore destroyed last: the feature, result and decoder handles below are
  // released while the part still exists.
  Workbench::Part part;
  Workbench::Feature pad;
  QORIZviMechanicalFeature_var result;
  QORIZviUseBRepDecodeServices_var decoder;
};

}  // namespace

TEST(ServiceObjects, EachServiceLateTypeMakesAnObjectThatAnswersItsInterface) {
  EXPECT_TRUE(Service<QORIZviAlgoConfigServices>("AlgoConfigServices"));
  EXPECT_TRUE(Service<QORIZviBRepScanServices>("BRepScanServices"));
  EXPECT_TRUE(Service<QORIZviFeatureAttributes>("FeatureAttributes"));
  EXPECT_TRUE(Service<QORIZviMechanicalSetServices>("MechanicalSetServices"));
  EXPECT_TRUE(Service<QORIZviSubElemProperties>("SubElemProperties"));
  EXPECT_TRUE(Service<QORIZviUseBRepDecodeServices>("BRepDecodeServices"));
  // One object serves any number of calls, and the reserved operation refuses whatever it is given.
  const auto properties = Service<QORIZviSubElemProperties>("SubElemProperties");
  EXPECT_EQ(properties->ReservedOnFaces(QORBaseUnknown_var(), QORBaseUnknown_var()), E_NOTIMPL);
  // The service itself serves as a non-empty argument, which shows that the refusal does not come
  // from a null check.
  EXPECT_EQ(properties->ReservedOnFaces(properties, QORBaseUnknown_var()), E_NOTIMPL);
}

TEST_F(PublicServices, APartGivesItsMechanicalSetsAndABodyIsRefused) {
  auto set = part.NewGeometricalSet();
  const auto services = Service<QORIZviMechanicalSetServices>("MechanicalSetServices");
  QORListValQORIZviMechanicalFeature_var sets;
  // The list is seeded so that appending can be told from replacing. Lists count from 1: the seed
  // stays at 1, the main body lands at 2 and the geometrical set at 3.
  sets.Append(result);
  ASSERT_EQ(services->GetMechanicalSets(As<QORIZviMechanicalFeature>(part.PartFeature()), sets), S_OK);
  ASSERT_EQ(sets.Size(), 3) << "appended after what the list held";
  EXPECT_EQ(sets[2], As<QORIZviMechanicalFeature>(part.MainBody()));
  EXPECT_EQ(sets[3], As<QORIZviMechanicalFeature>(set.Spec()));

  // The body is a real feature, already found in the list above, so it is refused for its kind and
  // not for being null. The size check after it shows that nothing was appended.
  EXPECT_EQ(services->GetMechanicalSets(As<QORIZviMechanicalFeature>(part.MainBody()), sets), E_INVALIDARG);
  EXPECT_EQ(sets.Size(), 3);
}

TEST_F(PublicServices, TheDecodersCheckTheirArgumentsInOrder) {
  // The access starts out filled, so that the first refused call below can be seen to empty it.
  QORIZviUseBRepAccess_var access = Decode(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(access);
  EXPECT_EQ(TopologyOf(access), pad.FaceAt({50, 25, 20}).cell);

  const QORCell_var top = As<QORCell>(pad.FaceAt({50, 25, 20}).cell);
  EXPECT_EQ(decoder->BRepDecode(access, QORCell_var(), QORIZviMechanicalFeature_var()), E_INVALIDARG)
      << "the cell is asked for before the feature";
  EXPECT_FALSE(access);
  // Now the cell is valid and the feature alone is missing. The next call gives both, and the
  // different code, E_FAIL, tells a feature of the wrong kind from an absent one.
  EXPECT_EQ(decoder->BRepDecode(access, top, QORIZviMechanicalFeature_var()), E_INVALIDARG);
  EXPECT_EQ(decoder->BRepDecode(access, top, As<QORIZviMechanicalFeature>(part.MainBody())), E_FAIL)
      << "a body is no geometrical element";
  EXPECT_EQ(decoder->BRepDecodeCellInBody(access, top, QORBody_var()), E_INVALIDARG);

  // The characteristic forms on a face access, refused for a missing face and for an edge.
  EXPECT_EQ(decoder->BRepDecodePlanarSubElement(access, QORIZviUseBRepAccess_var()), E_INVALIDARG);
  // Decode expects S_OK for the edge itself, so the failure here belongs to the planar form and
  // not to the pick.
  EXPECT_EQ(decoder->BRepDecodePlanarSubElement(access, Decode(pad.EdgeAt({50, 0, 20}))), E_FAIL);
  ASSERT_EQ(decoder->BRepDecodePlanarSubElement(access, Decode(pad.FaceAt({50, 25, 20}))), S_OK);
  ASSERT_TRUE(access);
  int type = -1;
  access->GetBRepElementType(type);
  EXPECT_EQ(type, MfPlanarSubElementElement);
  EXPECT_EQ(decoder->BRepDecodeAxis(access, Decode(pad.FaceAt({50, 25, 20}))), S_OK)
      << "a plane has no axis: no failure";

  // The list forms.
  QORListValQORIZviUseBRepAccess_var accesses;
  EXPECT_EQ(decoder->BRepDecode(QORListValQORIZviUseBRepAccess_var(), result, 1, accesses), E_INVALIDARG)
      << "no supports, even with a valid element";
  QORListValQORIZviUseBRepAccess_var supports;
  supports.Append(Decode(pad.FaceAt({50, 25, 20})));
  supports.Append(Decode(pad.FaceAt({50, 0, 10})));
  EXPECT_EQ(decoder->BRepDecode(supports, QORIZviMechanicalFeature_var(), 1, accesses), E_INVALIDARG);
  // This overload takes no element feature, which is why it succeeds where the call above, given
  // an empty one, is refused. The top at z = 20 and the side at y = 0 meet in the edge through
  // {50, 0, 20}.
  ASSERT_EQ(decoder->BRepDecode(supports, 1, accesses), S_OK);
  ASSERT_EQ(accesses.Size(), 1) << "the edge the two faces share";
  EXPECT_EQ(TopologyOf(accesses[1]), pad.EdgeAt({50, 0, 20}).cell);

  QORListValQORIZviMechanicalFeature_var features;
  features.Append(result);
  QORListValQORUnicodeString keys;
  // Each of these three calls leaves out one argument: the first feature list, then the second,
  // then the result. The key list is empty in all of them, and the accesses still hold the edge
  // found above, which the final size check counts on.
  EXPECT_EQ(decoder->BRepDecode(accesses, QORListValQORIZviMechanicalFeature_var(), keys, features, result),
            E_INVALIDARG);
  EXPECT_EQ(decoder->BRepDecode(accesses, features, keys, QORListValQORIZviMechanicalFeature_var(), result),
            E_INVALIDARG);
  EXPECT_EQ(decoder->BRepDecode(accesses, features, keys, features, QORIZviMechanicalFeature_var()), E_INVALIDARG);
  EXPECT_EQ(decoder->BRepDecode(accesses, QORUnicodeString(L"label"), QORIZviMechanicalFeature_var()), E_INVALIDARG);
  EXPECT_EQ(accesses.Size(), 1) << "refusals leave the list";
}

TEST_F(PublicServices, AMechanicalExtendedLabelDecodesBackToItsElement) {
  const QORIZviUseBRepAccess_var top = Decode(pad.FaceAt({50, 25, 20}));
  const auto internal = As<QORIBRepAccess>(top);
  ASSERT_TRUE(internal);
  // The label is made relative to the same result it is decoded in below. It comes from the
  // internal interface, which the public access object answers as well.
  const QORUnicodeString label = internal->GetMechanicalExtendedLabel(As<QORISpecObject>(result), MfRelimitedBRepType);
  ASSERT_FALSE(label.IsEmpty());
  QORListValQORIZviUseBRepAccess_var accesses;
  ASSERT_EQ(decoder->BRepDecode(accesses, label, result), S_OK);
  ASSERT_EQ(accesses.Size(), 1);
  EXPECT_EQ(TopologyOf(accesses[1]), pad.FaceAt({50, 25, 20}).cell);
  // S_OK does not mean that something was found. A caller has to compare the size of the list
  // before and after, here 1 and 1.
  ASSERT_EQ(decoder->BRepDecode(accesses, QORUnicodeString(L"no label"), result), S_OK) << "nothing decoded";
  EXPECT_EQ(accesses.Size(), 1);
}

TEST_F(PublicServices, TheScanAndTheConfigurationsForwardToTheModelersServices) {
  const auto scan = Service<QORIZviBRepScanServices>("BRepScanServices");
  QORListValQORIZviMechanicalFeature_var features;
  EXPECT_EQ(scan->ListFeaturesForGeometry(Decode(pad.FaceAt({50, 25, 20})), features), S_OK);
  EXPECT_FALSE(features.IsEmpty());

  // Both accesses given is refused, and the handles keep what they held without a reference more or less.
  QORIZviUseBRepAccess_var reference = Decode(pad.FaceAt({50, 25, 20}));
  QORIZviUseBRepAccess_var copy = reference;
  // Taken after the copy, so both handles are already counted. A handle replaced or released by
  // the refused call would change the number.
  const auto count = reference->GetReferenceCount();
  EXPECT_EQ(scan->FindDualBRepAccess(result, result, reference, copy), E_INVALIDARG);
  EXPECT_EQ(reference, copy);
  EXPECT_EQ(reference->GetReferenceCount(), count);

  const auto configurations = Service<QORIZviAlgoConfigServices>("AlgoConfigServices");
  EXPECT_EQ(configurations->CreateConfigurationData(nullptr), E_FAIL);
  EXPECT_EQ(configurations->CreateConfigurationData(QORMake<QORObject>("AlgoConfigServices").Get()), E_FAIL)
      << "no specification";
  EXPECT_EQ(configurations->CreateConfigurationData(part.MainBody().Get()), E_INVALIDARG)
      << "the services' own answer for a specification that is no mechanical feature";
  QORSoftwareConfiguration_var configuration;
  int toStore = -1;
  EXPECT_EQ(configurations->GetConfiguration(nullptr, configuration, toStore), E_FAIL);
  EXPECT_EQ(configurations->StoreConfiguration(nullptr, configuration.Get()), E_FAIL);
}

TEST_F(PublicServices, AFeatureTypeSetThroughTheServiceIsReadBack) {
  using Type = QORIInputDescription::FeatureType;
  const auto attributes = Service<QORIZviFeatureAttributes>("FeatureAttributes");
  const QORBaseUnknown_var point = part.Point({1, 2, 3}).Spec();
  // Starts at a type other than the one set below, so that reading back the modification type
  // proves the call wrote it.
  Type type = Type::FeatureType_Creation;
  EXPECT_EQ(attributes->GetFeatureType(point, type), E_FAIL) << "nothing says yet";
  ASSERT_EQ(attributes->SetFeatureType(point, Type::FeatureType_Modification), S_OK);
  ASSERT_EQ(attributes->GetFeatureType(point, type), S_OK);
  EXPECT_EQ(type, Type::FeatureType_Modification);
  EXPECT_EQ(attributes->SetFeatureType(point, Type::FeatureType_Other), E_FAIL);
  ASSERT_EQ(attributes->GetFeatureType(point, type), S_OK);
  EXPECT_EQ(type, Type::FeatureType_Modification) << "a refused type writes nothing";
}
