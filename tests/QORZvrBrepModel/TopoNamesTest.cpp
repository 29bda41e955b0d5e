// Topological names of B-rep features whose labels name cells of datum features, and the names written back
// into those labels from them, on the datum of an extruded surface.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Naming/QORBrpLocationRoot.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Support/QORTestFiles.h"
#include "Workbench/Builder/Part.h"

namespace {

class TopoNames : public ::testing::Test {
 protected:
  void SetUp() override {
    part_.NewGeometricalSet();
    surface_ = part_.ExtrudedSurface(part_.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    part_.Update();
    const QORBaseUnknown_var container = part_.Document()->Container("QORPrtCont");
    QORISpecObject_var datum = As<QORIWFSFactory>(container)->CreateDatumSurface();
    ASSERT_EQ(QORMfGNServices::DatumifyResult(surface_.Spec(), datum, -1, nullptr), S_OK);
    // Marked as a library that brings geometry without history marks its datums.
    As<QORIProperty>(datum)->SetProperty("FromFennToKQ", {});
    datum_ = Workbench::Feature(datum);
    face_ = part_.ReferenceOnItsFeature(datum_.FaceAt({20, 0, 5}));
    surfaceFace_ = part_.ReferenceOnItsFeature(surface_.FaceAt({20, 0, 5}));
    part_.Update();
    ASSERT_TRUE(face_ && surfaceFace_);
  }
  static std::string StoredLabel(const Workbench::Reference& reference) {
    const auto access = As<QORISpecAttrAccess>(reference.Spec());
    const QOROctets octets = access->GetOctets(access->GetAttrKey("_Label"));
    return {octets.begin(), octets.end()};
  }
  static void StoreLabel(const Workbench::Reference& reference, const std::string& text) {
    const auto access = As<QORISpecAttrAccess>(reference.Spec());
    ASSERT_EQ(access->SetOctets(access->GetAttrKey("_Label"), QOROctets(text.begin(), text.end())), S_OK);
  }
  /// The stored label with the key atom of its face item replaced.
  static std::string WithKey(const std::string& text, const std::string& key) {
    QORGNLabel label;
    EXPECT_TRUE(QORGNLabel::Read(text, label));
    EXPECT_TRUE(label.GetType() == 'S' && !label.GetChildren().empty() && label.GetChildren().front().IsAtom());
    label.Children().front() = QORGNLabel::Atom(key);
    return label.Write();
  }
  QORRawCollint TopoNameOf(const Workbench::Reference& reference) {
    QORRawCollint name;
    EXPECT_EQ(QORMfGNServices::GetTopoName(reference.Spec().Get(), name), S_OK);
    return name;
  }
  QORIContainer_var Container() const { return face_.Spec()->GetFeatContainer(); }

  Workbench::Part part_;
  Workbench::Feature surface_, datum_;
  /// References to the same face in the datum and in the surface.
  Workbench::Reference face_, surfaceFace_;
};

}  // namespace

TEST_F(TopoNames, ALabelThroughNoDatumGivesAnEmptyName) {
  EXPECT_FALSE(StoredLabel(surfaceFace_).empty()) << "the reference keeps its label on itself";
  QORRawCollint name{7};
  EXPECT_EQ(QORMfGNServices::GetTopoName(surfaceFace_.Spec().Get(), name), S_OK);
  EXPECT_EQ(name.Size(), 1) << "nothing is appended";
}

TEST_F(TopoNames, ADatumFaceIsNamedByItsPositionInTheDatumsBody) {
  const QORRawCollint name = TopoNameOf(face_);
  // Each location of the datum, the label's only feature, gives a group of seven: the datum's position, then
  // the path through its one body and that body's one domain down to the face.
  const QORBody_var body = datum_.Result();
  ASSERT_EQ(body->GetNbDomains(), 1);
  QORDomain* domain = body->GetDomain(1);
  ASSERT_TRUE(name.Size() >= 7 && name.Size() % 7 == 0) << ::testing::PrintToString(name.Vector());
  for (int group = 0; group < name.Size(); group += 7) {
    SCOPED_TRACE(group);
    EXPECT_EQ(name[group + 1], -1);
    EXPECT_EQ(name[group + 2], 1);
    EXPECT_EQ(name[group + 3], 1);
    EXPECT_EQ(name[group + 4], 1);
    EXPECT_EQ(name[group + 5], 1);
    EXPECT_EQ(name[group + 7], domain->GetNbCells());
    EXPECT_EQ(QORBaseUnknown_var(domain->GetCell(name[group + 6])), datum_.FaceAt({20, 0, 5}).cell)
        << "the path leads to the referenced face";
  }
}

TEST_F(TopoNames, ALocationMetTwiceInTheLabelContributesOnce) {
  const QORRawCollint alone = TopoNameOf(face_);
  // An edge item between the face and itself: the two face items are one location.
  QORGNLabel face;
  ASSERT_TRUE(QORGNLabel::Read(StoredLabel(face_), face));
  QORGNLabel edge('E', "0");
  edge.Add(face).Add(face);
  StoreLabel(face_, edge.Write());
  EXPECT_EQ(TopoNameOf(face_).Vector(), alone.Vector());
}

TEST_F(TopoNames, TheNameWritesTheDatumKeyBackIntoTheLabel) {
  const std::string original = StoredLabel(face_);
  const QORRawCollint name = TopoNameOf(face_);
  StoreLabel(face_, WithKey(original, "Lost"));
  QORRawCollint none;
  EXPECT_EQ(QORMfGNServices::GetTopoName(face_.Spec().Get(), none), E_FAIL) << "no node of the datum is named so";

  EXPECT_EQ(QORMfGNServices::FixLocLabelFromTopoName(face_.Spec().Get(), name, Container()), S_OK);
  EXPECT_EQ(StoredLabel(face_), original);
  EXPECT_EQ(TopoNameOf(face_).Vector(), name.Vector());
}

TEST_F(TopoNames, ANameThatNoLongerFitsOrIsEmptyLeavesTheLabelAlone) {
  const QORRawCollint name = TopoNameOf(face_);
  const std::string lost = WithKey(StoredLabel(face_), "Lost");
  StoreLabel(face_, lost);

  EXPECT_EQ(QORMfGNServices::FixLocLabelFromTopoName(face_.Spec().Get(), QORRawCollint(), Container()), S_OK);
  EXPECT_EQ(StoredLabel(face_), lost);

  struct Case {
    const char* why;
    int position, value;
  };
  const Case cases[] = {
      {"the datum has one body, not two", 3, 2},
      {"the domain holds other cells", 7, 1000},
      {"a face position beyond the domain", 6, 1000},
      {"a name out of step with the label", 1, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.why);
    QORRawCollint changed = name;
    changed[each.position] = each.value;
    EXPECT_EQ(QORMfGNServices::FixLocLabelFromTopoName(face_.Spec().Get(), changed, Container()), E_FAIL);
    EXPECT_EQ(StoredLabel(face_), lost);
  }
  // A group that stops before its path does.
  QORRawCollint cut{name[1]};
  EXPECT_EQ(QORMfGNServices::FixLocLabelFromTopoName(face_.Spec().Get(), cut, Container()), E_FAIL);
}

TEST_F(TopoNames, AFeatureWithoutLabelHasNoTopologicalName) {
  QORRawCollint name{3};
  EXPECT_EQ(QORMfGNServices::GetTopoName(datum_.Spec().Get(), name), E_FAIL);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(QORMfGNServices::FixLocLabelFromTopoName(datum_.Spec().Get(), QORRawCollint{-1, 1, 1}, Container()),
            E_FAIL);
  EXPECT_EQ(QORMfGNServices::GetTopoName(nullptr, name), E_FAIL);
}

TEST_F(TopoNames, TheNameIsTheSameAfterSaveAndOpen) {
  const QORRawCollint name = TopoNameOf(face_);
  ASSERT_FALSE(name.IsEmpty());
  const std::string reference = face_.Name();
  part_.Reopen((QORTestSupport::TempDir("TopoNames") / "datum.part").string());
  const Workbench::Reference reopened = part_.FindReference(reference);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(TopoNameOf(reopened).Vector(), name.Vector());
}
