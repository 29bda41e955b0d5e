// Feature accesses of a workbench part's B-rep container: one per number, found by number and by body,
// named and shown by their body, and featurized into the feature that owns their scope.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Frame/QORNavigNode.h"
#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAccess/QORFeatureAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Drives the feature-access factory of a part's B-rep container with the scope and body of one
// pad. SetUp updates the part, finds the container, factory and scope, and then subscribes to show
// notifications, which the callback gathers in shows. That subscription has to precede the first
// GetByNumber, because making an access already sends its starting show state. Tests obtain an
// access from the factory and reach its other roles through As, or its implementation through
// GetImpl(0).
class FeatureAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    part.Update();
    brep = part.Document()->Container("QORMFBRP");
    factory = As<QORIFeatureAccessFactory>(brep);
    ASSERT_TRUE(factory);
    scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    ASSERT_TRUE(scope);
    // The events belong to the spec container tied to the B-rep container, not to the B-rep
    // container itself.
    const auto events = As<QORIModelEvents>(QORMfBRepServices::GetSpecContainer(brep));
    ASSERT_TRUE(events);
    listener = QORMake<QORPathElement>();
    events->GetDispatcher()->AddCallback(
        listener.Get(), [this](const char*, QORNotificationDispatcher*, QORNotification& notification) {
          // Other kinds of notification fail the cast and are ignored, so shows holds show states
          // only, in the order they were sent.
          if (const auto* show = dynamic_cast<QORShowNotif*>(&notification)) shows.push_back(show->GetShowAttribut());
        });
  }
  std::uint32_t Number() const { return scope->GetIdentifier().GetULong32(); }
  // Gives null if the scope's first associated object is not a body.
  QORBody* PadBody() const { return dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()); }

  Workbench::Part part;
  // This initializer uses part, so part must stay declared above it: members are initialized in
  // declaration order.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORBaseUnknown_var brep;
  QORIFeatureAccessFactory_var factory;
  QORBrpScope* scope = nullptr;
  QORPathElement_var listener;
  std::vector<QORShowAttribut> shows;
};

TEST_F(FeatureAccess, OneAccessStandsForOneNumberWhetherFoundByNumberOrByBody) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  ASSERT_TRUE(access);
  // Asking again by number, or by the body, must give the same object and not a second one, which
  // the count of 1 then confirms.
  EXPECT_EQ(factory->GetByNumber(brep, Number()), access);
  EXPECT_EQ(factory->GetByGeometry(brep, QORBaseUnknown_var(PadBody())), access);
  EXPECT_EQ(factory->GetCount(), 1);
  EXPECT_EQ(factory->GetByIndex(1), access);
  // Indices run from 1 to the count. With one access, both 0 and 2 are outside and give null.
  EXPECT_FALSE(factory->GetByIndex(0));
  EXPECT_FALSE(factory->GetByIndex(2));
  EXPECT_EQ(access->GetNumber(), Number());
  EXPECT_EQ(access->GetScope(), scope);
  EXPECT_EQ(access->GetBody().Get(), PadBody());
  EXPECT_EQ(access->GetDocument(), part.Document());

  const QORBaseUnknown_var other = part.Document()->Container("QORPrtCont");
  EXPECT_FALSE(factory->GetByNumber(other, Number())) << "not a B-rep container";
  // A path element is not a body, so no access can be found for it.
  EXPECT_FALSE(factory->GetByGeometry(brep, QORMake<QORPathElement>()));
}

