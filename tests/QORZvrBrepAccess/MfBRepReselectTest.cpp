// Re-pointing B-rep features on a real pad: a selection is checked against the feature's kind, a new
// selection takes its label and support, the same one changes nothing, and a support that would close an
// update cycle is refused and the previous one plugged back.

#include <gtest/gtest.h>

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

// Each test starts on a freshly opened pad document. Features built by Make and Reader go into
// made, which keeps them alive for the test, because Make hands out a plain reference that owns
// nothing.
class MfBRepReselect : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override {
    // The references in made are dropped while the document is still open, so no feature is held
    // past the closing of the pad.
    made.RemoveAll();
    pad.Close();
  }
  QORIContainer_var Features() const { return As<QORIContainer>(pad.padFeature->GetFeatContainer()); }
  /// A new B-rep feature of the kind in the part's feature container.
  QORMfBRep& Make(const char* kind) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kind, kind, Features());
    EXPECT_TRUE(startUp) << kind;
    made.Append(startUp->Instanciate(QORUnicodeString(kind), Features(), 0));
    // The list counts from 1, so made[made.Size()] is the feature just appended. The cast goes
    // from the interface to the implementing class because the tests call methods of QORMfBRep
    // itself.
    return *dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(made[made.Size()]).Get());
  }
  /// A plain feature with an input that can point anywhere.
  QORISpecObject_var Reader(const QORISpecObject_var& input) {
    auto* container = dynamic_cast<QORFeatCont*>(pad.padFeature->GetFeatContainer().Get());
    QORISpecObject_var reader(container->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
    reader->AddAttribute("Input", QORAttr::Specobject, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(reader);
    // The key can be looked up only after AddAttribute has put Input on the reader. The attribute
    // is declared as an input, so the reader then depends on whatever it points to, which is what
    // the cycle tests need.
    access->SetSpecObject(access->GetAttrKey("Input"), input.Get());
    made.Append(reader);
    return reader;
  }
  // The same feature seen as a spec object, the form that supports, readers and feature lists
  // take.
  static QORISpecObject_var Spec(QORMfBRep& feature) { return As<QORISpecObject>(&feature); }

  PadDocument pad;
  QORListValQORISpecObject_var made;
};

}  // namespace

TEST_F(MfBRepReselect, ASelectionMustFitTheFeaturesDimensionAndKind) {
  QORMfBRep& face = Make(MfRSUR);
  QORMfBRep& edge = Make(MfREDGE);
  // The first argument of Decode is the dimension of the element, 2 for a face and 1 for an edge,
  // and the rest is a point on it. The top is therefore a face at height 20 and the rim an edge at
  // the same height.
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  const QORIBRepAccess_var rim = pad.Decode(1, 50, 0, 20);
  EXPECT_TRUE(face.IsSelectionCompatible(top));
  EXPECT_FALSE(face.IsSelectionCompatible(rim));
  EXPECT_TRUE(edge.IsSelectionCompatible(rim));
  EXPECT_FALSE(edge.IsSelectionCompatible(top));
  // An empty selection is not merely incompatible: it raises an error naming the argument, so a
  // caller must not count on getting false for it.
  EXPECT_EQ(RaisedBy([&] { face.IsSelectionCompatible(QORIBRepAccess_var()); }).text, L"select");

  EXPECT_EQ(RaisedBy([&] { face.Modify(QORIBRepAccess_var()); }).text, L"select");
  // Modify makes the compatibility check itself. The rim is an edge and the feature a face kind,
  // so the call raises instead of changing the feature.
  EXPECT_EQ(RaisedBy([&] { face.Modify(rim); }).text, L"selected Object not compatible with BrepFeature to modify");
}

