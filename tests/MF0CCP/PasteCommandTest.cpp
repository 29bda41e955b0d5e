// The frame's paste command on real parts: the context it pastes in decides where the copies go and what
// they are called, and a paste repeated onto several targets lands each copy where the first one went.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORPasteCommand.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

QORIContainer_var ContainerOf(const Workbench::Part& part) { return part.PartFeature()->GetFeatContainer(); }

std::string AliasOf(const QORISpecObject_var& feature) {
  const auto alias = feature ? As<QORIAlias>(feature) : QORIAlias_var();
  return alias ? alias->GetAlias().ConvertToChar() : std::string();
}

/// The first pasted feature that is a body or a set.
QORISpecObject_var PastedTool(const QORListValQORISpecObject_var& pasted) {
  for (const QORISpecObject_var& feature : pasted)
    if (feature && As<QORIBasicTool>(feature)) return feature;
  return {};
}

/// The text of the paste error that the paste threw; empty when it threw none.
std::string RefusalOf(const std::function<void()>& paste) {
  try {
    paste();
  } catch (const QORThrown& thrown) {
    const auto* error = dynamic_cast<QORMfError*>(thrown.Get());
    return error ? error->GetErrorString().ConvertToChar() : std::string(thrown->GetMsgId());
  }
  return {};
}

int PositionIn(const QORISpecObject_var& father, const QORISpecObject_var& child) {
  return As<QORIDescendants>(father)->GetPosition(child);
}

int FeaturesIn(const QORIContainer_var& container) {
  return container->ListMembers(QORISpecObject::InterfaceName()).Size();
}

/// Sets a level for the time of one scope.
class Level {
 public:
  Level(const char* name, int value) : name_(name) { QORLevels::Set(name, value); }
  ~Level() { QORLevels::Reset(name_); }
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

 private:
  const char* name_;
};

/// A part whose main body holds a plate, with a second body holding a pad 10 x 10 x 5 and an ordered
/// geometrical set holding a point.
class PasteCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    plate = part.Pad(Workbench::Rectangle(40, 40), 1).Spec();
    body = part.NewBody().Spec();
    part.WorkIn(body);
    pad = part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
    ordered = part.NewGeometricalSet().Spec();
    As<QORIWFSTool>(ordered)->SetType(1);
    part.WorkIn(ordered);
    part.Point({1, 2, 3});
    part.Update();
  }
  void TearDown() override { ImplementationCCP_SPEC::CloseClipboard(); }

  /// The command, with a copy of the feature in its clipboard.
  QORPasteCommand_var Copying(const QORISpecObject_var& feature) const {
    const QORPasteCommand_var command = QORMake<QORPasteCommand>();
    EXPECT_EQ(command->Copy(ContainerOf(part), {feature}), 1);
    return command;
  }
  void MakeCurrent(const QORISpecObject_var& feature) const {
    As<QORIPrtPart>(part.PartFeature())->SetCurrentFeature(feature);
  }
  /// What the paste leaves on the container once it is over: its copy-paste context, paste target and
  /// features to paste.
  static void ExpectNoPasteState(const Workbench::Part& in) {
    std::int32_t context = -1;
    As<QORIIdentifyContext>(ContainerOf(in))->GetFirstValue(context);
    EXPECT_EQ(context, 0);
    const auto management = As<QORIPrtContCCPManagement>(ContainerOf(in));
    QORISpecObject_var target;
    int position = -1;
    management->GetPasteTarget(target, position);
    EXPECT_FALSE(target);
    const QORListValQORISpecObject_var* toPaste = management->GetFeaturesToPaste();
    EXPECT_TRUE(!toPaste || toPaste->Size() == 0);
  }

  Workbench::Part part;
  QORISpecObject_var plate;
  QORISpecObject_var body;
  QORISpecObject_var pad;
  QORISpecObject_var ordered;
};

