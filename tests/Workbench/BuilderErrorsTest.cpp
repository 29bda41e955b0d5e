// What the builder throws: a file error, a feature the modeller cannot build and a refused edit are each
// caught as a std::exception whose what() is the whole message, and a host error stays reachable, with its
// class and reason, through the exception.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Host/Documents/QORDocumentError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Runtime/QORError.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

using ::testing::HasSubstr;
using Workbench::Part;
using Workbench::Rectangle;

namespace {
/// What a call threw, caught as a program that knows only the standard library catches it.
struct Caught {
  bool thrown = false;
  std::string what;
  /// The host's error the exception carries; null for a refusal of the builder's own.
  const QORThrown* host = nullptr;
  QORError_var error;
};

Caught Catch(const std::function<void()>& call) {
  Caught caught;
  try {
    call();
  } catch (const std::exception& failure) {
    caught.thrown = true;
    caught.what = failure.what();
    caught.host = dynamic_cast<const QORThrown*>(&failure);
    if (caught.host) caught.error = caught.host->Error();
  }
  return caught;
}

const QORDocumentError* DocumentErrorOf(const Caught& caught) {
  return dynamic_cast<const QORDocumentError*>(caught.error.Get());
}
}  // namespace

TEST(BuilderErrors, AFileThatCannotBeOpenedOrSavedIsAStandardExceptionThatCarriesTheDocumentError) {
  const auto folder = QORTestSupport::TempDir("BuilderErrors");
  Part part;
  part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const struct {
    const char* name;
    std::function<void()> call;
    QORDocumentError::Reason reason;
  } cases[] = {
      {"open a missing file", [&] { Part::Open((folder / "missing.part").string()); },
       QORDocumentError::Reason::Unreadable},
      {"save into a missing folder", [&] { part.Save((folder / "no" / "such" / "block.part").string()); },
       QORDocumentError::Reason::Unwritable},
      {"reopen from a missing folder", [&] { part.Reopen((folder / "none" / "block.part").string()); },
       QORDocumentError::Reason::Unwritable},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const Caught caught = Catch(item.call);
    ASSERT_TRUE(caught.thrown);
    ASSERT_NE(caught.host, nullptr) << "the host's error is reachable: " << caught.what;
    const QORDocumentError* error = DocumentErrorOf(caught);
    ASSERT_NE(error, nullptr) << (*caught.host)->IsA();
    EXPECT_EQ(error->GetReason(), item.reason);
    EXPECT_EQ(caught.what, error->GetMessageText().ConvertToChar()) << "what() is the whole message";
    EXPECT_THAT(caught.what, HasSubstr(error->GetPath().ConvertToChar()));
  }
  EXPECT_NO_THROW(part.Update()) << "the part a failed save left is whole";
}

TEST(BuilderErrors, AFeatureTheModellerCannotBuildIsAStandardExceptionThatCarriesItsUpdateError) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  pad.SetLength(-5);
  const Caught caught = Catch([&] { part.Update(); });
  ASSERT_TRUE(caught.thrown);
  ASSERT_NE(caught.host, nullptr);
  ASSERT_TRUE(caught.error->IsAKindOf(QORMfErrUpdate::InterfaceName())) << caught.error->IsA();
  EXPECT_EQ(caught.what, caught.error->GetMessageText().ConvertToChar());
  EXPECT_THAT(caught.what, HasSubstr("the length must be positive"));
  EXPECT_TRUE(pad.Error()) << "the pad carries its error";
}

TEST(BuilderErrors, AnEditTheBuilderRefusesIsAStandardExceptionThatSaysWhy) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  const Caught caught = Catch([&] { part.Hole(pad.EdgeAt({50, 0, 20}), 10, 10, 5, 5); });
  ASSERT_TRUE(caught.thrown);
  EXPECT_EQ(caught.what, "Workbench: a hole is drilled into a face");
  EXPECT_EQ(caught.host, nullptr) << "a refusal of the builder's own carries no host error";
}