TEST_F(MfBRepReselect, ANewSelectionTakesItsLabelAndSupportAndTheSameOneChangesNothing) {
  QORMfBRep& face = Make(MfRSUR);
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  // Modify returns 1 when it changed the feature and 0 when the selection and support were already
  // the ones asked for.
  EXPECT_EQ(face.Modify(top, pad.padFeature, MfDefaultFeatureSupport), 1);
  EXPECT_EQ(face.GetSupport(), pad.padFeature);
  EXPECT_EQ(face.IsSameAsBRepAccess(top, face.GetBRepType()), 1);
  // The same element again, on the same support: nothing to do.
  EXPECT_EQ(face.Modify(pad.Decode(2, 50, 25, 20), pad.padFeature, MfDefaultFeatureSupport), 0);
  // Another face of the pad takes its label.
  const QORIBRepAccess_var side = pad.Decode(2, 100, 25, 10);
  EXPECT_EQ(face.Modify(side, pad.padFeature, MfDefaultFeatureSupport), 1);
  EXPECT_EQ(face.IsSameAsBRepAccess(side, face.GetBRepType()), 1);
  // The old element must stop matching: the new label replaces the previous one and is not added
  // to it.
  EXPECT_EQ(face.IsSameAsBRepAccess(top, face.GetBRepType()), 0);
}

TEST_F(MfBRepReselect, KeepingTheSupportNeverPlugsOne) {
  QORMfBRep& face = Make(MfRSUR);
  // The fourth argument, 2, keeps the support as it stands. The pad is passed and the selection is
  // taken, hence the 1, yet the feature had no support before and still has none.
  EXPECT_EQ(face.ModifySelect(pad.Decode(2, 50, 25, 20), pad.padFeature, MfDefaultFeatureSupport, 2, 0), 1);
  EXPECT_FALSE(face.GetSupport());
}

TEST_F(MfBRepReselect, ASupportThatClosesACycleIsRefusedUnlessAsked) {
  QORMfBRep& face = Make(MfRSUR);
  // With mode 0 the support is checked for a cycle before it is plugged. The result is 1 for a
  // change and 0 when that support is already in place.
  ASSERT_EQ(face.ModifySupport(pad.padFeature, 0), 1);
  EXPECT_EQ(face.ModifySupport(pad.padFeature, 0), 0);
  // A feature that reads the reference cannot be its support.
  const QORISpecObject_var reader = Reader(Spec(face));
  // The reader's input is the face, so taking the reader as support would make the face depend on
  // the reader and the reader on the face.
  EXPECT_EQ(RaisedBy([&] { face.ModifySupport(reader, 0); }).errorClass, "QORMfErrInOutCycle");
  EXPECT_EQ(face.GetSupport(), pad.padFeature);
  // Mode 3 plugs the very support that mode 0 refused, so a caller who passes it accepts the
  // cycle.
  EXPECT_EQ(face.ModifySupport(reader, 3), 1);
  EXPECT_EQ(face.GetSupport(), reader);
  // An empty support unsets it.
  EXPECT_EQ(face.ModifySupport(QORISpecObject_var(), 0), 1);
  EXPECT_FALSE(face.GetSupport());
}

TEST_F(MfBRepReselect, ASelectionOnACyclingSupportLeavesThePreviousOne) {
  QORMfBRep& face = Make(MfRSUR);
  ASSERT_EQ(face.ModifySupport(pad.padFeature, 0), 1);
  const QORISpecObject_var reader = Reader(Spec(face));
  // The selection is a valid face of the pad, so the support alone causes the refusal. Modify
  // reports it with a text of its own, whereas the previous test checks the error class raised by
  // ModifySupport.
  EXPECT_EQ(RaisedBy([&] { face.Modify(pad.Decode(2, 50, 25, 20), reader, MfDefaultFeatureSupport); }).text,
            L"Update Cycle Detected -> new selected support not valid");
  EXPECT_EQ(face.GetSupport(), pad.padFeature);
}

TEST_F(MfBRepReselect, SetAndUnsetSupport) {
  QORMfBRep& face = Make(MfRSUR);
  // Unlike ModifySupport, for which an empty support means unplugging, SetSupport refuses one.
  EXPECT_EQ(RaisedBy([&] { face.SetSupport(QORISpecObject_var()); }).text, L"support");
  face.SetSupport(pad.padFeature);
  EXPECT_EQ(face.GetSupport(), pad.padFeature);
  QORBaseUnknown_var plugged;
  face.GetObjSupport(plugged);
  EXPECT_EQ(plugged, pad.padFeature);
  QORISpecObject_var master;
  face.GetMasterSupport(master);
  EXPECT_EQ(master, pad.padFeature);
  // Here 0 does not mean that nothing was done, as it does for Modify: the support is gone
  // afterwards.
  EXPECT_EQ(face.UnsetSupport(), 0);
  EXPECT_FALSE(face.GetSupport());
  // The variable still holds the pad from the call above, so finding it empty shows that the
  // method overwrites its output even when there is no support.
  face.GetMasterSupport(master);
  EXPECT_FALSE(master);
}