TEST_F(PasteCommand, TheContextOfThePasteDecidesWhereTheCopiesGoAndWhatTheyAreCalled) {
  As<QORIAlias>(body)->SetAlias(QORUnicodeString("Bracket"));
  Workbench::Part other;
  struct Case {
    const char* name;
    const Workbench::Part& into;
    QORPasteOnto onto;
    QORPasteContext context;
    QORISpecObject_var father;
    QORISpecObject_var after;  // the sibling the copy follows, or none
    const char* alias;
  };
  const QORISpecObject_var root = part.PartFeature();
  const Case cases[] = {
      {"after a body in the paste context",
       part,
       {body, QORZviCCPAfter},
       QORPasteContext::OntoTarget,
       root,
       body,
       "Copy of Bracket"},
      {"onto another part",
       other,
       {other.PartFeature()},
       QORPasteContext::Usual,
       other.PartFeature(),
       {},
       "Copy of Bracket"},
      {"onto another part keeping the names",
       other,
       {other.PartFeature()},
       QORPasteContext::KeepNames,
       other.PartFeature(),
       {},
       "Bracket"},
      // Last: a body that holds a body is not copied again.
      {"onto a body", part, {body, QORZviCCPAfter}, QORPasteContext::Usual, body, {}, nullptr},
  };
  for (const Case& c : cases) {
    Level level("IRD_BODY_IN_BODY", 1);
    QORISpecObject_var copy;
    EXPECT_EQ(RefusalOf([&] { copy = PastedTool(Copying(body)->Paste(ContainerOf(c.into), c.onto, c.context)); }), "")
        << c.name;
    ASSERT_TRUE(copy) << c.name;
    EXPECT_EQ(copy->GetFather(), c.father) << c.name;
    if (c.after) {
      EXPECT_EQ(PositionIn(c.father, copy), PositionIn(c.father, c.after) + 1) << c.name;
    }
    if (c.alias) {
      EXPECT_EQ(AliasOf(copy), c.alias) << c.name;
    }
    ExpectNoPasteState(c.into);
  }
}

TEST_F(PasteCommand, InThePasteContextACopyThatTheTargetMayNotHoldIsRefusedAndUndone) {
  part.WorkIn(part.MainBody());
  As<QORIAlias>(pad)->SetAlias(QORUnicodeString("Boss"));
  // A target without alias is named by its name.
  for (const char* alias : {"Wires", ""}) {
    SCOPED_TRACE(alias);
    const QORISpecObject_var set = part.NewGeometricalSet().Spec();
    As<QORIAlias>(set)->SetAlias(QORUnicodeString(alias));
    const std::string shown = *alias ? alias : set->GetName().ConvertToChar();
    const int before = FeaturesIn(ContainerOf(part));
    const QORPasteCommand_var command = Copying(pad);
    EXPECT_EQ(RefusalOf([&] {
                command->Paste(ContainerOf(part), {set, QORZviCCPInside}, QORPasteContext::OntoTarget);
              }),
              "Boss cannot be pasted into " + shown + ".");
    EXPECT_EQ(FeaturesIn(ContainerOf(part)), before);
    EXPECT_EQ(As<QORIDescendants>(set)->GetNumberOfChildren(), 0);
    ExpectNoPasteState(part);
  }
}

TEST_F(PasteCommand, ARepeatedPastePutsEveryCopyWhereTheFirstWentAndNotInTheOneBefore) {
  part.WorkIn(part.MainBody());
  const QORISpecObject_var current = part.NewGeometricalSet().Spec();
  As<QORIWFSTool>(current)->SetType(1);
  const QORPasteOnto ontoThePart{part.PartFeature(), QORZviCCPAfter};
  // Each paste makes its copy the part's current feature, so that a paste alone goes into the one before.
  MakeCurrent(current);
  QORPasteCommand_var command = Copying(ordered);
  const QORISpecObject_var first =
      PastedTool(command->Paste(ContainerOf(part), ontoThePart, QORPasteContext::OntoTarget));
  const QORISpecObject_var second =
      PastedTool(command->Paste(ContainerOf(part), ontoThePart, QORPasteContext::OntoTarget));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetFather(), current);
  EXPECT_EQ(second->GetFather(), first);

  MakeCurrent(current);
  command = Copying(ordered);
  const QORListValQORISpecObject_var repeated =
      command->PasteOnEach(ContainerOf(part), {ontoThePart, ontoThePart}, QORPasteContext::OntoTarget);
  QORListValQORISpecObject_var copies;
  for (const QORISpecObject_var& feature : repeated)
    if (As<QORIBasicTool>(feature)) copies.Append(feature);
  ASSERT_EQ(copies.Size(), 2);
  EXPECT_EQ(copies[1]->GetFather(), current);
  EXPECT_EQ(copies[2]->GetFather(), current);
  EXPECT_EQ(As<QORIDescendants>(copies[2])->GetNumberOfChildren(), 1) << "the point of the pasted set";
  EXPECT_FALSE(As<QORIPrtContCCPManagement>(ContainerOf(part))->GetCurrentForRepeat());
  EXPECT_EQ(QORMake<QORZviCCPEditorManagement>()->GetFlags(), 0);
  ExpectNoPasteState(part);
}

}  // namespace
