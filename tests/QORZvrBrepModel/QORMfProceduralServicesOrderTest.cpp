// The procedural order of features read from the bodies that hold them and their positions there.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// The tree has two levels. The outer body holds a solid at position 1 and the inner body at
// position 2, and the inner body holds seven solids. In the tests features_[i] therefore stands at
// position i + 1.
class ProceduralOrder : public ::testing::Test {
 protected:
  // Hybrid bodies, since a body holds no other body.
  void SetUp() override {
    ASSERT_EQ(QORDocumentServices::New("QORPart", document_), S_OK);
    outer_ = Make("HybridBody");
    inner_ = Make("HybridBody");
    // This solid is never used by name. It moves the inner body to position 2, so that position
    // cannot be confused with a default of 1.
    ASSERT_EQ(Children(outer_)->Append(Make(MfSolidGeom)), S_OK);
    ASSERT_EQ(Children(outer_)->Append(inner_), S_OK);
    for (int position = 1; position <= 7; ++position) {
      features_.push_back(Make(MfSolidGeom));
      ASSERT_EQ(Children(inner_)->Append(features_.back()), S_OK);
    }
  }
  void TearDown() override { QORDocumentServices::Close(document_); }

  // The object is instantiated from the start-up with the given type name. It belongs to no body
  // until the caller appends it to one.
  QORISpecObject_var Make(const char* type) {
    const auto container = As<QORIContainer>(document_->Container("QORPrtCont"));
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    EXPECT_TRUE(startUp) << type;
    return startUp->Instanciate(QORUnicodeString(""), container, 0);
  }
  static QORIDescendants_var Children(const QORISpecObject_var& tool) {
    auto children = As<QORIDescendants>(tool);
    EXPECT_TRUE(children);
    return children;
  }

  QORDocument_var document_;
  QORISpecObject_var outer_, inner_;
  std::vector<QORISpecObject_var> features_;
};

}  // namespace

TEST_F(ProceduralOrder, FeaturesOfOneBodyCompareByTheirPositions) {
  // The result is the second position minus the first: features_[2] is at 3 and features_[6] at 7,
  // which gives 4. A positive value means that the first argument comes earlier.
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(features_[2], features_[6]), 4);
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(features_[6], features_[2]), -4);
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(features_[3], features_[3]), 0);
}

TEST_F(ProceduralOrder, AToolListClimbsFromTheNearestToolOutward) {
  QORListValQORISpecObject_var tools;
  QORRawCollint positions;
  // The lists are parallel, and each position is the one held inside the tool beside it:
  // features_[4] is fifth in the inner body, and the inner body is second in the outer one.
  EXPECT_EQ(QORMfProceduralServices::GetToolList(features_[4], tools, positions), S_OK);
  ASSERT_EQ(tools.Size(), 2);
  EXPECT_EQ(tools[1], inner_);
  EXPECT_EQ(tools[2], outer_);
  EXPECT_EQ(positions, (QORRawCollint{5, 2}));
}

TEST_F(ProceduralOrder, AFeatureInsideANestedBodyComesBeforeItUnlessForColours) {
  // A body counts as complete only after its contents, so the feature comes first. The comparison
  // for colours turns this around and puts the body first.
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(features_[0], inner_), 1);
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(inner_, features_[0]), -1);
  EXPECT_EQ(QORMfProceduralServices::CompareFeatureForColor(features_[0], inner_), -1);
}

TEST_F(ProceduralOrder, FeaturesOfUnrelatedToolsCannotBeCompared) {
  // This body is not appended to the outer one, so the two features have no tool in common.
  const auto other = Make("HybridBody");
  const auto stray = Make(MfSolidGeom);
  ASSERT_EQ(Children(other)->Append(stray), S_OK);
  QORBreadcrumbRecorder recorder;
  // Zero is also the answer for equal features, so only the breadcrumb tells that no comparison
  // was possible.
  EXPECT_EQ(QORMfProceduralServices::CompareFeature(features_[0], stray), 0);
  EXPECT_TRUE(recorder.Has(9102));  // neither outermost tool lies in a part
}