TEST_F(MfBRepReselect, AFeatureNeedsAndIsImpactedByWhatItsSelectionAndSupportName) {
  QORMfBRep& face = Make(MfRSUR);
  ASSERT_EQ(face.Modify(pad.Decode(2, 50, 25, 20), pad.padFeature, MfDefaultFeatureSupport), 1);
  QORListValQORISpecObject_var needed;
  // The list is given an entry beforehand. It comes back with the pad alone, so earlier content
  // does not survive the call, and the pad is listed once although both the selection and the
  // support name it.
  needed.Append(Spec(face));
  face.ListNecessaryFeatures(needed);
  ASSERT_EQ(needed.Size(), 1);
  EXPECT_EQ(needed[1], pad.padFeature);
  EXPECT_EQ(face.IsImpactedBy(pad.padFeature), 1);
  // The reader uses the pad too, but the face names nothing of the reader. Sharing a source is not
  // enough to be impacted.
  EXPECT_EQ(face.IsImpactedBy(Reader(pad.padFeature)), 0);
}

TEST_F(MfBRepReselect, TheSuperBRepModeIsStoredBesideTheKind) {
  QORMfBRep& face = Make(MfRSUR);
  // The kind is read before the mode changes, so that the comparison below catches mode flags
  // spilling into it.
  const int kind = face.GetBRepType();
  face.SetSuperBRepMode(MfSuperBRep | MfSBWithMonoBody);
  EXPECT_TRUE(face.IsSuperBRepMode(MfSuperBRep));
  EXPECT_EQ(face.GetBRepType(), kind);
  face.SetSuperBRepMode(0);
  EXPECT_FALSE(face.IsSuperBRepMode(MfSuperBRep));
}

TEST_F(MfBRepReselect, WithoutShapeBodyNoSupportIsReplugged) {
  QORMfBRep& face = Make(MfRSUR);
  ASSERT_EQ(face.ModifySupport(pad.padFeature, 0), 1);
  // Each mode must leave the pad plugged, since there is no shape body whose input could replace
  // it.
  for (int mode : {0, 1, 2}) {
    face.PlugSupportOnShapeInput(mode);
    EXPECT_EQ(face.GetSupport(), pad.padFeature) << mode;
  }
  face.PlugSupportOnInitialFeature(0);
  EXPECT_EQ(face.GetSupport(), pad.padFeature);
  EXPECT_FALSE(face.IsSupportOnShapeInOut());
  QORISpecObject_var found;
  EXPECT_FALSE(face.FindNewSupport(found, 0));
}

TEST_F(MfBRepReselect, AFaceReselectedWithTheInvertFlagIsInversed) {
  QORMfBRep& face = Make(MfRSUR);
  ASSERT_EQ(face.Modify(pad.Decode(2, 50, 25, 20), pad.padFeature, MfDefaultFeatureSupport), 1);
  // The mode is remembered because the test asserts that it changes, not which value it takes.
  const QORMfBRepInverseMode before = face.GetBRepInverseMode();
  const QORIBRepAccess_var side = pad.Decode(2, 100, 25, 10);
  // The last argument asks for the inversion; the test that keeps the support passes 0 there.
  EXPECT_EQ(face.ModifySelect(side, pad.padFeature, MfDefaultFeatureSupport, 1, 1), 1);
  EXPECT_NE(face.GetBRepInverseMode(), before);
  // It names the new face, as a feature made on it without inversion does.
  QORMfBRep& plain = Make(MfRSUR);
  ASSERT_EQ(plain.Modify(side, pad.padFeature, MfDefaultFeatureSupport), 1);
  // Equal labels show that the inversion is kept apart from the name of the face: the inversed
  // feature and the plain one designate the same element.
  EXPECT_EQ(face.GetEtiquette(), plain.GetEtiquette());
}
