// What B-rep accesses and features answer as targets of delegates: their kind and dimension, their
// selector, the identifier they are stored under for each kind of contract, and that identifier read back.

#include <gtest/gtest.h>

#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrDelegateIdentifierBA.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

// Each test builds one part, a 100 by 50 by 20 pad with a plane at height 5, and questions its
// objects through the delegate target interface. The fixture decodes the pad's top face into an
// access, and the link octets of that access are the reference for the identifier tests. Those
// write an identifier with GetTargetIdentifier or lay one out by hand, and read it back with
// DecodeTargetIdentifier. What a read did is then checked in the levels that the contract caches,
// so a test that expects empty levels starts from a new contract.
QORIZviContract_var Make(const char* className) { return QORCreateInstance<QORIZviContract>(className); }

class DelegateTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    plane = part.Plane({0, 0, 5}, {0, 0, 1});
    // The face below is looked up in the pad's result, so the part has to be updated first.
    part.Update();
    top = Decode(pad.FaceAt({50, 25, 20}));
    ASSERT_TRUE(top);
  }
  // Looks the cell up in the pad's own result, so it serves elements of the pad and needs an
  // updated part.
  QORIBRepAccess_var Decode(const Workbench::Element& element) const {
    return QORBRepDecodeCellInBody(As<QORCell>(element.cell), pad.Result());
  }
  static QORIZvrDelegateTarget_var Target(const QORBaseUnknown_var& object) {
    return As<QORIZvrDelegateTarget>(object);
  }
  // The number under which identifiers store a feature, as a 32-bit integer.
  int NumberOf(const QORISpecObject_var& feature) const { return QORZvrSpecLevel(feature).GetDiezele(); }
  // Asks for the link afresh at each call, so a test can compare octets that went through a decode
  // with ones that did not. The flag is an output the call requires; its value is not looked at.
  _SEQUENCE_octet SymbolicLink() const {
    _SEQUENCE_octet octets;
    std::uint8_t flag = 9;
    QORMfSymbolicLinkServices::GetIdentifier(top, octets, flag);
    return octets;
  }

  Workbench::Part part;
  Workbench::Feature pad, plane;
  QORIBRepAccess_var top;
};

TEST_F(DelegateTargets, AccessesAndFeaturesSayWhatTheyDesignate) {
  struct Case {
    QORBaseUnknown_var object;
    int kind, dimension, category;
  };
  // The three accesses share kind 2 and differ in dimension: 2 for the face, 1 for the edge, 0 for
  // the vertex. The plane is a feature, kind 1, but has the face's dimension 2, so a caller cannot
  // tell the two apart by dimension alone.
  const Case cases[] = {{QORBaseUnknown_var(top), 2, 2, 0},
                        {QORBaseUnknown_var(Decode(pad.EdgeAt({50, 0, 20}))), 2, 1, 1},
                        {QORBaseUnknown_var(Decode(pad.VertexAt({0, 0, 20}))), 2, 0, 1},
                        {QORBaseUnknown_var(plane.Spec()), 1, 2, 3}};
  for (const Case& item : cases) {
    const auto target = Target(item.object);
    ASSERT_TRUE(target) << item.kind << item.dimension;
    // No case expects these starting values, so an output that the call leaves unwritten fails its
    // comparison.
    int kind = -1, dimension = -9, category = -9;
    EXPECT_EQ(target->GetTargetType(kind), S_OK);
    EXPECT_EQ(kind, item.kind);
    EXPECT_EQ(target->GetTargetDimension(dimension, category), S_OK);
    EXPECT_EQ(dimension, item.dimension) << item.kind;
    EXPECT_EQ(category, item.category) << item.kind;
  }
  // A body is a feature of no dimension: the outputs stay as they were.
  int dimension = -9, category = -9;
  EXPECT_EQ(Target(QORBaseUnknown_var(part.MainBody()))->GetTargetDimension(dimension, category), S_OK);
  EXPECT_EQ(dimension, -9);
  EXPECT_EQ(category, -9);
}

