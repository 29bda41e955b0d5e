// A copied feature whose link cannot follow onto the copy of what it pointed at: the copy fails, unless the
// copy-link no-throw setting is on, by its switch or by the modeler, and the link then stays on the original.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/ObjectCCP_SPEC.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/CopyPaste/QORPasteCommand.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfFlagsCopyLinkNoThrow.h"
#include "Workbench/Builder/Part.h"

QOR_DECLARE_STARTUPS(
    CopyLinkTests, {"CopyLinkSource", "", "", MfMechanicalFeature, {{"Value", QORAttr::Integer, 0, QORAttr::Neutral}}},
    {"CopyLinkYield", "", "", MfMechanicalFeature, {}},
    {"CopyLinkHolder", "", "", MfMechanicalFeature, {{"Held", QORAttr::Specobject, 0, QORAttr::Neutral}}});

namespace {

/// A feature copied as what it yields: a feature of another type, which has none of its attributes.
class YieldingCCP : public ObjectCCP_SPEC {
  QOR_CLASS(YieldingCCP);

 public:
  int Create(QORBaseUnknown_Associations& associations, const QORFormat*) override {
    const QORISpecObject_var feature = GetFeature();
    if (associations.IsAssociatedTo(feature.Get())) return 1;
    const QORBaseUnknown_var receiving = associations.IsAssociatedTo(feature->GetFeatContainer().Get());
    const QORIContainer_var container = receiving ? As<QORIContainer>(receiving) : QORIContainer_var();
    const QORISpecObject_var startUp =
        container ? FindStartUp(QORISpecObject::InterfaceName(), "CopyLinkYield", "CopyLinkYield", container)
                  : QORISpecObject_var();
    if (!startUp) return 0;
    associations.AddAssociation(feature, startUp->Instanciate(L"Yield", container, 0));
    return 1;
  }
};

}  // namespace

QOR_REGISTER(YieldingCCP).Kind(2).Base("ObjectCCP_SPEC").Extends("CopyLinkSource").Answers<QORICutAndPastable>();

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

/// A part with a source feature and a holder whose link designates the source's attribute.
class CopyLink : public ::testing::Test {
 protected:
  void SetUp() override {
    source = Make("CopyLinkSource", L"Source");
    holder = Make("CopyLinkHolder", L"Holder");
    const auto access = As<QORISpecAttrAccess>(holder);
    ASSERT_EQ(access->SetLinkedAttribute(access->GetAttrKey("Held"), source->GetAttribute("Value").Get()), S_OK);
  }
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  QORISpecObject_var Make(const char* type, const wchar_t* name) const {
    const QORIContainer_var container = ContainerOf(part);
    const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  /// Copies both features; the key of the error the copy threw, empty when it threw none.
  std::string CopyBoth(const QORPasteCommand_var& command) {
    try {
      command->Copy(ContainerOf(part), {source, holder});
    } catch (const QORThrown& thrown) {
      message = thrown->GetNLSMessage().ConvertToChar();
      return thrown->GetMsgId();
    }
    return {};
  }
  /// The pasted holder's link goes on designating the original's attribute.
  void ExpectThePastedHolderOnTheOriginal(const QORPasteCommand_var& command) const {
    QORISpecObject_var pasted;
    for (const QORISpecObject_var& feature : command->Paste(ContainerOf(part)))
      if (feature->IsSubTypeOf("CopyLinkHolder")) pasted = feature;
    ASSERT_TRUE(pasted);
    ASSERT_NE(pasted, holder);
    const auto access = As<QORISpecAttrAccess>(pasted);
    const QORISpecAttribute_var held = access->GetLinkedAttribute(access->GetAttrKey("Held"));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetOwner(), source);
  }

  Workbench::Part part;
  QORISpecObject_var source;
  QORISpecObject_var holder;
  std::string message;
};

TEST_F(CopyLink, ALinkThatCannotFollowFailsTheCopyUnlessTheModelerAsksOtherwise) {
  const QORPasteCommand_var command = QORMake<QORPasteCommand>();
  EXPECT_EQ(CopyBoth(command), "CopyLinkFailed");
  EXPECT_EQ(message,
            "A link of a copy cannot follow onto the copy of what it pointed at.\n"
            "The link Held of Holder points at Source, whose copy has no attribute Value.");

  EXPECT_EQ(QORMfFlagsCopyLinkNoThrow::SetCopyLinkNoThrow(1), S_OK);
  EXPECT_EQ(CopyBoth(command), "");
  ExpectThePastedHolderOnTheOriginal(command);

  EXPECT_EQ(QORMfFlagsCopyLinkNoThrow::SetCopyLinkNoThrow(0), S_OK);
  EXPECT_EQ(CopyBoth(command), "CopyLinkFailed");
}

TEST_F(CopyLink, UnderItsSwitchALinkThatCannotFollowStaysOnTheOriginal) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("COPY_LINK_NO_THROW", "1", 1);
  const QORPasteCommand_var command = QORMake<QORPasteCommand>();
  EXPECT_EQ(CopyBoth(command), "");
  ExpectThePastedHolderOnTheOriginal(command);
}

}  // namespace
