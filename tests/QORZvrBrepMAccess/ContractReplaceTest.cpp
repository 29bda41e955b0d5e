// Resolution contracts answer a replace by changing the feature of one cached level: a dynamic contract its
// initial level, a static contract its resolution level, once.

#include <gtest/gtest.h>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

QORUnicodeString Role(const char* name) { return QORUnicodeString(name); }

/// Two surfaces in the part's geometrical set and a block in its body; a contract whose cached levels hold
/// the lower surface.
struct Contracted {
  // Members initialise in declaration order, and the features below build into part, so part has
  // to stay first.
  Workbench::Part part;
  Workbench::Feature block = part.Pad(Workbench::Rectangle(4, 4), 3);
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  QORIZviContract_var contract;
  QORIZvrContractPrivate_var priv;
  // Both cached levels start on the lower surface, so one fixture serves both kinds of contract: a
  // dynamic one is judged by Initial(), a static one by Resolution(). The part is updated first,
  // because LowerFace() later looks up a face of the built geometry.
  explicit Contracted(const char* className) {
    part.Update();
    contract = QORCreateInstance<QORIZviContract>(className);
    priv = As<QORIZvrContractPrivate>(contract);
    QORZvrSpecLevel level;
    level.SetSpecLevelFeature(lower.Spec());
    priv->SetCacheInitial(level);
    priv->SetCacheResolutionLevel(level);
  }
  // Asks the contract anew on each call, so a comparison made after a replace sees the contract's
  // present level and not something the fixture kept.
  QORISpecObject_var Initial() const {
    QORZvrSpecLevel level;
    priv->GetCacheInitial(level);
    return level.GetSpecLevelFeature();
  }
  QORISpecObject_var Resolution() const {
    QORZvrSpecLevel level;
    priv->GetCacheResolutionLevel(level);
    return level.GetSpecLevelFeature();
  }
  // Gives an access on a face, not the feature itself, with the lower surface's own scope for the
  // decoding. It lets a test hand over an element that merely belongs to the cached feature.
  QORBaseUnknown_var LowerFace() const {
    return QORBRepDecode(As<QORCell>(lower.FaceAt({2.5, 5, 0}).cell),
                         QORMfGNServices::GetScope(lower.Spec(), nullptr, 0));
  }
  // Starts from -1, which is neither 0 (refused) nor 1 (allowed), so an element the contract
  // passes over can be told from one it refuses. The HRESULT is dropped; the flag is the whole
  // answer.
  int Allowed(const char* role, const QORBaseUnknown_var& element) const {
    int allowed = -1;
    As<QORIReplacable>(contract)->AllowReplace(Role(role), element, allowed);
    return allowed;
  }
  // The replacing element is a feature of the part here. Tests that need a replacing element of
  // another sort, such as a bare object, call the interface directly.
  HRESULT Replace(const char* role, const Workbench::Feature& by, const QORBaseUnknown_var& old) const {
    QORBaseUnknown_var replacing = by.Spec();
    return As<QORIReplace>(contract)->Replace(Role(role), replacing, old);
  }
  // Pairs the lower surface with the upper one for each name. The three lists stay parallel, and
  // packets differ just by their roles and the order of these.
  QORRawCollint Packet(std::initializer_list<const char*> names) const {
    QORListValQORUnicodeString roles;
    QORListValQORBaseUnknown_var olds, news;
    for (const char* name : names) {
      roles.Append(Role(name));
      olds.Append(lower.Spec());
      news.Append(upper.Spec());
    }
    // The 9 is a marker. A test that then finds exactly {0}, {1} or {2} knows that the call
    // replaced the old content and did not append to it.
    QORRawCollint results{9};
    QORListValQORUnicodeString messages;
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so
    // compile only in functions returning void.
    EXPECT_EQ(As<QORIReplacePacket>(contract)->ReplacePacket(roles, olds, news, results, messages), S_OK);
    return results;
  }
};

/// A feature whose father cannot be read: asking for the set that holds it raises.
class UnplacedFeature : public QORSpecObject {
  QOR_CLASS(UnplacedFeature);

 public:
  // Raising, rather than returning null, is what cuts a replace short in the middle. No return
  // statement is needed after the throw.
  QORISpecObject_var GetFather() override { QORThrowError<QORIndexError>(__FILE__, __LINE__, "fathers", 1L, 0L); }
};

}  // namespace

QOR_REGISTER(UnplacedFeature);