TEST_F(DelegateTargets, AnAccessGivesItsCellsAndACopyOfItsSelector) {
  const auto target = Target(QORBaseUnknown_var(top));
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(target->GetTargetCells(top->GetScope(), cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  // These lists count from 1.
  EXPECT_EQ(cells[1], pad.FaceAt({50, 25, 20}).cell);

  QORReportSelect_var copy;
  ASSERT_EQ(target->GetTargetSelector(copy), S_OK);
  QORZvrHandedSelector own(*top, top->GetSelector());
  // Both checks are needed: equal labels alone would also hold if the access handed out its own
  // selector.
  EXPECT_NE(copy.Get(), own);
  EXPECT_EQ(copy->GetExtendedLabel(), own->GetExtendedLabel());
  // The comparisons above come first because they still use the selector that is given back here.
  own.GiveBack();

  QORISpecObject_var designated;
  EXPECT_EQ(target->GetTargetSpecFromSelector(designated, QORBaseUnknown_var(part.Document()->Container("QORPrtCont"))),
            S_OK);
  EXPECT_EQ(designated, pad.Spec());
  // The feature is searched for in the given context. Without one the call fails, although the
  // output still holds the pad from the call before.
  EXPECT_EQ(target->GetTargetSpecFromSelector(designated, QORBaseUnknown_var()), E_FAIL);
}

TEST_F(DelegateTargets, TheIdentifierUnderAStaticContractIsTheSymbolicLink) {
  const _SEQUENCE_octet link = SymbolicLink();
  // The first four octets are the support's number. Having more than four means that there is a
  // remainder, which the dynamic form takes over.
  ASSERT_GT(link.size(), 4u);
  EXPECT_EQ(QORLoadInt32(link.data()), NumberOf(pad.Spec()));
  const auto target = Target(QORBaseUnknown_var(top));
  // A null contract is accepted and gives the same plain link as a static one.
  for (const QORIZviContract_var& contract : {QORIZviContract_var(), Make("QORZvrContractInitial")}) {
    _SEQUENCE_octet identifier;
    EXPECT_EQ(target->GetTargetIdentifier(contract, identifier), S_OK);
    EXPECT_EQ(identifier, link);
  }
}

TEST_F(DelegateTargets, UnderADynamicContractTheIdentifierKeepsTheToolAndInitialLevels) {
  const auto contract = Make("QORZvrContractLowestTool");
  const auto target = Target(QORBaseUnknown_var(top));
  _SEQUENCE_octet identifier{7};
  {
    // Without levels the contract cannot be written: the identifier is left as it was.
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(target->GetTargetIdentifier(contract, identifier), E_FAIL);
    EXPECT_TRUE(crumbs.Has(100, "QORBRepAccessRootImplExt::GetTargetIdentifier"));
    EXPECT_EQ(identifier, _SEQUENCE_octet{7});
  }
  const auto priv = As<QORIZvrContractPrivate>(contract);
  // With these two levels set, the contract that was refused above can be written.
  priv->SetCacheInitial(QORZvrSpecLevel(pad.Spec()));
  priv->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
  ASSERT_EQ(target->GetTargetIdentifier(contract, identifier), S_OK);
  const _SEQUENCE_octet link = SymbolicLink();
  // The dynamic form puts three integers, 12 octets, in place of the link's leading 4, and keeps
  // the rest of the link unchanged. A link of 20 octets would thus give an identifier of 28, whose
  // last 16 are the link's last 16.
  ASSERT_EQ(identifier.size(), link.size() + 8);
  EXPECT_EQ(QORLoadInt32(identifier.data()), 1);
  // The tool's number comes before the initial level's. A contract's own StreamFeatures writes
  // these two in the opposite order, so the two layouts cannot be read for one another.
  EXPECT_EQ(QORLoadInt32(identifier.data() + 4), NumberOf(part.MainBody()));
  EXPECT_EQ(QORLoadInt32(identifier.data() + 8), NumberOf(pad.Spec()));
  EXPECT_EQ(_SEQUENCE_octet(identifier.begin() + 12, identifier.end()), _SEQUENCE_octet(link.begin() + 4, link.end()));
}

TEST_F(DelegateTargets, ReadingAnIdentifierBackPrimesTheContract) {
  const QORBaseUnknown_var context(part.Document()->Container("QORMFBRP"));
  _SEQUENCE_octet link = SymbolicLink();
  // A static contract resolves at the support the identifier names.
  const auto initial = Make("QORZvrContractInitial");
  EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(context, link, initial), S_OK);
  QORZvrSpecLevel resolution;
  As<QORIZvrContractPrivate>(initial)->GetCacheResolutionLevel(resolution);
  EXPECT_EQ(resolution.GetSpecLevelFeature(), pad.Spec());
  // Reading under a static contract leaves the octets as they were.
  EXPECT_EQ(link, SymbolicLink());
  // A dynamic contract wants the dynamic form; no contract leaves the octets as they are.
  EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(context, link, Make("QORZvrContractHighestTool")),
            E_FAIL);
  EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(context, link, QORIZviContract_var()), S_OK);
  // The contract was already primed by the first read, yet a null context still makes the call
  // fail.
  EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(QORBaseUnknown_var(), link, initial), E_FAIL);
  EXPECT_EQ(link, SymbolicLink());
}

