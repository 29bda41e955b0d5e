// The access of a copy that stands for an access of its reference, and back, on a real pad and a copy
// of its naming scope: through the links of the copy's nodes to the pad's when the copy has no bridge, and
// through the objects they share when it has one.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

class MfBRepCorrespondence : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    auto* features = dynamic_cast<QORFeatCont*>(pad.padFeature->GetFeatContainer().Get());
    copyFeature = QORISpecObject_var(features->CreateFeature(QORLateType::Intern("QORSpecObject")).Get());
    copy = pad.part.graph->CreateScope(static_cast<std::uint32_t>(copyFeature->GetUniqueIdentifier()));
    ASSERT_NE(copy, nullptr);
    copy->SetAssociatedObject(pad.pad->GetAssociatedObject(1));
  }
  void TearDown() override {
    copyFeature = {};
    pad.Close();
  }
  /// The pad's node of the cell there.
  QORBrpObject* PadNode(short dimension, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    pad.pad->FindNodesAssociatedToObject(pad.At(dimension, x, y, z), nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  /// A node of the copy named as the first of its pad fathers, that holds the cell there.
  QORBrpObject* CopyNode(short dimension, double x, double y, double z, std::initializer_list<QORBrpObject*> fathers) {
    QORBrpObject* node = NamedAfter(*fathers.begin());
    for (QORBrpObject* father : fathers) node->AddFather(father);
    copy->AssociateNode(node, pad.At(dimension, x, y, z));
    return node;
  }
  QORBrpObject* NamedAfter(const QORBrpObject* original) {
    QORBrpObject* node = copy->CreateNode();
    node->SetLabel(original->GetLabel());
    node->SetName(original->GetName());
    node->SetReportNodeType(original->GetReportNodeType());
    return node;
  }
  /// Every cell of the pad is held by a node of the copy of the same name, with no history between them.
  void CopyEveryCell() {
    for (QORBrpObject* node : pad.pad->GetNodes(QORBrpScope::Cells))
      for (const QORBaseUnknown_var& object : node->GetAssociatedObjects())
        copy->AssociateNode(NamedAfter(node), object);
  }

  PadDocument pad;
  QORISpecObject_var copyFeature;
  QORBrpScope* copy = nullptr;
};

}  // namespace

TEST_F(MfBRepCorrespondence, WithoutBridgeTheLastChildOfTheReferenceNodeStands) {
  QORBrpObject* top = PadNode(2, 50, 25, 20);
  ASSERT_NE(top, nullptr);
  CopyNode(2, 50, 25, 20, {top});
  QORBrpObject* second = CopyNode(2, 50, 25, 20, {top});
  QORIBRepAccess_var found;
  ASSERT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(pad.padFeature, copyFeature, pad.Decode(2, 50, 25, 20), found),
            S_OK);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetScope(), copy);
  QORListPtrQORBrpObject nodes;
  copy->FindNodesAssociatedToObject(pad.At(2, 50, 25, 20), nodes);
  EXPECT_TRUE(nodes.Locate(second));
}

TEST_F(MfBRepCorrespondence, WithoutBridgeACopyNodeLeadsBackToItsOnlyParent) {
  QORBrpObject* top = PadNode(2, 50, 25, 20);
  QORBrpObject* side = PadNode(2, 100, 25, 10);
  CopyNode(2, 50, 25, 20, {top});
  const QORIBRepAccess_var copied = pad.factory->DecodeInScope(pad.At(2, 50, 25, 20), copy, MfSelectInitReuse);
  ASSERT_TRUE(copied);
  QORIBRepAccess_var found;
  ASSERT_EQ(QORMfBRepServices::FindCorrespBRepInRef(copyFeature, pad.padFeature, copied, found), S_OK);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetScope(), pad.pad);

  // A node of the copy with two parents stands for neither.
  CopyNode(2, 100, 25, 10, {side, top});
  const QORIBRepAccess_var twoParents = pad.factory->DecodeInScope(pad.At(2, 100, 25, 10), copy, MfSelectInitReuse);
  QORIBRepAccess_var none;
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInRef(copyFeature, pad.padFeature, twoParents, none), E_FAIL);
  EXPECT_FALSE(none);
}

TEST_F(MfBRepCorrespondence, WithABridgeTheSharedCellsCorrespond) {
  CopyEveryCell();
  ASSERT_NE(pad.part.graph->CreateBridge(copy, pad.pad, 4), nullptr);
  QORIBRepAccess_var inCopy;
  ASSERT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(pad.padFeature, copyFeature, pad.Decode(2, 50, 25, 20), inCopy),
            S_OK);
  ASSERT_TRUE(inCopy);
  EXPECT_EQ(inCopy->GetScope(), copy);
  QORIBRepAccess_var back;
  ASSERT_EQ(QORMfBRepServices::FindCorrespBRepInRef(copyFeature, pad.padFeature, inCopy, back), S_OK);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetScope(), pad.pad);
  EXPECT_TRUE(back->IsSameBRep(pad.Decode(2, 50, 25, 20)));
}

TEST_F(MfBRepCorrespondence, ASearchIsRefusedForMissingArgumentsAndAGivenOutput) {
  const QORIBRepAccess_var top = pad.Decode(2, 50, 25, 20);
  QORIBRepAccess_var given = pad.Decode(2, 100, 25, 10);
  const QORIBRepAccess_var before = given;
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(pad.padFeature, copyFeature, top, given), E_FAIL);
  EXPECT_EQ(given, before);
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInRef(copyFeature, pad.padFeature, top, given), E_FAIL);
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInRef(top, copyFeature, given), E_FAIL);
  QORIBRepAccess_var found;
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(QORISpecObject_var(), copyFeature, top, found), E_FAIL);
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(pad.padFeature, copyFeature, QORIBRepAccess_var(), found), E_FAIL);
  // A reference node without children in the copy.
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInCopy(pad.padFeature, copyFeature, top, found), E_FAIL);
  EXPECT_TRUE(crumbs.Has(0, "QORMfBRepServices::FindCorrespBRepInCopy pb GetNbChildren"));
  EXPECT_FALSE(found);
  // An import that answers no import interface.
  EXPECT_EQ(QORMfBRepServices::FindCorrespBRepInRef(top, copyFeature, found), E_FAIL);
}