// The order matters: permissions and refused replaces come first, since the one successful replace
// at the end moves the initial level to the upper surface, and lower would then no longer be the
// initial feature.
TEST(ContractReplace, ADynamicContractLetsOnlyItsInitialFeatureBeReplaced) {
  Contracted dynamic("QORZvrContractHighestTool");
  ASSERT_TRUE(dynamic.priv);
  // Under this role the block gets 1 although no cached level holds it. Under the support roles
  // the element counts: lower and its face get 1, upper gets 0.
  EXPECT_EQ(dynamic.Allowed("InitialFeature", dynamic.block.Spec()), 1);
  EXPECT_EQ(dynamic.Allowed("Support", dynamic.lower.Spec()), 1);
  EXPECT_EQ(dynamic.Allowed("Support", dynamic.LowerFace()), 1) << "an access held by the initial feature";
  EXPECT_EQ(dynamic.Allowed("labelNsupport", dynamic.upper.Spec()), 0);
  // The resolution level does hold lower, yet a dynamic contract gives 0, because this role is the
  // one a static contract answers.
  EXPECT_EQ(dynamic.Allowed("ResolutionFeature", dynamic.lower.Spec()), 0);
  EXPECT_EQ(dynamic.Allowed("Support", QORBaseUnknown_var()), -1) << "a null element is passed back untouched";

  QORUnicodeString message;
  int validity = -1;
  QORBreadcrumbRecorder recorder;
  const auto replace = As<QORIReplace>(dynamic.contract);
  // The HRESULT says that the question was answered, not that the element is valid. Both calls
  // return S_OK and the verdict is in validity, which goes from 1 to 0.
  EXPECT_EQ(
      replace->IsElementValidForReplace(Role("Support"), dynamic.upper.Spec(), message, validity, dynamic.lower.Spec()),
      S_OK);
  EXPECT_EQ(validity, 1) << "a surface of a geometrical set for a surface";
  EXPECT_EQ(
      replace->IsElementValidForReplace(Role("Support"), dynamic.block.Spec(), message, validity, dynamic.lower.Spec()),
      S_OK);
  EXPECT_EQ(validity, 0);
  EXPECT_TRUE(recorder.Has(9106, "Erreur QORZvrContractDynamicReplace::IsElementValidForReplace;"))
      << "the block lies in a body";

  // S_FALSE passes SUCCEEDED(), so the exact value is compared. It marks a role this contract does
  // not handle, as opposed to the E_FAIL of a handled role with an unfit element.
  EXPECT_EQ(dynamic.Replace("ResolutionTool", dynamic.upper, dynamic.lower.Spec()), S_FALSE);
  EXPECT_EQ(dynamic.Replace("Support", dynamic.block, dynamic.lower.Spec()), E_FAIL)
      << "a feature outside a geometrical set replaces nothing, and says so";
  EXPECT_TRUE(recorder.Has(9210, "Erreur QORZvrContractDynamicReplace::Replace;"));
  EXPECT_EQ(dynamic.Initial(), dynamic.lower.Spec()) << "unchanged";
  // An object with no feature behind it fails with code 9207, while a real feature in the wrong
  // place gave 9210 above, so the two causes stay distinguishable.
  QORBaseUnknown_var featureless = QORMake<QORBaseUnknown>();
  EXPECT_EQ(replace->Replace(Role("Support"), featureless, dynamic.lower.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9207, "Erreur QORZvrContractDynamicReplace::Replace;"));
  EXPECT_EQ(dynamic.Replace("Support", dynamic.upper, dynamic.lower.Spec()), S_OK);
  EXPECT_EQ(dynamic.Initial(), dynamic.upper.Spec());
}

// A packet yields one code for all its entries together, not one for each. Code 0 goes with an
// unchanged initial level, code 2 with a replaced one.
TEST(ContractReplace, ADynamicPacketLeavesALabelOnANewSupportToTheDelegate) {
  Contracted dynamic("QORZvrContractLowestTool");
  // The same two roles give 0 in this order and 2 in the reverse order below, so the order of
  // entries is part of the input and must be kept.
  EXPECT_EQ(dynamic.Packet({"Support", "labelNsupport"}), QORRawCollint{0});
  EXPECT_EQ(dynamic.Initial(), dynamic.lower.Spec());
  EXPECT_EQ(dynamic.Packet({"label"}), QORRawCollint{0});
  // Runs last because it moves the level to upper, which would spoil the check that the earlier
  // packets left it at lower.
  EXPECT_EQ(dynamic.Packet({"labelNsupport", "Support"}), QORRawCollint{2});
  EXPECT_EQ(dynamic.Initial(), dynamic.upper.Spec());
}