// Identifiers cut short are refused before anything is read past their end. Each is cut from a whole one
// without giving back its memory, so a read past the end would find the whole identifier and succeed.
TEST_F(DelegateTargets, AnIdentifierCutShortIsRefusedAndPrimesNothing) {
  const QORBaseUnknown_var context(part.Document()->Container("QORMFBRP"));
  // Just the three leading integers, with nothing of a link after them: that is enough for a
  // dynamic contract to be read.
  _SEQUENCE_octet dynamic(12, 0);
  QORStoreInt32(dynamic.data(), 1);
  QORStoreInt32(dynamic.data() + 4, NumberOf(part.MainBody()));
  QORStoreInt32(dynamic.data() + 8, NumberOf(pad.Spec()));
  struct Case {
    const char* contract;
    _SEQUENCE_octet whole;
    // The octets left after the cut. Of a link, 3 do not complete the first number. Of the dynamic
    // form, 8 end before the initial level's number and 11 lack its last octet.
    std::size_t kept;
  };
  for (const Case& cut :
       {Case{"QORZvrContractInitial", SymbolicLink(), 3}, Case{"QORZvrContractLowestTool", dynamic, 8},
        Case{"QORZvrContractLowestTool", dynamic, 11}}) {
    SCOPED_TRACE(std::string(cut.contract) + " kept " + std::to_string(cut.kept));
    const auto contract = Make(cut.contract);
    // Reading the whole identifier first shows that the refusal below comes from the cut and not
    // from the contents. The decode takes octets it may change, so it gets a copy of the case's.
    _SEQUENCE_octet whole = cut.whole;
    EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(context, whole, contract), S_OK)
        << "whole, it is read";
    // The contract above now holds levels from the whole identifier, so the check for empty levels
    // needs one that has read nothing.
    const auto fresh = Make(cut.contract);
    _SEQUENCE_octet identifier = cut.whole;
    identifier.resize(cut.kept);
    EXPECT_EQ(QORZvrDelegateIdentifierBA::DecodeTargetIdentifier(context, identifier, fresh), E_FAIL);
    QORZvrSpecLevel initial, resolution;
    As<QORIZvrContractPrivate>(fresh)->GetCacheInitial(initial);
    As<QORIZvrContractPrivate>(fresh)->GetCacheResolutionLevel(resolution);
    EXPECT_FALSE(initial.HasInformation());
    EXPECT_FALSE(resolution.HasInformation());
  }
}

TEST_F(DelegateTargets, AFormattedAccessIsTheAccessItselfUnderAStaticContract) {
  const auto target = Target(QORBaseUnknown_var(top));
  QORIBRepAccess_var formatted;
  EXPECT_EQ(target->GetFormattedBRepAccess(Make("QORZvrContractLast"), formatted), S_OK);
  EXPECT_EQ(formatted, top);
  // A feature has no access to give: the call fails and also clears the output, which still held
  // the top face.
  EXPECT_EQ(Target(QORBaseUnknown_var(plane.Spec()))->GetFormattedBRepAccess(QORIZviContract_var(), formatted), E_FAIL);
  EXPECT_FALSE(formatted);
}

}  // namespace