TEST_F(FeatureAccess, ItHasNoNameIdentifierOrLocatorOfItsOwnAndKeepsItsInterfaces) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  ASSERT_TRUE(access);
  auto* impl = dynamic_cast<QORFeatureAccessImpl*>(access->GetImpl(0));
  ASSERT_NE(impl, nullptr);
  EXPECT_TRUE(impl->IsAKindOf("QORImplementationAdapter"));
  // The two name calls report absence differently: GetName gives a null pointer, GetName_B an
  // empty string.
  EXPECT_EQ(impl->GetName(1), nullptr);
  EXPECT_TRUE(impl->GetName_B(0).empty());
  std::vector<std::uint8_t> octets;
  std::uint8_t flag = 0;
  impl->GetIdentifier(octets, flag);
  EXPECT_TRUE(octets.empty());
  EXPECT_TRUE(impl->GetLocatorType().empty());
  EXPECT_TRUE(impl->GetAdditionalInfos().empty());
  EXPECT_FALSE(impl->GetSymbolicLink());
  EXPECT_TRUE(As<QORILinkableObject>(access));
  EXPECT_TRUE(As<QORIAlias>(access));
  EXPECT_TRUE(As<QORIFeaturize>(access));
  EXPECT_TRUE(As<QORIPathAccess>(access));
  EXPECT_TRUE(As<QORIMfTriDimResult>(access)) << "the pad's body is a solid";
  EXPECT_FALSE(As<QORIMfBiDimResult>(access));
}

TEST_F(FeatureAccess, ASolidIsNamedAndDrawnAsASolidUntilItHasAnAlias) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  auto* impl = dynamic_cast<QORFeatureAccessImpl*>(access->GetImpl(0));
  ASSERT_TRUE(impl);
  EXPECT_EQ(As<QORIAlias>(access)->GetAlias(), QORUnicodeString(L"Solid"));
  // The preset text shows that GetIconName overwrites its argument.
  QORString icon("unchanged");
  impl->GetIconName(icon);
  EXPECT_EQ(icon.Str(), "I_Solid");
  EXPECT_TRUE(As<QORIMfTriDimResult>(access));
  EXPECT_FALSE(As<QORIMfBiDimResult>(access));
  EXPECT_FALSE(As<QORIMfZeroDimResult>(access));

  As<QORIAlias>(access)->SetAlias(L"Bracket");
  EXPECT_EQ(As<QORIAlias>(access)->GetAlias(), QORUnicodeString(L"Bracket"));
  impl->GetIconName(icon);
  // The body is still the same solid, yet the icon moves from I_Solid to I_Plane once the alias is
  // no longer the default one.
  EXPECT_EQ(icon.Str(), "I_Plane");
  const auto names = impl->GetNavigationNames();
  ASSERT_EQ(names->Size(), 1);
  EXPECT_EQ((*names)[1], QORUnicodeString(L"Bracket"));
  const QORPathElement_var path = As<QORIPathAccess>(access)->GetPathElement();
  ASSERT_EQ(path->GetSize(), 1);
  // The path holds the access alone. Implementations are compared because the two handles may be
  // of different interface types.
  EXPECT_EQ(path->GetLeaf()->GetImpl(0), access->GetImpl(0));
}

TEST_F(FeatureAccess, ASurfaceIsNamedAndDrawnAsASurface) {
  part.NewGeometricalSet();
  // A single line of length 10 extruded by 5 encloses no volume, so the resulting body is a sheet
  // and the access answers as a two-dimensional result.
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();
  QORBrpScope* surfaceScope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  ASSERT_TRUE(surfaceScope);
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, surfaceScope->GetIdentifier().GetULong32());
  EXPECT_EQ(As<QORIAlias>(access)->GetAlias(), QORUnicodeString(L"Surface"));
  QORString icon;
  dynamic_cast<QORFeatureAccessImpl*>(access->GetImpl(0))->GetIconName(icon);
  EXPECT_EQ(icon.Str(), "I_Surface");
  EXPECT_TRUE(As<QORIMfBiDimResult>(access));
  EXPECT_FALSE(As<QORIMfTriDimResult>(access));
}

TEST_F(FeatureAccess, ABodyTheDocumentDoesNotShowStartsHiddenAndSaysSo) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  EXPECT_EQ(access->GetVisible(), 0);
  EXPECT_EQ(access->GetShown(), 0);
  // Comparing the whole vector proves that making the access sent exactly one notification, a
  // hidden one.
  EXPECT_EQ(shows, std::vector<QORShowAttribut>({QORNoShowAttr}));
  access->SetShown(1);
  EXPECT_EQ(access->GetShown(), 1);
  EXPECT_EQ(shows.back(), QORShowAttr);
  access->SetVisible(1);
  EXPECT_EQ(access->GetVisible(), 1);
}