TEST(ContractReplace, AStaticContractReplacesItsResolutionFeatureOnce) {
  Contracted fixed("QORZvrContractLast");
  ASSERT_TRUE(fixed.priv);
  // A static contract reports its change with code 1, where a dynamic one reports 2. The label in
  // front does not keep the resolution role from being handled.
  EXPECT_EQ(fixed.Packet({"label", "ResolutionFeature"}), QORRawCollint{1});
  EXPECT_EQ(fixed.Resolution(), fixed.upper.Spec());
  // Asks for the way back, from upper to lower. The answer is S_OK though the level stays at
  // upper, so a caller who must know the outcome has to read the level again.
  EXPECT_EQ(fixed.Replace("ResolutionFeature", fixed.lower, fixed.upper.Spec()), S_OK);
  EXPECT_EQ(fixed.Resolution(), fixed.upper.Spec()) << "already replaced";
}

// Covers both entries, the single replace and the packet, with a feature that raises as soon as
// its father is asked for. The error ends as E_FAIL plus a breadcrumb and does not reach the
// caller as an exception.
TEST(ContractReplace, ADynamicReplaceInterruptedByAnErrorFailsAndItsPacketReportsNoChange) {
  Contracted dynamic("QORZvrContractHighestTool");
  QORBreadcrumbRecorder recorder;
  QORBaseUnknown_var unplaced = QORMake<UnplacedFeature>();
  EXPECT_EQ(As<QORIReplace>(dynamic.contract)->Replace(Role("InitialFeature"), unplaced, dynamic.lower.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9299, "Erreur QORZvrContractDynamicReplace::Replace;"));
  EXPECT_EQ(dynamic.Initial(), dynamic.lower.Spec());

  // Filled with 9 so that the empty list checked below shows the failed call cleared it. After a
  // failure there is no result to index.
  QORRawCollint results{9};
  QORListValQORUnicodeString messages;
  EXPECT_EQ(As<QORIReplacePacket>(dynamic.contract)
                ->ReplacePacket(QORListValQORUnicodeString{Role("Support")},
                                QORListValQORBaseUnknown_var{dynamic.lower.Spec()},
                                QORListValQORBaseUnknown_var{unplaced}, results, messages),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9504, "Erreur QORZvrContractDynamicReplace::ReplacePacket;"));
  EXPECT_TRUE(results.Size() == 0) << "no code 2 for a contract that did not change";
}

// Runs the same checks on one dynamic and one static contract, each with the role that its own
// kind answers.
TEST(ContractReplace, ALevelWithoutFeatureIsRefusedAtTheLevel) {
  for (const char* className : {"QORZvrContractHighestTool", "QORZvrContractLast"}) {
    Contracted contract(className);
    const QORZvrSpecLevel empty;
    // Overwrites the lower surface that the constructor put into both levels, so neither kind of
    // contract finds a feature in its cache.
    contract.priv->SetCacheInitial(empty);
    contract.priv->SetCacheResolutionLevel(empty);
    const bool dynamic = std::string(className) == "QORZvrContractHighestTool";
    const char* role = dynamic ? "InitialFeature" : "ResolutionFeature";
    QORBreadcrumbRecorder recorder;
    // The static contract already refuses at the permission: 9603 is reported and 9606 is not,
    // which pins the refusal to one point of the check.
    if (!dynamic) {
      EXPECT_EQ(contract.Allowed(role, contract.lower.Spec()), 0);
      EXPECT_TRUE(recorder.Has(9603, "Erreur QORZvrContractStaticReplace::IsSupportIsResolutionFeature;"));
      EXPECT_FALSE(recorder.Has(9606, "Erreur QORZvrContractStaticReplace::IsSupportIsResolutionFeature;"));
    }
    // The class name is streamed because the loop would otherwise not tell which contract failed.
    EXPECT_EQ(contract.Replace(role, contract.upper, contract.lower.Spec()), E_FAIL) << className;
    if (dynamic) {
      EXPECT_TRUE(recorder.Has(9206, "Erreur QORZvrContractDynamicReplace::Replace;"));
      EXPECT_FALSE(contract.Initial()) << "an empty level is not filled by a replace";
    } else {
      EXPECT_FALSE(contract.Resolution());
    }
  }
}