TEST_F(FeatureAccess, ABodyTheDocumentShowsStartsVisibleAndShown) {
  // The container is added and filled before GetByNumber, since the access takes its starting
  // state from it when it is made.
  QORContainer_var seeBody = QORMake<QORContainer>("QORSeeBodyCont");
  ASSERT_EQ(part.Document()->AddContainer(seeBody), S_OK);
  // The container's stored stream, in its three-list layout, lists the pad's body alone.
  QORStreamWriter words;
  // The words read as a count followed by its entries: 1 and the body's tag form the first list,
  // and each 0 is an empty list.
  for (std::uint32_t word : {1u, PadBody()->GetTag(), 0u, 0u}) words.WriteU32(word);
  const QORStreamArea stored(words.Take());
  ASSERT_EQ(As<QORIStream>(seeBody)->Read(&stored), S_OK);
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  EXPECT_EQ(access->GetVisible(), 1);
  EXPECT_EQ(access->GetShown(), 1);
  EXPECT_EQ(shows, std::vector<QORShowAttribut>({QORShowAttr}));
}

TEST_F(FeatureAccess, FeaturizingGivesTheFeatureOfTheScopeAndNothingWithoutScope) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  const auto featurize = As<QORIFeaturize>(access);
  // All three calls lead to the feature owning the scope; neither the mode numbers nor the null
  // object change the answer.
  EXPECT_EQ(featurize->FeaturizeR(), pad.Spec());
  EXPECT_EQ(featurize->FeaturizeF(1u), pad.Spec());
  EXPECT_EQ(featurize->FeaturizeWire(QORBaseUnknown_var(), 3u), pad.Spec());

  // No scope has this number, yet the factory still gives an access, unlike the null it gives for
  // a wrong container. What depends on the scope or body must then come back empty instead of
  // failing.
  const QORIFeatureAccess_var none = factory->GetByNumber(brep, 987654);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->GetScope());
  EXPECT_FALSE(none->GetBody());
  EXPECT_FALSE(As<QORIFeaturize>(none)->FeaturizeR());
  EXPECT_TRUE(As<QORIAlias>(none)->GetAlias().IsEmpty());
  EXPECT_FALSE(As<QORIMfTriDimResult>(none));
  EXPECT_EQ(As<QORIMfRestore>(none)->Restore(), 0);
}

TEST_F(FeatureAccess, ItsTreeNodeShowsItsIconAndThatItIsHidden) {
  const QORIFeatureAccess_var access = factory->GetByNumber(brep, Number());
  // The nodes keep this controller's address, so it is declared before them and destroyed after
  // them.
  QORNavigController controller;
  const QORNavigNode_var node = QORMake<QORNavigNode>("QORFeatureAccessImpl", &controller);
  const auto modify = As<QORINavigModify>(node);
  ASSERT_TRUE(modify);
  EXPECT_TRUE(As<QORINavigElement>(node));
  QORNavigInstance instance(access, node);
  modify->UpdateElem(&instance);
  EXPECT_EQ(node->GetIconName().Str(), "I_Solid");
  EXPECT_EQ(node->IsElementShown(), 0) << "the document does not show the pad's body";
  // One UpdateElem call accounts for two refreshes, and the call without an instance below counts
  // the same.
  EXPECT_EQ(node->GetRefreshCount(), 2);
  EXPECT_EQ(controller.GetDepth(), 0);

  const QORNavigNode_var other = QORMake<QORNavigNode>("QORFeatureAccessImpl", &controller);
  As<QORINavigModify>(other)->UpdateElem(nullptr);
  EXPECT_TRUE(other->GetIconName().Str().empty()) << "without an instance only the node is drawn again";
  // A node that was never given an instance counts as shown, so the 0 read from the first node
  // really came from its access.
  EXPECT_EQ(other->IsElementShown(), 1);
  EXPECT_EQ(other->GetRefreshCount(), 2);
}

}  // namespace
